#pragma once
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Event.h"

namespace engine {

class Node;

// Delivers touches and keys to listeners in front-to-back scene-graph order: one-by-one listeners first, then
// all-at-once ones. While switched off every event is dropped (checked once per event, at the start of its
// dispatch); while a transition is the running scene nothing is delivered at all. One pointer at a time.
class EventDispatcher {
public:
    static EventDispatcher& instance();

    // Binds a listener to a node with scene-graph priority (retained); it receives events from the next one on.
    void addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node);
    void removeEventListener(EventListener* listener);
    // Removes every listener bound to the node (clean-up).
    void removeEventListenersForTarget(Node* node, bool recursive = false);
    void pauseEventListenersForTarget(Node* node, bool recursive = false);
    void resumeEventListenersForTarget(Node* node, bool recursive = false);

    // The global switch.
    void setEnabled(bool on);
    bool isEnabled() const { return enabled_; }

    // Queues input (view coordinates, y down); the director delivers the queue at the start of the next frame.
    void queueTouchBegan(int id, const Vec2& view);
    void queueTouchMoved(int id, const Vec2& view);
    void queueTouchEnded(int id, const Vec2& view);
    void queueTouchCancelled(int id, const Vec2& view);
    void queueKeyReleased(int keyCode);
    void queueKeyPressed(int keyCode);
    // Delivers everything queued, in arrival order.
    void deliverQueued();

    // Listener count (tests).
    std::size_t listenerCount() const { return listeners_.size(); }
    // Forgets every listener and queued event (between tests).
    void reset();

private:
    struct Queued {
        enum class Kind { BEGAN, MOVED, ENDED, CANCELLED, KEY_DOWN, KEY_UP } kind;
        int id = 0;
        Vec2 view;
        int key = 0;
    };
    void dispatchTouch(Queued::Kind phase, int id, const Vec2& view);
    void dispatchKey(bool released, int key);

    std::vector<EventListener*> listeners_;
    std::vector<Queued> queue_;
    bool enabled_ = true;
    int activeTouchId_ = -1;
    RefPtr<Touch> activeTouch_;
};

}  // namespace engine
