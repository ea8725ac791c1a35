#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostRun.h"

namespace {

using e2e::frameOf;
using e2e::HostRun;
using e2e::play;

using SpaViewNavTapes = e2e::HostTest;

// Into the spa from the map three times, out by home, by the back key and by next, on the frames the exits fix; a
// home tap during the entering fade leaves no trace.
TEST_F(SpaViewNavTapes, IntoTheSpaFromTheMapAndOutByHomeAndByTheBackKey) {
    const HostRun run = play(dir / "a", "spa_nav.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    const std::vector<std::string> expected = {
        "540 sound play \"background change sparkle.mp3\"",
        // Built at the switch, before its 1.5 s fade starts; input stays off until the fade ends.
        "600 java AnalyticsBridge.sendScreen \"Tessivane : SpaView\"",
        "600 java HostActivity.mainScreenFalse",
        "600 java HostActivity.hideMore",
        "600 input-off",
        "600 music play \"level screen.mp3\" loop=1",
        "600 scene RoundFadeTransition",
        "661 sound play \"Tool Entry & Exit 1.mp3\"",
        "661 sound play \"IT'S TIME FOR THE SPA TREATMENT.mp3\"",
        "692 input-on",
        "692 scene SpaView",
        // Home: the click at once, 0.5 s later every effect stops and the 1.0 s fade to the map.
        "800 sound play \"Other button.mp3\"",
        "830 sound stop-all",
        "830 java AnalyticsBridge.sendScreen \"Tessivane : Level_Screen\"",
        "830 scene RoundFadeTransition",
        "892 scene Level_Screen",
        "1160 java AnalyticsBridge.sendScreen \"Tessivane : SpaView\"",
        "1221 sound play \"IT'S TIME FOR THE SPA TREATMENT.mp3\"",
        "1252 scene SpaView",
        // The back key: effects stop and input goes off at once, a 1.0 s fade to the map.
        "1400 sound stop-all",
        "1400 input-off",
        "1400 scene RoundFadeTransition",
        "1462 scene Level_Screen",
        // Next: the click at once, 0.5 s later every effect stops and the 1.0 s fade to make-up.
        "1760 java AnalyticsBridge.sendScreen \"Tessivane : SpaView\"",
        "1852 scene SpaView",
        "1900 sound play \"Other button.mp3\"",
        "1930 sound stop-all",
        "1930 java AnalyticsBridge.sendScreen \"Tessivane : MakeUp\"",
        "1930 scene RoundFadeTransition",
        "1992 scene MakeUp",
    };
    e2e::expectInOrder(run.trace, expected);
    for (const auto& line : run.trace) {
        const int f = frameOf(line);
        const bool quiet = f >= 650 && f <= 651;
        if (quiet && line.find("hideMore") == std::string::npos && line.find("sound stop id=0") == std::string::npos)
            ADD_FAILURE() << "a tap that does nothing: " << line;
    }
    e2e::expectNothingMissing(run, dir / "a");
}

}  // namespace
