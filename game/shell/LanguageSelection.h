#pragma once
#include <array>

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

namespace engine {
class Event;
class Menu;
class MenuItemImage;
class Ref;
class Touch;
}  // namespace engine

// The modal language popup over the main menu or the activity map: eleven language buttons and a close button.
// A pick stores the choice, tells the Java side and rebuilds the main menu 0.1 s later.
class LanguageSelection : public engine::Layer {
public:
    // A new popup, autoreleased; the opener adds it under popupTag. Null when the layer's set-up fails.
    static LanguageSelection* create();

    // Builds the dialog and its buttons.
    bool init() override;
    // The back key belongs to the screen below.
    void onKeyReleased(int keyCode, engine::Event* event) override;
    // Only store the touch; the menus take the taps on the items.
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    using engine::Layer::onTouchesBegan;
    using engine::Layer::onTouchesEnded;
    using engine::Layer::onTouchesMoved;

    // The callback of every item: close (1001), a language (0..10) or the background (1000, nothing).
    void Button_TouchMethod(engine::Ref* sender);
    // Rebuilds the main menu, without a transition.
    void navigate();
    // True between a pick and the rebuild it asked for.
    bool isPickPending() const { return pickPending; }

    // ---- read by tests ----
    engine::MenuItemImage* getCloseItem() const { return closeItem; }
    engine::MenuItemImage* getLanguageItem(int i) const { return languageItems[static_cast<std::size_t>(i)]; }

private:
    engine::Vec2 storeTouchPoint(const engine::Touch* touch);

    engine::Size winSize;
    float factorX = 0.0f;
    float factorY = 0.0f;
    engine::MenuItemImage* backgroundItem = nullptr;
    engine::Menu* backgroundMenu = nullptr;
    engine::MenuItemImage* closeItem = nullptr;
    engine::Menu* closeMenu = nullptr;
    std::array<engine::MenuItemImage*, 11> languageItems{};
    std::array<engine::Menu*, 11> languageMenus{};
    engine::Vec2 touchPoint;
    bool pickPending = false;
};
