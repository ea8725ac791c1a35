/*
 * Describes the figure as a table of layers and builds its sprites from that table. Rows hold
 * pointers to the shared item numbers and hues, not copies, so each build shows the look as it
 * stands at that moment. Pointers to members let one loop fill the named fields of whichever
 * figure it is given, and let the lookups go from a field to its row or from a row to its sprite.
 */
#include "game/dressup/FullBodyFigure.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/state/MakeoverLook.h"

namespace {

using F = FullBodyFigure;

// Row of a layer with a fixed picture or a plain pattern.
FigureLayerRow plainRow(const char* picture, int32_t* item, engine::Sprite* F::*member, engine::Vec2 position, int z,
                        float offCanvasShift = 0.0f) {
    // Values follow the field order of FigureLayerRow. Leaving tinted null is what marks the row
    // as plain for the code below.
    return {picture, item, nullptr, member, nullptr, position, offCanvasShift, z};
}

// Row of a tintable layer.
FigureLayerRow hueRow(const char* picture, int32_t* item, float* hue, SpriteWithHue* F::*member, engine::Vec2 position,
                      int z) {
    return {picture, item, hue, nullptr, member, position, 0.0f, z};
}

}  // namespace

// Moving a row can change what covers what: the wings and the body share z 0, so the wings lie
// behind because they come first. Across different z values the order here does not matter: the
// dress at 4 is listed after the hair at 6 yet is drawn under it.
const std::array<FigureLayerRow, kFigureLayerCount> FigureLayerTable = {{
    hueRow("DressWings_%d.png", &wingsFlag, &wingFlagcolor, &F::wingsSprite, {375.01f, 687.71f}, 0),
    plainRow("Char_shadow.png", nullptr, &F::shadowSprite, {434.92f, 113.65f}, 0),
    plainRow("DressUp_Whit.png", nullptr, &F::whiteSprite, {379.01f, 854.44f}, 0),
    plainRow("DP_eyeball%d.png", &EyeBallFlag, &F::eyeBallSprite, {379.01f, 854.44f}, 0),
    plainRow("Character_Body_%d.png", &SkinFlag, &F::bodySprite, {363.03f, 503.01f}, 0),
    plainRow("DressShadowUse%d.png", &EyeShadowFlag, &F::eyeShadowSprite, {379.01f, 856.43f}, 0),
    plainRow("DPeye_brow.png", nullptr, &F::browSprite, {378.01f, 867.42f}, 0),
    plainRow("DPLinerUse.png", nullptr, &F::linerSprite, {354.0f, 812.0f}, 0, 100000.0f),
    plainRow("DresLashUse%d.png", &EyeLashFlag, &F::lashSprite, {379.01f, 856.43f}, 0),
    plainRow("DPLipsUse%d.png", &LipFlag, &F::lipsSprite, {378.01f, 820.49f}, 0),
    plainRow("DresBlusUse%d.png", &BlushFlag, &F::blushSprite, {378.01f, 831.48f}, 0),
    hueRow("DressNecklaceUse%d.png", &NecklessFlag, &NecklessFlagColor, &F::necklaceSprite, {382.0f, 739.63f}, 6),
    hueRow("DresHairUse%d.png", &HairFlag, &HairFlagcolor, &F::hairSprite, {377.01f, 804.52f}, 6),
    hueRow("Mask_Use_%d.png", &DrawMAskFlag, &DrawmaskGlagColor, &F::maskSprite, {379.01f, 849.45f}, 6),
    hueRow("DressEaringUse_%d.png", &EaringFlag, &EaringFlagColor, &F::earringSprite, {379.01f, 807.51f}, 7),
    hueRow("DressHandObjUse%d.png", &HandObjFlag, &HandObjColorFlag, &F::handObjSprite, {376.01f, 649.77f}, 10),
    hueRow("DressShoesUse%d.png", &ShoesFlag, &ShoesColorFlag, &F::shoesSprite, {429.58f, 140.61f}, 3),
    hueRow("DressDressUse_%d.png", &DressFlag, &DressFlagcolor, &F::dressSprite, {393.98f, 425.14f}, 4),
    hueRow("DressBrashletUse_%d.png", &BracletFlag, &bracelateColorFlag, &F::braceletSprite, {491.82f, 698.69f}, 4),
}};

std::string figurePicture(const FigureLayerRow& row) {
    // With SkinFlag at 2 the body row gives Character_Body_2.png; a row without an item number
    // uses its name unchanged.
    return row.item ? numberedPicture(row.picture, *row.item) : std::string(row.picture);
}

const FigureLayerRow* figureRowKeeping(SpriteWithHue* FullBodyFigure::*member) {
    // Plain rows hold a null tinted pointer, so without this test a null member would match the
    // first of them, the shadow.
    if (!member) return nullptr;
    for (const FigureLayerRow& row : FigureLayerTable) {
        if (row.tinted == member) return &row;
    }
    return nullptr;
}

const FigureLayerRow* figureRowKeeping(engine::Sprite* FullBodyFigure::*member) {
    // Same guard the other way round: the wings row has a null plain pointer and would match
    // first.
    if (!member) return nullptr;
    for (const FigureLayerRow& row : FigureLayerTable) {
        if (row.plain == member) return &row;
    }
    return nullptr;
}

engine::Sprite* figureLayerOf(const FullBodyFigure& figure, const FigureLayerRow& row) {
    return row.tinted ? figure.*row.tinted : figure.*row.plain;
}

bool buildFullBodyFigure(engine::Node* figureLayer, FullBodyFigure& figure, const FigureVariant& variant) {
    for (const FigureLayerRow& row : FigureLayerTable) {
        const std::string picture = figurePicture(row);
        // The typed pointer is kept beside the base one because setHue needs it further down.
        SpriteWithHue* tinted = row.tinted ? SpriteWithHue::create(picture) : nullptr;
        engine::Sprite* sprite = row.tinted ? tinted : engine::Sprite::create(picture);
        if (!sprite) {
            engine::log("figure: cannot make the layer %s", picture.c_str());
            return false;
        }
        if (row.tinted) {
            figure.*row.tinted = tinted;
        } else {
            figure.*row.plain = sprite;
        }
        // The rise is in design units and is added before scaling. The shift is added after it: at
        // a POSX of 0.5 the liner lands at x 354 * 0.5 + 100000 = 100177.
        const float rise = row.plain == &F::whiteSprite ? variant.eyeWhiteRise : 0.0f;
        sprite->setPosition(row.position.x * POSX() + row.offCanvasShift, (row.position.y + rise) * POSY());
        sprite->setScaleX(POSX());
        sprite->setScaleY(POSY());
        if (row.plain == &F::shadowSprite) sprite->setOpacity(variant.shadowOpacity);
        figureLayer->addChild(sprite, row.z);
        // 0 means untinted: the shader is left as it was built.
        if (tinted && *row.hue != 0.0f) tinted->setHue(*row.hue);
    }
    return true;
}
