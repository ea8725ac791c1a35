// The face spa's busiest frames, headless: a mask brushed on (the finger moves 24 units a frame, so every frame
// stamps the erase brush about 24 times into the 768 x 1024 photograph and tests the 40 check points) and the
// shower washing a mask off (the per-frame wash over the mask's hit copy, with the spray emitting). Brushing is
// timed as a whole frame with the renderer attached, as play runs it (the stamps are GL work that the frame's draw
// finishes), and its draw alone; the wash's update (input, the tool's work, actions, timers) and draw (GL ES 2
// offscreen, waited for) are timed on their own; the scene's set-up is timed whole.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "engine/base/Ref.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/SwitchScene.h"
#include "game/spa/SpaView.h"
#include "game/spa/SpaViewTables.h"
#include "harness/GameHarness.h"

namespace {

using bench::drawOnce;
using bench::game;
using bench::renderer;

SpaView* spa() { return harness::runningScreen<SpaView>(game()); }

// A point of the spa's layer on the canvas (the layer is squeezed to 0.8 about y 512).
engine::Vec2 onCanvas(const engine::Vec2& p) { return spa()->convertToWorldSpace(p); }

// One frame with the finger put down, moved or lifted at a layer point, through the harness, so that each frame's
// draw list starts empty.
void finger(void (harness::Harness::*step)(float, float), const engine::Vec2& p) {
    const engine::Vec2 c = onCanvas(p);
    (game().*step)(c.x, c.y);
}

// A fresh spa past its entry lock, the finger down on the tool's icon.
void holdTool(int tool) {
    harness::GameHarness& h = game();
    switchScene(SpaView::createScene());
    h.frames(1 + 220);
    const engine::Vec2 icon = harness::onCanvas(spa()->toolIcon[static_cast<std::size_t>(tool)]);
    h.touchDown(icon.x, icon.y);
}

// A zigzag over the face, 24 units a step.
std::vector<engine::Vec2> acrossTheFace() {
    std::vector<engine::Vec2> path;
    for (float y = 250; y <= 560; y += 60) {
        for (float x = 300; x <= 560; x += 24) path.emplace_back(x, y);
        for (float x = 560; x >= 300; x -= 24) path.emplace_back(x, y + 30);
    }
    return path;
}

// One brushing frame; the coverage is set back before the mask completes, so the brush stays in the finger.
void brushOnce(const std::vector<engine::Vec2>& path, std::size_t& i) {
    SpaView* s = spa();
    if (s->dotCounter >= spa::kMaskComplete - 6) {
        for (engine::Sprite* p : s->checkPoint) spa::setState(p, spa::PointState::Counts);
        s->dotCounter = 0;
    }
    finger(&harness::Harness::touchMove, path[i++ % path.size()]);
}

// One washing frame; the mask comes back before it is off, so the wash never ends.
void washOnce(bool& left) {
    engine::Sprite* mask = spa()->mask[1];
    if (mask->getOpacity() < 3 * spa::kWashStep) mask->setOpacity(255);
    // The finger trembles a little, as a real one does.
    left = !left;
    finger(&harness::Harness::touchMove, engine::Vec2(left ? 498.0f : 502.0f, 600.0f));
}

// Mask 1 brushed fully on, lifted, and the shower taken over it.
void showerOverAMask() {
    holdTool(2);
    std::size_t i = 0;
    const std::vector<engine::Vec2> path = acrossTheFace();
    while (spa()->selectedTool == 2 && i < 2000) {
        for (engine::Sprite* p : spa()->checkPoint) {
            if (!spa::inState(p, spa::PointState::Counts)) continue;
            const spa::StrokeRow& row = *spa::strokeOf(2);
            const engine::Vec2 at = p->getPosition();
            finger(&harness::Harness::touchMove,
                   engine::Vec2(at.x - row.offset.x, at.y - row.offset.y - spa()->yOffset / 2));
            break;
        }
        ++i;
    }
    finger(&harness::Harness::touchUp, engine::Vec2(300, 300));
    game().frames(40);
    holdTool(4);
}

void BM_SpaSetUp(benchmark::State& state) {
    game();
    for (auto _ : state) {
        engine::Scene* scene = SpaView::createScene();
        benchmark::DoNotOptimize(scene);
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_SpaSetUp)->Unit(benchmark::kMillisecond)->UseRealTime();

// A whole brushing frame as play has it: the stamps go into the photograph and the frame is drawn, which is also
// when GL carries the stamps out (without a draw they would pile up undone).
void BM_SpaScratchFrameUpdateAndDraw(benchmark::State& state) {
    game().attachRenderer(renderer());
    holdTool(2);
    const std::vector<engine::Vec2> path = acrossTheFace();
    std::size_t i = 0;
    for (auto _ : state) brushOnce(path, i);
    state.counters["held"] = spa()->selectedTool;
    finger(&harness::Harness::touchUp, engine::Vec2(300, 300));
}
BENCHMARK(BM_SpaScratchFrameUpdateAndDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

// The draw alone of a brushing frame, drawn once more after the frame (with its stamps) ran untimed.
void BM_SpaScratchDraw(benchmark::State& state) {
    if (!renderer()) {
        state.SkipWithError("no GL context");
        return;
    }
    game().attachRenderer(renderer());
    holdTool(2);
    const std::vector<engine::Vec2> path = acrossTheFace();
    std::size_t i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        brushOnce(path, i);
        state.ResumeTiming();
        drawOnce();
    }
    state.counters["draw_calls"] = renderer()->drawCalls();
    finger(&harness::Harness::touchUp, engine::Vec2(300, 300));
}
BENCHMARK(BM_SpaScratchDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpaShowerWashUpdate(benchmark::State& state) {
    game().attachRenderer(renderer());
    showerOverAMask();
    game().attachRenderer(nullptr);
    bool left = false;
    for (auto _ : state) washOnce(left);
    state.counters["held"] = spa()->selectedTool;
    finger(&harness::Harness::touchUp, engine::Vec2(300, 300));
}
BENCHMARK(BM_SpaShowerWashUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SpaShowerWashDraw(benchmark::State& state) {
    if (!renderer()) {
        state.SkipWithError("no GL context");
        return;
    }
    game().attachRenderer(renderer());
    showerOverAMask();
    game().attachRenderer(nullptr);
    bool left = false;
    for (auto _ : state) {
        state.PauseTiming();
        washOnce(left);
        state.ResumeTiming();
        drawOnce();
    }
    state.counters["draw_calls"] = renderer()->drawCalls();
    finger(&harness::Harness::touchUp, engine::Vec2(300, 300));
}
BENCHMARK(BM_SpaShowerWashDraw)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
