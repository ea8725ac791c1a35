/*
 * Steps a Director frame by frame through the harness and checks when scenes are swapped, timers
 * fire, input arrives and pooled objects die. A requested scene stays pending until a later frame
 * reaches its swap step, so the tests make a request, run frames and then compare. Traced scenes
 * write their lifecycle to a shared log, which turns the order of enter, exit, cleanup and
 * deletion into a list that can be compared whole. The Director is a singleton, so a test that
 * installs a hook or a view takes it out again at its end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Traced.h"
#include "engine/actions/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

using Log = Traced::Log;

// Members are destroyed in reverse order, so the harness goes before the log. Keep log declared
// above h: traced scenes torn down with the harness may still write to it.
class DirectorTest : public ::testing::Test {
protected:
    Director* d = Director::getInstance();
    Log log;
    harness::Harness h;
};

TEST_F(DirectorTest, FirstSceneAndBareSwapOrder) {
    EXPECT_EQ(d->getRunningScene(), nullptr);
    EXPECT_EQ(d->getWinSize(), Size(768, 1024));
    // A null request is logged and leaves nothing pending, so the next frame has no swap to make.
    d->replaceScene(nullptr);
    EXPECT_EQ(h.logCount("null scene"), 1);
    EXPECT_EQ(d->getNextScene(), nullptr);

    Traced* a = Traced::make("a", log);
    d->runWithScene(a);
    EXPECT_EQ(d->getRunningScene(), nullptr);  // swapped in at the frame's swap step
    h.frames(1);
    EXPECT_EQ(d->getRunningScene(), a);
    EXPECT_EQ(log, (Log{"a enter", "a entered"}));

    log.clear();
    d->replaceScene(Traced::make("b", log));
    h.frames(1);
    // The old scene is gone before the new one enters, so the enter code of b cannot count on
    // anything that a owned.
    EXPECT_EQ(log, (Log{"a exiting", "a exit", "a cleanup", "a deleted", "b enter", "b entered"}));
    EXPECT_EQ(h.scenesShown(), (std::vector<std::string>{"Traced", "Traced"}));
}

TEST_F(DirectorTest, OnePendingSceneAndTheSecondReplaceWins) {
    Traced* a = Traced::make("a", log);
    d->runWithScene(a);
    h.frames(1);
    log.clear();

    Traced* first = Traced::make("first", log);
    int firstTimer = 0;
    // With no delay this timer would fire on the first tick the scene received, so a count of zero
    // shows that being pending does not start a scene's timers.
    first->scheduleOnce([&](float) { ++firstTimer; }, 0.0f, "t");
    Traced* second = Traced::make("second", log);
    d->replaceScene(first);
    d->replaceScene(first);  // the pending one again: nothing
    EXPECT_EQ(d->getNextScene(), first);
    d->replaceScene(second);
    EXPECT_EQ(d->getNextScene(), second);
    h.frames(1);
    EXPECT_EQ(d->getRunningScene(), second);
    EXPECT_EQ(firstTimer, 0);
    // The dropped scene never entered: cleaned up and gone, without an exit.
    // The dropped scene never entered: cleaned up without an exit, and gone once the pool drains.
    const Log expected{"first cleanup", "a exiting",    "a exit",         "a cleanup",
                       "a deleted",     "second enter", "second entered", "first deleted"};
    EXPECT_EQ(log, expected);
}

TEST_F(DirectorTest, ReplacingFromATimerSwapsAfterTheTick) {
    Traced* a = Traced::make("a", log);
    d->runWithScene(a);
    h.frames(1);
    int later = 0;
    Scene* b = nullptr;
    // The timer is still waiting after 30 frames and fires in the 31st: at 60 frames a second the
    // first tick starts the count at 0, and 30 more steps make up 0.5 s.
    a->scheduleOnce([&](float) { d->replaceScene(b = Traced::make("b", log)); }, 0.5f, "switch");
    a->schedule([&](float) { ++later; }, 0.0f, "every");
    h.frames(30);
    EXPECT_EQ(d->getRunningScene(), a);
    h.frames(1);
    // The outgoing scene finishes the tick in which it asked, then leaves with its timers.
    EXPECT_EQ(d->getRunningScene(), b);
    // This timer was scheduled after the one that asks for the swap, yet it still counts in that
    // tick: 31 calls in 31 frames. Five more frames add none, because the timer left with its
    // scene.
    EXPECT_EQ(later, 31);
    h.frames(5);
    EXPECT_EQ(later, 31);
}

TEST_F(DirectorTest, ReplaceHookRunsForTheFirstSceneAndOnRequest) {
    std::vector<Scene*> hooked;
    // runWithScene hands the first scene to the hook, and the hook calls runWithScene again. That
    // inner call must not run the hook a second time; the list holding a just once proves it.
    d->setReplaceHook([&](Scene* s) {
        hooked.push_back(s);
        if (!d->getRunningScene() && !d->getNextScene())
            d->runWithScene(s);  // the game's switch starts the first scene itself
        else
            d->replaceScene(s);
    });
    Traced* a = Traced::make("a", log);
    d->runWithScene(a);
    h.frames(1);
    EXPECT_EQ(d->getRunningScene(), a);
    Traced* b = Traced::make("b", log);
    d->callReplaceHook(b);
    h.frames(1);
    EXPECT_EQ(d->getRunningScene(), b);
    EXPECT_EQ(hooked, (std::vector<Scene*>{a, b}));
    // The hook captures locals of this test by reference while the Director outlives the test, so
    // it has to be cleared before they go out of scope.
    d->setReplaceHook({});
}

TEST_F(DirectorTest, PauseStopsTheClockButNotInput) {
    Traced* a = Traced::make("a", log);
    d->runWithScene(a);
    h.frames(1);
    int ticks = 0, touches = 0;
    a->schedule([&](float) { ++ticks; }, 0.0f, "tick");
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        return true;
    };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, a);
    Node* n = Node::create();
    a->addChild(n);
    n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    h.recordDraws();

    d->pause();
    // Asked for during the pause, this scene stays pending for all 30 paused frames and is swapped
    // in by the first frame after resume.
    d->replaceScene(Traced::make("b", log));
    h.frames(30);
    h.tap(5, 5);
    EXPECT_EQ(d->getRunningScene(), a);  // no swap while paused either
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(touches, 1);
    // Read the node before resuming: it belongs to a, which the next frame's swap replaces.
    EXPECT_FLOAT_EQ(n->getPositionX(), 0);
    EXPECT_TRUE(h.drawList().empty());
    d->resume();
    h.frames(1);
    EXPECT_EQ(ticks, 1);  // no catch-up
    EXPECT_NE(d->getRunningScene(), a);
}

TEST_F(DirectorTest, InputComesBeforeTheTickAndThePoolDrainsLast) {
    Traced* a = Traced::make("a", log);
    d->runWithScene(a);
    h.frames(1);
    uint64_t touchFrame = 0, timerFrame = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        touchFrame = h.frame();
        a->scheduleOnce([&](float) { timerFrame = h.frame(); }, 0.0f, "now");
        return true;
    };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, a);
    h.touchDown(10, 10);
    EXPECT_EQ(timerFrame, touchFrame);  // delay 0 from input fires in that frame's tick

    struct Flagged : Ref {
        bool* gone = nullptr;
        ~Flagged() override { *gone = true; }
    };
    bool gone = false;
    // The reference from new passes to the pool, so the object lives on until the pool drains at
    // the end of the next frame.
    auto* f = new Flagged();
    f->gone = &gone;
    f->autorelease();
    EXPECT_FALSE(gone);
    h.frames(1);
    EXPECT_TRUE(gone);
}

// Input queued before the first scene has entered reaches it in that first frame, once it has entered.
TEST_F(DirectorTest, InputOfTheFirstFrameReachesTheFirstScene) {
    Traced* a = Traced::make("a", log);
    d->runWithScene(a);
    int touches = 0;
    uint64_t touchFrame = 0;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch*, Event*) {
        ++touches;
        touchFrame = h.frame();
        return true;
    };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, a);
    // Queued directly, so that the touch is already waiting when the very first frame starts.
    EventDispatcher::instance().queueTouchBegan(0, harness::Harness::toView(10, 10));
    h.frames(1);
    EXPECT_EQ(touches, 1);
    EXPECT_EQ(touchFrame, 1u);
    EXPECT_EQ(log, (Log{"a enter", "a entered"}));
}

TEST_F(DirectorTest, ExactFitStretchesEachAxis) {
    RefPtr<GLView> view = GLView::create("AndroidSampleProject");
    // The axes scale apart: 384 / 768 = 0.5 across and 2048 / 1024 = 2 down. Frame point (100,
    // 100) becomes 100 / 0.5 = 200 and 100 / 2 = 50, with y still counted from the top. Flipping y
    // gives 1024 - 50 = 974, the point that toView maps back to (100, 100).
    view->setFrameSize(384, 2048);
    view->setDesignResolutionSize(768, 1024, GLView::ResolutionPolicy::EXACT_FIT);
    d->setOpenGLView(view);
    EXPECT_EQ(view->frameToDesign(Vec2(100, 100)), Vec2(200, 50));
    EXPECT_EQ(harness::Harness::toView(200, 974), Vec2(100, 100));
    EXPECT_EQ(d->convertToGL(Vec2(200, 50)), Vec2(200, 974));

    Traced* a = Traced::make("a", log);
    d->runWithScene(a);
    h.frames(1);
    Vec2 at;
    auto* l = EventListenerTouchOneByOne::create();
    l->onTouchBegan = [&](Touch* t, Event*) {
        at = t->getLocation();
        return true;
    };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, a);
    h.tap(300, 700);
    EXPECT_EQ(at, Vec2(300, 700));
    // Takes this odd-sized view off the shared Director, so that later tests do not convert
    // touches with its scales.
    d->setOpenGLView(nullptr);
}

}  // namespace
