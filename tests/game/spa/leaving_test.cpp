// Leaving the spa ends what it still had pending: no sound, no put-back and no input release of the spa reaches
// the fade that takes it away.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/runtime/EventDispatcher.h"
#include "spa_fixture.h"

namespace {

using spatest::SpaFixture;
using Kind = engine::AudioEngine::Call::Kind;

// The spa brought in by the map's 1.5 s fade: input works from the fade's end while the 3.5 s entry release is
// still pending.
struct FadedIn : SpaFixture {
    FadedIn() : SpaFixture(Options{1.5f}) { arrive(); }
};

// The effects played from record index from on.
std::vector<std::string> playsSince(std::size_t from) {
    std::vector<std::string> out;
    const auto& calls = engine::AudioEngine::getInstance().calls();
    for (std::size_t i = from; i < calls.size(); ++i)
        if (calls[i].kind == Kind::PLAY) out.push_back(calls[i].file);
    return out;
}

bool inputOn() { return engine::EventDispatcher::instance().isEnabled(); }

// Patches on both eyes wait 1.0 s to slide off (with a praise line and, the first time, a burst and its sound) and
// 0.5 s more to go back to the panel with "tool revese.mp3": a back key in between ends all of it.
TEST(SpaViewLeaving, TheBackKeyDuringThePatchCycleLeavesNothingToPlayInTheFade) {
    FadedIn f;
    SpaView& s = f.spa();
    f.patchBothEyes();
    ASSERT_EQ(s.eyeCover1, 2);
    ASSERT_EQ(s.eyeCover2, 2);
    ASSERT_FALSE(inputOn()) << "the patches' lock";
    // The entry release keeps its own deadline and ends the patches' lock early.
    while (!inputOn()) f.h.frames(1);
    ASSERT_EQ(s.darkCirclesDone, 0) << "the patches still lie on the eyes";
    const std::size_t before = engine::AudioEngine::getInstance().calls().size();
    f.h.back();
    ASSERT_EQ(f.h.screen(), "RoundFadeTransition");
    ASSERT_EQ(engine::AudioEngine::getInstance().calls()[before].kind, Kind::STOP_ALL);
    const uint64_t left = f.h.frame();
    while (f.h.screen() != "Level_Screen" && f.h.frame() < left + 120) f.h.frames(1);
    EXPECT_EQ(f.h.screen(), "Level_Screen");
    EXPECT_EQ(playsSince(before), std::vector<std::string>{}) << "nothing of the spa sounds in its exit fade";
    EXPECT_EQ(s.darkCirclesDone, 0) << "nor does its patch cycle go on";
}

// The back key between 3.0 s (its listener) and 3.5 s (the entry release): input stays off for the whole exit
// fade and comes back only when the fade ends.
TEST(SpaViewLeaving, TheEntryReleaseDoesNotSwitchInputOnInTheExitFade) {
    FadedIn f;
    f.settle(3.05);
    ASSERT_TRUE(inputOn());
    f.h.back();
    ASSERT_EQ(f.h.screen(), "RoundFadeTransition");
    const std::size_t switches = f.h.inputSwitches().size();
    const uint64_t left = f.h.frame();
    while (f.h.screen() != "Level_Screen" && f.h.frame() < left + 120) f.h.frames(1);
    ASSERT_EQ(f.h.screen(), "Level_Screen");
    const uint64_t arrived = f.h.frame();
    ASSERT_GT(arrived, f.entered + 1 + 210) << "the fade outlasts the spa's 3.5 s release";
    for (std::size_t i = switches; i < f.h.inputSwitches().size(); ++i) {
        const auto [frame, on] = f.h.inputSwitches()[i];
        if (on) {
            EXPECT_GE(frame, arrived - 1) << "input on in the fade, frame " << frame;
        }
    }
    EXPECT_TRUE(inputOn()) << "the fade's end brings it back";
}

}  // namespace
