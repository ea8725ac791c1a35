#pragma once
#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// The key code the phone's back key arrives with.
inline constexpr int kKeyBack = 6;

class Node;

// One finger. Locations are kept in view coordinates (y down) and given in design units, y up.
class Touch : public Ref {
public:
    Touch() = default;
    Touch(int id, const Vec2& viewPoint) : id_(id), view_(viewPoint), startView_(viewPoint), prevView_(viewPoint) {}
    int getID() const { return id_; }
    // GL (design) coordinates, origin bottom left.
    Vec2 getLocation() const;
    Vec2 getPreviousLocation() const;
    Vec2 getStartLocation() const;
    Vec2 getLocationInView() const { return view_; }
    Vec2 getDelta() const { return getLocation() - getPreviousLocation(); }
    void moveTo(const Vec2& viewPoint) {
        prevView_ = view_;
        view_ = viewPoint;
    }

private:
    int id_ = 0;
    Vec2 view_, startView_, prevView_;
};

// The event being dispatched; listeners may stop its propagation.
class Event {
public:
    enum class Type { TOUCH, KEYBOARD, CUSTOM };
    explicit Event(Type t) : type_(t) {}
    Type getType() const { return type_; }
    void stopPropagation() { stopped_ = true; }
    bool isStopped() const { return stopped_; }
    Node* getCurrentTarget() const { return target_; }
    void setCurrentTarget(Node* n) { target_ = n; }

private:
    Type type_;
    bool stopped_ = false;
    Node* target_ = nullptr;
};

// Base of listeners. Bound to a node (scene-graph priority): active while the node runs, paused on exit, removed
// at clean-up.
class EventListener : public Ref {
public:
    enum class Kind { TOUCH_ONE_BY_ONE, TOUCH_ALL_AT_ONCE, KEYBOARD };
    explicit EventListener(Kind k) : kind_(k) {}
    Kind getKind() const { return kind_; }
    Node* getNode() const { return node_; }
    void setNode(Node* n) { node_ = n; }
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool e) { enabled_ = e; }
    bool isPaused() const { return paused_; }
    void setPaused(bool p) { paused_ = p; }
    bool isRegistered() const { return registered_; }
    void setRegistered(bool r) { registered_ = r; }

private:
    Kind kind_;
    Node* node_ = nullptr;
    bool enabled_ = true;
    bool paused_ = true;
    bool registered_ = false;
};

// A listener that claims single touches: began returns true to receive the touch's moves and end.
class EventListenerTouchOneByOne : public EventListener {
public:
    static EventListenerTouchOneByOne* create();
    EventListenerTouchOneByOne() : EventListener(Kind::TOUCH_ONE_BY_ONE) {}
    void setSwallowTouches(bool s) { swallow_ = s; }
    bool isSwallowTouches() const { return swallow_; }
    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;
    // Touch ids this listener claimed.
    std::vector<int> claimed;

private:
    bool swallow_ = false;
};

// A listener that gets every phase of every touch not swallowed, without claiming.
class EventListenerTouchAllAtOnce : public EventListener {
public:
    static EventListenerTouchAllAtOnce* create();
    EventListenerTouchAllAtOnce() : EventListener(Kind::TOUCH_ALL_AT_ONCE) {}
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesBegan;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesMoved;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesEnded;
    std::function<void(const std::vector<Touch*>&, Event*)> onTouchesCancelled;
};

// Key presses and releases (the game acts on releases).
class EventListenerKeyboard : public EventListener {
public:
    static EventListenerKeyboard* create();
    EventListenerKeyboard() : EventListener(Kind::KEYBOARD) {}
    std::function<void(int, Event*)> onKeyPressed;
    std::function<void(int, Event*)> onKeyReleased;
};

}  // namespace engine
