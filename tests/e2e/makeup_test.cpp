#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostRun.h"

namespace {

using e2e::frameOf;
using e2e::HostRun;
using e2e::linesWith;
using e2e::play;

using MakeUpTapes = e2e::HostTest;

// Into the make-up table from the map: built at the switch, its voice 1.0 s in, input back at the fade's end; the
// back key before 3.0 s does nothing, after it every effect stops and a 1.0 s fade leads to the map.
TEST_F(MakeUpTapes, IntoMakeUpFromTheMapAndOutByTheBackKey) {
    const HostRun run = play(dir / "a", "makeup_nav.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    e2e::expectInOrder(run.trace,
                       {
                           "540 sound play \"background change sparkle.mp3\"",
                           "600 java AnalyticsBridge.sendScreen \"Tessivane : MakeUp\"",
                           "600 java HostActivity.mainScreenFalse",
                           "600 input-off",
                           "600 scene RoundFadeTransition",
                           "661 sound play \"i need some good makeup for the  party can you help me.mp3\"",
                           "692 input-on",
                           "692 scene MakeUp",
                           "900 sound stop-all",
                           "900 input-off",
                           "900 scene RoundFadeTransition",
                           "962 scene Level_Screen",
                       });
    for (const auto& line : run.trace) {
        const int f = frameOf(line);
        if (f >= 700 && f <= 701 && line.find("hideMore") == std::string::npos) {
            ADD_FAILURE() << "the early back key does nothing: " << line;
        }
    }
    e2e::expectNothingMissing(run, dir / "a");
    // The cross-promotion button is hidden on every frame the table runs.
    int hides = 0;
    for (const auto& line : linesWith(run, "HostActivity.hideMore", 700)) hides += frameOf(line) < 900;
    EXPECT_EQ(hides, 200);
}

// One item in every category: each put-on bursts 0.3 s after its tap; the ninth brings the thanks at once and the
// big burst in place of its own; the next button then leads on to dress-up.
TEST_F(MakeUpTapes, OneItemInEveryCategoryCelebratesAndGoesOn) {
    const HostRun run = play(dir / "a", "makeup_all.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    e2e::expectInOrder(run.trace,
                       {
                           "692 scene MakeUp",
                           "819 sound play \"particle 1.mp3\"",
                           "880 sound play \"CHOOSE A NICE HAIR STYLE.mp3\"",
                           "999 sound play \"particle 1.mp3\"",
                           "1020 sound play \"select the eye lenses.mp3\"",
                           "1139 sound play \"particle 1.mp3\"",
                           "1200 sound play \"pick a nice lip stick shade.mp3\"",
                           "1319 sound play \"particle 1.mp3\"",
                           "1340 sound play \"select a beautiful eye shadow.mp3\"",
                           "1459 sound play \"particle 1.mp3\"",
                           "1520 sound play \"select a nice shade of blusher.mp3\"",
                           "1639 sound play \"particle 1.mp3\"",
                           "1660 sound play \"pick the eye lashes.mp3\"",
                           "1779 sound play \"particle 1.mp3\"",
                           "1840 sound play \"SELECT THE EAR RINGS .mp3\"",
                           "1959 sound play \"particle 1.mp3\"",
                           "1980 sound play \"select beautiful neckless.mp3\"",
                           "2081 sound play \"WOW I LOOK SO BEAUTIFUL THANK YOU FOR THE HELP .mp3\"",
                           "2099 sound play \"particle.mp3\"",
                       });
    EXPECT_EQ(linesWith(run, "\"particle 1.mp3\"", 692).size(), 8u) << "the ninth burst is the celebration";
    EXPECT_EQ(linesWith(run, "\"particle.mp3\"").size(), 1u);
    e2e::expectInOrder(run.trace,
                       {"2200 sound stop-all", "2200 input-off", "2200 sound play \"Other button.mp3\"",
                        "2200 scene RoundFadeTransition", "2262 scene DressupNew"});
    e2e::expectNothingMissing(run, dir / "a");
}

// The same tape gives the same trace twice.
TEST_F(MakeUpTapes, TheTraceIsStable) {
    const HostRun a = play(dir / "a", "makeup_all.tape", e2e::kDrawShotsOnly);
    const HostRun b = play(dir / "b", "makeup_all.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.trace, b.trace);
}

}  // namespace
