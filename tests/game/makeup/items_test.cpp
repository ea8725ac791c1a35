// Putting items on and taking them off, category by category.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/ControlSlider.h"
#include "engine/scene/ParticleSystem.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/allclasses/SpriteWithHue.h"
#include "makeup_fixture.h"

namespace {

using namespace makeuptest;

// The slider stands on screen or is parked far away.
bool sliderShown() { return slider1->getPosition() == engine::Vec2(100.0f, 560.0f); }

struct ItemCase {
    int category;
    int32_t* field;
    // The layer's picture after item 2 is put on and after it is taken off, and whether it still shows then.
    const char* wornPicture;
    const char* offPicture;
    bool shownWhenOff;
    // Item 2 brings a compliment.
    bool complimented;
    // The burst starts this far above the layer.
    float burstLift;
    // The slider is on screen after the put-on and after the take-off.
    bool sliderOn;
    bool sliderOff;
};

const std::vector<ItemCase>& itemCases() {
    static const std::vector<ItemCase> cases = {
        {1, &SkinFlag, "HairSpaCharacter_2.png", "HairSpaCharacter_0.png", true, false, 0, false, false},
        {2, &HairFlag, "MkHairUse2.png", "MkHairUse0.png", true, false, 350, true, true},
        {3, &EyeBallFlag, "MUpBallUse2.png", "MUpBallUse0.png", true, false, 0, false, false},
        {4, &LipFlag, "MkLipsUse2.png", "MkLipsUse0.png", true, false, 0, false, false},
        {5, &EyeShadowFlag, "MkShadow2.png", "MkShadow2.png", false, true, 0, false, false},
        {6, &BlushFlag, "MUpBlusUse2.png", "MUpBlusUse0.png", false, true, 0, false, false},
        {7, &EyeLashFlag, "MUpLashUse2.png", "MUpLashUse0.png", true, false, 0, false, false},
        {8, &EaringFlag, "MUpEaringUse2.png", "MUpEaringUse0.png", false, true, 0, true, false},
        {9, &NecklessFlag, "MkNecklesUse2.png", "MkNecklesUse2.png", false, false, 0, true, false},
    };
    return cases;
}

// Item 2 of each category goes on with its picture, its burst 0.3 s later at the layer, a compliment where the
// category praises it, the wobble and the slider as the category has it; tapping it again takes it off with the
// tap sound and no burst, and the category counts as used both times.
TEST(MakeUpItems, EachCategoryPutsOnAndTakesOff) {
    for (const ItemCase& c : itemCases()) {
        SCOPED_TRACE(c.category);
        Settled f;
        MakeUp& m = f.m();
        openCategory(f, c.category);
        engine::Sprite* layer = m.faceLayerSprite(makeup::categoryRow(c.category).layer);
        const std::size_t bursts = effectPlays("particle 1.mp3").size();
        f.tap(thumb(m, c.category, 2));
        EXPECT_EQ(*c.field, 2);
        EXPECT_EQ(pictureOf(layer), c.wornPicture);
        EXPECT_EQ(m.categoryUsed[static_cast<std::size_t>(c.category - 1)], 1);
        EXPECT_EQ(sliderShown(), c.sliderOn);
        f.h.advance(0.25);
        EXPECT_EQ(effectPlays("particle 1.mp3").size(), bursts);
        f.h.advance(0.1);
        ASSERT_EQ(effectPlays("particle 1.mp3").size(), bursts + 1);
        ASSERT_FALSE(PartObj5->getChildren().empty());
        const engine::Vec2 burst = PartObj5->getChildren().back()->getPosition();
        EXPECT_NEAR(burst.x, layer->getPositionX(), 1e-3f);
        EXPECT_NEAR(burst.y, layer->getPositionY() + c.burstLift, 1e-3f);
        EXPECT_TRUE(layer->isVisible());
        int voices = 0;
        for (const char* line : makeup::kCompliments) voices += static_cast<int>(effectPlays(line).size());
        f.h.advance(0.7);
        int voicesAfter = 0;
        for (const char* line : makeup::kCompliments) voicesAfter += static_cast<int>(effectPlays(line).size());
        EXPECT_EQ(voicesAfter - voices, c.complimented ? 1 : 0);
        EXPECT_TRUE(wobbles(f.h, thumb(m, c.category, 2)));

        const std::size_t taps = effectPlays(makeup::kTapSound).size();
        f.tap(thumb(m, c.category, 2));
        EXPECT_EQ(*c.field, 0);
        EXPECT_EQ(effectPlays(makeup::kTapSound).size(), taps + 1);
        EXPECT_EQ(pictureOf(layer), c.offPicture);
        EXPECT_EQ(layer->isVisible(), c.shownWhenOff);
        EXPECT_EQ(sliderShown(), c.sliderOff);
        EXPECT_FALSE(wobbles(f.h, thumb(m, c.category, 2)));
        f.h.advance(0.5);
        EXPECT_EQ(effectPlays("particle 1.mp3").size(), bursts + 1);
        EXPECT_EQ(m.categoryUsed[static_cast<std::size_t>(c.category - 1)], 1);
    }
}

// Another item replaces the worn one: the old thumbnail stops wobbling, the new one wobbles, and a put-on of items
// 1, 4, 7, ... of lips brings a compliment one second later; two within a second bring one.
TEST(MakeUpItems, AnotherItemReplacesTheWornOneAndItsMark) {
    Settled f([] { LipFlag = 5; });
    MakeUp& m = f.m();
    openCategory(f, 4);
    f.tapAndWait(m.downArrows[3], 0.7);
    EXPECT_TRUE(wobbles(f.h, thumb(m, 4, 5)));
    f.tapAndWait(m.upArrows[3], 0.7);
    f.tap(thumb(m, 4, 2));
    EXPECT_EQ(LipFlag, 2);
    EXPECT_EQ(pictureOf(m.lipsSprite), "MkLipsUse2.png");
    EXPECT_FALSE(wobbles(f.h, thumb(m, 4, 5)));
    EXPECT_TRUE(wobbles(f.h, thumb(m, 4, 2)));
    f.h.advance(1.0);
    for (const char* line : makeup::kCompliments) EXPECT_TRUE(effectPlays(line).empty()) << line;
    f.tap(thumb(m, 4, 1));
    f.h.advance(0.55);
    f.tap(thumb(m, 4, 4));
    f.h.advance(1.5);
    int voices = 0;
    for (const char* line : makeup::kCompliments) voices += static_cast<int>(effectPlays(line).size());
    EXPECT_EQ(voices, 1);
}

// A thumbnail whose jelly is cut short by its take-off, or by the next item's put-on, stands at its resting scale.
TEST(MakeUpItems, AThumbnailCutShortReturnsToItsRestingScale) {
    Settled f;
    MakeUp& m = f.m();
    openCategory(f, 3);
    f.tap(thumb(m, 3, 1));
    f.h.advance(0.55);
    f.tap(thumb(m, 3, 1));
    EXPECT_TRUE(isScaledToCanvas(thumb(m, 3, 1)));
    EXPECT_FLOAT_EQ(thumb(m, 3, 1)->getRotation(), 0.0f);
    f.h.advance(0.55);
    f.tap(thumb(m, 3, 2));
    f.h.advance(0.55);
    f.tap(thumb(m, 3, 3));
    EXPECT_TRUE(isScaledToCanvas(thumb(m, 3, 2)));
    EXPECT_EQ(EyeBallFlag, 3);
}

// The hair slider: a new hair while tinted clears the tint and keeps the slider; untinted the slider is not set.
// Earrings: a put-on shows the slider with value 0 and the hint; a new one is untinted even after a tint.
TEST(MakeUpItems, TintableItemsGoOnUntinted) {
    Settled f([] {
        HairFlag = 3;
        HairFlagcolor = 2.0f;
    });
    MakeUp& m = f.m();
    openCategory(f, 2);
    EXPECT_FLOAT_EQ(m.hairSprite->getHue(), 2.0f);
    EXPECT_TRUE(sliderShown());
    EXPECT_FLOAT_EQ(slider1->getValue(), 2.0f);
    f.tap(thumb(m, 2, 1));
    EXPECT_FLOAT_EQ(HairFlagcolor, 0.0f);
    EXPECT_FLOAT_EQ(m.hairSprite->getHue(), 0.0f);
    EXPECT_TRUE(sliderShown());
    f.h.advance(0.55);
    const int changes = f.h.logCount("Slide Method Value St");
    f.tap(thumb(m, 2, 2));
    EXPECT_EQ(f.h.logCount("Slide Method Value St"), changes);

    openCategory(f, 8);
    EXPECT_FALSE(sliderShown());
    f.tap(thumb(m, 8, 1));
    EXPECT_TRUE(sliderShown());
    EXPECT_FLOAT_EQ(slider1->getValue(), 0.0f);
    slider1->setValue(3.0f);
    EXPECT_FLOAT_EQ(EaringFlagColor, 3.0f);
    f.h.advance(0.55);
    f.tap(thumb(m, 8, 2));
    EXPECT_FLOAT_EQ(EaringFlagColor, 0.0f);
    EXPECT_FLOAT_EQ(m.earringSprite->getHue(), 0.0f);
}

// A touch that ends away from every thumbnail changes nothing but the eyes and arms the check; a thumbnail of a
// page not shown cannot be hit where it would stand.
TEST(MakeUpItems, OnlyAShownThumbnailIsHit) {
    Settled f;
    MakeUp& m = f.m();
    const std::size_t sounds = f.h.audioCalls().size();
    f.h.tap(300.0f, 600.0f);
    EXPECT_EQ(f.h.audioCalls().size(), sounds);
    EXPECT_TRUE(m.isScheduled("CheckPArticle"));
    EXPECT_TRUE(f.h.inputSwitches().back().second);
    // Item 5 stands where item 1 stands, at scale 0.
    const engine::Vec2 slot = harness::onCanvas(thumb(m, 1, 1));
    f.h.touchDown(slot.x, slot.y);
    f.h.touchUp(slot.x, slot.y);
    EXPECT_EQ(SkinFlag, 1);
}

}  // namespace

namespace {

using namespace makeuptest;

// Eye shadow taken off is hidden with its picture kept; put on again, the new picture comes at once and shows only
// with its burst, 0.3 s later.
TEST(MakeUpItems, EyeShadowShowsWithItsBurst) {
    Settled f;
    MakeUp& m = f.m();
    openCategory(f, 5);
    tapItem(f, 5, 1);
    tapItem(f, 5, 1);
    EXPECT_FALSE(m.eyeShadowSprite->isVisible());
    f.tap(thumb(m, 5, 3));
    EXPECT_EQ(pictureOf(m.eyeShadowSprite), "MkShadow3.png");
    f.h.advance(0.25);
    EXPECT_FALSE(m.eyeShadowSprite->isVisible());
    f.h.advance(0.1);
    EXPECT_TRUE(m.eyeShadowSprite->isVisible());
}

// A look naming an item its category does not have builds with one log line and no mark; the category then works.
TEST(MakeUpItems, AnItemMissingFromItsCategoryIsLoggedAndReplaced) {
    Settled f([] { SkinFlag = 42; });
    MakeUp& m = f.m();
    EXPECT_EQ(f.h.logCount("MakeUp: item 42 of category 1 does not exist; nothing marked"), 1);
    tapItem(f, 1, 2);
    EXPECT_EQ(SkinFlag, 2);
    EXPECT_EQ(pictureOf(m.faceSprite), "HairSpaCharacter_2.png");
}

}  // namespace

namespace {

using namespace makeuptest;

using harness::hostileItems;

// Entered with every category naming an item it does not have, the table marks nothing (one log line a category);
// each panel pages both ways and takes items on, swaps them and takes them off as with a fresh look.
TEST(MakeUpItems, ALookOutsideEveryPanelMarksNothingAndPlays) {
    struct Row {
        int32_t* field;
        int items;
        int perPage;
    };
    const std::vector<Row> rows = {{&SkinFlag, 7, 4},     {&HairFlag, 10, 2},      {&EyeBallFlag, 10, 4},
                                   {&LipFlag, 9, 3},      {&EyeShadowFlag, 15, 3}, {&BlushFlag, 10, 3},
                                   {&EyeLashFlag, 11, 4}, {&EaringFlag, 15, 3},    {&NecklessFlag, 12, 3}};
    for (std::size_t kind = 0; kind < 4; ++kind) {
        Settled f([&] {
            for (const Row& row : rows) *row.field = hostileItems(row.items)[kind];
        });
        MakeUp& m = f.m();
        for (int c = 1; c <= 9; ++c) {
            const Row& row = rows[static_cast<std::size_t>(c - 1)];
            const int32_t value = hostileItems(row.items)[kind];
            SCOPED_TRACE("category " + std::to_string(c) + ", item " + std::to_string(value));
            EXPECT_EQ(f.h.logCount("item " + std::to_string(value) + " of category " + std::to_string(c) +
                                   " does not exist; nothing marked"),
                      1);
            openCategory(f, c);
            for (int n = 1; n <= row.items; ++n) EXPECT_EQ(thumb(m, c, n)->getNumberOfRunningActions(), 0u) << n;
            f.tapAndWait(m.downArrows[static_cast<std::size_t>(c - 1)], 0.6);
            EXPECT_EQ(shownItems(m, c).front(), row.perPage + 1);
            f.tapAndWait(m.upArrows[static_cast<std::size_t>(c - 1)], 0.6);
            EXPECT_EQ(shownItems(m, c).size(), static_cast<std::size_t>(row.perPage));
            tapItem(f, c, 1);
            EXPECT_EQ(*row.field, 1);
            EXPECT_GT(thumb(m, c, 1)->getNumberOfRunningActions(), 0u);
            tapItem(f, c, 2);
            EXPECT_EQ(*row.field, 2);
            EXPECT_EQ(thumb(m, c, 1)->getNumberOfRunningActions(), 0u);
            tapItem(f, c, 2);
            EXPECT_EQ(*row.field, 0);
            EXPECT_EQ(thumb(m, c, 2)->getNumberOfRunningActions(), 0u);
        }
    }
}

}  // namespace
