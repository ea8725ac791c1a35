#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "HostRun.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using HostLeftovers = e2e::HostTest;
using namespace std::chrono_literals;

// Neither a host run nor this test process (whose JVM starts the same way) leaves the JVM's attach socket.
TEST_F(HostLeftovers, NoJavaAttachSocket) {
    EXPECT_FALSE(e2e::leftAttachSocket(::getpid()));
    const e2e::HostOutput run = e2e::runHost(dir, "--headless --frames 2");
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_GT(run.pid, 0);
    EXPECT_FALSE(e2e::leftAttachSocket(run.pid));
}

// True once the file holds the text, waiting up to a minute.
bool waitFor(const fs::path& file, const std::string& text) {
    for (int k = 0; k < 600; ++k) {
        if (e2e::slurp(file).find(text) != std::string::npos) return true;
        std::this_thread::sleep_for(100ms);
    }
    return false;
}

// The wait status of pid, waiting up to a minute; -1 (and the process killed) when it does not end.
int waitEnd(pid_t pid) {
    int status = 0;
    for (int k = 0; k < 600; ++k) {
        if (::waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(100ms);
    }
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
}

// Ctrl-C or SIGTERM in a headless run: the frame in progress ends, the trace holds every line of every frame run
// (the first lines of the whole tour's trace, up to a frame's end), the fresh writable folder is removed, no socket
// stays, and the run ends by the signal.
TEST_F(HostLeftovers, AStopSignalEndsTheFrameWritesTheWholeTraceAndCleansUp) {
    const e2e::HostRun whole = e2e::play(dir / "whole", "chain.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(whole.status, 0);
    for (const int sig : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(sig);
        const fs::path out = dir / ("sig" + std::to_string(sig));
        const fs::path tmp = out / "tmp";
        fs::create_directories(tmp);
        // Drawing every frame, the tour takes far longer than the wait below.
        const std::string cmd =
            e2e::hostCommand(out,
                             "--headless --seed 7 --tape '" + (fs::path(MAKEOVER_E2E_DIR) / "chain.tape").string() +
                                 "' --trace '" + (out / "trace.txt").string() + "'",
                             "TMPDIR='" + tmp.string() + "'");
        const char* argv[] = {"sh", "-c", cmd.c_str(), nullptr};
        pid_t pid = 0;
        ASSERT_EQ(::posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char**>(argv), environ), 0);
        ASSERT_TRUE(waitFor(out / "stdout.txt", "headless:")) << e2e::slurp(out / "stderr.txt");
        std::this_thread::sleep_for(1s);
        ::kill(pid, sig);
        const int status = waitEnd(pid);
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << "wait status " << status;

        const std::string text = e2e::slurp(out / "trace.txt");
        ASSERT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '\n');
        const std::vector<std::string> cut = e2e::readTrace(out / "trace.txt");
        ASSERT_LT(cut.size(), whole.trace.size());
        EXPECT_EQ(cut, std::vector<std::string>(whole.trace.begin(), whole.trace.begin() + long(cut.size())));
        EXPECT_GT(e2e::frameOf(whole.trace[cut.size()]), e2e::frameOf(cut.back())) << "a frame's lines are cut";
        EXPECT_TRUE(fs::is_empty(tmp)) << "the fresh writable folder is left";
        EXPECT_FALSE(e2e::leftAttachSocket(pid));
    }
}

}  // namespace
