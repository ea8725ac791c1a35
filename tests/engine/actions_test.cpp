// Timed actions on the director's clock: exact frames, leftover time, repeats, callbacks that change what runs,
// rotation paths, stacking moves, easing, blink, fades and frame animation.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

// A running scene stepped frame by frame through the harness clock.
class ActionsTest : public testing::Test {
protected:
    // The harness frame is needed before any test body runs: `runWithScene` alone does not yet
    // make the scene the running one, and actions on nodes outside a running scene stay paused.
    void SetUp() override {
        scene_ = Scene::create();
        Director::getInstance()->runWithScene(scene_);
        h_.frames(1);
        ASSERT_EQ(h_.runningScene(), scene_);
    }

    // With no parent given, the node goes straight under the running scene, so it has entered and
    // its actions step from the next frame.
    Node* addNode(Node* parent = nullptr) {
        Node* n = Node::create();
        (parent ? parent : scene_)->addChild(n);
        return n;
    }
    void step(int n = 1) { h_.frames(n); }
    // Runs the action, steps its first frame, then counts the frames until the node has nothing left to run.
    int framesAfterFirstStep(Node* n, Action* a, int limit = 1000) {
        // An action's first step counts as elapsed 0, so it is stepped outside the count. What
        // remains is the duration at 60 frames a second: 0.5 s gives 30, and a zero-length action,
        // already gone after that step, gives 0.
        n->runAction(a);
        step();
        int k = 0;
        // The limit keeps an action that never ends from hanging the test. The count then comes
        // back as the limit, which matches none of the expected values.
        while (n->getNumberOfRunningActions() > 0 && k < limit) {
            step();
            ++k;
        }
        return k;
    }

    harness::Harness h_;
    Scene* scene_ = nullptr;
};

// Durations round up to a whole frame: 3.3332 s is 199.992 frames, so the delay is still running
// after 199 and gone after 200. Composites must add no frame of their own: five rounds of 0.1 s,
// or two delays of 0.25 s, take the same 30 frames as a single 0.5 s action.
TEST_F(ActionsTest, EndsOnTheExactFrame) {
    struct Row {
        const char* name;
        std::function<Action*()> make;
        int frames;  // frames after the first step (elapsed 0) until it is gone
    };
    const std::vector<Row> rows = {
        {"ScaleTo 0.5 s", [] { return ScaleTo::create(0.5f, 2.0f); }, 30},
        {"Delay 3.3332 s", [] { return DelayTime::create(3.3332f); }, 200},
        {"Delay 0", [] { return DelayTime::create(0.0f); }, 0},
        {"FadeTo 0 s", [] { return FadeTo::create(0.0f, 40); }, 0},
        {"Delay 0.5 then a call", [] { return Sequence::create(DelayTime::create(0.5f), CallFunc::create([] {})); },
         30},
        {"trailing null member",
         [] { return Sequence::create(DelayTime::create(0.25f), DelayTime::create(0.25f), nullptr); }, 30},
        {"Spawn takes the longest", [] { return Spawn::create(DelayTime::create(0.2f), DelayTime::create(0.5f)); }, 30},
        {"Repeat 5 x 0.1 s", [] { return Repeat::create(DelayTime::create(0.1f), 5); }, 30},
        {"eased 0.5 s", [] { return EaseSineOut::create(MoveBy::create(0.5f, Vec2(10, 0))); }, 30},
    };
    for (const Row& r : rows) {
        // A new node for each row keeps the running count down to that row's action alone.
        Node* n = addNode();
        EXPECT_EQ(framesAfterFirstStep(n, r.make()), r.frames) << r.name;
    }
}

TEST_F(ActionsTest, ScaleToLandsExactlyOnTheTargetInItsLastFrame) {
    Node* n = addNode();
    n->setScale(0.3f);
    // The two axes have different targets, one of them negative, so a scale that handles only one
    // factor or drops the sign is caught.
    n->runAction(ScaleTo::create(0.5f, 1.37f, -0.71f));
    step();  // first step: elapsed 0
    EXPECT_FLOAT_EQ(n->getScaleX(), 0.3f);
    // This is 29 of 30 frames, where the x scale is about 1.334. The action must still be
    // registered here, and the next step must both reach the target and remove it.
    step(29);
    EXPECT_LT(n->getScaleX(), 1.37f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step();
    // The comparison is exact on purpose. Interpolating from 0.3 could miss 1.37 by a rounding
    // error, so the last update has to give the target itself.
    EXPECT_EQ(n->getScaleX(), 1.37f);
    EXPECT_EQ(n->getScaleY(), -0.71f);
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, SequenceCarriesLeftoverTimeIntoTheNextMember) {
    // The delay ends inside frame 16 (0.255 s); the move (600 units/s) gets the rest of that frame.
    Node* n = addNode();
    // Frame 16 is at 0.26667 s, which leaves 0.01167 s after the delay, or 7 units at 600 units/s.
    // The move therefore ends at 0.755 s: frame 45 (0.75 s) shows 297 and frame 46 shows the full
    // 300. Dropping the leftover would put every later position behind.
    n->runAction(Sequence::create(DelayTime::create(0.255f), MoveBy::create(0.5f, Vec2(300, 0))));
    step();
    const std::vector<std::pair<int, float>> expected = {
        {15, 0.0f}, {16, 7.0f}, {17, 17.0f}, {45, 297.0f}, {46, 300.0f}};
    int frame = 0;
    for (const auto& [at, x] : expected) {
        // The table holds absolute frames, so only the difference from the last checked frame is
        // stepped.
        step(at - frame);
        frame = at;
        EXPECT_NEAR(n->getPositionX(), x, 1e-3) << "frame " << at;
    }
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, OneStepCrossingSeveralMembersRunsThemInOrder) {
    Node* n = addNode();
    std::vector<std::string> calls;
    // The two delays total 0.007 s, less than one frame, so a single step has to finish four
    // members and start the fifth. The move covers 600 units/s and gets about 0.00967 s of that
    // step, which is 5.8 units.
    n->runAction(Sequence::create(DelayTime::create(0.005f), CallFunc::create([&] { calls.push_back("a"); }),
                                  DelayTime::create(0.002f), CallFunc::create([&] { calls.push_back("b"); }),
                                  MoveBy::create(0.1f, Vec2(60, 0))));
    // Elapsed is 0 in this step, so even the 5 ms delay has not ended and no call may have run.
    step();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(n->getPositionX(), 0.0f);
    step();  // 1/60 s: both delays end, both calls run, the move gets 1/60 - 0.007 s
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    EXPECT_NEAR(n->getPositionX(), 600.0f * (1.0f / 60.0f - 0.007f), 1e-3);
}

TEST_F(ActionsTest, RepeatForeverKeepsItsRhythmOverTenSeconds) {
    // A 0.11 s period is 6.6 frames: round k fires on frame ceil(6.6 k). Restarting on a frame boundary instead
    // would drift to one round every 7 frames (85 rounds instead of 90).
    Node* n = addNode();
    // The callback captures this counter by reference and records the frame being stepped. It is 0
    // during the first step and then follows the loop below.
    int frame = 0;
    std::vector<int> fired;
    n->runAction(RepeatForever::create(
        Sequence::create(DelayTime::create(0.11f), CallFunc::create([&] { fired.push_back(frame); }))));
    step();
    for (frame = 1; frame <= 600; ++frame) step();
    std::vector<int> expected;
    // `(66 * k + 9) / 10` is the ceiling of 6.6 k in whole numbers, which avoids float ties: k = 1
    // gives 7 and k = 5 gives exactly 33. The last round inside 600 frames is k = 90 on frame 594,
    // since k = 91 would fall on 601.
    for (int k = 1; (66 * k + 9) / 10 <= 600; ++k) expected.push_back((66 * k + 9) / 10);
    EXPECT_EQ(expected.size(), 90u);
    EXPECT_EQ(fired, expected);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, RepeatCountsCompletions) {
    struct Row {
        uint32_t times;
        float delay;  // 0: the repeated action is a lone call
        int frames;   // stepped after the first step
        int calls;
        bool running;
    };
    // A round of 0.1 s is 6 frames, so 12 frames complete two of three rounds and 18 complete all
    // three. Zero repeats end in the first step without a call. The largest 32-bit count still
    // runs after 600 frames, with 100 rounds done.
    const std::vector<Row> rows = {
        {3, 0.1f, 12, 2, true}, {3, 0.1f, 18, 3, false},
        {5, 0.0f, 0, 5, false},                                       // n x 0 s: every round ends in the first step
        {0, 0.1f, 0, 0, false}, {4294967295u, 0.1f, 600, 100, true},  // without end
    };
    for (const Row& r : rows) {
        Node* n = addNode();
        int calls = 0;
        FiniteTimeAction* once = CallFunc::create([&] { ++calls; });
        // A delay of 0 repeats the bare call, not a sequence, which covers repeating an action
        // that has no duration at all.
        FiniteTimeAction* round = r.delay > 0 ? Sequence::create(DelayTime::create(r.delay), once) : once;
        n->runAction(Repeat::create(round, r.times));
        step(1 + r.frames);
        EXPECT_EQ(calls, r.calls) << r.times << " x " << r.delay;
        EXPECT_EQ(n->getNumberOfRunningActions() > 0, r.running) << r.times << " x " << r.delay;
        // The endless row would otherwise keep stepping during later rows, and its callback holds
        // a reference to `calls`, which dies at the end of this iteration.
        n->stopAllActions();
    }
}

// The node is removed in the middle of its own sequence, by each of three means. Removal with
// cleanup has to stop the rest of that sequence and the node's other actions while the step that
// triggered it is still on the stack.
TEST_F(ActionsTest, CallbackMayRemoveItsOwnNode) {
    struct Row {
        const char* name;
        std::function<FiniteTimeAction*(Node*)> remover;
    };
    const std::vector<Row> rows = {
        {"RemoveSelf", [](Node*) { return RemoveSelf::create(); }},
        {"CallFunc", [](Node* n) { return CallFunc::create([n] { n->removeFromParentAndCleanup(true); }); }},
        {"CallFuncN", [](Node*) { return CallFuncN::create([](Node* t) { t->removeFromParentAndCleanup(true); }); }},
    };
    for (const Row& r : rows) {
        // The handle keeps the node alive after its removal so that its parent, action count and
        // reference count can still be read.
        RefPtr<Node> n = addNode();
        bool after = false;
        n->runAction(
            Sequence::create(DelayTime::create(0.1f), r.remover(n.get()), CallFunc::create([&] { after = true; })));
        // An unrelated endless action shows that the removal clears everything on the node, not
        // just the sequence that asked for it.
        n->runAction(RepeatForever::create(RotateBy::create(1.0f, 90.0f)));
        // One step at elapsed 0 and six frames for the 0.1 s delay, so the remover runs in the
        // last of these steps.
        step(1 + 6);
        EXPECT_EQ(n->getParent(), nullptr) << r.name;
        EXPECT_FALSE(after) << r.name;
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u) << r.name;
        // Nothing but our handle holds the node once the frame is over.
        EXPECT_EQ(n->getReferenceCount(), 1u) << r.name;
    }
}

TEST_F(ActionsTest, CallbackMayStopItsOwnActionOrAllOfThem) {
    for (bool all : {false, true}) {
        Node* n = addNode();
        bool after = false;
        Action* seq = nullptr;
        // The lambda captures `seq` by reference because the pointer is assigned only once
        // `create` returns. By the time the callback runs in the first step, it holds the finished
        // sequence.
        seq = Sequence::create(CallFunc::create([&] {
                                   if (all)
                                       n->stopAllActions();
                                   else
                                       n->stopAction(seq);
                               }),
                               CallFunc::create([&] { after = true; }), DelayTime::create(1.0f));
        n->runAction(seq);
        // Run after the sequence, so it steps after the callback in the same pass.
        n->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
        step();
        step();
        EXPECT_FALSE(after);
        // Stopping only the sequence leaves the move registered. Stopping everything also takes
        // the move, before it has had its first step.
        EXPECT_EQ(n->getNumberOfRunningActions(), all ? 0u : 1u);
        step(30);
        // In all 32 steps were made, the first at elapsed 0, so a surviving move has run 31 frames
        // at one unit each. A stopped one has never moved the node.
        EXPECT_NEAR(n->getPositionX(), all ? 0.0f : 31.0f, 1e-3) << "all=" << all;
    }
}

TEST_F(ActionsTest, ActionRunFromACallbackStepsInTheSamePass) {
    Node* early = addNode();  // walked before `late` in every pass
    Node* late = addNode();
    // The long delay registers `early` ahead of `late`. By the time the callback runs, the pass
    // has already gone by `early`, so the call added to it tests that the pass comes back for new
    // work.
    early->runAction(DelayTime::create(10.0f));
    bool onSelf = false, onEarly = false, onNew = false;
    late->runAction(CallFunc::create([&] {
        late->runAction(CallFunc::create([&] { onSelf = true; }));
        early->runAction(CallFunc::create([&] { onEarly = true; }));
        // Run before it enters (so registered paused), then added: it still steps in this pass.
        Node* fresh = Node::create();
        fresh->runAction(CallFunc::create([&] { onNew = true; }));
        scene_->addChild(fresh);
    }));
    step();
    EXPECT_TRUE(onSelf);
    EXPECT_TRUE(onEarly);
    EXPECT_TRUE(onNew);
    EXPECT_EQ(late->getNumberOfRunningActions(), 0u);
    // The added call is finished, and what is left on `early` is its 10 s delay.
    EXPECT_EQ(early->getNumberOfRunningActions(), 1u);
}

// A move started by a sequence's callback belongs to the node, not to the sequence. Stopping the
// sequence by its tag in mid-delay must therefore leave the move running to its end.
TEST_F(ActionsTest, StoppingASequenceLeavesWhatAMemberRanSeparately) {
    Node* n = addNode();
    Action* seq = n->runAction(Sequence::create(
        CallFunc::create([n] { n->runAction(MoveBy::create(0.5f, Vec2(30, 0))); }), DelayTime::create(1.0f)));
    seq->setTag(7);
    step(6);
    n->stopActionByTag(7);
    EXPECT_EQ(n->getActionByTag(7), nullptr);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(30);
    EXPECT_NEAR(n->getPositionX(), 30.0f, 1e-4);
}

// The start is first reduced modulo 360, then the difference to the target is brought within half
// a turn by adding or subtracting 360. The final angle is not wrapped back, so it can lie outside
// 0 to 360.
TEST_F(ActionsTest, RotateToTakesTheShorterWayFromTheStartModulo360) {
    struct Row {
        float start, target;
        float first, mid, end;  // at the first step, half way, at the end
    };
    // From 350 to 10 the difference is -340, which becomes +20, so the node passes 360 and ends at
    // 370. From 725 to 0 the start is reduced to 5 and the turn is -5, with 2.5 half way. A
    // difference of exactly 180 or -180 is left as it is.
    const std::
        vector<Row>
            rows =
                {
                    {0, 90, 0, 45, 90},       {0, 270, 0, -45, -90},
                    {350, 10, 350, 360, 370}, {10, 350, 10, 0, -10},
                    {0, 180, 0, 90, 180},  // a tie keeps its sign
                    {0, -180, 0, -90, -180},  {180, 0, 180, 90, 0},
                    {-370, 10, -10, 0, 10},  // the start keeps its sign under mod 360
                    {725, 0, 5, 2.5f, 0},     {-90, 180, -90, -135, -180},
                };
    for (const Row& r : rows) {
        Node* n = addNode();
        n->setRotation(r.start);
        n->runAction(RotateTo::create(1.0f, r.target));
        step();
        EXPECT_NEAR(n->getRotation(), r.first, 1e-3) << r.start << " -> " << r.target;
        step(30);
        EXPECT_NEAR(n->getRotation(), r.mid, 1e-3) << r.start << " -> " << r.target;
        step(30);
        EXPECT_EQ(n->getRotation(), r.end) << r.start << " -> " << r.target;
    }
}

TEST_F(ActionsTest, MovesStackWithEachOtherAndWithDirectPositioning) {
    // A direct jump half way is kept, and the move goes on from there.
    Node* a = addNode();
    a->runAction(MoveBy::create(1.0f, Vec2(60, 0)));
    step(31);
    // The move has reached x = 30 here, and the jump makes it 130. The remaining 30 frames add 30
    // more, giving 160. A move that recomputed its position from the original start would end at
    // 60 and lose the jump.
    a->setPosition(a->getPositionX() + 100, 5);
    step(30);
    EXPECT_NEAR(a->getPositionX(), 160.0f, 1e-3);
    EXPECT_NEAR(a->getPositionY(), 5.0f, 1e-3);

    // Overlapping moves add up, a MoveTo included.
    Node* b = addNode();
    b->runAction(MoveBy::create(0.5f, Vec2(60, 0)));
    b->runAction(MoveBy::create(1.0f, Vec2(0, 30)));
    Node* c = addNode();
    c->runAction(MoveTo::create(1.0f, Vec2(100, 0)));
    c->runAction(MoveBy::create(1.0f, Vec2(0, 50)));
    Node* d = addNode();
    // Two hops in one second put the node back on its base line at half time. Its height there is
    // then only the overlapping move's -10, which is what the check after 31 steps reads.
    d->runAction(JumpBy::create(1.0f, Vec2(40, 0), 10, 2));
    d->runAction(MoveBy::create(1.0f, Vec2(0, -20)));
    step(31);
    EXPECT_NEAR(b->getPositionX(), 60.0f, 1e-3);
    EXPECT_NEAR(b->getPositionY(), 15.0f, 1e-3);
    EXPECT_NEAR(d->getPositionY(), -10.0f, 1e-3);  // between the two hops
    step(30);
    EXPECT_NEAR(b->getPositionY(), 30.0f, 1e-3);
    EXPECT_NEAR(c->getPositionX(), 100.0f, 1e-3);
    EXPECT_NEAR(c->getPositionY(), 50.0f, 1e-3);
    EXPECT_NEAR(d->getPositionX(), 40.0f, 1e-3);
    EXPECT_NEAR(d->getPositionY(), -20.0f, 1e-3);

    // Undisturbed, MoveTo and JumpTo land exactly on their points.
    Node* e = addNode();
    e->setPosition(0.1f, 0.2f);
    // A duration of 0.7 s is 42 frames, hence the 1 + 42 steps below.
    e->runAction(MoveTo::create(0.7f, Vec2(123.456f, -78.9f)));
    Node* f = addNode();
    f->setPosition(3.3f, 1.7f);
    f->runAction(JumpTo::create(0.7f, Vec2(-41.13f, 9.07f), 25, 3));
    step(1 + 42);
    EXPECT_EQ(e->getPosition(), Vec2(123.456f, -78.9f));
    EXPECT_EQ(f->getPosition(), Vec2(-41.13f, 9.07f));
}

// Scale runs from 0 to 1 and x from 0 to 100 under one ease, so both read the curve directly: the
// scale is f and x is 100 f. This also shows that the ease passes values below 0 and above 1
// through to every member of the spawn.
TEST_F(ActionsTest, EasesFollowTheirCurvesAndWrapASpawn) {
    using Make = std::function<ActionInterval*(ActionInterval*)>;
    struct Row {
        const char* name;
        Make ease;
        int frame;  // of 60
        float f;
    };
    const Make back = [](ActionInterval* a) { return EaseBackInOut::create(a); };
    // With t = frame / 60, rate 2 gives t squared for ease-in (0.5 becomes 0.25) and the square
    // root for ease-out (0.25 becomes 0.5). Sine-in at half time is 1 - cos 45°, about 0.2929. The
    // back curve is symmetric about its middle: its values at frames 15 and 45 add up to 1.
    const std::vector<Row> rows = {
        {"back-in-out", back, 6, -0.0375186f},  // backs off below the start: the scale goes negative
        {"back-in-out", back, 15, -0.0996818f},
        {"back-in-out", back, 30, 0.5f},
        {"back-in-out", back, 45, 1.0996818f},  // overshoots the end
        {"back-in-out", back, 54, 1.0375186f},
        {"back-in-out", back, 60, 1.0f},
        {"sine-in", [](ActionInterval* a) { return EaseSineIn::create(a); }, 30, 0.2928932f},
        {"sine-out", [](ActionInterval* a) { return EaseSineOut::create(a); }, 30, 0.7071068f},
        {"sine-in-out", [](ActionInterval* a) { return EaseSineInOut::create(a); }, 15, 0.1464466f},
        {"in rate 2", [](ActionInterval* a) { return EaseIn::create(a, 2.0f); }, 30, 0.25f},
        {"out rate 2", [](ActionInterval* a) { return EaseOut::create(a, 2.0f); }, 15, 0.5f},
    };
    for (const Row& r : rows) {
        Node* n = addNode();
        n->setScale(0.0f);
        n->runAction(r.ease(Spawn::create(ScaleTo::create(1.0f, 1.0f), MoveBy::create(1.0f, Vec2(100, 0)))));
        step(1 + r.frame);
        EXPECT_NEAR(n->getScaleX(), r.f, 2e-5) << r.name << " frame " << r.frame;
        EXPECT_NEAR(n->getPositionX(), 100.0f * r.f, 2e-3) << r.name << " frame " << r.frame;
        n->stopAllActions();
    }
}

TEST_F(ActionsTest, BlinkTogglesBySlicesAndRestoresTheStartingVisibility) {
    struct Row {
        bool visible;
        int stopAt;  // frame after the first step at which it is stopped; -1 runs it out
    };
    // Stopped where the blink shows the opposite of the starting visibility.
    for (const Row r : {Row{true, -1}, Row{false, -1}, Row{true, 3}, Row{false, 10}}) {
        Node* n = addNode();
        n->setVisible(r.visible);
        Action* blink = n->runAction(Blink::create(0.8f, 3));  // 48 frames, a slice of 16
        int rises = 0;
        // Read before the first step, so a node that starts visible does not count its own
        // starting state as a rise.
        bool was = n->isVisible();
        for (int k = 0; k < 48; ++k) {
            step();
            if (k == r.stopAt) {
                n->stopAction(blink);
                break;
            }
            // Visible in the second half of each slice (slice edges are left out: they are float ties).
            if (k % 16 != 0 && k % 16 != 8) {
                EXPECT_EQ(n->isVisible(), k % 16 > 8) << "frame " << k;
            }
            // A rise is a change from hidden to visible between two steps. Three blinks give
            // three, whichever state the node started in.
            rises += !was && n->isVisible();
            was = n->isVisible();
        }
        if (r.stopAt < 0) {
            EXPECT_EQ(rises, 3);
            // The loop ends on frame 47, so this step is frame 48, where the blink finishes and
            // puts the starting visibility back.
            step();
        }
        // A stopped blink gets no further step before this check, so the stop itself has to
        // restore the visibility.
        EXPECT_EQ(n->isVisible(), r.visible) << "stopAt " << r.stopAt;
        EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
    }
}

TEST_F(ActionsTest, FadesAndTintsTruncate) {
    struct Row {
        uint8_t from;
        std::function<Action*()> make;
        int frame;
        uint8_t opacity;
    };
    // From 255 to 100 the opacity loses 155 in 60 frames: frame 1 is at 252.42 and shows 252, and
    // frame 30 is at 177.5 and shows 177, where rounding would give 178. `FadeIn` starting at 150
    // still ends at 255, and a fade of 0 s arrives in the first step.
    const std::vector<Row> rows = {
        {255, [] { return FadeTo::create(1.0f, 100); }, 1, 252},
        {255, [] { return FadeTo::create(1.0f, 100); }, 30, 177},  // 177.5
        {255, [] { return FadeTo::create(1.0f, 100); }, 45, 138},  // 138.75
        {255, [] { return FadeTo::create(1.0f, 100); }, 60, 100},
        {0, [] { return FadeIn::create(1.0f); }, 30, 127},
        {150, [] { return FadeIn::create(1.0f); }, 60, 255},
        {255, [] { return FadeOut::create(1.0f); }, 30, 127},
        {200, [] { return FadeTo::create(0.0f, 40); }, 0, 40},
    };
    for (const Row& r : rows) {
        Node* n = addNode();
        n->setOpacity(r.from);
        n->runAction(r.make());
        step(1 + r.frame);
        EXPECT_EQ(n->getOpacity(), r.opacity) << int(r.from) << " frame " << r.frame;
    }
    Node* n = addNode();
    n->runAction(TintTo::create(1.0f, 0, 100, 201));
    step(1 + 30);
    // Each channel truncates separately from white: 127.5 becomes 127, 177.5 becomes 177, and 228
    // is exact.
    EXPECT_EQ(n->getColor(), Color3B(127, 177, 228));
    step(30);
    EXPECT_EQ(n->getColor(), Color3B(0, 100, 201));
}

TEST_F(ActionsTest, PausedUntilTheNodeEntersAndWhileItIsOut) {
    // The node spends part of the test outside the tree, so the handle is what keeps it alive
    // through those frames.
    RefPtr<Node> n = Node::create();
    n->runAction(MoveBy::create(0.5f, Vec2(30, 0)));
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step(10);
    EXPECT_EQ(n->getPositionX(), 0.0f);
    scene_->addChild(n);
    step();  // the first step: elapsed 0
    EXPECT_EQ(n->getPositionX(), 0.0f);
    step(15);
    EXPECT_NEAR(n->getPositionX(), 15.0f, 1e-3);
    n->removeFromParentAndCleanup(false);  // kept alive: paused, not stopped
    step(10);
    EXPECT_NEAR(n->getPositionX(), 15.0f, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    scene_->addChild(n);
    // Going back in resumes the clock where it stopped, with no new step at elapsed 0: 15 units
    // plus 14 frames make 29. One more frame completes the 30.
    step(14);
    EXPECT_NEAR(n->getPositionX(), 29.0f, 1e-3);
    EXPECT_EQ(n->getNumberOfRunningActions(), 1u);
    step();
    EXPECT_EQ(n->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, CountsOwnActionsIncludingEndlessAndPausedOnes) {
    Node* parent = addNode();
    Node* child = addNode(parent);
    parent->runAction(RepeatForever::create(RotateBy::create(1.0f, 10.0f)));
    parent->runAction(DelayTime::create(0.0f));
    child->runAction(DelayTime::create(5.0f));
    EXPECT_EQ(parent->getNumberOfRunningActions(), 2u);  // counted from runAction
    step();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 1u);  // the zero delay ended in its first pass
    // Pausing holds an action back but keeps it registered, so the count does not change.
    parent->pause();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 1u);
    parent->resume();
    parent->stopAllActions();
    EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
    EXPECT_EQ(child->getNumberOfRunningActions(), 1u);  // a child's actions are its own
}

TEST_F(ActionsTest, ClonesRunIndependently) {
    int calls = 0;
    // Both copies of the call share the captured counter, so two calls prove that each sequence
    // ran its own.
    Sequence* seq = Sequence::create(MoveBy::create(0.5f, Vec2(30, 0)), CallFunc::create([&] { ++calls; }));
    Node* a = addNode();
    Node* b = addNode();
    b->setPosition(100, 0);
    a->runAction(seq);
    // The clone is made after the original was given to `a`. It must still move `b` from `b`'s own
    // start, 100 to 130, and keep its own elapsed time.
    b->runAction(seq->clone());
    step(1 + 30);
    EXPECT_NEAR(a->getPositionX(), 30.0f, 1e-3);
    EXPECT_NEAR(b->getPositionX(), 130.0f, 1e-3);
    EXPECT_EQ(calls, 2);
}

// A sprite on a 4 x 1 strip whose pixel i is frame i; the sprite starts on pixel 3.
class AnimateTest : public ActionsTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the sprite is added to the scene it creates.
        ActionsTest::SetUp();
        Image img;
        img.width = 4;
        img.height = 1;
        // Four pixels of four bytes each. Their colours do not matter, since the tests read the
        // texture rectangle and not the picture.
        img.pixels.assign(16, 255);
        texture_ = Texture2D::createWithImage(img, "strip");
        sprite_ = Sprite::createWithTexture(texture_, Rect(3, 0, 1, 1));
        scene_->addChild(sprite_);
    }
    // Frame i is the one-pixel rectangle at x = i, so the rectangle's x identifies the picture. At
    // most four frames fit on the strip.
    Animation* strip(int frames, float delay) {
        Animation* a = Animation::create();
        for (int i = 0; i < frames; ++i) a->addSpriteFrameWithTexture(texture_, Rect(float(i), 0, 1, 1));
        a->setDelayPerUnit(delay);
        return a;
    }
    // Gives the index of the strip pixel the sprite shows. Pixel 3 belongs to no animation used
    // here, so reading 3 means the original picture.
    int shown() const { return int(sprite_->getTextureRect().origin.x); }

    Texture2D* texture_ = nullptr;
    Sprite* sprite_ = nullptr;
};

TEST_F(AnimateTest, FramesChangeOnTheirTimesAndTheLastStaysUnlessRestored) {
    struct Row {
        bool restore;
        unsigned loops;
        std::vector<std::pair<int, int>> frames;  // (frame after the first step, picture shown)
        int after;                                // picture once it is over
    };
    // At 0.15 s a picture lasts 9 frames and a loop 27. Picture 0 therefore still shows on frame 8
    // and gives way on frame 9. With two loops, picture 0 returns on frame 27 and the last picture
    // starts on frame 45.
    const std::vector<Row> rows = {
        {false, 1, {{0, 0}, {8, 0}, {9, 1}, {17, 1}, {18, 2}}, 2},
        {true, 1, {{0, 0}, {9, 1}, {18, 2}}, 3},
        {false, 2, {{18, 2}, {27, 0}, {36, 1}, {45, 2}}, 2},
    };
    for (const Row& r : rows) {
        Animation* anim = strip(3, 0.15f);
        anim->setRestoreOriginalFrame(r.restore);
        anim->setLoops(r.loops);
        // Earlier rows may leave the sprite on another picture, so each row starts again from
        // pixel 3, the one a restoring animation has to bring back.
        sprite_->setTextureRect(Rect(3, 0, 1, 1));
        sprite_->runAction(Animate::create(anim));
        step();
        int frame = 0;
        for (const auto& [at, picture] : r.frames) {
            step(at - frame);
            frame = at;
            EXPECT_EQ(shown(), picture) << "restore " << r.restore << " loops " << r.loops << " frame " << at;
        }
        // Steps the frames left up to the end of the last loop: 27 - 18 = 9 for one loop and 54 -
        // 45 = 9 for two.
        step(int(27 * r.loops) - frame);
        EXPECT_EQ(sprite_->getNumberOfRunningActions(), 0u);
        EXPECT_EQ(shown(), r.after) << "restore " << r.restore << " loops " << r.loops;
    }
}

TEST_F(AnimateTest, RepeatedForeverItKeepsAlternating) {
    sprite_->runAction(RepeatForever::create(Animate::create(strip(2, 0.05f))));  // 3 frames a picture
    step();
    // A round is 6 frames, so the 60 frames cover ten rounds. On frame 6 the new round must
    // already show picture 0; a restart one frame late would shift every later change.
    for (int k = 0; k <= 60; ++k) {
        if (k > 0) step();
        EXPECT_EQ(shown(), (k / 3) % 2) << "frame " << k;
    }
}

}  // namespace
