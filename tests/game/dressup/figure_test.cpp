#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dressup_fixture.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "figure_rows.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/dressup/FullBodyFigure.h"
#include "game/state/MakeoverLook.h"
#include "harness/GameHarness.h"
#include "harness/Harness.h"

namespace {

// A figure built into a plain layer of a running scene, from whatever MakeoverLook holds when build() runs.
struct FigureScene {
    harness::Harness h;
    engine::Layer* figureLayer = nullptr;
    FullBodyFigure figure;

    FigureScene() { ResetMakeoverLook(); }
    ~FigureScene() { ResetMakeoverLook(); }

    bool build(const FigureVariant& variant = kDressupFigure) {
        engine::Scene* scene = engine::Scene::create();
        figureLayer = engine::Layer::create();
        scene->addChild(figureLayer);
        engine::Director::getInstance()->runWithScene(scene);
        h.frames(1);
        return buildFullBodyFigure(figureLayer, figure, variant);
    }
    // Pictures back to front, as the layer draws them.
    std::vector<std::string> drawnPictures() const {
        std::vector<engine::Node*> order = figureLayer->getChildren();
        std::stable_sort(order.begin(), order.end(), [](const engine::Node* a, const engine::Node* b) {
            return a->getLocalZOrder() != b->getLocalZOrder() ? a->getLocalZOrder() < b->getLocalZOrder()
                                                              : a->getOrderOfArrival() < b->getOrderOfArrival();
        });
        std::vector<std::string> out;
        for (const engine::Node* n : order) out.push_back(harness::pictureOf(n));
        return out;
    }
};

TEST(DressupNewFigure, FreshLookShowsPictureZeroOfEveryPatternUntintedInDrawingOrder) {
    FigureScene f;
    ASSERT_TRUE(f.build());
    EXPECT_EQ(f.figureLayer->getChildrenCount(), kFigureLayerCount);
    const std::vector<std::string> backToFront = {
        "DressWings_0.png",     "Char_shadow.png",        "DressUp_Whit.png",      "DP_eyeball0.png",
        "Character_Body_0.png", "DressShadowUse0.png",    "DPeye_brow.png",        "DPLinerUse.png",
        "DresLashUse0.png",     "DPLipsUse0.png",         "DresBlusUse0.png",      "DressShoesUse0.png",
        "DressDressUse_0.png",  "DressBrashletUse_0.png", "DressNecklaceUse0.png", "DresHairUse0.png",
        "Mask_Use_0.png",       "DressEaringUse_0.png",   "DressHandObjUse0.png"};
    EXPECT_EQ(f.drawnPictures(), backToFront);
    for (const FigureLayerRow& row : FigureLayerTable) {
        if (row.tinted) {
            SpriteWithHue* layer = f.figure.*row.tinted;
            ASSERT_NE(layer, nullptr) << row.picture;
            EXPECT_EQ(layer->getHue(), 0.0f) << row.picture;
            EXPECT_TRUE(layer->isVisible()) << row.picture;
        } else {
            ASSERT_NE(f.figure.*row.plain, nullptr) << row.picture;
        }
    }
}

// The wardrobe's figure, as it stands on the screen, against the design's layer table.
TEST(DressupNewFigure, EveryLayerAtItsPlaceAndScaleTheShadowDimmedAndTheLinerOffTheCanvas) {
    dressuptest::Fixture f(harness::withLook([] {}));
    dressuptest::expectFigureAsDesigned(f.screen->figureLayer, {180, 0.0f});
    EXPECT_GT(f.screen->figure.linerSprite->getPositionX(), 100000.0f);
    EXPECT_EQ(f.screen->eyeRestPoint, engine::Vec2(379.01f, 854.44f));
}

TEST(DressupNewFigure, ChoicesPickTheirPicturesAndOnlyHuesOtherThanZeroTint) {
    struct Case {
        int32_t* item;
        float* hue;
        int32_t number;
        float angle;
        SpriteWithHue* FullBodyFigure::*layer;
        const char* picture;
    };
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
    FigureScene f;
    for (const Case& c : cases) {
        *c.item = c.number;
        *c.hue = c.angle;
    }
    SkinFlag = 7;
    EyeBallFlag = 2;
    EyeShadowFlag = 3;
    EyeLashFlag = 4;
    LipFlag = 5;
    BlushFlag = 6;
    ASSERT_TRUE(f.build());
    for (const Case& c : cases) {
        EXPECT_EQ(harness::pictureOf(f.figure.*c.layer), c.picture);
        EXPECT_FLOAT_EQ((f.figure.*c.layer)->getHue(), c.angle) << c.picture;
    }
    EXPECT_EQ(harness::pictureOf(f.figure.bodySprite), "Character_Body_7.png");
    EXPECT_EQ(harness::pictureOf(f.figure.eyeBallSprite), "DP_eyeball2.png");
    EXPECT_EQ(harness::pictureOf(f.figure.eyeShadowSprite), "DressShadowUse3.png");
    EXPECT_EQ(harness::pictureOf(f.figure.lashSprite), "DresLashUse4.png");
    EXPECT_EQ(harness::pictureOf(f.figure.lipsSprite), "DPLipsUse5.png");
    EXPECT_EQ(harness::pictureOf(f.figure.blushSprite), "DresBlusUse6.png");
    // The earrings hang over the hair.
    EXPECT_GT(f.figure.earringSprite->getLocalZOrder(), f.figure.hairSprite->getLocalZOrder());
}

TEST(DressupNewFigure, AVariantDimsTheShadowAndLiftsTheEyeWhiteOnly) {
    FigureScene f;
    ASSERT_TRUE(f.build(FigureVariant{0, 1.0f}));
    EXPECT_EQ(f.figure.shadowSprite->getOpacity(), 0);
    EXPECT_FLOAT_EQ(f.figure.whiteSprite->getPositionY(), 855.44f);
    EXPECT_FLOAT_EQ(f.figure.eyeBallSprite->getPositionY(), 854.44f);
}

}  // namespace
