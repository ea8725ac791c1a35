// The tool panel: each page shows its icons and dims the page buttons at the ends; page 6 is jumped over; a dimmed
// button or one still pulsing does nothing; a page change takes back a half-brushed mask.
#include <gtest/gtest.h>

#include <vector>

#include "spa_fixture.h"

namespace {

using spatest::plays;
using spatest::SpaFixture;

// An icon is hidden by scale 0 and not by its visible flag, so one that is still growing already
// counts as shown. The numbers come out in ascending order, which the expected lists have to
// follow.
std::vector<int> shownIcons(SpaFixture& f) {
    std::vector<int> shown;
    for (int t = 1; t <= SpaView::kToolCount; ++t) {
        if (f.icon(t)->getScale() > 0.0f) shown.push_back(t);
    }
    return shown;
}

TEST(SpaViewPanel, PagesRunOneToFiveThenSevenAndBackWithTheEndButtonsDimmed) {
    SpaFixture f;
    f.ready();
    struct Step {
        int page;
        std::vector<int> icons;
        int prev, next;
    };
    const std::vector<Step> forward = {
        {2, {5, 6, 7, 8}, 255, 255},        {3, {10, 11, 12, 21, 22, 27}, 255, 255}, {4, {13, 14, 15, 16}, 255, 255},
        {5, {9, 17, 18, 19, 20}, 255, 255}, {7, {23, 24, 25, 26}, 255, 150},
    };
    for (const Step& step : forward) {
        SCOPED_TRACE(step.page);
        f.tap(f.spa().pageNextButton);
        // 24 frames are the button's 0.4 s pulse. With a shorter wait the next turn of the loop
        // would tap a button that does not answer yet.
        f.h.frames(24);
        EXPECT_EQ(f.spa().toolPage, step.page);
        EXPECT_EQ(shownIcons(f), step.icons);
        EXPECT_EQ(f.spa().pagePrevButton->getOpacity(), step.prev);
        EXPECT_EQ(f.spa().pageNextButton->getOpacity(), step.next);
    }
    // Taken after the five page turns, so that the dimmed tap can be shown to be silent as well as
    // without effect.
    const std::size_t sounds = plays("Other button.mp3");
    f.tap(f.spa().pageNextButton);
    f.h.frames(24);
    EXPECT_EQ(f.spa().toolPage, 7) << "a dimmed button does nothing";
    EXPECT_EQ(plays("Other button.mp3"), sounds);
    // Page 6 is jumped over on the way back too: 7 goes to 5.
    f.tap(f.spa().pagePrevButton);
    f.h.frames(24);
    EXPECT_EQ(f.spa().toolPage, 5);
    EXPECT_EQ(shownIcons(f), (std::vector<int>{9, 17, 18, 19, 20}));
    EXPECT_EQ(f.spa().pageNextButton->getOpacity(), 255);
    f.toPage(1);
    EXPECT_EQ(f.spa().pagePrevButton->getOpacity(), 150);
    f.tap(f.spa().pagePrevButton);
    f.h.frames(24);
    EXPECT_EQ(f.spa().toolPage, 1);
    EXPECT_EQ(shownIcons(f), (std::vector<int>{1, 2, 3, 4}));
}

TEST(SpaViewPanel, ATapWhileTheButtonStillPulsesIsIgnored) {
    SpaFixture f;
    f.ready();
    f.tap(f.spa().pageNextButton);
    EXPECT_EQ(plays("Tool Entry & Exit 1.mp3"), 2u) << "the opening and this tap";
    f.h.frames(20);
    f.tap(f.spa().pageNextButton);
    EXPECT_EQ(f.spa().toolPage, 2) << "0.4 s pulse still running";
    f.h.frames(5);
    // This tap leads to page 3 and not 4, so the ignored one was dropped, not saved up.
    f.tap(f.spa().pageNextButton);
    EXPECT_EQ(f.spa().toolPage, 3);
}

TEST(SpaViewPanel, APageChangeTakesBackAHalfBrushedMaskAndTheNextPickStartsAfresh) {
    SpaFixture f;
    f.ready();
    f.applyMask(2);
    EXPECT_EQ(f.spa().mask1Done, 1);
    f.putDown();
    // Mask 2 brushed half way, then the page changes.
    f.toPage(2);
    f.pick(6);
    f.brush(6, 10);
    EXPECT_EQ(f.spa().dotCounter, 10);
    // Lifting the finger alone keeps the ten points, so the zero found below is the work of the
    // page change.
    f.putDown();
    f.toPage(1);
    EXPECT_EQ(f.spa().dotCounter, 0);
    EXPECT_FALSE(f.spa().mask[2]->isVisible());
    // A mask being brushed carries tag 10; 0 means that no application is under way.
    EXPECT_EQ(f.spa().mask[2]->getTag(), 0);
    EXPECT_EQ(f.spa().revealTexture->getTag(), 1) << "a new photograph is due";
    EXPECT_EQ(f.spa().mask1Done, 1) << "a step flag stays";
    for (const engine::Sprite* p : f.spa().checkPoint) EXPECT_EQ(p->getTag(), 10);
    f.toPage(2);
    // Tag 1 on the texture asks this pick for a new photograph and 2 says that it was taken. The
    // mask begins again at 0 points, not at 10.
    f.pick(6);
    EXPECT_EQ(f.spa().dotCounter, 0);
    EXPECT_TRUE(f.spa().mask[2]->isVisible());
    EXPECT_EQ(f.spa().revealTexture->getTag(), 2);
}

}  // namespace
