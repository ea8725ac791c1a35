#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/runtime/Scheduler.h"

namespace engine {

class Action;
class Renderer;
class EventListener;

// Base of the scene graph. Node-to-parent: p -> pos + (ignoreAnchor ? AP : 0) + R(rot) S (p - AP), AP = anchor x
// content size, rotation in degrees clockwise on screen. Children draw in (z, arrival) order; z < 0 before the parent.
class Node : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A plain node (anchor (0,0)), autoreleased.
    static Node* create();
    Node();
    ~Node() override;

    // Second-stage set-up; a subclass returning false makes its create() return null.
    virtual bool init();

    // ---- transform ----
    virtual void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    const Vec2& getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
    // Changing the anchor keeps the position and moves the picture.
    virtual void setAnchorPoint(const Vec2& a);
    const Vec2& getAnchorPoint() const { return anchor_; }
    // Anchor in points (anchor x content size).
    Vec2 getAnchorPointInPoints() const;
    void setIgnoreAnchorPointForPosition(bool ignore);
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchor_; }
    virtual void setScale(float s);
    void setScale(float sx, float sy);
    virtual void setScaleX(float sx);
    virtual void setScaleY(float sy);
    // The uniform scale (scaleX; meaningful when both axes agree).
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Stored exactly as set, in degrees, no wrapping.
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setContentSize(const Size& s);
    const Size& getContentSize() const { return contentSize_; }

    // Node-to-parent map.
    AffineTransform getNodeToParentTransform() const;
    // Node-to-world map up to the topmost ancestor (a scene inside a transition stops at the scene).
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const;
    // World point to this node's space; a singular transform gives NaN.
    Vec2 convertToNodeSpace(const Vec2& world) const;
    Vec2 convertToWorldSpace(const Vec2& local) const;
    // Like convertToNodeSpace but relative to the anchor point.
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    // The axis-aligned box of (0,0,w,h) in parent space.
    virtual Rect getBoundingBox() const;

    // ---- appearance ----
    virtual void setVisible(bool v);
    bool isVisible() const { return visible_; }
    virtual void setOpacity(uint8_t o);
    uint8_t getOpacity() const { return opacity_; }
    // Opacity after cascading from parents that cascade.
    uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& c);
    const Color3B& getColor() const { return color_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    void setCascadeOpacityEnabled(bool on);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    void setCascadeColorEnabled(bool on);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    // Recomputes displayed opacity/colour from the parent; called on every opacity or colour change.
    virtual void updateDisplayedOpacity(uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);
    // Hook run after any opacity or colour change (sprites refresh their vertex colour).
    virtual void updateColor() {}

    // ---- children ----
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    // Removes a child: onExit, then (with cleanup) its subtree's actions, timers and listeners end.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeAllChildren();
    void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent();
    void removeFromParentAndCleanup(bool cleanup);
    // The first child with the tag, or null.
    Node* getChildByTag(int tag) const;
    Node* getChildByName(const std::string& name) const;
    // Children in arrival order (use sortedChildren() for draw order).
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Children in (z, arrival) order.
    std::vector<Node*> sortedChildren() const;
    Node* getParent() const { return parent_; }
    // A new z puts the node last among its new equals; the same z changes nothing.
    virtual void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }
    void reorderChild(Node* child, int z);
    // Arrival counter used for stable ties.
    uint64_t getOrderOfArrival() const { return arrival_; }

    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& n) { name_ = n; }
    const std::string& getName() const { return name_; }
    void setUserData(void* p) { userData_ = p; }
    void* getUserData() const { return userData_; }

    // ---- lifecycle ----
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops actions, timers and listeners of the whole subtree.
    virtual void cleanup();
    bool isRunning() const { return running_; }

    // ---- actions ----
    // Registers the action at once (it counts as running from this call) and starts it with this target.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    // This node's own actions, paused and endless ones included.
    std::size_t getNumberOfRunningActions() const;

    // ---- timers ----
    // Repeating timer under an operation key (interval 0 = every tick).
    void schedule(const std::function<void(float)>& cb, float interval, const std::string& key);
    void schedule(const std::function<void(float)>& cb, float interval, uint32_t repeat, float delay,
                  const std::string& key);
    // Per-frame callback under a key.
    void schedule(const std::function<void(float)>& cb, const std::string& key);
    // One call after delay seconds (0 = next tick).
    void scheduleOnce(const std::function<void(float)>& cb, float delay, const std::string& key);
    void unschedule(const std::string& key);
    // Ends the node's one-shot timers still pending.
    void unscheduleOnceCallbacks();
    bool isScheduled(const std::string& key) const;
    // Calls the virtual update(dt) every tick.
    void scheduleUpdate();
    void unscheduleUpdate();
    // Timers, per-frame selectors, one-shots and the update (not actions).
    void unscheduleAllCallbacks();
    virtual void update(float dt) {}
    // Pauses or resumes this node's actions, timers and listeners.
    void pause();
    void resume();

    // ---- drawing ----
    // Draws this subtree with the parent's world map (skips invisible subtrees).
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform);
    // Draws this node alone with its world map.
    virtual void draw(Renderer& renderer, const AffineTransform& transform) {}

    // Listeners bound to this node (scene-graph priority); owned by the event dispatcher.
    void addListenerRef(EventListener* l);
    void removeListenerRef(EventListener* l);
    const std::vector<EventListener*>& getListenerRefs() const { return listeners_; }

protected:
    // Marks the cached transforms stale (position, scale, rotation, anchor, size or parent changed).
    void markTransformDirty();
    void setParent(Node* p) {
        parent_ = p;
        markTransformDirty();
    }
    void insertChild(Node* child, int z);
    // Children in (z, arrival) order, cached until the children or their z change.
    const std::vector<Node*>& drawOrder() const;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.0f, scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    bool ignoreAnchor_ = false;
    bool visible_ = true;
    bool running_ = false;
    uint8_t opacity_ = 255, displayedOpacity_ = 255;
    Color3B color_, displayedColor_;
    bool cascadeOpacity_ = false, cascadeColor_ = false;
    int localZ_ = 0;
    int tag_ = INVALID_TAG;
    uint64_t arrival_ = 0;
    std::string name_;
    void* userData_ = nullptr;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::vector<EventListener*> listeners_;
    bool updateScheduled_ = false;
    mutable AffineTransform toParent_;
    mutable bool transformDirty_ = true;
    // World maps cached until any node's transform or parent changes (hit tests convert many points per frame).
    mutable AffineTransform toWorld_, fromWorld_;
    mutable uint64_t toWorldEpoch_ = 0, fromWorldEpoch_ = 0;
    mutable std::vector<Node*> sorted_;  // draw order cache
    mutable bool sortDirty_ = true;
};

}  // namespace engine
