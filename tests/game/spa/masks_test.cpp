// The scratch-reveal masks: the bare-face photograph taken at the pick, the erase brush wiping it along the finger,
// one check point at most per move, the 36th point completing the mask, and the spread sound's 1.1 s rest.
#include <gtest/gtest.h>

#include "engine/scene/RenderTexture.h"
#include "spa_fixture.h"

namespace {

using spatest::plays;
using spatest::SpaFixture;

// Alpha of the photograph at a layer point (the texture lies on the canvas with texture unit = layer unit).
int photoAlpha(SpaView& s, float x, float y) {
    const engine::Image img = s.revealTexture->newImage();
    const std::size_t row = static_cast<std::size_t>(img.height - 1 - static_cast<int>(y));
    return img.pixels[(row * static_cast<std::size_t>(img.width) + static_cast<std::size_t>(x)) * 4 + 3];
}

TEST(SpaViewMasks, ThirtyFivePointsLeaveTheMaskOnTheBrushAndTheThirtySixthCompletesIt) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.pick(2);
    EXPECT_TRUE(s.mask[1]->isVisible());
    EXPECT_EQ(s.toolIcon[3]->getOpacity(), 150) << "the page's towel locks";
    f.brush(2, 35);
    EXPECT_EQ(s.dotCounter, 35);
    EXPECT_EQ(s.mask1Done, 0);
    EXPECT_EQ(s.selectedTool, 2);
    EXPECT_EQ(s.mask[1]->getTag(), 10);
    // Lifting the finger and picking again goes on with the same application.
    f.putDown();
    f.pick(2);
    EXPECT_EQ(s.dotCounter, 35);
    EXPECT_EQ(s.revealTexture->getTag(), 2) << "no new photograph";
    f.brush(2, 1);
    EXPECT_EQ(s.mask1Done, 1);
    EXPECT_EQ(s.maskOnFace, 1);
    EXPECT_EQ(s.dotCounter, 0) << "clear sets it back";
    EXPECT_EQ(s.selectedTool, 0) << "the brush goes back";
    EXPECT_EQ(photoAlpha(s, 396, 499), 0) << "the photograph is cleared, the whole mask shows";
    EXPECT_EQ(plays("particle 1.mp3"), 0u);
    f.h.frames(6);
    EXPECT_EQ(plays("particle 1.mp3"), 1u) << "the small burst 0.1 s later";
    // Further moves of the same touch do nothing: nothing is held.
    f.move({300, 300});
    EXPECT_EQ(s.dotCounter, 0);
}

TEST(SpaViewMasks, TheBrushErasesThePhotographAlongTheFingerOnly) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.pick(2);
    ASSERT_EQ(s.revealTexture->getTag(), 2);
    // The photograph holds the bare face over the mask: opaque on the face and on the background.
    EXPECT_EQ(photoAlpha(s, 396, 450), 255);
    EXPECT_EQ(photoAlpha(s, 100, 800), 255);
    // A stroke of the brush along y 450 from x 300 to 480 (the brush of mask 1 is 80 left of and 110 above the finger).
    f.move(f.fingerFor(2, {300, 450}));
    f.move(f.fingerFor(2, {480, 450}));
    EXPECT_EQ(photoAlpha(s, 390, 450), 0) << "erased along the stroke";
    EXPECT_EQ(photoAlpha(s, 390, 462), 0) << "as wide as the brush at x 2.5";
    EXPECT_EQ(photoAlpha(s, 390, 480), 255) << "beside the stroke the face is untouched";
    EXPECT_EQ(photoAlpha(s, 250, 450), 255) << "before its start";
}

TEST(SpaViewMasks, AMoveCountsOnePointAtMostAndAShortMoveStampsNothing) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.pick(2);
    // Points 1 (283, 624) and 7 (308, 625) both lie under a brush at (296, 624).
    f.move(f.fingerFor(2, {296, 624}));
    EXPECT_EQ(s.dotCounter, 1);
    EXPECT_EQ(s.checkPoint[1]->getTag(), 20);
    EXPECT_EQ(s.checkPoint[7]->getTag(), 10);
    f.move(f.fingerFor(2, {296.5f, 624}));
    EXPECT_EQ(s.dotCounter, 2) << "the brush stays put, the next point under it counts";
    const engine::Vec2 last = s.lastDrawPos;
    f.move(f.fingerFor(2, {296.8f, 624.5f}));
    EXPECT_EQ(s.lastDrawPos, last) << "a move of a unit or less stamps nothing";
    EXPECT_EQ(s.dotCounter, 3) << "but point 2, also under the brush, still counts";
    EXPECT_EQ(s.checkPoint[2]->getTag(), 20);
}

TEST(SpaViewMasks, TheSpreadSoundRestsOnePointOneSecondsBetweenPlays) {
    SpaFixture f;
    f.ready();
    f.pick(2);
    f.brush(2, 1);
    EXPECT_EQ(plays("Mask Spread.mp3"), 1u);
    EXPECT_EQ(f.spa().toolSoundId, spatest::effectPlays("Mask Spread.mp3")[0].id);
    f.brush(2, 10);
    f.h.frames(54);
    f.brush(2, 1);
    EXPECT_EQ(plays("Mask Spread.mp3"), 1u) << "1.08 s after the first";
    f.h.frames(2);
    f.brush(2, 1);
    EXPECT_EQ(plays("Mask Spread.mp3"), 2u);
}

TEST(SpaViewMasks, AfterAWashTheNextMaskStartsFromAFreshPhotographOnAnyPage) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.applyMask(2);
    f.putDown();
    f.wash(4);
    ASSERT_EQ(s.shower1Done, 1);
    EXPECT_EQ(s.revealTexture->getTag(), 1);
    f.putDown();
    f.toPage(2);
    f.pick(6);
    EXPECT_EQ(s.revealTexture->getTag(), 2);
    EXPECT_EQ(s.dotCounter, 0);
    for (const engine::Sprite* p : s.checkPoint) EXPECT_EQ(p->getTag(), 10);
    f.brush(6, 36);
    EXPECT_EQ(s.mask2Done, 1);
}

}  // namespace
