// The item panels' pages against touch locks cut short.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "dressup_fixture.h"

namespace {

using namespace dressuptest;

// Entered by the map's 1.5 s fade, skin tone's panel paged down 0.2 s before the 5.5 s entry release, which ends
// that page's lock early: input is back while the page still slides in.
struct CutShortPageLock : Fixture {
    explicit CutShortPageLock(std::function<void()> look = [] {}) : Fixture(withLook(std::move(look)), {.fade = 1.5f}) {
        arrive();
        at(5.3);
        tap(screen->pageDownArrow[9]);
        at(5.5);
        EXPECT_TRUE(h.inputSwitches().back().second) << "the entry release ends the page lock";
    }
    ~CutShortPageLock() { ResetMakeoverLook(); }
    engine::Sprite* thumb(int n) { return screen->thumbnails[9][static_cast<std::size_t>(n - 1)]; }
};

// The items (1-based) of skin tone's panel at the canvas scale; every other one must be at scale 0.
std::vector<int> shownItems(CutShortPageLock& f) {
    std::vector<int> out;
    for (int n = 1; n <= 7; ++n) {
        if (isScaledToCanvas(f.thumb(n))) {
            out.push_back(n);
        } else {
            EXPECT_TRUE(isScaledAway(f.thumb(n))) << "item " << n << " half shown";
        }
    }
    return out;
}

// A page-up at once waits for the panel's slides, so one page shows and a tap on a slot wears the item seen there.
// From a lock's normal end (0.5 s) on every page tap is taken, while the last arrow's and the last item's jelly
// (0.6 s) still run.
TEST(DressupNewPanels, APageTapWaitsOnlyForThePanelsSlides) {
    CutShortPageLock f;
    DressupNew& d = *f.screen;
    f.tap(d.pageUpArrow[9]);
    f.h.advance(1.0);
    EXPECT_EQ(shownItems(f), std::vector<int>({5, 6, 7}));
    // Items 1 and 5 share the top slot.
    f.tap(f.thumb(1));
    EXPECT_EQ(SkinFlag, 5);
    f.h.advance(0.55);
    f.tap(d.pageUpArrow[9]);
    f.h.advance(0.55);
    EXPECT_EQ(shownItems(f), std::vector<int>({1, 2, 3, 4}));
    f.tap(d.pageDownArrow[9]);
    f.h.advance(0.55);
    EXPECT_EQ(shownItems(f), std::vector<int>({5, 6, 7}));
}

// The worn item taken off while its page still grows stands at its page's scale, not where the slide was cut.
TEST(DressupNewPanels, AWornItemTakenOffWhileItsPageGrowsStandsAtItsPageScale) {
    CutShortPageLock f([] { SkinFlag = 5; });
    ASSERT_LT(f.thumb(5)->getScaleY(), 0.95f) << "its page still grows";
    f.tap(f.thumb(5));
    EXPECT_EQ(SkinFlag, 0);
    f.h.advance(1.0);
    EXPECT_TRUE(isScaledToCanvas(f.thumb(5)));
    EXPECT_FALSE(rocks(f.thumb(5)));
}

}  // namespace
