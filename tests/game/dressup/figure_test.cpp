// The full-body figure as the wardrobe shows it: its nineteen layers against the design's table, the pictures and
// tints the look picks, and the booth's variant of the same figure.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dressup_fixture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "figure_rows.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/photo/Camera_fnal_main.h"
#include "game/state/MakeoverLook.h"
#include "harness/ScreenFixture.h"

namespace {

using dressuptest::Fixture;
using dressuptest::kFigureRows;
using harness::pictureOf;
using harness::withLook;

// Pictures of a figure layer back to front, as the layer draws them (by z, then by adding order).
std::vector<std::string> drawnPictures(const engine::Node* figureLayer) {
    // Copies the child list, so the sort below leaves the layer's own order untouched.
    std::vector<engine::Node*> order = figureLayer->getChildren();
    // Lower z sorts first and equal z falls back to arrival. Shoes (z 3), added after the necklace
    // (z 6), therefore come before it, while necklace, hair and mask, all z 6, keep the order they
    // were added in.
    std::stable_sort(order.begin(), order.end(), [](const engine::Node* a, const engine::Node* b) {
        return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                          : a->getOrderOfArrival() < b->getOrderOfArrival();
    });
    std::vector<std::string> out;
    for (const engine::Node* n : order) out.push_back(pictureOf(n));
    return out;
}

TEST(DressupNewFigure, FreshLookShowsPictureZeroOfEveryPatternUntintedInDrawingOrder) {
    Fixture f(withLook([] {}));
    const engine::Node* figureLayer = f.screen->figureLayer;
    // Not the order of kFigureRows: the eleven z 0 layers come first as added, then shoes, dress
    // and bracelet move ahead of the necklace, and the hand object at z 10 ends in front.
    const std::vector<std::string> backToFront = {
        "DressWings_0.png",     "Char_shadow.png",        "DressUp_Whit.png",      "DP_eyeball0.png",
        "Character_Body_0.png", "DressShadowUse0.png",    "DPeye_brow.png",        "DPLinerUse.png",
        "DresLashUse0.png",     "DPLipsUse0.png",         "DresBlusUse0.png",      "DressShoesUse0.png",
        "DressDressUse_0.png",  "DressBrashletUse_0.png", "DressNecklaceUse0.png", "DresHairUse0.png",
        "Mask_Use_0.png",       "DressEaringUse_0.png",   "DressHandObjUse0.png"};
    EXPECT_EQ(drawnPictures(figureLayer), backToFront);
    for (const engine::Node* layer : figureLayer->getChildren()) {
        SCOPED_TRACE(pictureOf(layer));
        EXPECT_TRUE(layer->isVisible());
        // Plain sprites have no hue to read, so the cast picks out the layers that can be tinted.
        if (const auto* tinted = dynamic_cast<const SpriteWithHue*>(layer)) {
            EXPECT_EQ(tinted->getHue(), 0.0f);
        }
    }
}

// The wardrobe's figure, as it stands on the screen, against the design's layer table.
TEST(DressupNewFigure, EveryLayerAtItsPlaceAndScaleTheShadowDimmedAndTheLinerOffTheCanvas) {
    Fixture f(withLook([] {}));
    // 180 is the shadow's opacity here, and a rise of 0 leaves the eye white at its row's y of
    // 854.44.
    dressuptest::expectFigureAsDesigned(f.screen->figureLayer, {180, 0.0f});
    // The row puts the liner at 354 + 100000 = 100354, so any x above 100000 shows that the offset
    // was applied.
    EXPECT_GT(f.screen->figure.linerSprite->getPositionX(), 100000.0f);
    // The rest point is the eyeball's own place in the table; the eyes return to it when the
    // finger lifts.
    EXPECT_EQ(f.screen->eyeRestPoint, engine::Vec2(379.01f, 854.44f));
}

TEST(DressupNewFigure, ChoicesPickTheirPicturesAndOnlyHuesOtherThanZeroTint) {
    // Each case ties a choice and its hue to the layer that shows them. The pointer to member lets
    // one row both set the look before the screen exists and find the sprite afterwards.
    struct Case {
        int32_t* item;
        float* hue;
        int32_t number;
        float angle;
        SpriteWithHue* FullBodyFigure::*layer;
        const char* picture;
    };
    // Hair and mask pair an item with hue 0, and shoes pair item 0 with hue 3, so neither value
    // may depend on the other. Some picture patterns have an underscore before the number and some
    // do not.
    const Case cases[] = {
        {&EaringFlag, &EaringFlagColor, 3, 1.5f, &FullBodyFigure::earringSprite, "DressEaringUse_3.png"},
        {&HairFlag, &HairFlagcolor, 10, 0.0f, &FullBodyFigure::hairSprite, "DresHairUse10.png"},
        {&NecklessFlag, &NecklessFlagColor, 12, 6.5f, &FullBodyFigure::necklaceSprite, "DressNecklaceUse12.png"},
        {&DressFlag, &DressFlagcolor, 2, 0.2f, &FullBodyFigure::dressSprite, "DressDressUse_2.png"},
        {&ShoesFlag, &ShoesColorFlag, 0, 3.0f, &FullBodyFigure::shoesSprite, "DressShoesUse0.png"},
        {&BracletFlag, &bracelateColorFlag, 4, 2.0f, &FullBodyFigure::braceletSprite, "DressBrashletUse_4.png"},
        {&DrawMAskFlag, &DrawmaskGlagColor, 5, 0.0f, &FullBodyFigure::maskSprite, "Mask_Use_5.png"},
        {&HandObjFlag, &HandObjColorFlag, 6, 4.0f, &FullBodyFigure::handObjSprite, "DressHandObjUse6.png"},
        {&wingsFlag, &wingFlagcolor, 12, 5.0f, &FullBodyFigure::wingsSprite, "DressWings_12.png"},
    };
    // The look has to be in place before the figure is built, because no tap follows that could
    // change a picture.
    Fixture f(withLook([&] {
        for (const Case& c : cases) {
            *c.item = c.number;
            *c.hue = c.angle;
        }
        // These six choices have no hue. Their numbers all differ, so a layer reading another
        // one's field would show the wrong picture.
        SkinFlag = 7;
        EyeBallFlag = 2;
        EyeShadowFlag = 3;
        EyeLashFlag = 4;
        LipFlag = 5;
        BlushFlag = 6;
    }));
    const FullBodyFigure& figure = f.screen->figure;
    for (const Case& c : cases) {
        EXPECT_EQ(pictureOf(figure.*c.layer), c.picture);
        EXPECT_FLOAT_EQ((figure.*c.layer)->getHue(), c.angle) << c.picture;
    }
    EXPECT_EQ(pictureOf(figure.bodySprite), "Character_Body_7.png");
    EXPECT_EQ(pictureOf(figure.eyeBallSprite), "DP_eyeball2.png");
    EXPECT_EQ(pictureOf(figure.eyeShadowSprite), "DressShadowUse3.png");
    EXPECT_EQ(pictureOf(figure.lashSprite), "DresLashUse4.png");
    EXPECT_EQ(pictureOf(figure.lipsSprite), "DPLipsUse5.png");
    EXPECT_EQ(pictureOf(figure.blushSprite), "DresBlusUse6.png");
    // The earrings hang over the hair.
    EXPECT_GT(figure.earringSprite->getLocalZOrder(), figure.hairSprite->getLocalZOrder());
    // The look is global and would carry over into the next test. Only EXPECT checks come before
    // this call, so a failed one does not skip it.
    ResetMakeoverLook();
}

// The booth builds the same figure with its shadow unseen and only the eye white one unit higher.
TEST(DressupNewFigure, TheBoothsVariantDimsTheShadowAndLiftsTheEyeWhiteOnly) {
    // Fixture is bound to DressupNew, so the booth's screen names the template itself.
    harness::ScreenFixture<Camera_fnal_main> f(withLook([] {}));
    const FullBodyFigure& figure = f.screen->figure;
    EXPECT_EQ(figure.shadowSprite->getOpacity(), 0);
    // The eye white and the eyeball share y 854.44 in the table; here the white is at 854.44 + 1
    // while the eyeball keeps its row's value.
    EXPECT_FLOAT_EQ(figure.whiteSprite->getPositionY(), 855.44f);
    EXPECT_FLOAT_EQ(figure.eyeBallSprite->getPositionY(), 854.44f);
}

}  // namespace
