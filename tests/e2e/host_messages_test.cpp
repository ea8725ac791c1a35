/*
 * Runs the host program once for each row of a table of options and environments, then checks the
 * exit status, stderr, whether frames ran and what stayed on disk. The tapes and the plain file
 * that rows refer to are written first. Rows name paths through a marker that is filled in for
 * both the arguments and the expected messages, because the test folder is known only at run time.
 * The rows share one trace path and one temporary folder, so each turn removes the old trace
 * before its run and expects the folder to be empty after it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

namespace fs = std::filesystem;
using HostMessages = e2e::HostTest;

// Every "{dir}" in text replaced by dir.
std::string inDir(std::string text, const fs::path& dir) {
    // The search goes on from where the replacement begins, so dir itself must not contain the
    // marker or the loop would not end.
    for (auto at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at))
        text.replace(at, 5, dir.string());
    return text;
}

// Wrong input gets one clear line and an exit status that says so (2: the command line, 1: the run); a run that
// gives up early still removes its fresh writable folder and leaves no socket of the JVM behind.
TEST_F(HostMessages, WrongInputIsNamedAndNothingIsLeftBehind) {
    // Two lines bad in different ways: the first has no frame number, the second an unknown event.
    // Both must be counted, hence "2 lines" in the expected message.
    std::ofstream(dir / "unreadable.tape") << "x tap 1 2\n0 jump\n";
    std::ofstream(dir / "callback.tape") << "0 callback NoSuchCallback hi\n";
    std::ofstream(dir / "camera.tape") << "# no camera is open\n1 camera take\n";
    // A regular file used as a parent folder below, which makes creating file/shots fail with "Not
    // a directory".
    std::ofstream(dir / "file") << "";
    // Every member has a default, so a row names only what differs. An empty says means stderr is
    // not checked.
    struct Case {
        std::string args = "", env = "";
        int status = 0;
        // Lines (or parts of lines) stderr holds.
        std::vector<std::string> says = {};
        // The frames ran, so the trace shows the splash.
        bool played = false;
    };
    // The number rows sit on the edges of the ranges: 2147483648 is one past the largest frame
    // count, and 4294967297 would wrap to seed 1 in 32 bits. The row with two --frames shows that
    // the last one wins, since it must end after 1 frame and not 2147483647.
    const std::vector<Case> cases = {
        {.args = "--camera smile",
         .status = 2,
         .says = {"makeover: --camera takes take, empty or wait, not \"smile\"\n"}},
        {.args = "--frames 99999999999999999999999",
         .status = 2,
         .says = {"makeover: --frames takes a whole number from 0 to 2147483647, not \"99999999999999999999999\"\n"}},
        {.args = "--frames 2147483648", .status = 2, .says = {"not \"2147483648\"\n"}},
        {.args = "--frames -1", .status = 2, .says = {"not \"-1\"\n"}},
        {.args = "--frames", .status = 2, .says = {"makeover: --frames needs a value\n"}},
        {.args = "--seed 4294967297",
         .status = 2,
         .says = {"makeover: --seed takes a whole number from 0 to 4294967295, not \"4294967297\"\n"}},
        {.args = "--seed ' 7'", .status = 2, .says = {"not \" 7\"\n"}},
        {.args = "--colour red", .status = 2, .says = {"makeover: unknown option --colour\n"}},
        {.args = "--seed 4294967295 --frames 2147483647 --frames 1", .status = 0, .played = true},
        {.args = "--tape {dir}/missing.tape",
         .status = 1,
         .says = {"makeover: cannot read the tape {dir}/missing.tape: it does not exist\n"}},
        {.args = "--trace {dir}/no/such/trace.txt",
         .status = 1,
         .says = {"makeover: cannot write the trace {dir}/no/such/trace.txt: No such file or directory\n"}},
        {.args = "--shots {dir}/file/shots",
         .status = 1,
         .says = {"makeover: cannot make the shots folder {dir}/file/shots: Not a directory\n"}},
        {.args = "",
         .env = "JAVA_TOOL_OPTIONS=-XX:+NoSuchOption",
         .status = 1,
         .says = {"makeover: the Java side could not be started\n"}},
        // The rest of the tape plays; the run still says it went wrong.
        {.args = "--tape {dir}/unreadable.tape --frames 3",
         .status = 1,
         .says = {"{dir}/unreadable.tape:1: cannot read tape line \"x tap 1 2\"; skipped\n",
                  "{dir}/unreadable.tape:2: cannot read tape line \"0 jump\"; skipped\n",
                  "makeover: 2 lines of the tape {dir}/unreadable.tape could not be read\n"},
         .played = true},
        {.args = "--tape {dir}/callback.tape --frames 3",
         .status = 0,
         .says = {"{dir}/callback.tape:1: AndroidJNI has no callback NoSuchCallback\n"},
         .played = true},
        {.args = "--tape {dir}/camera.tape --frames 3",
         .status = 0,
         .says = {"{dir}/camera.tape:2: camera take, but no camera is waiting\n"},
         .played = true},
    };
    const fs::path tmp = dir / "tmp";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args + " " + c.env);
        const fs::path out = dir / ("run" + std::to_string(n++));
        fs::create_directories(tmp);
        // Without this, a run refused before it writes a trace would be judged by the splash line
        // of the row before it.
        fs::remove(dir / "trace.txt");
        // The case's own options come last and so win.
        const e2e::HostOutput run =
            e2e::runHost(out, inDir("--headless --frames 1 --draw-shots-only --trace {dir}/trace.txt " + c.args, dir),
                         "TMPDIR='" + tmp.string() + "' " + c.env);
        EXPECT_EQ(run.status, c.status) << run.err;
        // A search for part of the text, so other output on stderr is allowed around the expected
        // lines.
        for (const auto& line : c.says) EXPECT_NE(run.err.find(inDir(line, dir)), std::string::npos) << run.err;
        // Checked both ways: a refused run must show no splash, and a run that goes on despite a
        // bad tape line must show it.
        EXPECT_EQ(e2e::slurp(dir / "trace.txt").find(" scene SplashActivity\n") != std::string::npos, c.played);
        EXPECT_TRUE(fs::is_empty(tmp)) << "a writable folder is left in " << tmp;
        EXPECT_FALSE(e2e::leftAttachSocket(run.pid)) << e2e::attachSocket(run.pid);
    }
}

}  // namespace
