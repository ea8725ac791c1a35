/*
 * Plays the splash screen from the game's start to the main menu, with the harness sending touches
 * and keys and counting frames. Releasing on the play button switches input off, plays the click
 * and starts a 0.3 s wait, after which the menu replaces the splash without a fade. The tests
 * check where a release counts, the exact frame of the switch, what is ignored during the wait and
 * that input is back on afterwards.
 */
#include <gtest/gtest.h>

#include "engine/platform/AudioEngine.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/SplashActivity.h"
#include "game/state/AppFlags.h"
#include "harness/GameHarness.h"

namespace {

using harness::GameHarness;
const float kPlayX = harness::kSplashPlayButton.x;
const float kPlayY = harness::kSplashPlayButton.y;

// Times this effect has been played so far, cast to int to compare with plain numbers.
int plays(const std::string& file) { return static_cast<int>(harness::effectPlays(file).size()); }

TEST(SplashActivity, LaysOutThePictureAndTheButtonAndHidesThePromotion) {
    GameHarness h;
    const auto sprites = h.findAll([](engine::Node* n) { return dynamic_cast<engine::Sprite*>(n) != nullptr; });
    // Stops the test on a mismatch, as both sprites are read by index below: the picture first,
    // then the button.
    ASSERT_EQ(sprites.size(), 2u);
    EXPECT_EQ(harness::pictureOf(sprites[0]), "splash_vantorel_portarit.png");
    EXPECT_EQ(sprites[0]->getPosition(), engine::Vec2(384, 512));
    EXPECT_EQ(harness::pictureOf(sprites[1]), "play_portrait.png");
    EXPECT_EQ(sprites[1]->getPosition(), engine::Vec2(kPlayX, kPlayY));
    for (auto* s : sprites) EXPECT_EQ(std::make_pair(s->getScaleX(), s->getScaleY()), std::make_pair(1.0f, 1.0f));
    EXPECT_TRUE(isMainScreen);
    EXPECT_EQ(h.javaCount("HostActivity.hideMore"), 1);
    EXPECT_EQ(h.javaCount("AnalyticsBridge.sendScreen"), 0);
}

// One touch: where the finger goes down, where it is lifted, and whether that should start the
// game.
struct Release {
    const char* name;
    engine::Vec2 down, up;
    bool starts;
};

// Found by GoogleTest through the argument's type; it shows a case by its name in place of its raw
// bytes.
void PrintTo(const Release& c, std::ostream* os) { *os << c.name; }

class SplashActivityRelease : public testing::TestWithParam<Release> {};

// Only where the finger is lifted decides.
TEST_P(SplashActivityRelease, OnlyTheReleaseOnTheButtonStartsTheGame) {
    GameHarness h;
    h.touchDown(GetParam().down.x, GetParam().down.y);
    // Halfway between the two points, so the touch is a real drag when they differ.
    h.touchMove((GetParam().down.x + GetParam().up.x) / 2, (GetParam().down.y + GetParam().up.y) / 2);
    h.touchUp(GetParam().up.x, GetParam().up.y);
    EXPECT_EQ(plays("Other button.mp3"), GetParam().starts ? 1 : 0);
    EXPECT_EQ(engine::EventDispatcher::instance().isEnabled(), !GetParam().starts);
    // Well past the 0.3 s wait, so a start has reached the menu, and a splash still showing means
    // that none was under way.
    h.advance(1.0);
    EXPECT_EQ(h.screen(), GetParam().starts ? "MainScreen" : "SplashActivity");
}

// The last two cases press on the button and lift elsewhere. A release 100 right and 50 up still
// counts, one 121 right doesn't, so the button's right edge is pinned between them. The names
// become part of the test names and must stay unique, with letters and digits only.
INSTANTIATE_TEST_SUITE_P(Cases, SplashActivityRelease,
                         testing::Values(Release{"OnButton", {kPlayX, kPlayY}, {kPlayX, kPlayY}, true},
                                         Release{"IntoButton", {100, 900}, {kPlayX + 100, kPlayY + 50}, true},
                                         Release{"OffButton", {kPlayX, kPlayY}, {100, 900}, false},
                                         Release{"JustOutside", {kPlayX, kPlayY}, {kPlayX + 121, kPlayY}, false}),
                         [](const testing::TestParamInfo<Release>& i) { return std::string(i.param.name); });

// The release's frame switches input off and plays the click; the main menu comes 0.3 s (18 frames) later, bare.
TEST(SplashActivity, MainMenuArrivesExactlyAfterThePlayDelay) {
    GameHarness h;
    h.touchDown(kPlayX, kPlayY);
    h.touchUp(kPlayX, kPlayY);
    const uint64_t released = h.frame();
    // The click has to be the latest sound, so it is looked up before more frames run.
    const auto& click = engine::AudioEngine::getInstance().calls().back();
    EXPECT_EQ(click.file, "Other button.mp3");
    EXPECT_FALSE(click.loop);
    // One frame short of the 18, which shows that the menu doesn't come early.
    h.frames(17);
    EXPECT_EQ(h.screen(), "SplashActivity");
    h.frames(1);
    EXPECT_EQ(h.screen(), "MainScreen");
    EXPECT_EQ(h.screenFrames().back(), released + 18);
    EXPECT_EQ(h.screensShown(), (std::vector<std::string>{"SplashActivity", "MainScreen"}));
}

TEST(SplashActivity, SecondTapAndBackKeyDuringTheWaitDoNothing) {
    GameHarness h;
    h.tap(kPlayX, kPlayY);
    h.tap(kPlayX, kPlayY);
    h.back();
    // The second tap and the back key have already used up some of the wait, so 20 more frames
    // surely pass its end.
    h.frames(20);
    EXPECT_EQ(plays("Other button.mp3"), 1);
    EXPECT_EQ(h.javaCount("HostActivity.getInstance"), 0);
    EXPECT_EQ(h.screensShown(), (std::vector<std::string>{"SplashActivity", "MainScreen"}));
}

TEST(SplashActivity, BackKeyWorksAtOnceAndLeavesTheSplash) {
    GameHarness h;
    h.back();
    EXPECT_EQ(h.javaCount("HostActivity.getInstance"), 1);
    // Another key adds no call: the count stays at the one from the back key.
    h.keyReleased(7);
    EXPECT_EQ(h.javaCount("HostActivity.getInstance"), 1);
    h.advance(1.0);
    EXPECT_EQ(h.screen(), "SplashActivity");
    // Leaving is handed to the Java side, so no new screen is shown here even after a second.
    EXPECT_EQ(h.screensShown().size(), 1u);
}

// The splash left input off; the main menu, also entered bare, must still hear touches.
TEST(SplashActivity, MainMenuGetsInputBackAfterTheBareSwitch) {
    GameHarness h;
    h.toMainMenu();
    // Makes sure that the menu is really running, as input is on at the splash too and the next
    // check alone would prove little.
    ASSERT_EQ(h.screen(), "MainScreen");
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
}

}  // namespace
