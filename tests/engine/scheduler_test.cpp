#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreFixture.h"
#include "engine/actions/Actions.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"

using namespace engine;

namespace {

using SchedulerTest = CoreTest;

// A one-shot of d seconds fires exactly round(d x 60) frames after the frame it was scheduled in.
TEST_F(SchedulerTest, OneShotFiresOnTheExactFrame) {
    struct Case {
        float delay;
        uint64_t frames;
    };
    // 3.3332 x 60 = 199.992 must count as 200 frames, and a zero delay fires in the first tick
    // after scheduling.
    const Case cases[] = {{0.5f, 30}, {3.3332f, 200}, {1.0f / 60.0f, 1}, {0.3f, 18}, {0.0f, 0}, {1.5f, 90}};
    for (const Case& c : cases) {
        Node* n = addNode();
        const uint64_t scheduledIn = nextFrame();
        // Lives for one pass of the loop while the node stays in the scene. That works because the
        // one-shot is spent by then, as the isScheduled() check confirms.
        std::vector<uint64_t> fired;
        n->scheduleOnce([&](float) { fired.push_back(h.frame()); }, c.delay, "once");
        // Five frames more than needed, so a late or second call would be recorded too.
        h.frames(int(c.frames) + 5);
        ASSERT_EQ(fired.size(), 1u) << "delay " << c.delay;
        EXPECT_EQ(fired[0], scheduledIn + c.frames) << "delay " << c.delay;
        EXPECT_FALSE(n->isScheduled("once"));
    }
}

TEST_F(SchedulerTest, TimerAndActionOfTheSameLengthEndOnTheSameTick) {
    Node* n = addNode();
    uint64_t timerFrame = 0, actionFrame = 0;
    n->scheduleOnce([&](float) { timerFrame = h.frame(); }, 0.5f, "t");
    n->runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([&] { actionFrame = h.frame(); })));
    h.advance(1.0);
    // Both start at 0, so without this check the comparison would also pass if neither had fired.
    EXPECT_NE(timerFrame, 0u);
    EXPECT_EQ(timerFrame, actionFrame);
}

// The overshoot of each period carries into the next, so the calls follow k x interval without drift.
TEST_F(SchedulerTest, RepeatingTimerRollsItsOvershootOver) {
    Node* n = addNode();
    const uint64_t start = nextFrame();
    std::vector<uint64_t> fired;
    // Restarting from zero at each call would give 7, 14, 21, 28, 35. The sixth call is due at
    // 39.6, frame 40, just past the 40 ticks run here, which are numbered 0 to 39.
    n->schedule([&](float) { fired.push_back(h.frame() - start); }, 0.11f, "tick");
    h.frames(40);
    // 0.11 s = 6.6 frames: 7, 14, then 19.8 -> 20 (not 21), 26.4 -> 27, 33.
    EXPECT_EQ(fired, (std::vector<uint64_t>{7, 14, 20, 27, 33}));
}

TEST_F(SchedulerTest, RepeatCountAndEveryTickTimers) {
    Node* n = addNode();
    int limited = 0, everyTick = 0;
    // The 2 counts repeats after the first call, so there are three calls, at frames 0, 6 and 12.
    // Without the limit, 60 frames would hold ten.
    n->schedule([&](float) { ++limited; }, 0.1f, 2, 0.0f, "limited");  // first at once, then two more
    n->schedule([&](float) { ++everyTick; }, 0.0f, "each");
    h.frames(60);
    EXPECT_EQ(limited, 3);
    EXPECT_FALSE(n->isScheduled("limited"));
    EXPECT_EQ(everyTick, 60);
}

// Ending a node's one-shots leaves its repeating timers, its limited ones and its per-frame callback running, and
// another node's one-shots pending; it may be called from one of the node's own timers.
TEST_F(SchedulerTest, EndingOneShotsLeavesRepeatingTimersAndOtherNodes) {
    Node* n = addNode();
    Node* other = addNode();
    int onceA = 0, onceB = 0, otherOnce = 0, limited = 0, each = 0;
    n->scheduleOnce([&](float) { ++onceA; }, 0.5f, "a");
    n->scheduleOnce([&](float) { ++onceB; }, 1.0f, "b");
    n->schedule([&](float) { ++limited; }, 0.1f, 2, 0.0f, "limited");
    n->schedule([&](float) { ++each; }, "each");
    other->scheduleOnce([&](float) { ++otherOnce; }, 0.5f, "a");
    n->scheduleOnce([&](float) { n->unscheduleOnceCallbacks(); }, 0.1f, "end");
    h.frames(90);
    EXPECT_EQ(onceA, 0);
    EXPECT_EQ(onceB, 0);
    EXPECT_FALSE(n->isScheduled("a"));
    EXPECT_EQ(otherOnce, 1);
    EXPECT_EQ(limited, 3);
    EXPECT_GE(each, 89);
    EXPECT_TRUE(n->isScheduled("each"));
}

TEST_F(SchedulerTest, AskingAgainKeepsOneTimerAndItsCountdown) {
    Node* n = addNode();
    const uint64_t start = nextFrame();
    std::vector<uint64_t> once;
    n->scheduleOnce([&](float) { once.push_back(h.frame() - start); }, 1.0f, "once");
    int perFrame = 0;
    n->schedule([&](float) { ++perFrame; }, "frame");
    h.advance(0.5);
    // Re-asked one-shot keeps its first deadline; the per-frame selector stays single.
    n->scheduleOnce([&](float) { once.push_back(1000); }, 2.0f, "once");
    n->schedule([&](float) { ++perFrame; }, "frame");
    EXPECT_EQ(Scheduler::instance().timerCount(), 2u);
    perFrame = 0;
    // 150 more ticks go past frame 30 + 120 = 150, where the refused two-second request would have
    // fired.
    h.advance(2.5);
    EXPECT_EQ(once, (std::vector<uint64_t>{60}));
    EXPECT_EQ(perFrame, 150);

    struct Counter : Node {
        int updates = 0;
        void update(float) override { ++updates; }
    };
    auto* c = new Counter();
    c->autorelease();
    scene->addChild(c);
    c->scheduleUpdate();
    // Asking twice must still give one update per frame; a second registration would make it 20.
    c->scheduleUpdate();
    h.frames(10);
    EXPECT_EQ(c->updates, 10);
}

TEST_F(SchedulerTest, TimersAndActionsWaitForTheTargetToEnter) {
    // Held by a RefPtr because no parent owns the node while time passes outside the scene.
    RefPtr<Node> n = Node::create();
    std::vector<uint64_t> fired;
    n->scheduleOnce([&](float) { fired.push_back(h.frame()); }, 0.5f, "once");
    n->runAction(DelayTime::create(0.5f));
    h.advance(2.0);
    EXPECT_TRUE(fired.empty());
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);  // paused ones still count

    scene->addChild(n);
    // The whole half second is counted from entering. The two seconds spent outside are not
    // credited, or the timer would fire at once.
    const uint64_t entered = nextFrame();
    h.advance(1.0);
    EXPECT_EQ(fired, (std::vector<uint64_t>{entered + 30}));
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(SchedulerTest, CleanupRemovesTimersAndRemovalWithoutCleanupPausesThem) {
    Node* gone = addNode();
    // The scene gives up its reference on removal, so the test needs its own to look at the node
    // and add it again.
    RefPtr<Node> kept = addNode();
    int goneCalls = 0, keptCalls = 0;
    gone->schedule([&](float) { ++goneCalls; }, 0.0f, "g");
    kept->schedule([&](float) { ++keptCalls; }, 0.0f, "k");
    gone->removeFromParentAndCleanup(true);
    kept->removeFromParentAndCleanup(false);
    h.frames(5);
    EXPECT_EQ(goneCalls, 0);
    EXPECT_EQ(keptCalls, 0);
    EXPECT_TRUE(kept->isScheduled("k"));
    scene->addChild(kept);
    h.frames(5);
    // Entering again resumes the timer without a new schedule() call, and the five frames missed
    // while paused are not made up.
    EXPECT_EQ(keptCalls, 5);
}

TEST_F(SchedulerTest, CallbacksMayUnscheduleRemoveAndReschedule) {
    Node* n = addNode();
    std::vector<std::string> calls;
    int selfCalls = 0;
    n->schedule(
        [&](float) {
            if (++selfCalls == 3) n->unschedule("self");
        },
        0.0f, "self");
    // Same target, same tick: scheduling order; the first removes the second before it fires.
    n->schedule(
        [&](float) {
            // Both timers are due in the same tick, so the pass must check that a timer is still
            // scheduled right before calling it, not just when the tick starts.
            calls.push_back("first");
            n->unschedule("second");
        },
        0.5f, "first");
    n->schedule([&](float) { calls.push_back("second"); }, 0.5f, "second");
    h.frames(40);
    EXPECT_EQ(selfCalls, 3);
    EXPECT_EQ(calls, (std::vector<std::string>{"first"}));

    // A timer scheduled from the timer pass is first counted on the next tick: delay 0 fires one frame later.
    Node* m = addNode();
    uint64_t outer = 0, inner = 0;
    m->scheduleOnce(
        [&](float) {
            outer = h.frame();
            m->scheduleOnce([&](float) { inner = h.frame(); }, 0.0f, "inner");
        },
        0.0f, "outer");
    // outer fires in the first tick and inner in the second. If new timers joined the running
    // pass, a callback that kept rescheduling itself with delay 0 would never let the tick end.
    h.frames(3);
    EXPECT_EQ(inner, outer + 1);

    // A callback that removes its own node (the last reference) leaves the pass intact.
    Node* victim = addNode();
    // Counted with victim still a child. Its pointer must not be used after the frames run, so the
    // removal is checked through the scene's count.
    const std::size_t before = scene->getChildrenCount();
    int after = 0;
    victim->scheduleOnce([&](float) { victim->removeFromParent(); }, 0.0f, "die");
    // Scheduled after the timer that removes victim, so two calls in two frames show that the pass
    // went on past the removal in the same tick.
    n->schedule([&](float) { ++after; }, 0.0f, "after");
    h.frames(2);
    EXPECT_EQ(after, 2);
    EXPECT_EQ(scene->getChildrenCount(), before - 1);
}

// Within one tick: actions, then per-frame updates, then timers.
TEST_F(SchedulerTest, PassOrderIsActionsUpdatesTimers) {
    struct Logger : Node {
        std::vector<std::string>* log = nullptr;
        void update(float) override { log->push_back("update"); }
    };
    std::vector<std::string> log;
    auto* n = new Logger();
    n->autorelease();
    n->log = &log;
    scene->addChild(n);
    // Registered in the reverse of the expected order, timer, update, action, so the result cannot
    // come from the order of the calls.
    n->schedule([&](float) { log.push_back("timer"); }, 0.0f, "t");
    n->scheduleUpdate();
    n->runAction(CallFunc::create([&] { log.push_back("action"); }));
    h.frames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"action", "update", "timer"}));
}

}  // namespace
