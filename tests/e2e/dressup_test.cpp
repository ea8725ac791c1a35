#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostRun.h"

namespace {

using e2e::frameOf;
using e2e::HostRun;
using e2e::linesWith;
using e2e::play;

using DressupNewTapes = e2e::HostTest;

// Into the wardrobe from the map: built at the switch, its voice 1.0 s in, input back at the fade's end; the back
// key before 3.0 s does nothing, after it every effect stops and a 1.0 s fade leads to the map; home does the same
// with its click.
TEST_F(DressupNewTapes, IntoTheWardrobeFromTheMapAndOutByTheBackKeyAndByHome) {
    const HostRun run = play(dir / "a", "dressup_nav.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    e2e::expectInOrder(run.trace,
                       {
                           "600 java AnalyticsBridge.sendScreen \"Tessivane : DressupNew\"",
                           "600 java HostActivity.mainScreenFalse",
                           "600 input-off",
                           "600 scene RoundFadeTransition",
                           "661 sound play \"It's time to dress up.mp3\"",
                           "692 input-on",
                           "692 scene DressupNew",
                           "800 sound stop-all",
                           "800 input-off",
                           "800 scene RoundFadeTransition",
                           "862 scene Level_Screen",
                           "1152 scene DressupNew",
                           "1200 sound stop-all",
                           "1200 sound play \"Other button.mp3\"",
                           "1200 input-off",
                           "1200 scene RoundFadeTransition",
                           "1262 scene Level_Screen",
                       });
    for (const auto& line : run.trace) {
        const int f = frameOf(line);
        if (f >= 700 && f <= 701 && line.find("hideMore") == std::string::npos) {
            ADD_FAILURE() << "the early back key does nothing: " << line;
        }
    }
    e2e::expectNothingMissing(run, dir / "a");
    // The cross-promotion button is hidden on every frame the wardrobe runs.
    int hides = 0;
    for (const auto& line : linesWith(run, "HostActivity.hideMore", 700)) hides += frameOf(line) < 800;
    EXPECT_EQ(hides, 100);
}

// The make-up choices, then one item in each of the ten categories: every switch prompts, every item sparkles and
// bursts 0.3 s later, the tenth brings the thanks; done bursts big, share writes the capture before the share
// sheet is asked for it, and next leads to the photo booth.
TEST_F(DressupNewTapes, EveryCategoryThenDoneShareAndOnToThePhotoBooth) {
    const HostRun run = play(dir / "a", "dressup_all.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    e2e::expectInOrder(run.trace,
                       {
                           "2200 java AnalyticsBridge.sendScreen \"Tessivane : DressupNew\"",
                           "2262 scene DressupNew",
                           "2301 sound play \"Sparkle 1.mp3\"",
                           "2580 sound play \"CHOOSE A NICE HAIR STYLE.mp3\"",
                           "2720 sound play \"select beautiful neckless.mp3\"",
                           "2860 sound play \"SELECT THE EAR RINGS .mp3\"",
                           "3040 sound play \"choose the beautiful dress.mp3\"",
                           "3180 sound play \"It's time to select the shoes.mp3\"",
                           "3320 sound play \"pick a nice bracelet.mp3\"",
                           "3460 sound play \"Select the scary mask.mp3\"",
                           "3640 sound play \"pick amazing accessories.mp3\"",
                           "3780 sound play \"choose your favourite wings.mp3\"",
                           "3881 sound play \"Sparkle 1.mp3\"",
                           "3881 sound play \"OH WOW I AM LOOKING SO BEAUTIFUL THANK YOU SO MUCH .mp3\"",
                           "3899 sound play \"particle 1.mp3\"",
                           "4000 sound play \"Other button.mp3\"",
                           "4000 sound play \"particle.mp3\"",
                           "4040 sound play \"Other button.mp3\"",
                           "4040 file \"Image_Save.png\" 768x1024 rgb",
                           "4040 java AndroidJNI.SaveImageAndroidJNI \"Image_Save.png\"",
                           "4340 sound stop-all",
                           "4340 sound play \"tap button.mp3\"",
                           "4340 scene RoundFadeTransition",
                           "4432 scene Camera_fnal_main",
                       });
    EXPECT_EQ(linesWith(run, "\"Sparkle 1.mp3\"", 2262).size(), 10u);
    EXPECT_EQ(linesWith(run, "\"particle 1.mp3\"", 2262).size(), 10u);
    EXPECT_EQ(linesWith(run, "SaveImageAndroidJNI").size(), 1u);
    e2e::expectNothingMissing(run, dir / "a");
}

// The same tape gives the same trace twice.
TEST_F(DressupNewTapes, TheTraceIsStable) {
    const HostRun a = play(dir / "a", "dressup_nav.tape", e2e::kDrawShotsOnly);
    const HostRun b = play(dir / "b", "dressup_nav.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.trace, b.trace);
}

}  // namespace
