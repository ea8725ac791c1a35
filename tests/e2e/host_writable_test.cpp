#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

namespace fs = std::filesystem;
using HostWritable = e2e::HostTest;

// A relative writable folder: the language picked in one run is the language of the next, and the store sits
// once in the folder (not in the folder inside itself).
TEST_F(HostWritable, ARelativeFolderKeepsThePickForTheNextRun) {
    // Splash, main menu, its language button, French.
    std::ofstream(dir / "pick.tape") << "40 tap 398 236\n300 tap 60 887\n330 tap 380 730\n";
    std::ofstream(dir / "none.tape") << "";
    auto run = [&](const std::string& tape, const std::string& trace) {
        const std::string cmd = "cd '" + dir.string() + "' && '" + e2e::hostBinary().string() + "' --headless --tape " +
            tape + " --frames 400 --draw-shots-only --writable wdir --trace " + trace + " 2>stderr.txt";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << "see " << (dir / "stderr.txt");
        return e2e::readTrace(dir / trace);
    };
    const auto first = run("pick.tape", "first.txt");
    e2e::expectInOrder(first, {"0 java HostActivity.call_multilang \"13\"", "331 store int \"MyMultiLanguageID\" 19"});
    EXPECT_TRUE(fs::is_regular_file(dir / "wdir" / "KeyValueStore.txt"));
    EXPECT_FALSE(fs::exists(dir / "wdir" / "wdir"));
    const auto second = run("none.tape", "second.txt");
    e2e::expectInOrder(second, {"0 java HostActivity.call_multilang \"19\""});
}

}  // namespace
