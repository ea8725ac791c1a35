#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/SpriteWithHue.h"
#include "harness/GameHarness.h"

namespace dressuptest {

// One layer of the full-body figure as the design stacks it: the picture a fresh look shows, the place in design
// units, the z order inside the figure layer and whether the layer takes a hue.
struct FigureRow {
    const char* picture;
    float x;
    float y;
    int z;
    bool tinted;
};

// The nineteen layers in the order they are added.
inline constexpr FigureRow kFigureRows[] = {
    {"DressWings_0.png", 375.01f, 687.71f, 0, true},
    {"Char_shadow.png", 434.92f, 113.65f, 0, false},
    {"DressUp_Whit.png", 379.01f, 854.44f, 0, false},
    {"DP_eyeball0.png", 379.01f, 854.44f, 0, false},
    {"Character_Body_0.png", 363.03f, 503.01f, 0, false},
    {"DressShadowUse0.png", 379.01f, 856.43f, 0, false},
    {"DPeye_brow.png", 378.01f, 867.42f, 0, false},
    {"DPLinerUse.png", 354.0f + 100000.0f, 812.0f, 0, false},  // built far off the canvas, never seen
    {"DresLashUse0.png", 379.01f, 856.43f, 0, false},
    {"DPLipsUse0.png", 378.01f, 820.49f, 0, false},
    {"DresBlusUse0.png", 378.01f, 831.48f, 0, false},
    {"DressNecklaceUse0.png", 382.0f, 739.63f, 6, true},
    {"DresHairUse0.png", 377.01f, 804.52f, 6, true},
    {"Mask_Use_0.png", 379.01f, 849.45f, 6, true},
    {"DressEaringUse_0.png", 379.01f, 807.51f, 7, true},
    {"DressHandObjUse0.png", 376.01f, 649.77f, 10, true},
    {"DressShoesUse0.png", 429.58f, 140.61f, 3, true},
    {"DressDressUse_0.png", 393.98f, 425.14f, 4, true},
    {"DressBrashletUse_0.png", 491.82f, 698.69f, 4, true},
};

// What the two screens' figures may differ in: the floor shadow's opacity and how far the eye white stands above
// its row.
struct FigureLook {
    uint8_t shadowOpacity;
    float eyeWhiteRise;
};

// Every layer a fresh look builds into figureLayer stands as its row says, added in row order, at the canvas scale
// and fully opaque (the shadow as the screen wants it).
inline void expectFigureAsDesigned(const engine::Node* figureLayer, const FigureLook& look) {
    const std::vector<engine::Node*>& layers = figureLayer->getChildren();
    ASSERT_EQ(layers.size(), std::size(kFigureRows));
    int64_t lastArrival = -1;
    for (const FigureRow& row : kFigureRows) {
        SCOPED_TRACE(row.picture);
        const auto at = std::find_if(layers.begin(), layers.end(),
                                     [&](const engine::Node* n) { return harness::pictureOf(n) == row.picture; });
        ASSERT_NE(at, layers.end()) << "no layer shows it";
        const engine::Node* layer = *at;
        const bool shadow = std::string(row.picture) == "Char_shadow.png";
        const bool eyeWhite = std::string(row.picture) == "DressUp_Whit.png";
        EXPECT_FLOAT_EQ(layer->getPositionX(), row.x);
        EXPECT_FLOAT_EQ(layer->getPositionY(), row.y + (eyeWhite ? look.eyeWhiteRise : 0.0f));
        EXPECT_EQ(layer->getLocalZOrder(), row.z);
        EXPECT_FLOAT_EQ(layer->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(layer->getScaleY(), 1.0f);
        EXPECT_EQ(dynamic_cast<const engine::Sprite*>(layer)->getOpacity(), shadow ? look.shadowOpacity : 255);
        EXPECT_EQ(dynamic_cast<const SpriteWithHue*>(layer) != nullptr, row.tinted);
        EXPECT_GT(static_cast<int64_t>(layer->getOrderOfArrival()), lastArrival) << "added out of row order";
        lastArrival = static_cast<int64_t>(layer->getOrderOfArrival());
    }
}

}  // namespace dressuptest
