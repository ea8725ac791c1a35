/*
 * Queues raw input and later hands it to the listeners of the running scene, front-most node
 * first. Processing follows a single finger from began to ended or cancelled and updates that
 * state even when nothing is delivered, so dropped input cannot leave a touch half open. Each
 * dispatch walks a snapshot of listeners and checks every one again before calling it, because
 * callbacks may remove or pause others. Listeners removed meanwhile are kept until the outermost
 * dispatch ends, which keeps the snapshot's pointers valid.
 */
#include "engine/runtime/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

namespace engine {

EventDispatcher& EventDispatcher::instance() {
    static EventDispatcher dispatcher;
    return dispatcher;
}

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListener* listener, Node* node) {
    if (!listener || !node) return;
    if (listener->isRegistered()) {
        log("EventDispatcher: listener already registered");
        return;
    }
    listener->retain();
    listener->setNode(node);
    listener->setRegistered(true);
    // A listener on a node that is not yet running starts paused and hears nothing until it is
    // resumed.
    listener->setPaused(!node->isRunning());
    // Both lists are needed: the node's list is what dispatch walks, while listeners_ stands for
    // the reference held here.
    node->addListenerRef(listener);
    listeners_.push_back(listener);
}

void EventDispatcher::removeEventListener(EventListener* listener) {
    auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    // An unknown listener is ignored, so removing one twice releases it only once.
    if (it == listeners_.end()) return;
    listeners_.erase(it);
    // Clearing the flag makes a dispatch already under way skip this listener when its turn comes.
    listener->setRegistered(false);
    if (Node* node = listener->getNode()) node->removeListenerRef(listener);
    listener->setNode(nullptr);
    // A listener may be removed from inside its own callback: keep it until the dispatch is over.
    if (dispatching_ > 0)
        removed_.push_back(listener);
    else
        listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
    if (!node) return;
    // The loop works on a copy because each removal changes the node's own list.
    const std::vector<EventListener*> own = node->getListenerRefs();
    for (EventListener* l : own) removeEventListener(l);
    if (recursive)
        for (Node* child : std::vector<Node*>(node->getChildren())) removeEventListenersForTarget(child, true);
}

void EventDispatcher::setPausedForTarget(Node* node, bool paused, bool recursive) {
    if (!node) return;
    for (EventListener* l : node->getListenerRefs()) l->setPaused(paused);
    if (recursive)
        for (Node* child : node->getChildren()) setPausedForTarget(child, paused, true);
}

void EventDispatcher::pauseEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, true, recursive);
}

void EventDispatcher::resumeEventListenersForTarget(Node* node, bool recursive) {
    setPausedForTarget(node, false, recursive);
}

void EventDispatcher::setEnabled(bool on) {
    enabled_ = on;
    if (enabledObserver_) enabledObserver_(on);
}

void EventDispatcher::queueTouchBegan(int id, const Vec2& view) {
    queue_.push_back({Queued::Kind::BEGAN, id, view, 0});
}
void EventDispatcher::queueTouchMoved(int id, const Vec2& view) {
    queue_.push_back({Queued::Kind::MOVED, id, view, 0});
}
void EventDispatcher::queueTouchEnded(int id, const Vec2& view) {
    queue_.push_back({Queued::Kind::ENDED, id, view, 0});
}
void EventDispatcher::queueTouchCancelled(int id, const Vec2& view) {
    queue_.push_back({Queued::Kind::CANCELLED, id, view, 0});
}
void EventDispatcher::queueKeyReleased(int keyCode) { queue_.push_back({Queued::Kind::KEY_UP, 0, {}, keyCode}); }
void EventDispatcher::queueKeyPressed(int keyCode) { queue_.push_back({Queued::Kind::KEY_DOWN, 0, {}, keyCode}); }

void EventDispatcher::deliverQueued() { process(true); }
void EventDispatcher::dropQueued() { process(false); }

void EventDispatcher::process(bool deliver) {
    std::vector<Queued> events;
    // Taking the queue first means that input queued by a callback waits for the next call instead
    // of growing the list being walked.
    events.swap(queue_);
    for (const Queued& e : events) {
        // The switch is read once per event, before its dispatch starts.
        const bool live = deliver && enabled_;
        switch (e.kind) {
        case Queued::Kind::BEGAN: {
            // The id -1 means that no finger is down. If finger 1 is down when finger 2 begins, 2
            // is ignored here, and its moves and end fail the id checks below.
            if (activeTouchId_ != -1) break;  // one pointer: others are ignored while a finger is down
            activeTouchId_ = e.id;
            auto* touch = new Touch(e.id, e.view);
            activeTouch_ = touch;
            // Gives up the creating reference, leaving activeTouch_ as the owner.
            touch->release();
            if (live) dispatchTouch(e.kind, touch);
            break;
        }
        case Queued::Kind::MOVED:
            if (e.id != activeTouchId_ || !activeTouch_) break;
            activeTouch_->moveTo(e.view);
            if (live) dispatchTouch(e.kind, activeTouch_.get());
            break;
        case Queued::Kind::ENDED:
        case Queued::Kind::CANCELLED: {
            if (e.id != activeTouchId_ || !activeTouch_) break;
            // A second reference keeps the touch alive through the callbacks, even if one of them
            // calls reset.
            RefPtr<Touch> touch = activeTouch_;
            touch->moveTo(e.view);
            if (live) dispatchTouch(e.kind, touch.get());
            // The finger is up: whatever claimed it lets go, delivered or not.
            for (EventListener* l : listeners_)
                if (l->getKind() == EventListener::Kind::TOUCH_ONE_BY_ONE)
                    std::erase(static_cast<EventListenerTouchOneByOne*>(l)->claimed, e.id);
            activeTouchId_ = -1;
            activeTouch_.reset();
            break;
        }
        case Queued::Kind::KEY_DOWN:
        case Queued::Kind::KEY_UP:
            if (live) dispatchKey(e.kind == Queued::Kind::KEY_UP, e.key);
            break;
        }
    }
}

namespace {
// Appends the subtree in draw order: children with z < 0, the node, then the rest.
void drawOrder(Node* node, std::vector<Node*>& out) {
    const std::vector<Node*> kids = node->sortedChildren();
    // The index carries over between the two loops, so the sorted children are split around the
    // node: z values -1, 0 and 2 give the -1 subtree, the node, then the 0 and 2 subtrees.
    std::size_t i = 0;
    for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) drawOrder(kids[i], out);
    out.push_back(node);
    for (; i < kids.size(); ++i) drawOrder(kids[i], out);
}

bool active(const EventListener* l) { return l->isRegistered() && !l->isPaused() && l->isEnabled(); }
}  // namespace

// Walks the draw order backwards, so what is drawn last, and thus lies on top, hears input first.
// Only nodes in the running scene are visited; listeners bound elsewhere get nothing, and with no
// scene the result is empty.
std::vector<EventListener*> EventDispatcher::ordered(EventListener::Kind kind) const {
    std::vector<EventListener*> out;
    Scene* scene = Director::getInstance()->getRunningScene();
    if (!scene) return out;
    std::vector<Node*> nodes;
    drawOrder(scene, nodes);
    for (auto it = nodes.rbegin(); it != nodes.rend(); ++it)
        for (EventListener* l : (*it)->getListenerRefs())
            if (l->getKind() == kind && active(l)) out.push_back(l);
    return out;
}

void EventDispatcher::dispatchTouch(Queued::Kind phase, Touch* touch) {
    // A counter rather than a flag, because a callback may start another dispatch; removed
    // listeners are released only when it returns to zero.
    ++dispatching_;
    Event event(Event::Type::TOUCH);
    const int id = touch->getID();
    bool swallowed = false;
    for (EventListener* l : ordered(EventListener::Kind::TOUCH_ONE_BY_ONE)) {
        if (!active(l)) continue;  // an earlier callback removed or paused it
        auto* one = static_cast<EventListenerTouchOneByOne*>(l);
        RefPtr<Node> node = l->getNode();  // a callback may remove its own node
        event.setCurrentTarget(node.get());
        if (phase == Queued::Kind::BEGAN) {
            const bool claimed = one->onTouchBegan && one->onTouchBegan(touch, &event);
            // A callback that removed its own listener gets no claim and swallows nothing, even if
            // it returned true.
            if (claimed && l->isRegistered()) {
                one->claimed.push_back(id);
                if (one->isSwallowTouches()) swallowed = true;
            }
        } else {
            auto claim = std::find(one->claimed.begin(), one->claimed.end(), id);
            if (claim == one->claimed.end()) continue;
            // The claim ends before the callback runs, so the iterator is used while it is still
            // valid.
            if (phase != Queued::Kind::MOVED) one->claimed.erase(claim);
            // Swallowing depends on the claim, not on a handler: a swallowing claimant hides the
            // phase from later listeners even when it has no callback for it.
            if (one->isSwallowTouches()) swallowed = true;
            if (phase == Queued::Kind::MOVED && one->onTouchMoved) one->onTouchMoved(touch, &event);
            if (phase == Queued::Kind::ENDED && one->onTouchEnded) one->onTouchEnded(touch, &event);
            if (phase == Queued::Kind::CANCELLED && one->onTouchCancelled) one->onTouchCancelled(touch, &event);
        }
        if (swallowed || event.isStopped()) break;
    }
    // This second list is gathered after the one-by-one pass, so it reflects nodes and listeners
    // those callbacks added or removed.
    if (!swallowed && !event.isStopped()) {
        const std::vector<Touch*> touches{touch};
        for (EventListener* l : ordered(EventListener::Kind::TOUCH_ALL_AT_ONCE)) {
            if (!active(l)) continue;
            auto* all = static_cast<EventListenerTouchAllAtOnce*>(l);
            RefPtr<Node> node = l->getNode();
            event.setCurrentTarget(node.get());
            if (phase == Queued::Kind::BEGAN && all->onTouchesBegan) all->onTouchesBegan(touches, &event);
            if (phase == Queued::Kind::MOVED && all->onTouchesMoved) all->onTouchesMoved(touches, &event);
            if (phase == Queued::Kind::ENDED && all->onTouchesEnded) all->onTouchesEnded(touches, &event);
            if (phase == Queued::Kind::CANCELLED && all->onTouchesCancelled) all->onTouchesCancelled(touches, &event);
            if (event.isStopped()) break;
        }
    }
    if (--dispatching_ == 0) releaseRemoved();
}

void EventDispatcher::dispatchKey(bool released, int key) {
    ++dispatching_;
    Event event(Event::Type::KEYBOARD);
    // Keys have no claims or swallowing; each active listener hears the key until one stops the
    // event.
    for (EventListener* l : ordered(EventListener::Kind::KEYBOARD)) {
        if (!active(l)) continue;
        auto* kb = static_cast<EventListenerKeyboard*>(l);
        RefPtr<Node> node = l->getNode();
        event.setCurrentTarget(node.get());
        if (released && kb->onKeyReleased) kb->onKeyReleased(key, &event);
        if (!released && kb->onKeyPressed) kb->onKeyPressed(key, &event);
        if (event.isStopped()) break;
    }
    if (--dispatching_ == 0) releaseRemoved();
}

void EventDispatcher::releaseRemoved() {
    std::vector<EventListener*> batch;
    // Swapped out before any release, so removed_ is already empty while listeners are being
    // destroyed.
    batch.swap(removed_);
    for (EventListener* l : batch) l->release();
}

void EventDispatcher::reset() {
    const std::vector<EventListener*> all = listeners_;
    for (EventListener* l : all) removeEventListener(l);
    // When called from inside a callback, the release is left to the dispatch still running, whose
    // snapshot may hold these listeners.
    if (dispatching_ == 0) releaseRemoved();
    queue_.clear();
    enabled_ = true;
    activeTouchId_ = -1;
    activeTouch_.reset();
}

}  // namespace engine
