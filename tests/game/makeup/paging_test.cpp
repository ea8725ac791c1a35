// The category bar's pages, the panels' pages, switching categories and the controls' locks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/ControlSlider.h"
#include "engine/scene/Layer.h"
#include "game/allclasses/SpriteWithHue.h"
#include "makeup_fixture.h"

namespace {

using namespace makeuptest;

// The bar opens on skin tone alone, its previous arrow dimmed and dead; four next taps walk through the pairs to
// earrings and necklace and dim the next arrow; four previous taps bring skin tone back alone.
TEST(MakeUpBar, WalksItsPagesToBothEnds) {
    Settled f;
    MakeUp& m = f.m();
    EXPECT_EQ(shownBarPictures(m), std::vector<int>({0}));
    EXPECT_FALSE(m.barThumbShadows[0]->isVisible());
    EXPECT_TRUE(m.barThumbShadows[1]->isVisible());
    EXPECT_EQ(m.prevBtn->getOpacity(), 150);
    const std::size_t sounds = f.h.audioCalls().size();
    f.tapAndWait(m.prevBtn, 0.7);
    EXPECT_EQ(f.h.audioCalls().size(), sounds);
    const std::vector<std::vector<int>> pages = {{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    for (std::size_t p = 0; p < pages.size(); ++p) {
        f.tapAndWait(m.nextBtn, 0.7);
        EXPECT_EQ(shownBarPictures(m), pages[p]) << "page " << p + 1;
        EXPECT_EQ(m.CountValue, static_cast<int>(p + 1));
        EXPECT_EQ(m.BottomCounter, static_cast<int>(2 * p + 3));
    }
    EXPECT_EQ(m.nextBtn->getOpacity(), 150);
    f.tapAndWait(m.nextBtn, 0.7);
    EXPECT_EQ(m.CountValue, 4);
    for (int p = 3; p >= 0; --p) {
        f.tapAndWait(m.prevBtn, 0.7);
        EXPECT_EQ(m.CountValue, p);
    }
    EXPECT_EQ(shownBarPictures(m), std::vector<int>({0}));
    EXPECT_EQ(m.prevBtn->getOpacity(), 150);
    EXPECT_EQ(m.nextBtn->getOpacity(), 255);
}

// Skin tone pages down to items 5 to 7 and back to 1 to 4; blush walks four pages to its single last item. A panel
// opened again starts on its first page.
TEST(MakeUpPanels, WalkTheirPagesToBothEnds) {
    Settled f;
    MakeUp& m = f.m();
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({1, 2, 3, 4}));
    EXPECT_FLOAT_EQ(thumb(m, 1, 3)->getPositionY(), 481.0f);
    EXPECT_FLOAT_EQ(thumb(m, 1, 6)->getPositionY(), 616.0f);
    f.tapAndWait(m.downArrows[0], 0.7);
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({5, 6, 7}));
    EXPECT_EQ(m.downArrows[0]->getOpacity(), 150);
    f.tapAndWait(m.downArrows[0], 0.7);
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({5, 6, 7}));
    f.tapAndWait(m.upArrows[0], 0.7);
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({1, 2, 3, 4}));
    EXPECT_EQ(m.upArrows[0]->getOpacity(), 150);

    openCategory(f, 6);
    const std::vector<std::vector<int>> pages = {{1, 2, 3}, {4, 5, 6}, {7, 8, 9}, {10}};
    EXPECT_EQ(shownItems(m, 6), pages[0]);
    for (std::size_t p = 1; p < pages.size(); ++p) {
        f.tapAndWait(m.downArrows[5], 0.7);
        EXPECT_EQ(shownItems(m, 6), pages[p]);
    }
    EXPECT_FLOAT_EQ(thumb(m, 6, 10)->getPositionY(), 701.0f);
    EXPECT_EQ(m.downArrows[5]->getOpacity(), 150);
    openCategory(f, 7);
    openCategory(f, 6);
    EXPECT_EQ(shownItems(m, 6), pages[0]);
    EXPECT_EQ(m.upArrows[5]->getOpacity(), 150);
    EXPECT_EQ(m.downArrows[5]->getOpacity(), 255);
}

// A page-down tap whose lock is cut short by the build's pending release (entering by the map's 1.5 s fade) is
// followed by a page-up tap while the first page's slides still run: the panel waits, so one page shows.
TEST(MakeUpPanels, TwoQuickPageTapsNeverShowTwoPages) {
    Fixture f(withLook([] {}), {1.5f});
    f.arrive();
    MakeUp& m = *f.screen;
    f.at(2.9);
    f.tap(m.downArrows[0]);
    f.at(3.1);
    ASSERT_TRUE(f.h.inputSwitches().back().second) << "the build's release at 3.05 s ends the lock";
    f.tap(m.upArrows[0]);
    f.h.advance(1.0);
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({5, 6, 7}));
    f.tap(m.upArrows[0]);
    f.h.advance(1.0);
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({1, 2, 3, 4}));
}

// The page lock ends after 0.5 s and the page's slides with it: a page tap then is taken, while the last tap's arrow
// jelly (0.6 s) still runs, and so is one 0.55 s after an item tap whose thumbnail still jellies.
TEST(MakeUpPanels, APageTapAfterTheLockIsTaken) {
    Settled f;
    MakeUp& m = f.m();
    f.tapAndWait(m.downArrows[0], 0.55);
    ASSERT_EQ(shownItems(m, 1), std::vector<int>({5, 6, 7}));
    f.tapAndWait(m.upArrows[0], 0.55);
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({1, 2, 3, 4}));
    f.tapAndWait(m.downArrows[0], 0.55);
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({5, 6, 7}));
    f.tap(thumb(m, 1, 6));
    f.h.advance(0.55);
    ASSERT_GT(thumb(m, 1, 6)->getNumberOfRunningActions(), 1u) << "the jelly runs beside the wobble";
    f.tapAndWait(m.upArrows[0], 0.55);
    EXPECT_EQ(shownItems(m, 1), std::vector<int>({1, 2, 3, 4}));
}

// Opening hair from skin tone: the switch sounds, the prompt, the panels sliding (out in 0.3 s, in in 0.5 s), the
// slider with its hint, the marks moving and a 1.5 s lock.
TEST(MakeUpSwitch, OpensHairWithItsSoundsSlidesSliderAndLock) {
    Settled f;
    MakeUp& m = f.m();
    f.tapAndWait(m.nextBtn, 0.7);
    const float parkedX = m.panelLayers[1]->getPositionX();
    EXPECT_FLOAT_EQ(parkedX, 500.0f);
    f.tap(m.barThumbs[1]);
    EXPECT_EQ(m.selectedCategory, 2);
    EXPECT_EQ(effectPlays(makeup::kSwitchSound).size(), 1u);
    EXPECT_EQ(effectPlays(makeup::kTapSound).size(), 1u);
    ASSERT_EQ(effectPlays("CHOOSE A NICE HAIR STYLE.mp3").size(), 1u);
    EXPECT_EQ(m.vocalId, effectPlays("CHOOSE A NICE HAIR STYLE.mp3").front().id);
    EXPECT_EQ(slider1->getPosition(), engine::Vec2(100.0f, 560.0f));
    EXPECT_TRUE(m.barThumbShadows[0]->isVisible());
    EXPECT_FALSE(m.barThumbShadows[1]->isVisible());
    EXPECT_FALSE(f.h.inputSwitches().back().second);
    f.h.advance(0.35);
    EXPECT_FLOAT_EQ(m.panelLayers[0]->getPositionX(), 500.0f);
    EXPECT_TRUE(m.handHint->isVisible());
    f.h.advance(0.2);
    EXPECT_FLOAT_EQ(m.panelLayers[1]->getPositionX(), 0.0f);
    EXPECT_TRUE(wobbles(f.h, m.barThumbs[1]));
    EXPECT_FLOAT_EQ(m.barThumbs[0]->getRotation(), 0.0f);
    f.h.advance(0.8);
    EXPECT_FALSE(f.h.inputSwitches().back().second);
    f.h.advance(0.2);
    EXPECT_TRUE(f.h.inputSwitches().back().second);
    // The next switch stops the hint for good.
    openCategory(f, 3);
    EXPECT_FALSE(m.handHint->getNumberOfRunningActions());
    EXPECT_EQ(m.handHint->getOpacity(), 0);
    EXPECT_EQ(slider1->getPositionX(), 100000.0f);
}

// Earrings open with the slider parked when none is worn, shown at the stored angle when one is; either way the
// stored hue is applied again.
TEST(MakeUpSwitch, EarringsShowTheSliderOnlyWithAnEarringWorn) {
    for (const int worn : {0, 4}) {
        SCOPED_TRACE(worn);
        Settled f([worn] {
            EaringFlag = worn;
            EaringFlagColor = worn ? 1.5f : 0.0f;
        });
        openCategory(f, 8);
        EXPECT_EQ(slider1->getPosition() == engine::Vec2(100.0f, 560.0f), worn != 0);
        EXPECT_FLOAT_EQ(slider1->getValue(), worn ? 1.5f : 0.0f);
        EXPECT_FLOAT_EQ(f.m().earringSprite->getHue(), worn ? 1.5f : 0.0f);
    }
}

// What each control ignores: the open category's own picture, the hidden bar's pictures (while its arrows still
// page), and the hide toggle for 2.4 s after a tap.
TEST(MakeUpSwitch, IgnoredTapsChangeNothing) {
    Settled f;
    MakeUp& m = f.m();
    const std::size_t sounds = f.h.audioCalls().size();
    f.tapAndWait(m.barThumbs[0], 0.1);
    EXPECT_EQ(f.h.audioCalls().size(), sounds);
    EXPECT_TRUE(f.h.inputSwitches().back().second);

    f.tapAndWait(m.hidePanelButton, 0.1);
    EXPECT_TRUE(m.isBarHidden);
    EXPECT_FALSE(m.bottomBarLayer->isVisible());
    EXPECT_EQ(pictureOf(m.hidePanelButton), "ShowPnlBtn.png");
    f.tapAndWait(m.hidePanelButton, 1.0);
    EXPECT_TRUE(m.isBarHidden) << "the toggle rests 2.4 s";
    f.tapAndWait(m.nextBtn, 0.7);
    EXPECT_EQ(m.CountValue, 1);
    const std::size_t before = f.h.audioCalls().size();
    f.tapAndWait(m.barThumbs[1], 0.1);
    EXPECT_EQ(m.selectedCategory, 1);
    EXPECT_EQ(f.h.audioCalls().size(), before);
    f.h.advance(1.0);
    f.tapAndWait(m.hidePanelButton, 0.1);
    EXPECT_FALSE(m.isBarHidden);
    EXPECT_TRUE(m.bottomBarLayer->isVisible());
    EXPECT_EQ(pictureOf(m.hidePanelButton), "HidePnlBtn.png");
}

// Home leaves for the map with a 1.0 s fade, every effect stopped; next logs one line while dress-up is not open
// and leaves input on.
TEST(MakeUpExits, HomeLeavesForTheMapAndNextOpensDressUp) {
    {
        setActivitySceneForTest(Activity::DressUp, &closedActivityForTest);
        Settled f;
        f.tap(f.m().nextButton);
        EXPECT_EQ(f.h.logCount("DressUP View: not open yet"), 1);
        EXPECT_TRUE(f.h.inputSwitches().back().second);
        EXPECT_EQ(f.h.screen(), "MakeUp");
        setActivitySceneForTest(Activity::DressUp, nullptr);
        f.tap(f.m().homeButton);
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        f.h.advance(1.1);
        EXPECT_EQ(f.h.screen(), "Level_Screen");
    }
    {
        Settled f;
        f.tap(f.m().nextButton);
        EXPECT_FALSE(f.h.inputSwitches().back().second);
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        f.h.advance(1.1);
        EXPECT_EQ(f.h.screen(), "DressupNew");
    }
}

}  // namespace

namespace {

using namespace makeuptest;

// Entered by the map's 1.5 s fade, the bar paged on just before the build's pending release (3.05 s) cuts that
// page's lock short: input is back while the pictures still slide.
struct CutShortBarLock : Fixture {
    CutShortBarLock() : Fixture(withLook([] {}), {1.5f}) {
        arrive();
        at(2.95);
        tap(screen->nextBtn);
        at(3.07);
        EXPECT_TRUE(h.inputSwitches().back().second) << "the build's release ends the lock";
    }
};

// A category switch while the open category's picture still shrinks away: that picture ends at its page's scale,
// not half shrunk.
TEST(MakeUpBar, AnOpenPictureCutShortBySwitchingStandsAtItsPageScale) {
    CutShortBarLock f;
    MakeUp& m = *f.screen;
    f.tap(m.barThumbs[1]);
    EXPECT_EQ(m.selectedCategory, 2);
    f.h.advance(1.0);
    EXPECT_TRUE(isScaledAway(m.barThumbs[0]));
    EXPECT_EQ(shownBarPictures(m), std::vector<int>({1, 2}));
}

// A previous tap while the pictures still slide: the bar waits for them, so one page shows.
TEST(MakeUpBar, APageTapDuringItsSlidesWaits) {
    CutShortBarLock f;
    MakeUp& m = *f.screen;
    f.tap(m.prevBtn);
    f.h.advance(1.0);
    EXPECT_EQ(m.CountValue, 1);
    EXPECT_EQ(shownBarPictures(m), std::vector<int>({1, 2}));
    f.tap(m.prevBtn);
    f.h.advance(1.0);
    EXPECT_EQ(shownBarPictures(m), std::vector<int>({0}));
}

}  // namespace
