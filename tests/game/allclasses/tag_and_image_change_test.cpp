/*
 * Steps TagChange and ImageChange frame by frame to fix the exact frame on which each takes effect
 * and how long it keeps its target busy. Both are run alone and inside a Sequence, with getTag,
 * pictureOf and the number of running actions as evidence. An action's first frame counts as 0 s,
 * so time t is reached on frame 60t + 1, and the frame counts below all rest on that.
 */
#include <gtest/gtest.h>

#include <string>

#include "ToolkitScene.h"
#include "engine/actions/Actions.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/ImageChange.h"
#include "game/allclasses/TagChange.h"
#include "harness/GameHarness.h"

using harness::pictureOf;

TEST(TagChange, BehindADelaySetsTheTagExactlyWhenTheDelayEnds) {
    ToolkitScene s;
    engine::Sprite* title = engine::Sprite::create("MS_quillon.png");
    s.layer->addChild(title);
    title->setTag(10);
    title->runAction(engine::Sequence::create(engine::DelayTime::create(3.0f), TagChange::create(1)));
    s.h.frames(1);  // the sequence's first step, at 0 s
    // 174 / 60 = 2.9 s; the next six frames reach 180 / 60 = 3.0 s.
    s.h.frames(174);
    EXPECT_EQ(title->getTag(), 10) << "2.9 s";
    s.h.frames(6);
    // The tag changes on the very frame that ends the delay, and the sequence is finished on that
    // frame too.
    EXPECT_EQ(title->getTag(), 1) << "3.0 s";
    EXPECT_EQ(title->getNumberOfRunningActions(), 0u);
}

TEST(TagChange, OnItsOwnSetsTheTagByTheNextFrameAndIsDone) {
    ToolkitScene s;
    engine::Sprite* node = engine::Sprite::create("MS_quillon.png");
    s.layer->addChild(node);
    node->setTag(10);
    node->runAction(TagChange::create(7));
    // A single frame is enough, since there is no duration to wait for.
    s.h.frames(1);
    EXPECT_EQ(node->getTag(), 7);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST(ImageChange, SwapsAtTheEndOfItsTimeAndKeepsTheTargetBusyForTheFrame) {
    ToolkitScene s;
    engine::Sprite* sprite = engine::Sprite::create("MS_tool1.png");
    s.layer->addChild(sprite);
    sprite->runAction(ImageChange::create("MS_tool2.png", 0.1f));
    s.h.frames(6);  // 0.0 .. 0.0833 s
    EXPECT_EQ(pictureOf(sprite), "MS_tool1.png");
    s.h.frames(1);  // 0.1 s
    EXPECT_EQ(pictureOf(sprite), "MS_tool2.png");
    s.h.frames(5);  // 0.1833 s: the one-frame animation still runs
    // The picture changes at 0.1 s, but the target stays busy for another 0.1 s. Code that waits
    // for the running actions to reach zero therefore waits twice the given time.
    EXPECT_GT(sprite->getNumberOfRunningActions(), 0u);
    s.h.frames(1);  // 0.2 s
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(pictureOf(sprite), "MS_tool2.png");
}

TEST(ImageChange, ASequenceOfSwapsLandsEachAtTheEndOfItsOwnAction) {
    // The tweezers' flip: u11 at 0.1 s, u12 at 0.3 s (again at 0.4 s), busy until 0.5 s.
    ToolkitScene s;
    engine::Sprite* tweezers = engine::Sprite::create("MS_tool1.png");
    s.layer->addChild(tweezers);
    tweezers->runAction(engine::Sequence::create(ImageChange::create("MS_tool2.png", 0.1f),
                                                 ImageChange::create("MS_tool3.png", 0.2f),
                                                 ImageChange::create("MS_tool3.png", 0.1f)));
    struct Check {
        int frame;  // frames after the first step
        const char* picture;
        bool busy;
    };
    // Pairs of neighbouring frames enclose each change: 5 and 6 around 0.1 s, 17 and 18 around 0.3
    // s, 29 and 30 around 0.5 s. The third swap sets the same picture again, so it shows only in
    // the longer busy time.
    const Check checks[] = {{5, "MS_tool1.png", true},  {6, "MS_tool2.png", true},  {17, "MS_tool2.png", true},
                            {18, "MS_tool3.png", true}, {29, "MS_tool3.png", true}, {30, "MS_tool3.png", false}};
    // Starting at -1 makes the first advance 5 + 1 = 6 frames, which includes the step at 0 s.
    int at = -1;
    for (const Check& c : checks) {
        s.h.frames(c.frame - at);
        at = c.frame;
        EXPECT_EQ(pictureOf(tweezers), c.picture) << "frame " << c.frame;
        EXPECT_EQ(tweezers->getNumberOfRunningActions() > 0, c.busy) << "frame " << c.frame;
    }
}

TEST(ImageChange, OnlyStoppingTheTargetsActionsCancelsAScheduledSwap) {
    ToolkitScene s;
    engine::Sprite* kept = engine::Sprite::create("MS_tool1.png");
    engine::Sprite* cancelled = engine::Sprite::create("MS_tool1.png");
    s.layer->addChild(kept);
    s.layer->addChild(cancelled);
    engine::Action* swap = kept->runAction(ImageChange::create("MS_tool2.png", 0.5f));
    cancelled->runAction(ImageChange::create("MS_tool2.png", 0.5f));
    // Still well before 0.5 s, so neither swap has happened yet.
    s.h.frames(10);
    // Stopping the returned action is not enough: the swap still lands. Code that must prevent it
    // has to stop all of the target's actions.
    kept->stopAction(swap);
    cancelled->stopAllActions();
    // 50 frames in total, past the 31 that a swap at 0.5 s needs.
    s.h.frames(40);
    EXPECT_EQ(pictureOf(kept), "MS_tool2.png");
    EXPECT_EQ(pictureOf(cancelled), "MS_tool1.png");
}
