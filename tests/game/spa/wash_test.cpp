// The washing cycle: the shower fades a mask 3 a frame while it plays over it above y 533.96, the drops it leaves,
// the towel that wipes them, and the flags, bursts and lines that only a complete mask brings.
#include <gtest/gtest.h>

#include "spa_fixture.h"

namespace {

using spatest::plays;
using spatest::SpaFixture;

// Counts the drops that lie on the face: tag 20 and visible together. A drop that is merely
// visible, or tagged but hidden, adds 0, so an idle drop with tag 0 never counts.
int showing(SpaView& s) {
    int n = 0;
    for (const engine::Sprite* d : s.waterDrop) n += d->getTag() == 20 && d->isVisible();
    return n;
}

// The numbers come from 255 / 3 = 85: a mask at full opacity needs 85 washing frames. The test
// stops one frame short, at opacity 3, to show that no flag comes early, then steps the last one.
TEST(SpaViewWash, ACompleteMaskWashesOffInEightyFiveFramesAndTheTowelDriesTheFace) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.applyMask(2);
    f.putDown();
    EXPECT_EQ(f.icon(3)->getOpacity(), 150);
    // Cleared after the mask is on, so the play counts below start with the shower.
    engine::AudioEngine::getInstance().clearCalls();
    // The finger goes down on the shower and moves over the face at once: the frame of the move washes first.
    f.pick(4);
    ASSERT_EQ(s.selectedTool, 4);
    ASSERT_EQ(spatest::effectPlays("Shower.mp3").size(), 1u);
    EXPECT_TRUE(spatest::effectPlays("Shower.mp3")[0].loop);
    const uint8_t before = s.mask[1]->getOpacity();
    f.move({500, 600});
    // Measured instead of assumed, because the move itself steps frames that already wash. If it
    // washed once (255 to 252), the 83 frames stepped next bring the total to 84 and leave 255 -
    // 252 = 3.
    const int washed = (before - s.mask[1]->getOpacity()) / 3;
    EXPECT_GE(washed, 1);
    EXPECT_EQ(s.mask[1]->getOpacity() % 3, 0);
    f.h.frames(85 - washed - 1);
    EXPECT_EQ(s.mask[1]->getOpacity(), 3);
    EXPECT_EQ(s.shower1Done, 0);
    EXPECT_EQ(s.dirt[1]->getOpacity(), 3) << "dirt 1 fades with its completed mask";
    f.h.frames(1);
    EXPECT_EQ(s.shower1Done, 1) << "the 85th washing frame";
    EXPECT_EQ(s.maskOnFace, 0);
    EXPECT_FALSE(s.mask[1]->isVisible());
    EXPECT_EQ(s.mask[1]->getTag(), 0);
    EXPECT_EQ(s.dirt[1]->getOpacity(), 0);
    EXPECT_EQ(s.dirt1Faded, 1);
    EXPECT_EQ(s.selectedTool, 0) << "the shower goes back";
    EXPECT_EQ(plays("FEELING FRESH .mp3"), 1u);
    EXPECT_EQ(s.vocalId, spatest::effectPlays("FEELING FRESH .mp3")[0].id);
    EXPECT_EQ(f.icon(3)->getOpacity(), 255);
    EXPECT_EQ(showing(s), 10);
    f.putDown();
    engine::AudioEngine::getInstance().clearCalls();
    f.towel(3);
    EXPECT_EQ(s.towel1Done, 1);
    EXPECT_EQ(showing(s), 0);
    for (const engine::Sprite* d : s.waterDrop) EXPECT_EQ(d->getTag(), 0) << "all drops idle again";
    EXPECT_EQ(f.icon(3)->getOpacity(), 150) << "locked until the next wash";
    EXPECT_EQ(s.selectedTool, 0);
    EXPECT_EQ(plays("towel RUB.mp3"), 1u) << "ten moves in a sixth of a second: one rub";
    f.h.frames(6);
    EXPECT_EQ(plays("particle 1.mp3"), 1u);
}

TEST(SpaViewWash, AWashPausesWhenTheShowerLeavesAndGoesOnFromWhereItStopped) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.applyMask(2);
    f.putDown();
    f.pick(4);
    f.move({500, 520});
    f.h.frames(10);
    // Sampled after the shower has settled below the line, so the next ten frames are compared
    // with a fixed value and not with an assumed 255.
    const uint8_t below = s.mask[1]->getOpacity();
    f.h.frames(10);
    EXPECT_EQ(s.mask[1]->getOpacity(), below) << "below y 533.96 nothing washes";
    f.move({500, 600});
    f.h.frames(20);
    f.up();
    const uint8_t half = s.mask[1]->getOpacity();
    EXPECT_LT(half, below);
    EXPECT_GT(half, 0);
    f.h.frames(60);
    EXPECT_EQ(s.mask[1]->getOpacity(), half) << "the finger lifted";
    EXPECT_TRUE(s.mask[1]->isVisible());
    f.pick(4);
    f.move({500, 600});
    // More than the 85 frames a full mask would take, so the rest of this one is sure to finish.
    f.h.frames(100);
    EXPECT_EQ(s.shower1Done, 1);
}

// Wetness and credit are separate: washing off this mask still leaves ten drops and unlocks the
// towel icon, but neither the shower flag nor the towel flag is set.
TEST(SpaViewWash, APartlyBrushedMaskWashesOffButEarnsNoFlagAndTheTowelNone) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.pick(2);
    f.brush(2, 10);
    f.putDown();
    f.wash(4);
    EXPECT_FALSE(s.mask[1]->isVisible());
    EXPECT_EQ(s.shower1Done, 0);
    EXPECT_EQ(plays("FEELING FRESH .mp3"), 0u);
    EXPECT_EQ(f.icon(3)->getOpacity(), 255);
    EXPECT_EQ(showing(s), 10);
    EXPECT_EQ(s.dirt[1]->getOpacity(), 255) << "dirt fades only under a completed mask";
    f.putDown();
    f.towel(3);
    EXPECT_EQ(s.towel1Done, 0);
    EXPECT_EQ(f.icon(3)->getOpacity(), 150);
}

TEST(SpaViewWash, ShoweringTheBareFaceWetsItOnlyRightOfX463) {
    struct Case {
        float x;
        int drops;
    };
    // The first case sits exactly on the limit and must stay dry, so x has to be greater than 463.
    // Each case builds its own fixture, so drops from one cannot be counted in the other.
    for (const Case c : {Case{463, 0}, Case{520, 10}}) {
        SCOPED_TRACE(c.x);
        SpaFixture f;
        f.ready();
        f.pick(4);
        f.move({c.x, 600});
        EXPECT_EQ(showing(f.spa()), c.drops);
        EXPECT_EQ(f.icon(3)->getOpacity(), c.drops ? 255 : 150);
    }
}

TEST(SpaViewWash, AShowerPickedWhileItsReturnStillGlidesDoesNothing) {
    SpaFixture f;
    f.ready();
    f.pick(4);
    f.up();
    f.h.frames(10);
    f.pick(4);
    EXPECT_EQ(f.spa().selectedTool, 0);
    // The ignored pick still put a finger down, so it is lifted before the next try.
    f.up();
    f.h.frames(30);
    f.pick(4);
    EXPECT_EQ(f.spa().selectedTool, 4);
}

TEST(SpaViewWash, PickingTheShowerOverAnUnbrushedMaskTakesTheMaskOff) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.pick(2);
    f.putDown();
    // Without this check the test would pass even if the mask had never appeared.
    ASSERT_TRUE(s.mask[1]->isVisible());
    f.pick(4);
    EXPECT_FALSE(s.mask[1]->isVisible());
    // The tag stays 10 here, whereas a completed mask that is washed off ends with tag 0.
    EXPECT_EQ(s.mask[1]->getTag(), 10);
}

}  // namespace
