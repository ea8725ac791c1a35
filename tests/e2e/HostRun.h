#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// Runs the makeover host headless on a tape of tests/e2e and reads its trace back, for the end-to-end tests.
namespace e2e {

namespace fs = std::filesystem;

// The host built beside the test binary (build/<preset>/makeover).
inline fs::path hostBinary() {
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    return self.parent_path().parent_path() / "makeover";
}

// One run: the host's exit status and the trace's lines.
struct HostRun {
    int status = -1;
    std::vector<std::string> trace;
};

// A trace file's lines; none when it cannot be read.
inline std::vector<std::string> readTrace(const fs::path& path) {
    std::vector<std::string> lines;
    std::ifstream f(path);
    for (std::string line; std::getline(f, line);) lines.push_back(line);
    return lines;
}

// Plays tests/e2e/<tape> with trace, shots ("<dir>/shots"), a fresh writable folder and stderr all under dir.
inline HostRun play(const fs::path& dir, const std::string& tape, const std::string& extraOptions = "") {
    fs::create_directories(dir);
    const fs::path tapePath = fs::path(MAKEOVER_E2E_DIR) / tape;
    const std::string cmd = "'" + hostBinary().string() + "' --headless --tape '" + tapePath.string() + "' --trace '" +
        (dir / "trace.txt").string() + "' --shots '" + (dir / "shots").string() + "' --writable '" +
        (dir / "writable").string() + "' --seed 7 " + extraOptions + " 2>'" + (dir / "stderr.txt").string() + "'";
    HostRun run;
    run.status = std::system(cmd.c_str());
    run.trace = readTrace(dir / "trace.txt");
    return run;
}

// A file's whole content; empty when it cannot be read.
inline std::string slurp(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    return text.str();
}

// The frame a trace line carries.
inline int frameOf(const std::string& line) { return std::atoi(line.c_str()); }

// Lines of the trace at or after a frame that contain a text.
inline std::vector<std::string> linesWith(const HostRun& run, const std::string& text, int from = 0) {
    std::vector<std::string> out;
    for (const auto& line : run.trace) {
        if (frameOf(line) >= from && line.find(text) != std::string::npos) out.push_back(line);
    }
    return out;
}

// Each expected line (a prefix of a trace line) appears, in this order; other lines may come between.
inline void expectInOrder(const std::vector<std::string>& trace, const std::vector<std::string>& expected) {
    std::size_t at = 0;
    for (const auto& want : expected) {
        while (at < trace.size() && trace[at].rfind(want, 0) != 0) ++at;
        if (at == trace.size()) {
            ADD_FAILURE() << "missing, or out of order: " << want;
            return;
        }
        ++at;
    }
}

// What every recorded run must be free of: a Java method the game calls that the Java side lacks (a "java-missing"
// trace line), and a picture that is neither in the manifest nor on disk (a "missing picture" line in the stderr
// of the run played into runDir).
inline void expectNothingMissing(const HostRun& run, const fs::path& runDir) {
    for (const auto& line : run.trace) EXPECT_EQ(line.find("java-missing"), std::string::npos) << line;
    EXPECT_EQ(slurp(runDir / "stderr.txt").find("missing picture"), std::string::npos)
        << "every picture is in the manifest";
}

// A fixture with a temporary folder for the runs, removed afterwards.
struct HostTest : testing::Test {
    void SetUp() override {
        ASSERT_TRUE(fs::exists(hostBinary())) << "build the makeover target first: " << hostBinary();
        char pattern[] = "/tmp/makeover-e2e-XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    fs::path dir;
};

}  // namespace e2e
