#pragma once
#include <vector>

#include "engine/scene/Node.h"

namespace engine {

class Touch;
class Event;
class EventListenerKeyboard;

// A full-window node (content size = window, anchor (0.5,0.5) ignored for position) that screens derive from.
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;

    // Overridable all-at-once touch handlers; empty by default.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches, Event* event) {}
    virtual void onTouchesMoved(const std::vector<Touch*>& touches, Event* event) {}
    virtual void onTouchesEnded(const std::vector<Touch*>& touches, Event* event) {}
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches, Event* event) {}

    // Installs (or removes) this layer's single keyboard listener that calls onKeyReleased.
    void setKeyboardEnabled(bool enabled);
    bool isKeyboardEnabled() const { return keyboardListener_ != nullptr; }
    virtual void onKeyPressed(int keyCode, Event* event) {}
    virtual void onKeyReleased(int keyCode, Event* event) {}
    // Also forgets the keyboard listener, which clean-up removes.
    void cleanup() override;

protected:
    EventListenerKeyboard* keyboardListener_ = nullptr;
};

// True when the node is a Layer or derived from one.
bool isLayer(const Node* node);

}  // namespace engine
