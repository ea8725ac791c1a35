#pragma once
#include <cstdint>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Scene;
class Sprite;
class Touch;
}  // namespace engine

// The main menu: title art, the skeleton girl, the table with its tools and the five buttons.
class MainScreen : public engine::Layer {
public:
    // A new scene holding one main menu.
    static engine::Scene* createScene();
    // A new main menu, autoreleased; null when the layer's own set-up fails.
    static MainScreen* create();

    // Builds the screen and arms the intro.
    bool init() override;

    // Single-touch handlers; began runs all the button logic and always claims the touch.
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    using engine::Layer::onTouchesBegan;
    using engine::Layer::onTouchesMoved;
    using engine::Layer::onTouchesEnded;

protected:
    engine::Vec2 touchPoint;
};
