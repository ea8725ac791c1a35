// The tool panel at the end of a touch: page flips with their arrows, tool and bottle picks, and the release that
// a drag always ends in; and the dryer that starts with the finger and stops with it, also when the touch is
// cancelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <set>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/runtime/EventDispatcher.h"
#include "tools_fixture.h"

namespace {

using SalonFixture = salontest::ToolFixture;

struct PageWant {
    int page;
    std::set<int> tools;
    int firstBottle;  // 0: no bottles
    bool HairSalon::*held;
    bool prevShown, nextShown;
};

void expectPage(SalonFixture& f, const PageWant& w) {
    SCOPED_TRACE("page " + std::to_string(w.page));
    HairSalon& s = *f.salon;
    EXPECT_EQ(s.toolPage, w.page);
    for (int t = 1; t <= 12; ++t) EXPECT_EQ(s.tools[std::size_t(t)]->isVisible(), w.tools.count(t) == 1) << t;
    for (int b = 1; b <= 12; ++b) {
        const bool shown = w.firstBottle && b >= w.firstBottle && b < w.firstBottle + 6;
        EXPECT_EQ(s.bottleColor[std::size_t(b)]->isVisible(), shown) << b;
        EXPECT_EQ(s.bottleBody[std::size_t(b)]->isVisible(), shown) << b;
    }
    const std::array<bool HairSalon::*, 13> modes = {
        &HairSalon::isShampoo, &HairSalon::isTowel,      &HairSalon::isShower,  &HairSalon::isHairOil,
        &HairSalon::isScissor, &HairSalon::isDryer,      &HairSalon::isComb,    &HairSalon::isStraightener,
        &HairSalon::isCurler,  &HairSalon::isSoftCurler, &HairSalon::isTrimmer, &HairSalon::isColor,
        &HairSalon::isRazor};
    for (auto m : modes) EXPECT_EQ(s.*m, m == w.held);
    EXPECT_EQ(s.pagePrevButton->isVisible(), w.prevShown);
    EXPECT_EQ(s.pageNextButton->isVisible(), w.nextShown);
    if (w.firstBottle) {
        const engine::Color3B tint = s.bottleColor[std::size_t(w.firstBottle)]->getColor();
        EXPECT_EQ(s.selectedColor, (std::array<uint32_t, 3>{tint.r, tint.g, tint.b}));
        EXPECT_GT(s.bottleColor[std::size_t(w.firstBottle)]->getNumberOfRunningActions(), 0u) << "held bottle rocks";
    }
}

// Every flip holds the page's item and shows its items; the arrows hide at the ends.
TEST(HairSalonPanel, FlipsThroughTheSixPagesAndBack) {
    SalonFixture f;
    const std::vector<PageWant> pages = {
        {1, {1, 2, 3}, 0, &HairSalon::isShampoo, false, true}, {2, {4, 5, 6}, 0, &HairSalon::isDryer, true, true},
        {3, {7, 8, 12}, 0, &HairSalon::isScissor, true, true}, {4, {9, 10, 11}, 0, &HairSalon::isCurler, true, true},
        {5, {}, 1, &HairSalon::isColor, true, true},           {6, {}, 7, &HairSalon::isColor, true, false},
    };
    expectPage(f, pages[0]);
    for (std::size_t i = 1; i < pages.size(); ++i) {
        const std::size_t m = f.mark();
        f.toPage(pages[i].page);
        EXPECT_EQ(f.playsSince(m, "Other button.mp3"), 1);
        expectPage(f, pages[i]);
    }
    for (std::size_t i = pages.size() - 1; i-- > 0;) {
        f.toPage(pages[i].page);
        expectPage(f, pages[i]);
    }
}

// A pick re-holds: the old tool goes back to its place and shadow, the new one rocks, lifted, anchored low.
TEST(HairSalonPanel, TappingAToolHoldsItAndPutsTheOldOneBack) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    engine::Sprite* towel = s.tools[HairSalon::kTowel];
    engine::Sprite* shampoo = s.tools[HairSalon::kShampoo];
    const engine::Vec2 rest = towel->getPosition();
    const std::size_t m = f.mark();
    f.tapNode(towel);
    EXPECT_EQ(f.soundsSince(m), (std::vector<std::string>{"play tap button.mp3"}));
    EXPECT_TRUE(s.isTowel);
    EXPECT_FALSE(s.isShampoo);
    EXPECT_EQ(towel->getAnchorPoint(), engine::Vec2(0.5f, 0.3f));
    EXPECT_FALSE(s.toolShadow[HairSalon::kTowel]->isVisible());
    EXPECT_EQ(shampoo->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(shampoo->getRotation(), 0.0f);
    EXPECT_EQ(shampoo->getAnchorPoint(), engine::Vec2(0.5f, 0.5f));
    EXPECT_TRUE(s.toolShadow[HairSalon::kShampoo]->isVisible());
    f.h.advance(0.3);
    EXPECT_FLOAT_EQ(towel->getPositionY(), rest.y + 1.0f);

    // The shower is lifted 35 and keeps its own anchor.
    engine::Sprite* shower = s.tools[HairSalon::kShower];
    const engine::Vec2 showerRest = shower->getPosition();
    f.tapNode(shower);
    f.h.advance(0.3);
    EXPECT_TRUE(s.isShower);
    EXPECT_FLOAT_EQ(shower->getPositionY(), showerRest.y + 35.0f);
    EXPECT_EQ(shower->getAnchorPoint(), engine::Vec2(0.7f, 0.85f));
    // The towel is back on its place, resting.
    EXPECT_EQ(towel->getPosition(), rest);
    EXPECT_TRUE(s.toolShadow[HairSalon::kTowel]->isVisible());
}

// A tapped bottle rocks where it stands (no lift) and gives its tint.
TEST(HairSalonPanel, TappingABottleHoldsItsTint) {
    SalonFixture f;
    f.toPage(5);
    HairSalon& s = *f.salon;
    engine::Sprite* liquid = s.bottleColor[3];
    const engine::Vec2 rest = liquid->getPosition();
    f.tapNode(liquid);
    f.h.advance(0.5);
    EXPECT_TRUE(s.isColor);
    EXPECT_EQ(s.selectedColor, (std::array<uint32_t, 3>{138, 243, 26}));
    EXPECT_EQ(liquid->getPosition(), rest);
    EXPECT_GT(s.bottleBody[3]->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(s.bottleBody[3]->getAnchorPoint(), engine::Vec2(0.5f, 0.3f));
    EXPECT_FALSE(s.bottleShadow[3]->isVisible());
    EXPECT_EQ(s.bottleColor[1]->getNumberOfRunningActions(), 0u) << "the flip's bottle is put back";
    EXPECT_TRUE(s.bottleShadow[1]->isVisible());
}

// Nothing is taken at the end of a drag that acted, nor by a tap on the held item or on a pulsing arrow.
TEST(HairSalonPanel, OnlyATouchThatDidNotActFlipsOrPicks) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    const engine::Vec2 arrow = f.centreOf(s.pageNextButton);
    f.h.drag(engine::Vec2(300, 600), arrow, 10);
    EXPECT_EQ(s.toolPage, 1) << "a drag that ends on the arrow only releases";
    EXPECT_TRUE(s.isShampoo);
    f.h.drag(engine::Vec2(300, 600), f.centreOf(s.tools[HairSalon::kTowel]), 10);
    EXPECT_TRUE(s.isShampoo) << "nor does it take the tool it ends on";

    std::size_t m = f.mark();
    f.tapNode(s.tools[HairSalon::kShampoo]);
    EXPECT_EQ(f.playsSince(m, "tap button.mp3"), 0) << "the held item rocks and cannot be taken";

    f.tapNode(s.pageNextButton);
    EXPECT_EQ(s.toolPage, 2);
    f.h.frames(5);
    f.tapNode(s.pageNextButton);
    EXPECT_EQ(s.toolPage, 2) << "the arrow pulses for 0.3 s";
    f.h.advance(0.3);
    f.tapNode(s.pageNextButton);
    EXPECT_EQ(s.toolPage, 3);
}

// A flip clears all foam and drops.
TEST(HairSalonPanel, FlippingRemovesFoamAndDrops) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    f.h.drag(engine::Vec2(200, 700), engine::Vec2(500, 700), 15);
    f.tapNode(s.tools[HairSalon::kShower]);
    f.random.script = {1, 1, 1, 1, 1, 1, 1, 1};  // drops on the first wetted strands
    f.h.drag(engine::Vec2(320, 760), engine::Vec2(620, 700), 15);
    ASSERT_GT(s.bubbleBatch->getChildrenCount() + s.dropBatch->getChildrenCount(), 0u);
    ASSERT_GT(s.dropBatch->getChildrenCount(), 0u);
    f.tapNode(s.pageNextButton);
    EXPECT_EQ(s.bubbleBatch->getChildrenCount(), 0u);
    EXPECT_EQ(s.dropBatch->getChildrenCount(), 0u);
}

// After a flip to page 2 the dryer blows from the finger's first frame, even on a tap that takes another tool; the
// end stops it before the pick.
TEST(HairSalonPanel, TheDryerStartsWithTheFingerAndStopsBeforeAPick) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    f.toPage(2);
    const std::size_t m = f.mark();
    const engine::Vec2 comb = f.centreOf(s.tools[HairSalon::kComb]);
    f.h.touchDown(comb.x, comb.y);
    EXPECT_EQ(f.soundsSince(m), (std::vector<std::string>{"loop hair dryer.mp3"}));
    EXPECT_TRUE(s.blowingFace);
    EXPECT_GT(s.FrontHair[0]->getNumberOfRunningActions(), 0u) << "the strands flutter";
    EXPECT_GT(s.characterEyeBrow->getNumberOfRunningActions(), 0u);
    f.h.advance(0.5);
    f.h.touchUp(comb.x, comb.y);
    EXPECT_EQ(f.soundsSince(m),
              (std::vector<std::string>{"loop hair dryer.mp3", "stop hair dryer.mp3", "play tap button.mp3"}));
    EXPECT_TRUE(s.isComb);
    EXPECT_FALSE(s.blowingFace);
    EXPECT_EQ(s.FrontHair[0]->getNumberOfRunningActions(), 0u);
    f.h.advance(0.5);
    auto& cache = engine::TextureCache::getInstance();
    EXPECT_EQ(s.characterLips->getTexture(), cache.addImage("HV_Lips_Normal.png")) << "the face ends normal";
    EXPECT_EQ(s.characterEyeBrow->getTexture(), cache.addImage("HV_Eyebrow_Normal.png"));
    EXPECT_EQ(s.characterEyeLash->getTexture(), cache.addImage("HV_Character_eyelash.png"));
}

// A cancelled touch takes the release path: the dryer's loop stops, the face and the moods come back.
TEST(HairSalonPanel, ACancelledTouchReleasesLikeALiftedFinger) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    f.toPage(2);
    const std::size_t m = f.mark();
    f.h.touchDown(400, 650);
    f.h.touchMove(450, 650);
    ASSERT_TRUE(s.toolInUse);
    const std::size_t draws = f.random.drawFrames.size();
    f.h.advance(3.1);
    EXPECT_EQ(f.random.drawFrames.size(), draws) << "no mood while the dryer blows";
    engine::EventDispatcher::instance().queueTouchCancelled(0, harness::Harness::toView(450, 650));
    f.h.frames(1);
    const std::vector<std::string> sounds = f.soundsSince(m);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "stop hair dryer.mp3"), 1);
    EXPECT_FALSE(s.blowingFace);
    EXPECT_FALSE(s.toolInUse);
    EXPECT_TRUE(s.loopSoundArmed);
    EXPECT_TRUE(s.homeButton->isVisible());
    f.h.advance(3.0);
    EXPECT_GT(f.random.drawFrames.size(), draws) << "the mood ticks act again";
}

}  // namespace
