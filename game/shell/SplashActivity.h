#pragma once
#include "engine/base/Geometry.h"
#include "game/shell/BaseScreen.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The first scene of every run: the splash picture and a play button that leads to the main menu 0.3 s after its
// release, without a transition. The back key goes to the Java side from the first frame.
class SplashActivity : public BaseScreen {
public:
    // A new splash, autoreleased; null when the layer's own set-up fails.
    static SplashActivity* create();
    // A new scene holding one splash (null when the splash fails).
    static engine::Scene* createScene();

    // Input on, the cross-promotion button hidden, the two pictures, the touch and key listeners.
    bool init() override;

    // A release on the play button: input off, the click, and the main menu 0.3 s later.
    void onTouchesEnded(engine::Touch* touch, engine::Event* event) override;
    // Hands the back key to the Java side.
    void onBackKey() override;

    // Switches to the main menu, bare.
    void ReplaceScene(float dt);

    // Where the play button stands on the design canvas.
    static constexpr float kPlayX = 398.0f;
    static constexpr float kPlayY = 236.0f;
    // Delay between the play tap and the switch.
    static constexpr float kPlayDelay = 0.3f;

protected:
    // The window size at set-up (768 x 1024 on the design canvas).
    engine::Size winSize;
    // The splash picture (not owned).
    engine::Sprite* splashSprite = nullptr;
    // The play button (not owned).
    engine::Sprite* playButton = nullptr;
    // Window width / 768 and height / 1024.
    float factorX = 0.0f;
    float factorY = 0.0f;
};
