// Wearing and taking off items, one row per category, and the celebration the wear marks feed.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "dressup_fixture.h"
#include "engine/scene/ControlSlider.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/allclasses/SpriteHelpers.h"

namespace {

using namespace dressuptest;
using dressup::category;
using dressup::DressCategory;
using dressup::figureRowOf;
using dressup::SliderRule;

// Any of the seven compliments.
int compliments() {
    // The set drops repeated names. A line listed for two draws would otherwise have its single
    // play counted twice.
    const std::set<std::string> lines(dressup::kCompliments.begin(), dressup::kCompliments.end());
    int n = 0;
    for (const std::string& line : lines) n += static_cast<int>(effectPlays(line).size());
    return n;
}

// Each category gets a new fixture, so wear marks do not add up over the ten rounds and set off
// the thank-you line in place of the compliment.
TEST(DressupNewWear, EveryCategoryWearsAndTakesOffThroughItsRow) {
    for (int c = 1; c <= 10; ++c) {
        SCOPED_TRACE("category " + std::to_string(c));
        const DressCategory& row = category(c);
        const FigureLayerRow& figureRow = figureRowOf(row);
        // A tint from an earlier visit that the new item must not keep.
        Settled f([&] {
            // Rows without a tint have a null hue pointer, so it is tested before each use.
            if (figureRow.hue) *figureRow.hue = 2.0f;
        });
        f.open(c);
        engine::AudioEngine::getInstance().clearCalls();
        // The log is not cleared like the audio calls, so the count before the tap is subtracted
        // afterwards.
        const int logsBefore = f.h.logCount("coat_flag coat_flag 1");
        f.tap(f.thumb(c, 1));
        engine::Sprite* layer = figureLayerOf(f.d().figure, figureRow);
        EXPECT_EQ(pictureOf(layer), numberedPicture(figureRow.picture, 1));
        EXPECT_TRUE(layer->isVisible());
        EXPECT_EQ(*figureRow.item, 1);
        if (figureRow.hue) {
            EXPECT_EQ(*figureRow.hue, 0.0f) << "a new item starts untinted";
        }
        // Wearing brings the slider in for every rule but Never, which covers categories that
        // cannot be tinted.
        EXPECT_EQ(DressupNew::isParked(f.d().hueSlider), row.slider == SliderRule::Never);
        EXPECT_EQ(effectPlays("Sparkle 1.mp3").size(), 1u);
        EXPECT_EQ(f.h.logCount("coat_flag coat_flag 1") - logsBefore, row.logsWear ? 1 : 0);
        EXPECT_EQ(f.d().categoryUsed[static_cast<std::size_t>(c - 1)], 1);
        EXPECT_TRUE(rocks(f.thumb(c, 1)));
        // The compliment comes 0.2 s after the tap, so 0.35 s is enough for it and the burst to
        // have happened.
        f.h.advance(0.35);
        EXPECT_EQ(compliments(), 1) << "item 1 brings a compliment";
        EXPECT_EQ(effectPlays("particle 1.mp3").size(), 1u);
        const engine::Vec2 burst = DressUpPartObj5->getBurstPosition();
        EXPECT_FLOAT_EQ(burst.x, layer->getPositionX());
        // The burst is centred on the worn layer and shifted by its row in y; the x comparison
        // takes no offset.
        EXPECT_FLOAT_EQ(burst.y, layer->getPositionY() + row.burstOffset.y);
        f.h.advance(0.3);

        f.tap(f.thumb(c, 1));
        EXPECT_EQ(*figureRow.item, 0);
        // Taking off has two outcomes. A WhenWorn layer disappears together with its slider; the
        // others fall back to picture 0 and stay visible, and their slider stays out unless the
        // rule is Never.
        if (row.slider == SliderRule::WhenWorn) {
            EXPECT_FALSE(layer->isVisible());
            EXPECT_TRUE(DressupNew::isParked(f.d().hueSlider));
        } else {
            EXPECT_TRUE(layer->isVisible());
            EXPECT_EQ(pictureOf(layer), numberedPicture(figureRow.picture, 0));
            EXPECT_EQ(DressupNew::isParked(f.d().hueSlider), row.slider == SliderRule::Never);
        }
        // The calls were last cleared before the item was put on, so a count of one also shows
        // that wearing it did not play this sound.
        EXPECT_EQ(effectPlays("tap button.mp3").size(), 1u);
        EXPECT_FALSE(rocks(f.thumb(c, 1)));
        EXPECT_EQ(f.d().categoryUsed[static_cast<std::size_t>(c - 1)], 1) << "taking off keeps the mark";
    }
}

TEST(DressupNewWear, ANewItemMovesTheMarkEvenItemsBringNoComplimentAndATintFollowsTheSlider) {
    Settled f;
    f.open(4);
    f.pick(4, 1);
    // The wait lets item 1's delayed compliment play before the calls are cleared; otherwise it
    // would be counted against item 2.
    f.h.advance(0.5);
    engine::AudioEngine::getInstance().clearCalls();
    f.pick(4, 2);
    f.h.advance(0.5);
    EXPECT_EQ(compliments(), 0);
    EXPECT_FALSE(rocks(f.thumb(4, 1)));
    EXPECT_TRUE(rocks(f.thumb(4, 2)));
    EXPECT_EQ(DressFlag, 2);
    // One value change must reach both the sprite and the global, because the global is what a
    // later screen build takes the tint from.
    f.d().hueSlider->setValue(3.0f);
    EXPECT_FLOAT_EQ(f.d().figure.dressSprite->getHue(), 3.0f);
    EXPECT_FLOAT_EQ(DressFlagcolor, 3.0f);
    // Skin tone open: a value change tints nothing.
    f.open(10);
    // The dress is still worn, yet keeps 3.0: a change goes to the open category's item, not to
    // whatever was tinted last.
    f.d().hueSlider->setValue(4.0f);
    EXPECT_FLOAT_EQ(DressFlagcolor, 3.0f);
    EXPECT_GE(f.h.logCount("Slide Method Value St ====="), 3);
}

TEST(DressupNewWear, ATouchOffThePageOrOutsideThePanelHitsNothing) {
    Settled f;
    // On skin tone's second page the bottom slot is empty; item 4 waits there at scale 0.
    f.tapAndWait(f.d().pageDownArrow[9], 0.6);
    f.tap(f.thumb(10, 4));
    f.h.advance(0.6);
    // This point is far left of the side panel, which spans x 615 to 765.
    f.h.tap(300.0f, 400.0f);
    f.h.advance(0.6);
    // Nothing was cleared since the fixture started, so the missing sparkle holds for both taps.
    EXPECT_EQ(SkinFlag, 0);
    EXPECT_TRUE(effectPlays("Sparkle 1.mp3").empty());
}

TEST(DressupNewCelebration, TheTenthCategoryThanksOnceInPlaceOfTheCompliment) {
    Settled f;
    for (int c = 1; c <= 9; ++c) {
        f.open(c);
        // Item 2 is even and brings no compliment, so nine categories are marked without praise
        // lines getting in the way.
        f.pick(c, 2);
    }
    f.h.advance(0.5);
    // Nine marks are not enough; this guards against celebrating one category early.
    EXPECT_FALSE(f.d().celebrated);
    engine::AudioEngine::getInstance().clearCalls();
    f.open(10);
    // Item 1 would bring a compliment 0.2 s later; the thank-you line comes instead, on the next frame.
    f.tap(f.thumb(10, 1));
    f.h.frames(1);
    EXPECT_TRUE(f.d().celebrated);
    EXPECT_EQ(effectPlays(dressup::kCelebrationVoice).size(), 1u);
    EXPECT_TRUE(rocks(f.d().doneButton));
    f.h.advance(0.5);
    EXPECT_EQ(compliments(), 0);
    // Taking off and wearing again repeats nothing.
    f.tapAndWait(f.thumb(10, 1), 0.6);
    // The marks survive taking an item off, so all ten still stand when this one is worn. The
    // count staying at one shows the celebration does not repeat on a full set.
    f.tapAndWait(f.thumb(10, 2), 0.6);
    EXPECT_EQ(effectPlays(dressup::kCelebrationVoice).size(), 1u);
}

}  // namespace

namespace {

using namespace dressuptest;

// A worn thumbnail whose jelly is cut short by the next item of its panel, 0.5 to 0.6 s after it went on, stands at
// its page's scale.
TEST(DressupNewWear, AThumbnailCutShortByTheNextItemStandsAtItsPageScale) {
    for (const double gap : {0.5, 0.55}) {
        SCOPED_TRACE(gap);
        Settled f;
        f.tap(f.thumb(10, 1));
        f.h.advance(gap);
        f.tap(f.thumb(10, 2));
        ASSERT_EQ(SkinFlag, 2);
        f.h.advance(1.0);
        EXPECT_TRUE(isScaledToCanvas(f.thumb(10, 1)));
        EXPECT_FALSE(rocks(f.thumb(10, 1)));
    }
}

using harness::hostileItems;

// Entered with every category naming an item it does not have, the wardrobe marks nothing (one log line a panel);
// each panel pages both ways and wears items, swaps them and takes them off as with a fresh look.
TEST(DressupNewWear, ALookOutsideEveryPanelMarksNothingAndPlays) {
    struct Row {
        int32_t* field;
        int items;
        int perPage;
    };
    const std::vector<Row> rows = {
        {&HairFlag, 10, 2},    {&NecklessFlag, 12, 3}, {&EaringFlag, 15, 3},  {&DressFlag, 10, 2}, {&ShoesFlag, 10, 2},
        {&BracletFlag, 10, 2}, {&DrawMAskFlag, 10, 2}, {&HandObjFlag, 10, 2}, {&wingsFlag, 12, 2}, {&SkinFlag, 7, 4}};
    for (std::size_t kind = 0; kind < 4; ++kind) {
        Settled f([&] {
            for (const Row& row : rows) *row.field = hostileItems(row.items)[kind];
        });
        DressupNew& d = f.d();
        for (int c = 1; c <= 10; ++c) {
            const std::size_t k = static_cast<std::size_t>(c - 1);
            const Row& row = rows[k];
            const int32_t value = hostileItems(row.items)[kind];
            SCOPED_TRACE("category " + std::to_string(c) + ", item " + std::to_string(value));
            EXPECT_EQ(f.h.logCount("item " + std::to_string(value) + " is not in panel " + std::to_string(c) +
                                   "; nothing marked"),
                      1);
            f.open(c);
            for (int n = 1; n <= row.items; ++n) EXPECT_FALSE(rocks(f.thumb(c, n))) << n;
            f.tapAndWait(d.pageDownArrow[k], 0.6);
            EXPECT_TRUE(isScaledToCanvas(f.thumb(c, row.perPage + 1)));
            EXPECT_TRUE(isScaledAway(f.thumb(c, 1)));
            f.tapAndWait(d.pageUpArrow[k], 0.6);
            EXPECT_TRUE(isScaledToCanvas(f.thumb(c, 1)));
            f.tapAndWait(f.thumb(c, 1), 0.55);
            EXPECT_EQ(*row.field, 1);
            EXPECT_TRUE(rocks(f.thumb(c, 1)));
            f.tapAndWait(f.thumb(c, 2), 0.55);
            EXPECT_EQ(*row.field, 2);
            EXPECT_FALSE(rocks(f.thumb(c, 1)));
            f.tapAndWait(f.thumb(c, 2), 0.55);
            EXPECT_EQ(*row.field, 0);
            EXPECT_FALSE(rocks(f.thumb(c, 2)));
        }
    }
}

}  // namespace
