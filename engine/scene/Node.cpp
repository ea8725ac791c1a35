/*
 * Builds a tree of reference-counted nodes and takes it through placing, colouring, entering,
 * leaving and drawing. A parent holds one reference per child, while the link back to the parent
 * is a plain pointer that is cleared on removal. Setters only mark data stale; transforms and draw
 * order are recomputed when next asked for. Displayed opacity and colour are instead pushed down
 * the tree at once. Entering a running parent resumes a node's timers, actions and listeners, and
 * leaving pauses them; cleanup is the separate step that removes them for good.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/runtime/EventDispatcher.h"

namespace engine {

namespace {
// Bumped by every transform or parent change anywhere; cached world maps are valid while it stays.
uint64_t transformEpoch = 1;

// One counter serves all nodes, so no two arrivals are equal and ties in z always have a definite
// order.
uint64_t nextArrival() {
    static uint64_t counter = 0;
    return ++counter;
}

// Exact values at the quarter turns so that rotated hit tests keep their edges.
void sinCosDegrees(float degrees, float& s, float& c) {
    const double turns = double(degrees) / 90.0;
    // NaN fails the equality, but infinity equals its own floor, so the finite test is needed to
    // keep it out of the integer cast.
    if (turns == std::floor(turns) && std::isfinite(turns)) {
        // fmod comes first so that a huge angle fits the cast; adding 4 then lifts negative
        // remainders. For -90 degrees, turns is -1, q becomes 3, and the tables give sine -1 and
        // cosine 0.
        const long long q = ((static_cast<long long>(std::fmod(turns, 4.0)) % 4) + 4) % 4;
        static const float sv[4] = {0, 1, 0, -1};
        static const float cv[4] = {1, 0, -1, 0};
        s = sv[q];
        c = cv[q];
        return;
    }
    const double rad = double(degrees) * M_PI / 180.0;
    s = float(std::sin(rad));
    c = float(std::cos(rad));
}
}  // namespace

Node* Node::create() {
    auto* n = new Node();
    if (!n->init()) {
        n->release();
        return nullptr;
    }
    // The caller gets a node it does not own: it must retain it or add it to a parent before the
    // autorelease takes effect.
    n->autorelease();
    return n;
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node if someone else retains it, so its parent pointer is cleared
    // and its world map made stale before the reference is dropped. No exit handlers or cleanup
    // run for children here.
    for (Node* child : children_) {
        child->parent_ = nullptr;
        child->markTransformDirty();
        child->release();
    }
    children_.clear();
    // A node that dies without clean-up must leave nothing behind that points at it.
    EventDispatcher::instance().removeEventListenersForTarget(this);
    Scheduler::instance().unscheduleAll(this);
    ActionManager::instance().removeAllActionsFromTarget(this);
}

bool Node::init() { return true; }

// ---- transform ----

void Node::markTransformDirty() {
    // The flag covers only this node's own map. Descendants are not walked; raising the epoch
    // outdates the cached world maps of all nodes instead, which keeps setters cheap however deep
    // the subtree is.
    transformDirty_ = true;
    ++transformEpoch;
}

void Node::setPosition(const Vec2& p) {
    position_ = p;
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& a) {
    anchor_ = a;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const { return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height}; }

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
    ignoreAnchor_ = ignore;
    markTransformDirty();
}

void Node::setScale(float s) {
    scaleX_ = scaleY_ = s;
    markTransformDirty();
}

void Node::setScale(float sx, float sy) {
    scaleX_ = sx;
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setScaleX(float sx) {
    scaleX_ = sx;
    markTransformDirty();
}

void Node::setScaleY(float sy) {
    scaleY_ = sy;
    markTransformDirty();
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

// Size is part of the transform because the anchor is a fraction of it: with anchor x 0.5,
// widening from 100 to 200 moves the left edge 50 units left at the same position.
void Node::setContentSize(const Size& s) {
    contentSize_ = s;
    markTransformDirty();
}

AffineTransform Node::getNodeToParentTransform() const {
    if (!transformDirty_) return toParent_;
    float s = 0, c = 1;
    sinCosDegrees(rotation_, s, c);
    // p -> pos + (ignoreAnchor ? AP : 0) + R S (p - AP), rotation clockwise on screen (y up).
    AffineTransform t;
    // At 90 degrees and scale 1, s is 1 and c is 0, so the point (1, 0) maps to (0, -1): a
    // clockwise turn with y up.
    t.a = c * scaleX_;
    t.b = -s * scaleX_;
    t.c = s * scaleY_;
    t.d = c * scaleY_;
    const Vec2 ap = getAnchorPointInPoints();
    // Ignoring the anchor changes placement only; scale and rotation still pivot on it. For size
    // 100x40, anchor (0.5, 0.5) and position (200, 100), the origin lands at (150, 80), or at
    // (200, 100) when ignored. Ignored with scale 2, it lands at (150, 80) again, since the box
    // grows around its middle.
    const Vec2 offset = ignoreAnchor_ ? ap : Vec2();
    t.tx = position_.x + offset.x - (t.a * ap.x + t.c * ap.y);
    t.ty = position_.y + offset.y - (t.b * ap.x + t.d * ap.y);
    toParent_ = t;
    transformDirty_ = false;
    return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
    // Epochs start at 0 in a node and at 1 globally, so a new node never takes its empty cache for
    // a valid one.
    if (toWorldEpoch_ == transformEpoch) return toWorld_;
    const AffineTransform local = getNodeToParentTransform();
    // The recursion also refreshes the ancestors' caches, so siblings asked in the same epoch need
    // just one concat each. Local maps that are not dirty are reused even when the epoch has
    // moved.
    toWorld_ = parent_ ? parent_->getNodeToWorldTransform().concat(local) : local;
    toWorldEpoch_ = transformEpoch;
    return toWorld_;
}

AffineTransform Node::getWorldToNodeTransform() const {
    if (fromWorldEpoch_ == transformEpoch) return fromWorld_;
    fromWorld_ = getNodeToWorldTransform().inverse();
    fromWorldEpoch_ = transformEpoch;
    return fromWorld_;
}

Vec2 Node::convertToNodeSpace(const Vec2& world) const { return getWorldToNodeTransform().apply(world); }

Vec2 Node::convertToWorldSpace(const Vec2& local) const { return getNodeToWorldTransform().apply(local); }

Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Rect Node::getBoundingBox() const {
    // Only this node's content size counts; children that reach outside it do not widen the box.
    return getNodeToParentTransform().applyRect(Rect(0, 0, contentSize_.width, contentSize_.height));
}

// ---- appearance ----

void Node::setVisible(bool v) { visible_ = v; }

void Node::setOpacity(uint8_t o) {
    opacity_ = o;
    // A parent that does not cascade counts as fully opaque, so 255 leaves the node's own opacity
    // unchanged.
    updateDisplayedOpacity(parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255);
}

void Node::setColor(const Color3B& c) {
    color_ = c;
    updateDisplayedColor(parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE);
}

void Node::setCascadeOpacityEnabled(bool on) {
    cascadeOpacity_ = on;
    const uint8_t mine = displayedOpacity_;
    // Children are refreshed in both directions: switching off passes 255 so that they drop the
    // share they had taken from this node.
    for (Node* child : children_) child->updateDisplayedOpacity(on ? mine : 255);
}

void Node::setCascadeColorEnabled(bool on) {
    cascadeColor_ = on;
    const Color3B mine = displayedColor_;
    for (Node* child : children_) child->updateDisplayedColor(on ? mine : Color3B::WHITE);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
    // Integer division rounds down: 128 under a parent at 128 gives 16384 / 255 = 64. Two values
    // of 255 give exactly 255.
    displayedOpacity_ = uint8_t(unsigned(opacity_) * parentOpacity / 255);
    updateColor();
    if (cascadeOpacity_)
        for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
}

void Node::updateDisplayedColor(const Color3B& p) {
    displayedColor_ = Color3B(uint8_t(unsigned(color_.r) * p.r / 255), uint8_t(unsigned(color_.g) * p.g / 255),
                              uint8_t(unsigned(color_.b) * p.b / 255));
    // The hook runs after the new value is stored and before children are updated, so an override
    // can read the displayed colour.
    updateColor();
    if (cascadeColor_)
        for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
}

// ---- children ----

void Node::addChild(Node* child) { addChild(child, child ? child->localZ_ : 0, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder) { addChild(child, localZOrder, child ? child->tag_ : INVALID_TAG); }

void Node::addChild(Node* child, int localZOrder, int tag) {
    // The shorter overloads pass null through to here, which is why they test the pointer before
    // reading its z or tag.
    if (!child || child == this) return;
    // A node has at most one parent; moving it means removing it from the old one first. The
    // refused call leaves the child, its tag and its z untouched.
    if (child->parent_) {
        log("Node: child already has a parent");
        return;
    }
    child->retain();
    child->tag_ = tag;
    child->parent_ = this;
    child->markTransformDirty();
    insertChild(child, localZOrder);
    // Inherited opacity and colour are settled before the enter handlers run, so those handlers
    // see final values.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::WHITE);
    // Under a parent that is not running the child just waits; the parent's own onEnter will reach
    // it later.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->localZ_ = z;
    child->arrival_ = nextArrival();
    children_.push_back(child);
    sortDirty_ = true;
}

void Node::removeChild(Node* child, bool cleanup) {
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    if (child->running_) {
        // The child is still attached during its exit handlers, so they can use getParent.
        child->onExitTransitionDidStart();
        child->onExit();
    }
    // Without cleanup, the actions, timers and listeners paused by onExit stay registered and
    // resume when the node enters again.
    if (cleanup) child->cleanup();
    // The exit handlers may have changed the list; find the child again.
    it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) return;
    children_.erase(it);
    sortDirty_ = true;
    child->parent_ = nullptr;
    child->markTransformDirty();
    // Must stay last: this may be the final reference, and the child may be gone afterwards.
    child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildren() { removeAllChildrenWithCleanup(true); }

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // removeChild edits children_, so the loop needs a copy. A child already taken out by a
    // handler is not found and is skipped; one added meanwhile stays.
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot) removeChild(child, cleanup);
}

void Node::removeFromParent() { removeFromParentAndCleanup(true); }

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

Node* Node::getChildByTag(int tag) const {
    // Looks at direct children only, in the order they were added; a later change of z does not
    // move them in this list.
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

std::vector<Node*> Node::sortedChildren() const { return drawOrder(); }

const std::vector<Node*>& Node::drawOrder() const {
    if (sortDirty_) {
        sorted_ = children_;
        std::sort(sorted_.begin(), sorted_.end(), [](const Node* a, const Node* b) {
            // std::sort is not stable, but unique arrivals settle every tie. Of two children at z
            // 0, the first one moved to z 1 and back to 0 gets a newer arrival and now draws after
            // the second.
            return a->localZ_ != b->localZ_ ? a->localZ_ < b->localZ_ : a->arrival_ < b->arrival_;
        });
        sortDirty_ = false;
    }
    return sorted_;
}

void Node::setLocalZOrder(int z) {
    if (z == localZ_) return;
    localZ_ = z;
    arrival_ = nextArrival();  // last among its new equals
    if (parent_) parent_->sortDirty_ = true;
}

void Node::reorderChild(Node* child, int z) {
    if (child && child->parent_ == this) child->setLocalZOrder(z);
}

// ---- lifecycle ----

void Node::onEnter() {
    // Set before the children enter, so a child added by a handler enters through addChild at
    // once. The running_ test below keeps a child that is removed and added again from entering
    // twice.
    running_ = true;
    resume();
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared first, so that a child added by an exit handler is not entered.
    running_ = false;
    pause();
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    ActionManager::instance().removeAllActionsFromTarget(this);
    Scheduler::instance().unscheduleAll(this);
    // Without this reset a later scheduleUpdate would return early and the node would get no more
    // updates.
    updateScheduled_ = false;
    EventDispatcher::instance().removeEventListenersForTarget(this);
    const std::vector<Node*> snapshot = children_;
    for (Node* child : snapshot)
        if (child->parent_ == this) child->cleanup();
}

// ---- actions ----

Action* Node::runAction(Action* action) {
    if (!action) return nullptr;
    // The manager starts the action with this target, so start values are taken here, once.
    ActionManager::instance().addAction(action, this, !running_);
    return action;
}

void Node::stopAllActions() { ActionManager::instance().removeAllActionsFromTarget(this); }

void Node::stopAction(Action* action) {
    if (action) ActionManager::instance().removeAction(action);
}

void Node::stopActionByTag(int tag) { ActionManager::instance().removeActionByTag(tag, this); }

Action* Node::getActionByTag(int tag) const { return ActionManager::instance().getActionByTag(tag, this); }

std::size_t Node::getNumberOfRunningActions() const {
    return ActionManager::instance().getNumberOfRunningActionsInTarget(this);
}

// ---- timers ----

void Node::schedule(const std::function<void(float)>& cb, float interval, const std::string& key) {
    Scheduler::instance().schedule(cb, this, key, interval, REPEAT_FOREVER, -1.0f, !running_);
}

void Node::schedule(const std::function<void(float)>& cb, float interval, uint32_t repeat, float delay,
                    const std::string& key) {
    Scheduler::instance().schedule(cb, this, key, interval, repeat, delay, !running_);
}

void Node::schedule(const std::function<void(float)>& cb, const std::string& key) {
    Scheduler::instance().schedule(cb, this, key, 0.0f, REPEAT_FOREVER, -1.0f, !running_);
}

void Node::scheduleOnce(const std::function<void(float)>& cb, float delay, const std::string& key) {
    // A repeat count of 0 leaves a single call, and the delay doubles as the interval.
    Scheduler::instance().schedule(cb, this, key, delay, 0, delay, !running_);
}

void Node::unschedule(const std::string& key) { Scheduler::instance().unschedule(this, key); }

void Node::unscheduleOnceCallbacks() { Scheduler::instance().unscheduleOnce(this); }

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::instance().isScheduled(const_cast<Node*>(this), key);
}

void Node::scheduleUpdate() {
    if (updateScheduled_) return;
    updateScheduled_ = true;
    Scheduler::instance().scheduleUpdate(
        this, [this](float dt) { update(dt); }, !running_);
}

void Node::unscheduleUpdate() {
    updateScheduled_ = false;
    Scheduler::instance().unscheduleUpdate(this);
}

void Node::unscheduleAllCallbacks() {
    Scheduler::instance().unscheduleAll(this);
    updateScheduled_ = false;
}

// Affects this node alone and leaves running_ as it is; onExit reaches the subtree by calling each
// running child's own onExit.
void Node::pause() {
    Scheduler::instance().pauseTarget(this);
    ActionManager::instance().pauseTarget(this);
    EventDispatcher::instance().pauseEventListenersForTarget(this);
}

void Node::resume() {
    Scheduler::instance().resumeTarget(this);
    ActionManager::instance().resumeTarget(this);
    EventDispatcher::instance().resumeEventListenersForTarget(this);
}

// ---- drawing ----

void Node::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_) return;
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    // This is the cached list itself, not a copy, so children must not be added, removed or
    // reordered while the subtree is drawn.
    const std::vector<Node*>& kids = drawOrder();
    std::size_t i = 0;
    // The index carries over to the second loop: with children at z -1, 0 and 2, the first draws,
    // then this node, then the other two on top.
    for (; i < kids.size() && kids[i]->localZ_ < 0; ++i) kids[i]->visit(renderer, world);
    draw(renderer, world);
    for (; i < kids.size(); ++i) kids[i]->visit(renderer, world);
}

void Node::addListenerRef(EventListener* l) { listeners_.push_back(l); }

// Erases by pointer value and deletes nothing; a listener that is not in the list changes nothing.
void Node::removeListenerRef(EventListener* l) { std::erase(listeners_, l); }

}  // namespace engine
