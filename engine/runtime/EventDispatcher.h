#pragma once
#include <functional>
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
    // Called on every setEnabled with the new value (the host traces input off and on).
    void setEnabledObserver(std::function<void(bool)> fn) { enabledObserver_ = std::move(fn); }

    // Queues input (view coordinates, y down); the director delivers the queue at the start of the next frame.
    void queueTouchBegan(int id, const Vec2& view);
    void queueTouchMoved(int id, const Vec2& view);
    void queueTouchEnded(int id, const Vec2& view);
    void queueTouchCancelled(int id, const Vec2& view);
    void queueKeyReleased(int keyCode);
    void queueKeyPressed(int keyCode);
    // Delivers everything queued, in arrival order.
    void deliverQueued();
    // Drops everything queued (a transition runs); the finger is still followed so claims end with it.
    void dropQueued();
    // Events waiting for the next frame.
    std::size_t queuedCount() const { return queue_.size(); }

    // Listener count (tests).
    std::size_t listenerCount() const { return listeners_.size(); }
    // Forgets every listener and queued event (between tests).
    void reset();

private:
    struct Queued {
        enum class Kind { BEGAN, MOVED, ENDED, CANCELLED, KEY_DOWN, KEY_UP } kind = Kind::BEGAN;
        int id = 0;
        Vec2 view;
        int key = 0;
    };
    void process(bool deliver);
    void dispatchTouch(Queued::Kind phase, Touch* touch);
    void dispatchKey(bool released, int key);
    // Active listeners of a kind, front-most node first.
    std::vector<EventListener*> ordered(EventListener::Kind kind) const;
    void setPausedForTarget(Node* node, bool paused, bool recursive);
    void releaseRemoved();

    std::vector<EventListener*> listeners_;  // retained
    std::vector<EventListener*> removed_;    // released once no dispatch runs
    std::vector<Queued> queue_;
    bool enabled_ = true;
    int dispatching_ = 0;
    int activeTouchId_ = -1;
    RefPtr<Touch> activeTouch_;
    std::function<void(bool)> enabledObserver_;
};

}  // namespace engine
