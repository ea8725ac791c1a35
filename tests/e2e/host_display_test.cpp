#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

namespace fs = std::filesystem;
using HostDisplay = e2e::HostTest;

// Without a display that shows a window the host plays headless, ends when the tape does, and says so in one line:
// a fresh writable folder (removed at the end), nothing in the home folder, the tape's shot drawn.
TEST_F(HostDisplay, NoRealDisplayPlaysHeadlessAndSaysSo) {
    if (fs::exists("/tmp/.X11-unix/X99")) GTEST_SKIP() << "a server answers at :99";
    std::ofstream(dir / "shot.tape") << "1 shot s\n";
    struct Case {
        std::string env = "", args = "";
        // The parts of the one line, in order (SDL words its own reason).
        std::vector<std::string> says = {};
    };
    const std::vector<Case> cases = {
        {.env = "-u WAYLAND_DISPLAY DISPLAY=:99",
         .says = {"makeover: no display answers at DISPLAY=:99 (", "); headless: 2 frames\n"}},
        {.env = "-u WAYLAND_DISPLAY DISPLAY=:99 SDL_VIDEODRIVER=offscreen",
         .says = {"makeover: SDL's offscreen video driver shows no window; headless: 2 frames\n"}},
        {.env = "-u WAYLAND_DISPLAY -u DISPLAY", .says = {"makeover: no display; headless: 2 frames\n"}},
        {.env = "-u WAYLAND_DISPLAY DISPLAY=:99", .args = "--headless", .says = {"makeover: headless: 2 frames\n"}},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.env + " " + c.args);
        const fs::path out = dir / ("run" + std::to_string(n++));
        const fs::path home = out / "home", tmp = out / "tmp";
        fs::create_directories(home);
        fs::create_directories(tmp);
        // A run that never ends is stopped by timeout(1) and fails on its status.
        const e2e::HostOutput run =
            e2e::runHost(out,
                         c.args + " --tape '" + (dir / "shot.tape").string() + "' --shots '" +
                             (out / "shots").string() + "' " + e2e::kDrawShotsOnly,
                         c.env + " HOME='" + home.string() + "' TMPDIR='" + tmp.string() + "' timeout 60");
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 1) << run.out;
        std::size_t at = 0;
        for (const auto& part : c.says) {
            at = run.out.find(part, at);
            EXPECT_NE(at, std::string::npos) << part << " in " << run.out;
        }
        EXPECT_EQ(run.out.rfind(c.says.front(), 0), 0u) << run.out;
        EXPECT_TRUE(fs::is_regular_file(out / "shots" / "s.png"));
        EXPECT_TRUE(fs::is_empty(home)) << "the windowed store was written";
        EXPECT_TRUE(fs::is_empty(tmp)) << "the fresh writable folder is left";
    }
}

}  // namespace
