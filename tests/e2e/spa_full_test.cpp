#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostRun.h"

namespace {

using e2e::HostRun;
using e2e::play;

using SpaViewFullTapes = e2e::HostTest;

// How many times the trace plays a file.
std::size_t playsOf(const HostRun& run, const std::string& file) {
    return e2e::linesWith(run, "sound play \"" + file + "\"").size();
}

// The whole treatment played by a finger: every step's line and small burst in its order, the completion with its
// glowing-face line and large burst, then the next arrow to make-up.
TEST_F(SpaViewFullTapes, TheWholeTreatmentPlaysToCompletionAndOnToMakeUp) {
    const HostRun run = play(dir / "a", "spa_full.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    const std::vector<std::string> expected = {
        "692 scene SpaView",
        // Page 1: mask 1, its shower, its towel.
        "720 sound play \"APPLY SOME MASK .mp3\"",
        "762 sound play \"particle 1.mp3\"",
        "798 sound play \"Shower.mp3\"",
        "798 sound play \"SHOWER TIME .mp3\"",
        "883 sound play \"FEELING FRESH .mp3\"",
        "889 sound play \"particle 1.mp3\"",
        "929 sound play \"WIPE IT PROPERLTY.mp3\"",
        "945 sound play \"particle 1.mp3\"",
        // Page 2.
        "1013 sound play \"APPLY ANOTHER MASK.mp3\"",
        "1055 sound play \"particle 1.mp3\"",
        "1176 sound play \"FEELING FRESH .mp3\"",
        "1182 sound play \"particle 1.mp3\"",
        "1222 sound play \"WIPE IT NICELY .mp3\"",
        "1238 sound play \"particle 1.mp3\"",
        // Page 3: pimples, eyebrows, eye patches (input off 3 s).
        "1306 sound play \"REMOVE THE PIMPLES .mp3\"",
        "1317 sound play \"ALL THE PIMPLES ARE GONE NOW .mp3\"",
        "1323 sound play \"particle 1.mp3\"",
        "1367 sound play \"MY EYE BROWS ARE IN SHAPE .mp3\"",
        "1373 sound play \"particle 1.mp3\"",
        "1409 sound play \"remove the dark circles.mp3\"",
        "1418 input-off",
        "1478 sound play \"particle 1.mp3\"",
        "1509 sound play \"tool revese.mp3\"",
        "1598 input-on",
        // Page 4: mask 3, washed off with its own line.
        "1652 sound play \"APPLY SOME MASK .mp3\"",
        "1694 sound play \"particle 1.mp3\"",
        "1815 sound play \"WONDERFUL .mp3\"",
        "1821 sound play \"particle 1.mp3\"",
        "1877 sound play \"particle 1.mp3\"",
        // Page 5: steam, the cucumbers washed off (input off 2 s while they go back).
        "1945 sound play \"IT;S TIME FOR TAKING STEAM.mp3\"",
        "1945 sound play \"steam machine.mp3\"",
        "2073 sound play \"particle 1.mp3\"",
        "2185 sound play \"particle 1.mp3\"",
        "2209 input-off",
        "2330 input-on",
        // Page 7: sponge and powder; the powder is the fifteenth step.
        "2383 sound play \"IT'S SO SHINY .mp3\"",
        "2483 sound play \"WONDERFUL .mp3\"",
        "2489 sound play \"particle 1.mp3\"",
        "2525 sound play \"I love this.mp3\"",
        "2676 sound play \"BEAUTIFUL .mp3\"",
        "2676 sound play \"WOW MY FACE IS GLOWING .mp3\"",
        "2682 sound play \"particle 1.mp3\"",
        "2707 sound play \"particle.mp3\"",
        // The next arrow: make-up through a 1.0 s fade.
        "2739 sound play \"Other button.mp3\"",
        "2769 sound stop-all",
        "2769 scene RoundFadeTransition",
        "2831 scene MakeUp",
    };
    e2e::expectInOrder(run.trace, expected);
    EXPECT_EQ(playsOf(run, "WOW MY FACE IS GLOWING .mp3"), 1u);
    EXPECT_EQ(playsOf(run, "particle.mp3"), 1u);
    EXPECT_EQ(playsOf(run, "pimple remove.mp3"), 11u);
    e2e::expectNothingMissing(run, dir / "a");
}

}  // namespace
