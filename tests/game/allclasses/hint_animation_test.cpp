/*
 * Steps the hint's ring and its wobble effect frame by frame and compares opacity, scale, position
 * and rotation with values worked out from the action timings. A hint node sits in a running
 * scene, and the tests call its show, hide, wobble and stop methods, then advance the harness
 * clock. An action's first step counts as time 0, so checks at a given time need one extra frame.
 */
#include <gtest/gtest.h>

#include "ToolkitScene.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/HintAnimation.h"

namespace {

// The base constructor has already started the scene, so the hint joins a running layer and gets
// one frame there before a test uses it.
struct HintScene : ToolkitScene {
    HintAnimation* hint = nullptr;
    HintScene() {
        hint = HintAnimation::create();
        layer->addChild(hint);
        h.frames(1);
    }
};

}  // namespace

TEST(HintAnimation, RingShowsAfterItsDelayAndPulsesBetweenATenthAndFourTenths) {
    HintScene s;
    engine::Sprite* ring = s.hint->ringSprite;
    EXPECT_EQ(ring->getOpacity(), 0);
    s.hint->RoundHint_small(engine::Vec2(300, 400), 0.1f);
    EXPECT_EQ(ring->getPosition(), engine::Vec2(300, 400));
    EXPECT_EQ(ring->getLocalZOrder(), 100000);
    s.h.frames(1);  // first step, 0 s
    int at = 0;
    // Takes frame numbers counted from the first step, not increments, so calls must go in rising
    // order.
    const auto until = [&](int frame) {  // steps to frame / 60 s after the first step
        s.h.frames(frame - at);
        at = frame;
    };
    until(5);
    EXPECT_EQ(ring->getOpacity(), 0);
    until(7);  // past 0.1 s and the 0.01 s fade
    EXPECT_EQ(ring->getOpacity(), 255);
    EXPECT_TRUE(ring->isVisible());
    // The pulse was run after the show sequence, so it sets the scale: down to 0.1 by 0.5 s, up to 0.4 by 1.01 s,
    // a new round from 1.02 s.
    struct Pulse {
        int frame;
        float scale;
    };
    // Frame 60 is 1.0 s, 0.49 s into a rise that starts at 0.51 s and lasts 0.5 s, hence 0.98 of
    // the 0.3 span. Frame 61 falls in the pause before 1.02 s. Frame 91 is 0.49667 s into the next
    // fall.
    const Pulse pulse[] = {{30, 0.1f}, {60, 0.1f + 0.3f * 0.98f}, {61, 0.4f}, {91, 0.4f - 0.3f * (0.49667f / 0.5f)}};
    for (const Pulse& p : pulse) {
        until(p.frame);
        EXPECT_NEAR(ring->getScaleX(), p.scale, 1e-3) << "frame " << p.frame;
    }
}

TEST(HintAnimation, ShowingAgainMovesTheRingAndKeepsItVisible) {
    HintScene s;
    engine::Sprite* ring = s.hint->ringSprite;
    s.hint->RoundHint_small(engine::Vec2(100, 100), 0.1f);
    s.h.frames(20);
    ASSERT_EQ(ring->getOpacity(), 255);
    s.hint->RoundHint_small(engine::Vec2(500, 700), 0.1f);
    // Ten frames outlast the 0.1 s delay and the short fade, so a blink anywhere in the second
    // showing would be caught.
    for (int i = 0; i < 10; ++i) {
        s.h.frames(1);
        EXPECT_EQ(ring->getOpacity(), 255) << "frame " << i;  // the fade starts from 255
        EXPECT_EQ(ring->getPosition(), engine::Vec2(500, 700));
    }
    s.hint->HideRoundHint();
    s.h.frames(40);
    EXPECT_EQ(ring->getOpacity(), 0);
    EXPECT_GE(ring->getPositionY(), 10000.0f);
    EXPECT_EQ(ring->getNumberOfRunningActions(), 0u);
}

TEST(HintAnimation, HidingBeforeAnyHintLeavesTheRingInvisible) {
    HintScene s;
    s.hint->HideRoundHint();
    s.h.frames(5);
    EXPECT_EQ(s.hint->ringSprite->getOpacity(), 0);
}

TEST(HintAnimation, WobbleRocksBetweenPlusAndMinusFiveAndStopEndsEveryAction) {
    HintScene s;
    engine::Sprite* item = engine::Sprite::create("MS_tool1.png");
    s.layer->addChild(item);
    item->setRotation(30);
    item->runAction(engine::MoveBy::create(5.0f, engine::Vec2(100, 0)));
    s.hint->setRotateEffect(item, 0);
    EXPECT_EQ(item->getRotation(), 0.0f);
    EXPECT_EQ(s.hint->rotatedNode, item);
    // One frame for the step at time 0, then 24 / 60 = 0.4 s.
    s.h.frames(1 + 24);  // 0.4 s
    EXPECT_NEAR(item->getRotation(), 5.0f, 1e-3);
    s.h.frames(24);  // 0.8 s
    EXPECT_NEAR(item->getRotation(), -5.0f, 1e-3);
    s.h.frames(12);  // 1.0 s, half way back up
    EXPECT_NEAR(item->getRotation(), 0.0f, 1e-3);

    // Seven more frames carry the item away from upright, so the zero rotation checked next comes
    // from the stop and not from the swing passing through zero.
    s.h.frames(7);
    s.hint->stopRotateEffect(item, 0);
    EXPECT_EQ(item->getNumberOfRunningActions(), 0u);  // the move ended too
    EXPECT_EQ(item->getRotation(), 0.0f);
    // The 5 s move would still have most of its way to go here, so an unchanged x shows that it
    // really ended.
    const float x = item->getPositionX();
    s.h.frames(10);
    EXPECT_EQ(item->getPositionX(), x);
}

TEST(HintAnimation, StoppingANodeThatNeverWobbledOnlyUprightsIt) {
    HintScene s;
    engine::Sprite* item = engine::Sprite::create("MS_tool1.png");
    s.layer->addChild(item);
    item->setRotation(12);
    item->setScale(0.7f);
    s.hint->stopRotateEffect(item, 0);
    EXPECT_EQ(item->getRotation(), 0.0f);
    EXPECT_EQ(item->getScaleX(), 0.7f);
}
