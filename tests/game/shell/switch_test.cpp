#include <gtest/gtest.h>

#include "engine/actions/Actions.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Scheduler.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"
#include "template_probe.h"

namespace {

using harness::GameHarness;

struct Switch : testing::Test {
    void SetUp() override { first = startProbe(h); }
    static bool keyBackPending(engine::Scene* s) {
        return engine::Scheduler::instance().isScheduled(probeOf(s), "EnabledKeyBack");
    }
    GameHarness h;
    engine::RefPtr<engine::Scene> first;
};

TEST_F(Switch, SecondSwitchInOneFrameWinsAndTheFirstNeverRuns) {
    engine::RefPtr<engine::Scene> a = ProbeScreen::createScene();
    engine::RefPtr<engine::Scene> b = ProbeScreen::createScene();
    switchScene(a);
    switchScene(b);
    EXPECT_FALSE(keyBackPending(a));  // cleaned up when dropped
    h.frames(1);
    EXPECT_EQ(h.runningScene(), b.get());
    EXPECT_FALSE(a->isRunning());
    EXPECT_FALSE(first->isRunning());
    EXPECT_EQ(h.screensShown().size(), 3u);
}

TEST_F(Switch, SwitchingToThePendingSceneChangesNothing) {
    engine::RefPtr<engine::Scene> a = ProbeScreen::createScene();
    switchScene(a);
    switchScene(a);
    EXPECT_TRUE(keyBackPending(a));
    h.frames(1);
    EXPECT_EQ(h.runningScene(), a.get());
    EXPECT_EQ(h.screensShown().size(), 3u);
}

// The outgoing scene's own actions stop and its squeeze is undone at once; its children keep theirs until the
// swap cleans the scene up.
TEST_F(Switch, OutgoingSceneLosesItsOwnActionsAndScale) {
    first->setScaleY(0.5f);
    first->runAction(engine::ScaleTo::create(2.0f, 1.0f, 0.7f));
    engine::Sprite* busy = probeOf(first)->button;
    busy->runAction(engine::DelayTime::create(5.0f));
    switchScene(ProbeScreen::createScene());
    EXPECT_EQ(first->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(first->getScaleY(), 1.0f);
    EXPECT_EQ(busy->getNumberOfRunningActions(), 1u);
    h.frames(1);
    EXPECT_EQ(busy->getNumberOfRunningActions(), 0u);
}

// "89" squeezes the running scene towards its top edge over 0.5 s; later scenes start squeezed at once, anchored
// the same way so that the banner strip stays free.
TEST_F(Switch, SqueezeAppliesToLaterScenesAtOnce) {
    ASSERT_TRUE(h.callback("ScaleMyView", "89"));
    EXPECT_EQ(first->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(engine::KeyValueStore::getInstance().getFloatForKey("Scale_Ratio"), 0.9f);
    h.frames(15);
    EXPECT_GT(first->getScaleY(), 0.9f);
    EXPECT_LT(first->getScaleY(), 1.0f);
    h.frames(16);
    EXPECT_FLOAT_EQ(first->getScaleY(), 0.9f);

    engine::RefPtr<engine::Scene> next = ProbeScreen::createScene();
    switchScene(next);
    EXPECT_EQ(next->getScaleY(), 0.9f);
    EXPECT_EQ(next->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(first->getScaleY(), 1.0f);
    h.frames(1);
    EXPECT_EQ(next->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(next->getScaleY(), 0.9f);
}

class SqueezeDuringFade : public Switch, public testing::WithParamInterface<int> {};

// The transition carries the squeeze (its inner scenes stay at 1, so nothing is squeezed twice); at the hand-over
// its own scale action stops and the incoming scene takes the new ratio.
TEST_P(SqueezeDuringFade, TransitionCarriesItAndTheIncomingSceneKeepsIt) {
    engine::RefPtr<engine::Scene> in = ProbeScreen::createScene();
    engine::RefPtr<RoundFadeTransition> fade = RoundFadeTransition::create(1.0f, in);
    switchScene(fade);
    h.frames(1 + GetParam());
    ASSERT_EQ(h.runningScene(), fade.get());
    ASSERT_TRUE(h.callback("ScaleMyView", "89"));
    h.frames(2);
    EXPECT_LT(fade->getScaleY(), 1.0f);
    EXPECT_EQ(fade->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
    EXPECT_EQ(first->getScaleY(), 1.0f);
    EXPECT_EQ(in->getScaleY(), 1.0f);
    while (h.runningScene() != in.get()) h.frames(1);
    EXPECT_EQ(fade->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(fade->getScaleY(), 1.0f);
    EXPECT_EQ(in->getScaleY(), 0.9f);
    EXPECT_EQ(in->getAnchorPoint(), engine::Vec2(0.5f, 1.0f));
}

// Early: the squeeze finishes inside the fade; late: it is cut short by the hand-over.
INSTANTIATE_TEST_SUITE_P(When, SqueezeDuringFade, testing::Values(5, 50));

}  // namespace
