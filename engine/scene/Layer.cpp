/*
 * Builds a window-sized node and can attach one keyboard listener that forwards key events to the
 * virtual handlers. The listener pointer doubles as the on/off state, so it must be cleared
 * whenever the listener is removed.
 */
#include "engine/scene/Layer.h"

#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"

namespace engine {

Layer* Layer::create() {
    auto* l = new Layer();
    if (!l->init()) {
        l->release();
        return nullptr;
    }
    l->autorelease();
    return l;
}

bool Layer::init() {
    if (!Node::init()) return false;
    setIgnoreAnchorPointForPosition(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    // The window size is read once, here; this code does not follow later changes.
    setContentSize(Director::getInstance()->getWinSize());
    return true;
}

void Layer::setKeyboardEnabled(bool enabled) {
    // Asking for the current state does nothing, so enabling twice cannot install a second
    // listener and deliver each key twice.
    if (enabled == (keyboardListener_ != nullptr)) return;
    if (enabled) {
        keyboardListener_ = EventListenerKeyboard::create();
        keyboardListener_->onKeyPressed = [this](int code, Event* e) { onKeyPressed(code, e); };
        keyboardListener_->onKeyReleased = [this](int code, Event* e) { onKeyReleased(code, e); };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(keyboardListener_, this);
    } else {
        EventDispatcher::instance().removeEventListener(keyboardListener_);
        keyboardListener_ = nullptr;
    }
}

void Layer::cleanup() {
    Node::cleanup();
    // Cleared after the base clean-up so that a later setKeyboardEnabled(true) installs a new
    // listener instead of returning early.
    keyboardListener_ = nullptr;
}

// A null node gives false, as dynamic_cast of null yields null.
bool isLayer(const Node* node) { return dynamic_cast<const Layer*>(node) != nullptr; }

}  // namespace engine
