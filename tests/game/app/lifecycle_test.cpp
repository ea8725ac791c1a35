/*
 * Drives the game on the splash screen into the background and back, and checks what the engine
 * and the sound do on the way. The first test runs once per pair of sound toggles and compares the
 * recorded audio calls and volumes with them. The second counts frames to show that a pending
 * screen change takes no time from a stay in the background.
 */
#include <gtest/gtest.h>

#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "game/shell/SplashActivity.h"
#include "game/state/AppFlags.h"
#include "harness/GameHarness.h"

namespace {

using harness::GameHarness;
using Kind = engine::AudioEngine::Call::Kind;

struct Toggles {
    int music;
    int effects;
};

void PrintTo(const Toggles& t, std::ostream* os) { *os << "music " << t.music << " effects " << t.effects; }

class Lifecycle : public testing::TestWithParam<Toggles> {};

// Each volume comes back only when its own toggle is on; the music is muted, never paused or stopped.
TEST_P(Lifecycle, BackgroundMutesAndForegroundRestoresByToggle) {
    GameHarness h;
    auto& audio = engine::AudioEngine::getInstance();
    engine::Scene* splash = h.runningScene();
    music = GetParam().music;
    effects = GetParam().effects;
    // Drops the sounds made while starting up, so that the exact list compared below holds only
    // what going to the background causes.
    audio.clearCalls();

    h.background();
    EXPECT_TRUE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(audio.getEffectsVolume(), 0.0f);
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    std::vector<Kind> kinds;
    for (const auto& c : audio.calls()) kinds.push_back(c.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::PAUSE_ALL, Kind::EFFECTS_VOLUME, Kind::MUSIC_VOLUME}));

    h.frames(5);
    audio.clearCalls();
    h.foreground();
    EXPECT_FALSE(engine::Director::getInstance()->isPaused());
    EXPECT_EQ(audio.getBackgroundMusicVolume(), GetParam().music ? 1.0f : 0.0f);
    EXPECT_EQ(audio.getEffectsVolume(), GetParam().effects ? 1.0f : 0.0f);
    ASSERT_FALSE(audio.calls().empty());
    EXPECT_EQ(audio.calls().front().kind, Kind::RESUME_ALL);
    // A MUSIC call here would mean the track was started afresh instead of being made audible
    // again.
    for (const auto& c : audio.calls()) EXPECT_NE(c.kind, Kind::MUSIC);

    h.frames(2);
    EXPECT_EQ(h.runningScene(), splash);
    EXPECT_EQ(h.screensShown(), std::vector<std::string>{"SplashActivity"});
}

INSTANTIATE_TEST_SUITE_P(Toggles, Lifecycle,
                         testing::Values(Toggles{1, 1}, Toggles{0, 1}, Toggles{1, 0}, Toggles{0, 0}),
                         [](const testing::TestParamInfo<Toggles>& i) {
                             return std::string("music") + std::to_string(i.param.music) + "effects" +
                                 std::to_string(i.param.effects);
                         });

// While paused the splash's 0.3 s wait does not run down; it resumes where it stopped.
TEST(Lifecycle, TimersStandStillInTheBackground) {
    GameHarness h;
    h.tap(harness::kSplashPlayButton);
    h.frames(5);
    h.background();
    h.advance(2.0);
    EXPECT_EQ(h.screen(), "SplashActivity");
    h.foreground();
    // At 60 frames a second 0.3 s is 18 frames: 5 ran before the pause, these 11 make 16, and the
    // next 2 reach the change.
    h.frames(11);
    EXPECT_EQ(h.screen(), "SplashActivity");
    h.frames(2);
    EXPECT_EQ(h.screen(), "MainScreen");
}

}  // namespace
