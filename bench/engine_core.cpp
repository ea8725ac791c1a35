// Costs of the engine core's per-frame work: one scheduler tick, and one hit-test pass over a big tree.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

// 500 nodes, each with four endless actions (2,000 in all) and one timer (500 in all).
void SchedulerTick(benchmark::State& state) {
    harness::Harness h;
    Scene* scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    h.frames(1);
    int calls = 0;
    for (int i = 0; i < 500; ++i) {
        Node* n = Node::create();
        scene->addChild(n);
        // Each looping sequence ends where it began (10 right then 10 left, scale back to 1.0,
        // opacity back to 255), so long runs do not drift and every tick does like work.
        n->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)))));
        n->runAction(RepeatForever::create(RotateBy::create(1.0f, 360)));
        n->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.2f), ScaleTo::create(0.3f, 1.0f))));
        n->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.4f, 100), FadeTo::create(0.4f, 255))));
        // The timers spread over five intervals, 0, 0.05, 0.1, 0.15 and 0.2 s, with 100 nodes on
        // each, so they do not all share one period.
        n->schedule([&calls](float) { ++calls; }, (i % 5) * 0.05f, "timer");
    }
    h.frames(1);
    // The totals are global, so an action or timer left over from elsewhere would also fail this
    // check; after the error the timed loop below does not run.
    if (ActionManager::instance().totalActions() != 2000 || Scheduler::instance().timerCount() != 500)
        state.SkipWithError("unexpected set-up");
    // Ticks the scheduler directly, which keeps the rest of a harness frame out of the figure.
    for (auto _ : state) Scheduler::instance().update(FRAME_DT);
    benchmark::DoNotOptimize(calls);
}
BENCHMARK(SchedulerTick)->Unit(benchmark::kMicrosecond)->UseRealTime();

// A squeezed scene, a 0.8 layer, 10 rotated groups of 99 sized nodes: 1,000 nodes under the scene.
void HitTestPass(benchmark::State& state) {
    harness::Harness h;
    Scene* scene = Scene::create();
    scene->setAnchorPoint(Vec2(0.5f, 1.0f));
    scene->setScaleY(0.9f);
    Director::getInstance()->runWithScene(scene);
    h.frames(1);
    Layer* layer = Layer::create();
    layer->setScaleY(0.8f);
    scene->addChild(layer);
    std::vector<Node*> nodes;
    for (int g = 0; g < 10; ++g) {
        Node* group = Node::create();
        // Position, turn and scale differ per group: the last one, g = 9, sits at x 630, turned 81
        // degrees and scaled 1.45.
        group->setPosition(70.0f * float(g), 100.0f);
        group->setRotation(float(g) * 9.0f);
        group->setScale(1.0f + 0.05f * float(g));
        layer->addChild(group);
        nodes.push_back(group);
        for (int i = 0; i < 99; ++i) {
            Node* n = Node::create();
            n->setContentSize(Size(40, 30));
            n->setAnchorPoint(Vec2(0.5f, 0.5f));
            // Ten columns 45 apart and rows 60 apart: i = 98 lands in column 8, row 9, at (360,
            // 540).
            n->setPosition(float(i % 10) * 45.0f, float(i / 10) * 60.0f);
            n->setRotation(float(i % 4) * 30.0f);
            group->addChild(n);
            nodes.push_back(n);
        }
    }
    const Vec2 finger(300, 500);
    int hits = 0;
    for (auto _ : state) {
        for (Node* n : nodes) {
            // The bounding box is in the parent's space, so the finger is taken there first;
            // siblings repeat the conversion, which is part of the measured cost.
            const Vec2 local = n->getParent()->convertToNodeSpace(finger);
            if (n->getBoundingBox().containsPoint(local)) ++hits;
        }
        benchmark::DoNotOptimize(hits);
    }
}
BENCHMARK(HitTestPass)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
