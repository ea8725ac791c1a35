// The hair salon's busiest frames, headless: a tool dragged to and fro across the whole head, one acted-on move a
// frame. Update (input, the tool's pass over every strand, actions, timers) and draw (GL ES 2 offscreen, waited
// for) are timed on their own.
//
// The dryer is the heaviest update: every move turns every present strand and reorders every front strand while
// all of them flutter. The comb turns the strands it meets and refreshes the rotation memory after each one; the
// colour tints and puffs every strand it meets; the scissor cuts and drops pieces. The draw is timed with the
// dryer blowing (every strand fluttering) and after a colour stroke (puffs and tints).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "BenchGame.h"
#include "engine/actions/Action.h"
#include "engine/render/GLRenderer.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/hair_salon/HairSalon.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"

namespace {

using bench::drawOnce;
using bench::game;
using bench::renderer;

HairSalon* salon() { return harness::runningScreen<HairSalon>(game()); }

// A fresh salon past its entry lock, holding the tool (page flips and a tap; 0 keeps the page's own item) or the
// bottle.
HairSalon* freshSalon(int page, int tool, int bottle = 0) {
    harness::GameHarness& h = game();
    switchScene(HairSalon::createScene());
    h.frames(1 + 125);
    HairSalon* s = salon();
    while (s->toolPage < page) {
        h.tap(harness::onCanvas(s->pageNextButton));
        h.frames(20);
    }
    if (tool) h.tap(harness::onCanvas(s->tools[static_cast<std::size_t>(tool)]));
    if (bottle) h.tap(harness::onCanvas(s->bottleColor[static_cast<std::size_t>(bottle)]));
    return s;
}

// A zigzag over the whole head, 24 units a step: every point is a move the salon acts on.
std::vector<engine::Vec2> acrossTheHead() {
    std::vector<engine::Vec2> path;
    for (float y = 420; y <= 900; y += 60) {
        for (float x = 140; x <= 640; x += 24) path.emplace_back(x, y);
        for (float x = 640; x >= 140; x -= 24) path.emplace_back(x, y + 30);
    }
    return path;
}

// Puts the finger down at the path's start (outside the timing).
void fingerDown(const std::vector<engine::Vec2>& path) { game().touchDown(path[0].x, path[0].y); }

// One frame with the finger moved to the path's next point, through the harness, so that each frame's draw list
// starts empty.
void fingerMove(const std::vector<engine::Vec2>& path, std::size_t& i) {
    const engine::Vec2& p = path[i++ % path.size()];
    game().touchMove(p.x, p.y);
}

// Lifts the finger off the head, so that the tool is let go.
void fingerUp() { game().touchUp(300, 600); }

void dragUpdate(benchmark::State& state, int page, int tool, int bottle) {
    game().attachRenderer(nullptr);
    freshSalon(page, tool, bottle);
    const std::vector<engine::Vec2> path = acrossTheHead();
    fingerDown(path);
    std::size_t i = 1;
    for (auto _ : state) fingerMove(path, i);
    state.counters["strands"] = double(salon()->frontHairCount + salon()->backHairCount);
    state.counters["actions"] = double(engine::ActionManager::instance().totalActions());
    fingerUp();
}

void BM_DryerDragUpdate(benchmark::State& state) { dragUpdate(state, 2, 0, 0); }
BENCHMARK(BM_DryerDragUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_CombDragUpdate(benchmark::State& state) { dragUpdate(state, 2, HairSalon::kComb, 0); }
BENCHMARK(BM_CombDragUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ColourDragUpdate(benchmark::State& state) { dragUpdate(state, 5, 0, 3); }
BENCHMARK(BM_ColourDragUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ScissorDragUpdate(benchmark::State& state) { dragUpdate(state, 3, 0, 0); }
BENCHMARK(BM_ScissorDragUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void dragDraw(benchmark::State& state, int page, int tool, int bottle) {
    if (!renderer()) {
        state.SkipWithError("no GL context");
        return;
    }
    game().attachRenderer(nullptr);
    freshSalon(page, tool, bottle);
    const std::vector<engine::Vec2> path = acrossTheHead();
    fingerDown(path);
    std::size_t i = 1;
    for (auto _ : state) {
        state.PauseTiming();
        fingerMove(path, i);
        state.ResumeTiming();
        drawOnce();
    }
    state.counters["draw_calls"] = renderer()->drawCalls();
    fingerUp();
}

void BM_DryerDragDraw(benchmark::State& state) { dragDraw(state, 2, 0, 0); }
BENCHMARK(BM_DryerDragDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ColourDragDraw(benchmark::State& state) { dragDraw(state, 5, 0, 3); }
BENCHMARK(BM_ColourDragDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
