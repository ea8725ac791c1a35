/*
 * Holds the table that describes the figure's layers and builds the figure from it. Each row ties
 * a picture to the member of FullBodyFigure that keeps the finished sprite, and rows with a choice
 * also point at the global that stores it. The lookups go from member to row and from row to
 * sprite, so other code can reach a layer without knowing its place in the table. After the build,
 * the variant adjusts the shadow and the eye white.
 */
#include "game/dressup/FullBodyFigure.h"

#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/state/MakeoverLook.h"

namespace {
using F = FullBodyFigure;
}  // namespace

// A row names exactly one member, tinted or plain, and figureLayerOf relies on that. item and hue
// are addresses, not copies, so a build reads the choices of that moment and code that writes
// through item changes the shared look. Pictures with a %d belong to rows with an item. Order
// matters among equal z: the bracelet follows the dress at z 4 and is drawn over it, while the
// hair, listed before both, still covers them with z 6.
const std::array<FigureLayerRow, kFigureLayerCount> FigureLayerTable = {{
    {.picture = "DressWings_%d.png",
     .item = &wingsFlag,
     .lastItem = lookitems::kWings,
     .hue = &wingFlagcolor,
     .tinted = &F::wingsSprite,
     .position = {375.01f, 687.71f}},
    {.picture = "Char_shadow.png", .plain = &F::shadowSprite, .position = {434.92f, 113.65f}},
    {.picture = "DressUp_Whit.png", .plain = &F::whiteSprite, .position = {379.01f, 854.44f}},
    {.picture = "DP_eyeball%d.png",
     .item = &EyeBallFlag,
     .lastItem = lookitems::kEyeLenses,
     .plain = &F::eyeBallSprite,
     .position = {379.01f, 854.44f}},
    {.picture = "Character_Body_%d.png",
     .item = &SkinFlag,
     .lastItem = lookitems::kSkinTones,
     .plain = &F::bodySprite,
     .position = {363.03f, 503.01f}},
    {.picture = "DressShadowUse%d.png",
     .item = &EyeShadowFlag,
     .lastItem = lookitems::kEyeShadows,
     .plain = &F::eyeShadowSprite,
     .position = {379.01f, 856.43f}},
    {.picture = "DPeye_brow.png", .plain = &F::browSprite, .position = {378.01f, 867.42f}},
    {.picture = "DPLinerUse.png", .plain = &F::linerSprite, .position = {354.0f, 812.0f}, .offCanvasShift = 100000.0f},
    {.picture = "DresLashUse%d.png",
     .item = &EyeLashFlag,
     .lastItem = lookitems::kEyeLashes,
     .plain = &F::lashSprite,
     .position = {379.01f, 856.43f}},
    {.picture = "DPLipsUse%d.png",
     .item = &LipFlag,
     .lastItem = lookitems::kLipShades,
     .plain = &F::lipsSprite,
     .position = {378.01f, 820.49f}},
    {.picture = "DresBlusUse%d.png",
     .item = &BlushFlag,
     .lastItem = lookitems::kBlushes,
     .plain = &F::blushSprite,
     .position = {378.01f, 831.48f}},
    {.picture = "DressNecklaceUse%d.png",
     .item = &NecklessFlag,
     .lastItem = lookitems::kNecklaces,
     .hue = &NecklessFlagColor,
     .tinted = &F::necklaceSprite,
     .position = {382.0f, 739.63f},
     .z = 6},
    {.picture = "DresHairUse%d.png",
     .item = &HairFlag,
     .lastItem = lookitems::kHairStyles,
     .hue = &HairFlagcolor,
     .tinted = &F::hairSprite,
     .position = {377.01f, 804.52f},
     .z = 6},
    {.picture = "Mask_Use_%d.png",
     .item = &DrawMAskFlag,
     .lastItem = lookitems::kMasks,
     .hue = &DrawmaskGlagColor,
     .tinted = &F::maskSprite,
     .position = {379.01f, 849.45f},
     .z = 6},
    {.picture = "DressEaringUse_%d.png",
     .item = &EaringFlag,
     .lastItem = lookitems::kEarrings,
     .hue = &EaringFlagColor,
     .tinted = &F::earringSprite,
     .position = {379.01f, 807.51f},
     .z = 7},
    {.picture = "DressHandObjUse%d.png",
     .item = &HandObjFlag,
     .lastItem = lookitems::kHandObjects,
     .hue = &HandObjColorFlag,
     .tinted = &F::handObjSprite,
     .position = {376.01f, 649.77f},
     .z = 10},
    {.picture = "DressShoesUse%d.png",
     .item = &ShoesFlag,
     .lastItem = lookitems::kShoes,
     .hue = &ShoesColorFlag,
     .tinted = &F::shoesSprite,
     .position = {429.58f, 140.61f},
     .z = 3},
    {.picture = "DressDressUse_%d.png",
     .item = &DressFlag,
     .lastItem = lookitems::kDresses,
     .hue = &DressFlagcolor,
     .tinted = &F::dressSprite,
     .position = {393.98f, 425.14f},
     .z = 4},
    {.picture = "DressBrashletUse_%d.png",
     .item = &BracletFlag,
     .lastItem = lookitems::kBracelets,
     .hue = &bracelateColorFlag,
     .tinted = &F::braceletSprite,
     .position = {491.82f, 698.69f},
     .z = 4},
}};

const FigureLayerRow* figureRowKeeping(SpriteWithHue* FullBodyFigure::*member) {
    // Plain rows leave tinted null, so without this check a null member would match the shadow's
    // row instead of finding nothing.
    if (!member) return nullptr;
    for (const FigureLayerRow& row : FigureLayerTable) {
        if (row.tinted == member) return &row;
    }
    return nullptr;
}

const FigureLayerRow* figureRowKeeping(engine::Sprite* FullBodyFigure::*member) {
    // The same guard for the other kind: a null member would otherwise match the wings' row, whose
    // plain is null.
    if (!member) return nullptr;
    for (const FigureLayerRow& row : FigureLayerTable) {
        if (row.plain == member) return &row;
    }
    return nullptr;
}

engine::Sprite* figureLayerOf(const FullBodyFigure& figure, const FigureLayerRow& row) {
    // Reads the figure's current pointer, which is null until the figure has been built.
    return row.tinted ? figure.*row.tinted : figure.*row.plain;
}

bool buildFullBodyFigure(engine::Node* figureLayer, FullBodyFigure& figure, const FigureVariant& variant) {
    // Returning here keeps the lines below away from members that a failed build may have left
    // null.
    if (!buildLookLayers(FigureLayerTable, figureLayer, figure, MissingLayer::Fail, "figure")) return false;
    figure.shadowSprite->setOpacity(variant.shadowOpacity);
    // Can be dereferenced unchecked as long as the table keeps a row for whiteSprite.
    const FigureLayerRow& white = *figureRowKeeping(&F::whiteSprite);
    // Sets the height afresh from the row instead of adding to the current one. A rise of 10 gives
    // (854.44 + 10) * POSY(); a rise of 0 gives the row's own height.
    figure.whiteSprite->setPositionY((white.position.y + variant.eyeWhiteRise) * POSY());
    return true;
}
