/*
 * Sends touches and keys through the EventDispatcher and checks which listeners hear them and in
 * what order. Touch listeners are tied to nodes, so draw order decides who hears first, and
 * leaving the stage or being cleaned up silences them. A one-by-one listener has to claim a touch
 * in its began handler to hear the rest of it, while all-at-once listeners come afterwards and
 * need no claim. Handlers append to the fixture's log, so each test reads as an expected list of
 * phases. Several tests turn the dispatcher off and on around parts of a touch, since a drop in
 * the middle must not leave a claim behind.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Layer.h"

using namespace engine;

namespace {

// The handlers capture this and write to log and where, so they may run only while the fixture is
// alive. A test that needs another reaction overwrites a callback on the returned listener.
class InputTest : public CoreTest {
protected:
    // A one-by-one listener on node that logs "<name> <phase>" and claims every touch.
    EventListenerTouchOneByOne* listen(Node* node, const std::string& name, bool swallow = false) {
        auto* l = EventListenerTouchOneByOne::create();
        l->setSwallowTouches(swallow);
        l->onTouchBegan = [this, name](Touch* t, Event*) {
            log.push_back(name + " began");
            where = t->getLocation();
            // Returning true claims the touch; without that, the moved and ended handlers below
            // would stay silent.
            return true;
        };
        l->onTouchMoved = [this, name](Touch*, Event*) { log.push_back(name + " moved"); };
        l->onTouchEnded = [this, name](Touch*, Event*) { log.push_back(name + " ended"); };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    EventListenerTouchAllAtOnce* listenAll(Node* node, const std::string& name) {
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this, name](const std::vector<Touch*>&, Event*) { log.push_back(name + " began"); };
        l->onTouchesMoved = [this, name](const std::vector<Touch*>&, Event*) { log.push_back(name + " moved"); };
        l->onTouchesEnded = [this, name](const std::vector<Touch*>&, Event*) { log.push_back(name + " ended"); };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, node);
        return l;
    }
    using Log = std::vector<std::string>;
    Log log;
    Vec2 where;
};

TEST_F(InputTest, FrontMostFirstThenAllAtOnceAndSwallowingEndsTheDispatch) {
    Node* a = addNode();
    Node* b = Node::create();
    scene->addChild(b, 1);
    Node* c = Node::create();
    a->addChild(c, -1);
    Node* d = Node::create();
    a->addChild(d, 1);
    // The listeners are registered in an order unlike the draw order, so the expected list can
    // come only from the scene graph.
    listenAll(scene, "all");
    listen(c, "c");
    listen(a, "a");
    listen(b, "b");
    listen(d, "d");
    // Draw order c, a, d, b: the front-most (b) hears first, then d, a, c, then the all-at-once listener.
    h.touchDown(100, 900);
    EXPECT_EQ(log, (Log{"b began", "d began", "a began", "c began", "all began"}));
    EXPECT_EQ(where, Vec2(100, 900));
    h.touchUp(100, 900);

    log.clear();
    // Removing c and d takes their listeners along. Those of a, b and the scene stay registered
    // behind top, so their silence below is due to the swallowing.
    c->removeFromParent();
    d->removeFromParent();
    Node* top = Node::create();
    scene->addChild(top, 5);
    listen(top, "top", true);
    h.tap(10, 10);
    // The swallowing claim stops the began and, as the claimer, everything after it.
    EXPECT_EQ(log, (Log{"top began", "top ended"}));
}

TEST_F(InputTest, OnlyClaimersHearMovesAndEnds) {
    Node* a = addNode();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("began");
        // The refused touch still goes through three moves and an end, and none of them may reach
        // this listener.
        return false;
    };
    l->onTouchMoved = [this](Touch*, Event*) { log.push_back("moved"); };
    l->onTouchEnded = [this](Touch*, Event*) { log.push_back("ended"); };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, a);
    h.drag(Vec2(10, 10), Vec2(50, 50), 3);
    EXPECT_EQ(log, (Log{"began"}));
}

TEST_F(InputTest, EventsAreDroppedWhileOffAndAClaimSurvivesTheSwitch) {
    Node* a = addNode();
    listen(a, "one");
    listenAll(scene, "all");
    EventDispatcher& d = EventDispatcher::instance();

    h.touchDown(100, 100);
    d.setEnabled(false);
    // This move is lost and not replayed, so the log shows one move for the two sent. The claim
    // made before the lock still brings the later move and the end to the listener.
    h.touchMove(110, 100);
    d.setEnabled(true);
    h.touchMove(120, 100);
    h.touchUp(120, 100);
    EXPECT_EQ(log, (Log{"one began", "all began", "one moved", "all moved", "one ended", "all ended"}));

    // A touch that began inside the lock: the all-at-once listener still hears its end after the lock.
    log.clear();
    d.setEnabled(false);
    h.touchDown(100, 100);
    d.setEnabled(true);
    h.touchUp(100, 100);
    // The one-by-one listener missed the began and so has no claim, which is why it does not hear
    // this end.
    EXPECT_EQ(log, (Log{"all ended"}));

    // Released inside the lock: nothing at all, and the next touch starts clean.
    log.clear();
    h.touchDown(100, 100);
    d.setEnabled(false);
    h.touchUp(100, 100);
    d.setEnabled(true);
    h.tap(5, 5);
    // The first began pair belongs to the touch whose release was lost, the remaining four entries
    // to the tap. A leftover claim would add a second end or block the new began.
    EXPECT_EQ(log, (Log{"one began", "all began", "one began", "all began", "one ended", "all ended"}));
    EXPECT_EQ(h.inputSwitches().size(), 6u);
    // Three off and on pairs make six records, so index 2 is the second switch to off.
    EXPECT_FALSE(h.inputSwitches()[2].second);
}

TEST_F(InputTest, TheSwitchIsReadOncePerEvent) {
    Node* front = Node::create();
    scene->addChild(front, 1);
    Node* back = addNode();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this](Touch*, Event*) {
        log.push_back("front began");
        // Turned off in the middle of a dispatch: the event under way has already passed the check
        // and goes on to the back node, while the tap's release comes as a new event and is
        // dropped.
        EventDispatcher::instance().setEnabled(false);
        return true;
    };
    l->onTouchEnded = [this](Touch*, Event*) { log.push_back("front ended"); };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, front);
    listen(back, "back");
    h.tap(1, 1);
    // The same began still reaches the listener behind; its end is dropped.
    EXPECT_EQ(log, (Log{"front began", "back began"}));
}

TEST_F(InputTest, OnePointerAtATime) {
    listen(addNode(), "one");
    EventDispatcher& d = EventDispatcher::instance();
    d.queueTouchBegan(0, Vec2(10, 10));
    // Pointer 0 is still down, so pointer 1 is ignored from its began to its end. The five events
    // are queued together and handled in one frame, in the order they were queued.
    d.queueTouchBegan(1, Vec2(20, 20));
    d.queueTouchMoved(1, Vec2(30, 30));
    d.queueTouchEnded(1, Vec2(30, 30));
    d.queueTouchEnded(0, Vec2(10, 10));
    h.frames(1);
    EXPECT_EQ(log, (Log{"one began", "one ended"}));
}

TEST_F(InputTest, ListenersFollowTheirNodesLifecycle) {
    Node* a = addNode();
    // Detaching drops the parent's reference, so this one keeps the node alive until it is added
    // again.
    RefPtr<Node> keep = a;
    listen(a, "a");
    a->removeFromParentAndCleanup(false);
    h.tap(1, 1);
    EXPECT_TRUE(log.empty());  // paused while off stage
    scene->addChild(a);
    h.tap(1, 1);
    EXPECT_EQ(log, (Log{"a began", "a ended"}));

    const std::size_t before = EventDispatcher::instance().listenerCount();
    a->removeFromParentAndCleanup(true);
    // Removal with cleanup unregisters the listener, where removal without it only paused it.
    EXPECT_EQ(EventDispatcher::instance().listenerCount(), before - 1);

    // A handler that removes its own node (its last reference) and adds a listener: the new one hears the next event.
    log.clear();
    Node* victim = addNode();
    Node* other = addNode();
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [this, victim, other](Touch*, Event*) {
        log.push_back("victim began");
        // This may free the node, and its listener is unregistered while its own handler is
        // running. The next line still reads captured values, so the dispatcher must keep the
        // listener alive until the call returns.
        victim->removeFromParent();
        listen(other, "late");
        return true;
    };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, victim);
    h.tap(1, 1);
    h.tap(1, 1);
    // The listener added during the first tap is silent for the whole of that tap, its release
    // included, and hears the second one in full.
    EXPECT_EQ(log, (Log{"victim began", "late began", "late ended"}));
}

TEST_F(InputTest, KeyboardListenerOfALayer) {
    struct Keys : Layer {
        std::vector<int> released;
        void onKeyReleased(int code, Event*) override { released.push_back(code); }
    };
    auto* layer = new Keys();
    // Made with new rather than a create function, so the layer has to be initialised and handed
    // to the pool by hand.
    layer->init();
    layer->autorelease();
    scene->addChild(layer);
    EXPECT_FALSE(layer->isKeyboardEnabled());
    layer->setKeyboardEnabled(true);
    // Enabling twice must not register a second listener, or one key release would be recorded
    // twice.
    layer->setKeyboardEnabled(true);
    EXPECT_TRUE(layer->isKeyboardEnabled());
    h.back();
    EXPECT_EQ(layer->released, (std::vector<int>{6}));
    EventDispatcher::instance().setEnabled(false);
    h.back();
    EventDispatcher::instance().setEnabled(true);
    layer->setKeyboardEnabled(false);
    h.back();
    // Still one entry: the second press met a dispatcher that was off, the third a layer that no
    // longer listens.
    EXPECT_EQ(layer->released, (std::vector<int>{6}));
}

TEST_F(InputTest, TouchLocationsInDesignAndViewUnits) {
    auto* l = listen(addNode(), "one");
    Vec2 view, start;
    // Replaces the logging handler set by listen, so the values compared below come from the move
    // and not from the began.
    l->onTouchMoved = [&](Touch* t, Event*) {
        view = t->getLocationInView();
        start = t->getStartLocation();
        where = t->getLocation();
    };
    h.touchDown(100, 900);
    h.touchMove(120, 800);
    EXPECT_EQ(where, Vec2(120, 800));
    // View y counts from the top of the 1024 high canvas: 1024 - 800 = 224. The start location
    // keeps the point of the began however far the touch moves.
    EXPECT_EQ(view, Vec2(120, 224));
    EXPECT_EQ(start, Vec2(100, 900));
}

}  // namespace
