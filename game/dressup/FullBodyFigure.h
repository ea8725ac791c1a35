#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

#include "game/allclasses/LookLayers.h"

// The girl from head to toe as nineteen stacked layers, drawn from MakeoverLook. Dress-up builds it and changes
// it; the photo booth builds the same figure and only shows it.
struct FullBodyFigure {
    // The plain layers: skin tone, the fixed face parts and the make-up choices.
    engine::Sprite* bodySprite = nullptr;
    engine::Sprite* shadowSprite = nullptr;
    engine::Sprite* whiteSprite = nullptr;
    engine::Sprite* lipsSprite = nullptr;
    engine::Sprite* browSprite = nullptr;
    engine::Sprite* linerSprite = nullptr;
    engine::Sprite* blushSprite = nullptr;
    engine::Sprite* lashSprite = nullptr;
    engine::Sprite* eyeShadowSprite = nullptr;
    engine::Sprite* eyeBallSprite = nullptr;
    // The nine tintable layers.
    SpriteWithHue* hairSprite = nullptr;
    SpriteWithHue* dressSprite = nullptr;
    SpriteWithHue* maskSprite = nullptr;
    SpriteWithHue* handObjSprite = nullptr;
    SpriteWithHue* braceletSprite = nullptr;
    SpriteWithHue* wingsSprite = nullptr;
    SpriteWithHue* shoesSprite = nullptr;
    SpriteWithHue* earringSprite = nullptr;
    SpriteWithHue* necklaceSprite = nullptr;
};

// One layer of the figure.
using FigureLayerRow = LookLayerRow<FullBodyFigure>;

inline constexpr std::size_t kFigureLayerCount = 19;
// The nineteen layers in the order they are added; drawing goes by z, then by that order.
extern const std::array<FigureLayerRow, kFigureLayerCount> FigureLayerTable;

// Where the two screens' figures differ.
struct FigureVariant {
    // Opacity of the floor shadow.
    uint8_t shadowOpacity;
    // Design units the eye white stands above its row's place.
    float eyeWhiteRise;
};
// Dress-up's figure: the shadow at 180 of 255, the eye white where the table puts it.
inline constexpr FigureVariant kDressupFigure{180, 0.0f};

// The row that keeps a member; null for a member no row keeps.
const FigureLayerRow* figureRowKeeping(SpriteWithHue* FullBodyFigure::*member);
const FigureLayerRow* figureRowKeeping(engine::Sprite* FullBodyFigure::*member);
// The layer a row built.
engine::Sprite* figureLayerOf(const FullBodyFigure& figure, const FigureLayerRow& row);

// Builds the nineteen layers into figureLayer (a plain layer at the screen layer's origin), keeping each in its
// member of figure: pictures from the item numbers, canvas scale, the row's place and z, and a tint wherever the
// stored hue is not 0. False (logged) when a picture cannot be made, and the screen is not made; the layers made so
// far stay.
bool buildFullBodyFigure(engine::Node* figureLayer, FullBodyFigure& figure, const FigureVariant& variant);
