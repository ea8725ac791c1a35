#pragma once
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Node;
class Sprite;
}  // namespace engine

// An overlay layer with two hints: a pulsing tap-here ring, and the wobble that marks a chosen item.
class HintAnimation : public engine::Layer {
public:
    // A new hint layer with its ring hidden, autoreleased; null when the layer's set-up fails.
    static HintAnimation* create();

    // Builds the hidden ring.
    bool init() override;
    // Shows the ring at a point after delay seconds, pulsing between a tenth and four tenths of its size.
    void RoundHint_small(const engine::Vec2& position, float delay);
    // Hides and parks the ring.
    void HideRoundHint();
    // Rocks the node between +5 and -5 degrees for ever, beside its other actions (value is unused).
    void setRotateEffect(engine::Node* node, float value);
    // Stops every action of the node and sets it upright (value is unused).
    void stopRotateEffect(engine::Node* node, float value);

    // Where the ring waits off the canvas: once built, and once hidden. Two far points of their own, apart from
    // BaseScreen::kParkedCoordinate, which is where the screens park their sprites.
    static constexpr float kBuiltRingX = 1000000.0f;
    static constexpr float kBuiltRingY = 1000000.0f;
    static constexpr float kHiddenRingX = 10000.0f;
    static constexpr float kHiddenRingY = 100000.0f;

    // The ring picture (the owner may set another picture on it).
    engine::Sprite* ringSprite = nullptr;
    // The node last given to setRotateEffect.
    engine::Node* rotatedNode = nullptr;
    // The ring's rotation in degrees, applied each time it is shown.
    int32_t ringRotation = 0;
};
