#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine
class SpriteWithHue;

// The items of each category of the look, numbered from 1 up to these; 0 is nothing chosen. Dress-up offers
// make-up's skin tones, hair styles, earrings and necklaces under the same numbers.
namespace lookitems {
inline constexpr int32_t kSkinTones = 7;
inline constexpr int32_t kHairStyles = 10;
inline constexpr int32_t kEyeLenses = 10;
inline constexpr int32_t kLipShades = 9;
inline constexpr int32_t kEyeShadows = 15;
inline constexpr int32_t kBlushes = 10;
inline constexpr int32_t kEyeLashes = 11;
inline constexpr int32_t kEarrings = 15;
inline constexpr int32_t kNecklaces = 12;
inline constexpr int32_t kDresses = 10;
inline constexpr int32_t kShoes = 10;
inline constexpr int32_t kBracelets = 10;
inline constexpr int32_t kMasks = 10;
inline constexpr int32_t kHandObjects = 10;
inline constexpr int32_t kWings = 12;
}  // namespace lookitems

// One layer of a figure drawn from MakeoverLook; Owner keeps the layers' sprites. Make-up's face and the full-body
// figure of dress-up and the photo booth are tables of these rows.
template <class Owner>
struct LookLayerRow {
    // A fixed file name, or a pattern whose "%d" takes the item number.
    const char* picture = "";
    // The MakeoverLook item number put into the pattern; null for a fixed picture.
    int32_t* item = nullptr;
    // The highest item number the pattern has a picture for: its category's item count.
    int32_t lastItem = 0;
    // The MakeoverLook hue that tints the layer; null for plain layers.
    float* hue = nullptr;
    // The member that keeps the layer: exactly one is set, tinted for the layers a hue tints.
    engine::Sprite* Owner::*plain = nullptr;
    SpriteWithHue* Owner::*tinted = nullptr;
    // Design units inside the layer that holds the figure.
    engine::Vec2 position;
    // Added to x after the canvas scale: the full-body figure's eye liner is built far off the canvas.
    float offCanvasShift = 0.0f;
    int z = 0;
};

// What a screen does when a layer's picture cannot be made.
enum class MissingLayer {
    // An empty sprite stands in (logged): the members stay valid and the screen goes on.
    StandIn,
    // The build stops there (logged) and reports failure.
    Fail,
};

// An item number that a pattern with pictures 0 to lastItem has a picture for; tested before any arithmetic.
constexpr bool isLookItem(int32_t n, int32_t lastItem) { return n >= 0 && n <= lastItem; }

// The picture of item n of a pattern; a number outside 0..lastItem shows picture 0, the look with nothing chosen
// (logged), so that a hostile look value never reaches the name.
std::string lookLayerPicture(const char* pattern, int32_t n, int32_t lastItem);

// The sprite one layer is drawn with: the picture (a SpriteWithHue when tinted is asked for, else a plain sprite)
// at position times the canvas scale, shifted, scaled to the canvas and added to parent with z; tinted by *hue when
// that is not 0 (a hue of 0 leaves the layer as built). A picture that cannot be made gives what missing says: a
// stand-in, or null. who names the screen in the log.
struct LookLayerSprite {
    engine::Sprite* sprite = nullptr;
    // The same sprite when it is a hue layer.
    SpriteWithHue* tinted = nullptr;
};
LookLayerSprite addLookLayer(engine::Node* parent, const std::string& picture, bool tinted, const float* hue,
                             engine::Vec2 position, float offCanvasShift, int z, MissingLayer missing, const char* who);

// Builds every row into parent, in table order (the drawing order at equal z), from the current MakeoverLook, and
// keeps each layer in its member of owner. False when a picture cannot be made and missing says Fail; the layers made
// so far stay.
template <class Owner, std::size_t N>
bool buildLookLayers(const std::array<LookLayerRow<Owner>, N>& rows, engine::Node* parent, Owner& owner,
                     MissingLayer missing, const char* who) {
    for (const LookLayerRow<Owner>& row : rows) {
        const std::string picture =
            row.item ? lookLayerPicture(row.picture, *row.item, row.lastItem) : std::string(row.picture);
        const LookLayerSprite layer = addLookLayer(parent, picture, row.tinted != nullptr, row.hue, row.position,
                                                   row.offCanvasShift, row.z, missing, who);
        if (!layer.sprite) return false;
        if (row.tinted) {
            owner.*row.tinted = layer.tinted;
        } else {
            owner.*row.plain = layer.sprite;
        }
    }
    return true;
}
