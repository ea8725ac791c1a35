#pragma once
#include <gtest/gtest.h>
#include <sys/wait.h>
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

// A file's whole content; empty when it cannot be read.
inline std::string slurp(const fs::path& path) {
    std::ifstream f(path, std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    return text.str();
}

// The shell command that runs the host in its own process with these arguments (shell words), after the
// environment settings `env` (words for env(1): any "-u NAME" first, then "NAME=value", then perhaps a command that
// runs the host, such as "timeout 60"), stdout and stderr into dir.
inline std::string hostCommand(const fs::path& dir, const std::string& args, const std::string& env = "") {
    return "exec env " + env + " '" + hostBinary().string() + "' " + args + " >'" + (dir / "stdout.txt").string() +
        "' 2>'" + (dir / "stderr.txt").string() + "'";
}

// How one run of the host ended and what it printed.
struct HostOutput {
    // The exit status; -1 when a signal ended it.
    int status = -1;
    pid_t pid = 0;
    std::string out, err;
};

// Runs the host (hostCommand) and waits for it.
inline HostOutput runHost(const fs::path& dir, const std::string& args, const std::string& env = "") {
    fs::create_directories(dir);
    const fs::path pidFile = dir / "pid";
    const std::string cmd = "echo $$ >'" + pidFile.string() + "'; " + hostCommand(dir, args, env);
    const int wait = std::system(cmd.c_str());
    HostOutput run;
    run.status = WIFEXITED(wait) ? WEXITSTATUS(wait) : -1;
    run.pid = pid_t(std::atol(slurp(pidFile).c_str()));
    run.out = slurp(dir / "stdout.txt");
    run.err = slurp(dir / "stderr.txt");
    return run;
}

// When this test process started: anything a run of it makes is newer.
inline const fs::file_time_type kTestProcessStart = fs::file_time_type::clock::now();

// The socket the JVM's attach listener leaves behind for a process.
inline fs::path attachSocket(pid_t pid) { return "/tmp/.java_pid" + std::to_string(pid); }

// Whether a process of this test run left its attach socket. A socket older than the test process is another,
// earlier process's that happened to have the same pid, and does not count.
inline bool leftAttachSocket(pid_t pid) {
    std::error_code ec;
    const fs::file_time_type made = fs::last_write_time(attachSocket(pid), ec);
    return !ec && made >= kTestProcessStart;
}

// One tape run: the host's exit status and the trace's lines.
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

// The tape tests' option: only the frames the tape shoots are drawn, so a tape plays in seconds; the trace and the
// shots are the same as when every frame is drawn.
inline constexpr const char* kDrawShotsOnly = "--draw-shots-only";

// Plays tests/e2e/<tape> headless with trace, shots ("<dir>/shots"), a fresh writable folder, stdout and stderr all
// under dir, drawing every frame unless extraOptions hold kDrawShotsOnly.
inline HostRun play(const fs::path& dir, const std::string& tape, const std::string& extraOptions = "") {
    const fs::path tapePath = fs::path(MAKEOVER_E2E_DIR) / tape;
    const HostOutput out = runHost(dir,
                                   "--headless --tape '" + tapePath.string() + "' --trace '" +
                                       (dir / "trace.txt").string() + "' --shots '" + (dir / "shots").string() +
                                       "' --writable '" + (dir / "writable").string() + "' --seed 7 " + extraOptions);
    HostRun run;
    run.status = out.status;
    run.trace = readTrace(dir / "trace.txt");
    return run;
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
