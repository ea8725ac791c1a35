// The look's layers from hostile item numbers: make-up's face, and the full-body figure of dress-up and the photo
// booth, built from a look whose every item number lies outside its category, show each category's picture 0 (the
// look with nothing chosen) and say so once a layer; the last item of each category still shows its own picture.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/dressup/DressupNew.h"
#include "game/makeup/MakeUp.h"
#include "game/photo/Camera_fnal_main.h"
#include "game/state/MakeoverLook.h"
#include "harness/LookChecks.h"
#include "harness/ScreenFixture.h"

namespace {

// One category of the look: its item number, its last item, and the pictures 0 and last of its layer in make-up's
// face (none for the dress-up categories) and in the full-body figure.
struct LookItem {
    const char* name;
    int32_t* field;
    int32_t lastItem;
    const char* faceNothing;
    const char* faceLast;
    const char* figureNothing;
    const char* figureLast;
};

const std::vector<LookItem>& lookItems() {
    static const std::vector<LookItem> items = {
        {"skin tone", &SkinFlag, 7, "HairSpaCharacter_0.png", "HairSpaCharacter_7.png", "Character_Body_0.png",
         "Character_Body_7.png"},
        {"hair", &HairFlag, 10, "MkHairUse0.png", "MkHairUse10.png", "DresHairUse0.png", "DresHairUse10.png"},
        {"eye lenses", &EyeBallFlag, 10, "MUpBallUse0.png", "MUpBallUse10.png", "DP_eyeball0.png", "DP_eyeball10.png"},
        {"lips", &LipFlag, 9, "MkLipsUse0.png", "MkLipsUse9.png", "DPLipsUse0.png", "DPLipsUse9.png"},
        {"eye shadow", &EyeShadowFlag, 15, "MkShadow0.png", "MkShadow15.png", "DressShadowUse0.png",
         "DressShadowUse15.png"},
        {"blush", &BlushFlag, 10, "MUpBlusUse0.png", "MUpBlusUse10.png", "DresBlusUse0.png", "DresBlusUse10.png"},
        {"eye lashes", &EyeLashFlag, 11, "MUpLashUse0.png", "MUpLashUse11.png", "DresLashUse0.png",
         "DresLashUse11.png"},
        {"earrings", &EaringFlag, 15, "MUpEaringUse0.png", "MUpEaringUse15.png", "DressEaringUse_0.png",
         "DressEaringUse_15.png"},
        {"necklace", &NecklessFlag, 12, "MkNecklesUse0.png", "MkNecklesUse12.png", "DressNecklaceUse0.png",
         "DressNecklaceUse12.png"},
        {"dress", &DressFlag, 10, nullptr, nullptr, "DressDressUse_0.png", "DressDressUse_10.png"},
        {"shoes", &ShoesFlag, 10, nullptr, nullptr, "DressShoesUse0.png", "DressShoesUse10.png"},
        {"bracelet", &BracletFlag, 10, nullptr, nullptr, "DressBrashletUse_0.png", "DressBrashletUse_10.png"},
        {"mask", &DrawMAskFlag, 10, nullptr, nullptr, "Mask_Use_0.png", "Mask_Use_10.png"},
        {"hand object", &HandObjFlag, 10, nullptr, nullptr, "DressHandObjUse0.png", "DressHandObjUse10.png"},
        {"wings", &wingsFlag, 12, nullptr, nullptr, "DressWings_0.png", "DressWings_12.png"},
    };
    return items;
}

// The number every category's item takes in one look, and whether the layers then show their last item.
struct LookCase {
    const char* name;
    int32_t (*number)(const LookItem& item);
    bool showsLast;
};
const LookCase kLooks[] = {
    {"INT_MIN", [](const LookItem&) { return INT32_MIN; }, false},
    {"INT_MAX", [](const LookItem&) { return INT32_MAX; }, false},
    {"-1", [](const LookItem&) { return -1; }, false},
    {"one past the last item", [](const LookItem& i) { return i.lastItem + 1; }, false},
    {"the last item", [](const LookItem& i) { return i.lastItem; }, true},
};

// The pictures a layer's sprites show.
std::set<std::string> picturesIn(const engine::Node* layer) {
    std::set<std::string> out;
    for (const engine::Node* n : layer->getChildren()) out.insert(harness::pictureOf(n));
    return out;
}

// Enters screen T with each look and checks the pictures of its look layer (layerOf), one of them per category.
template <class T>
void checkLooks(engine::Node* (*layerOf)(T&), const char* LookItem::*nothing, const char* LookItem::*last,
                std::size_t layers) {
    for (const LookCase& look : kLooks) {
        SCOPED_TRACE(look.name);
        harness::ScreenFixture<T> f(harness::withLook([&look] {
            for (const LookItem& item : lookItems()) *item.field = look.number(item);
        }));
        ASSERT_EQ(f.h.runningScene(), f.scene.get()) << "the screen is made";
        const engine::Node* layer = layerOf(*f.screen);
        EXPECT_EQ(layer->getChildrenCount(), layers);
        const std::set<std::string> shown = picturesIn(layer);
        int numbered = 0;
        for (const LookItem& item : lookItems()) {
            if (!(item.*nothing)) continue;
            ++numbered;
            const char* expected = look.showsLast ? item.*last : item.*nothing;
            EXPECT_EQ(shown.count(expected), 1u) << item.name << ": " << expected;
        }
        EXPECT_EQ(f.h.logCount("look: item"), look.showsLast ? 0 : numbered) << "one line a layer";
        EXPECT_EQ(f.h.logCount("missing picture"), 0);
        f.h.advance(1.0);
        EXPECT_EQ(f.h.runningScene(), f.scene.get()) << "the screen goes on";
    }
    ResetMakeoverLook();
}

TEST(MakeUpFaceLook, ItemNumbersOutsideTheirCategoryShowPictureZero) {
    checkLooks<MakeUp>([](MakeUp& m) -> engine::Node* { return m.faceLayer; }, &LookItem::faceNothing,
                       &LookItem::faceLast, 12);
}

TEST(DressupNewFigureLook, ItemNumbersOutsideTheirCategoryShowPictureZero) {
    checkLooks<DressupNew>([](DressupNew& d) -> engine::Node* { return d.figureLayer; }, &LookItem::figureNothing,
                           &LookItem::figureLast, 19);
}

TEST(Camera_fnal_mainFigureLook, ItemNumbersOutsideTheirCategoryShowPictureZero) {
    checkLooks<Camera_fnal_main>([](Camera_fnal_main& c) -> engine::Node* { return c.figureLayer; },
                                 &LookItem::figureNothing, &LookItem::figureLast, 19);
}

}  // namespace
