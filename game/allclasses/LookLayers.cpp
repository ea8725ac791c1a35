/*
 * Item numbers are checked before they become file names, and each layer's sprite is created,
 * placed, scaled and attached before it is tinted. buildLookLayers calls both functions for each
 * row that has an item number.
 */
#include "game/allclasses/LookLayers.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/allclasses/SpriteWithHue.h"

std::string lookLayerPicture(const char* pattern, int32_t n, int32_t lastItem) {
    // With lastItem 10, item 10 keeps its own picture, while 11 or -1 gives the name with 0 in it.
    if (!isLookItem(n, lastItem)) {
        engine::log("look: item %d is not one of 0..%d of \"%s\"; picture 0 shown", n, lastItem, pattern);
        return numberedPicture(pattern, 0);
    }
    return numberedPicture(pattern, n);
}

LookLayerSprite addLookLayer(engine::Node* parent, const std::string& picture, bool tinted, const float* hue,
                             engine::Vec2 position, float offCanvasShift, int z, MissingLayer missing,
                             const char* who) {
    LookLayerSprite layer;
    layer.tinted = tinted ? SpriteWithHue::create(picture) : nullptr;
    layer.sprite = tinted ? layer.tinted : engine::Sprite::create(picture);
    if (!layer.sprite) {
        engine::log("%s: layer \"%s\" could not be made", who, picture.c_str());
        if (missing == MissingLayer::Fail) return {};
        layer.tinted = tinted ? SpriteWithHue::createWithTexture(nullptr) : nullptr;
        layer.sprite = tinted ? layer.tinted : engine::Sprite::create();
    }
    // The shift is in window units: at a POSX of 0.5, a design x of 100 with a shift of 1000 lands
    // at 50 + 1000 = 1050.
    layer.sprite->setPosition(designToWindow(position) + engine::Vec2(offCanvasShift, 0.0f));
    layer.sprite->setScale(POSX(), POSY());
    parent->addChild(layer.sprite, z);
    if (layer.tinted && hue && *hue != 0.0f) layer.tinted->setHue(*hue);
    return layer;
}
