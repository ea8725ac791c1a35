#include <gtest/gtest.h>

#include <cmath>

#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"
#include "template_probe.h"

namespace {

using harness::GameHarness;

struct RoundFade : testing::TestWithParam<float> {
    void SetUp() override {
        out = startProbe(h);
        in = ProbeScreen::createScene();
        fade = RoundFadeTransition::create(GetParam(), in);
        switchScene(fade);
        h.frames(1);
        ASSERT_EQ(h.runningScene(), fade.get());
        start = h.frame();
    }
    engine::Node* iris() const { return fade->getChildByTag(RoundFadeTransition::kIrisTag); }
    // Frames run since the transition became the running scene.
    int since() const { return int(h.frame() - start); }

    GameHarness h;
    engine::RefPtr<engine::Scene> out, in;
    engine::RefPtr<RoundFadeTransition> fade;
    uint64_t start = 0;
};

// The iris closes over the first half, the scenes swap as it covers the canvas, it opens over the second half,
// and the incoming scene replaces the transition one frame after the finish. Input is off all along.
TEST_P(RoundFade, HalvesSwapAndHandOverOnTheirFrames) {
    const int half = int(std::lround(GetParam() * 30));
    ASSERT_NE(iris(), nullptr);
    EXPECT_EQ(iris()->getLocalZOrder(), 2);
    EXPECT_EQ(iris()->getPosition(), engine::Vec2(384, 512));
    EXPECT_EQ(iris()->getScale(), 17.0f);
    EXPECT_FALSE(in->isVisible());
    EXPECT_TRUE(out->isVisible());

    // The sequence takes its first step the frame after the enter.
    while (since() < half) {
        h.frames(1);
        EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled()) << since();
        EXPECT_GT(iris()->getScale(), 1.0f) << since();
        EXPECT_FALSE(in->isVisible()) << since();
    }
    h.frames(1);
    // Closed, and the opening half has taken its first sliver of leftover time.
    EXPECT_NEAR(iris()->getScale(), 1.0f, 1e-4f);
    EXPECT_TRUE(in->isVisible());
    EXPECT_FALSE(out->isVisible());
    while (since() < 2 * half) {
        h.frames(1);
        EXPECT_LT(iris()->getScale(), 17.0f) << since();
        EXPECT_EQ(h.runningScene(), fade.get());
    }
    h.frames(1);
    EXPECT_EQ(iris()->getScale(), 17.0f);
    EXPECT_EQ(h.runningScene(), fade.get());
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    h.frames(1);
    EXPECT_EQ(h.runningScene(), in.get());
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    EXPECT_EQ(iris(), nullptr);
    EXPECT_EQ(h.screensShown(),
              (std::vector<std::string>{"SplashActivity", "ProbeScreen", "RoundFadeTransition", "ProbeScreen"}));
}

// Touches and keys aimed at either scene are dropped while the fade runs, even after a Touch_Enable; the
// scene that left with input off gets it back at the end.
TEST_P(RoundFade, InputIsDroppedUntilTheIncomingSceneRuns) {
    ProbeScreen* leaving = probeOf(out);
    ProbeScreen* coming = probeOf(in);
    leaving->Touch_Disable();
    h.tap(200, 200);
    leaving->Touch_Enable();
    h.tap(200, 200);
    h.back();
    while (h.runningScene() != in.get()) h.frames(1);
    EXPECT_EQ(leaving->touchesSeen + coming->touchesSeen, 0);
    EXPECT_EQ(leaving->backKeys + coming->backKeys, 0);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    h.tap(200, 200);
    EXPECT_EQ(coming->touchesSeen, 1);
}

// What the incoming screen set up in init counts from the start of the transition, unseen until the swap.
TEST_P(RoundFade, IncomingTimersStartWithTheTransition) {
    ProbeScreen* coming = probeOf(in);
    h.frames(180);
    EXPECT_TRUE(coming->isBusy());
    h.frames(1);
    EXPECT_FALSE(coming->isBusy());
    EXPECT_TRUE(coming->isKeyboardEnabled());
}

INSTANTIATE_TEST_SUITE_P(Durations, RoundFade, testing::Values(1.0f, 1.5f),
                         [](const testing::TestParamInfo<float>& i) { return i.param == 1.0f ? "d1_0" : "d1_5"; });

TEST(RoundFadeCreate, NeedsAScene) {
    EXPECT_EQ(RoundFadeTransition::create(1.0f, nullptr), nullptr);
    EXPECT_EQ(uint32_t(RoundFadeTransition::kIrisTag), 0xFADEFADEu);
}

}  // namespace
