#pragma once
#include <cstdint>

#include "engine/scene/TransitionScene.h"

// The game's only scene transition, an iris: "RoundFade.png" closes in from scale 17 to 1 over the first half,
// the scenes swap while it covers the canvas, and it opens out again over the second half.
class RoundFadeTransition : public engine::TransitionScene {
public:
    // Tag of the iris sprite, a child of the transition at z 2.
    static constexpr int kIrisTag = static_cast<int>(static_cast<int32_t>(0xFADEFADEu));
    // The iris's scale at both ends of the transition.
    static constexpr float kOpenScale = 17.0f;

    // A transition of duration seconds to scene, autoreleased; null when scene is null.
    static RoundFadeTransition* create(float duration, engine::Scene* scene);

    // The base's enter, then the iris: hides the incoming scene and runs close, swap, open, finish.
    void onEnter() override;
    // The base's exit, then the iris is removed (without clean-up).
    void onExit() override;
};
