#pragma once

namespace engine {
class Sprite;
}

// The jelly squash played on a tapped thumbnail or button; static operations only.
class MyEffect {
public:
    MyEffect() = delete;

    // After delay seconds, five scale steps of step seconds: swell, squash both ways, settle at the canvas scale.
    static void ShakingJelly(engine::Sprite* sprite, float step, float delay);
};
