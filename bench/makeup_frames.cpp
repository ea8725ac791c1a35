// The make-up table, headless: building its scene (the face, the bar, 99 thumbnails on nine panels, the slider),
// an idle frame once it runs, and its busiest frame, a category switch with both panels sliding, the bar picture
// jellying and the hint hand starting; each first the update alone, then update and GL draw.

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/base/Ref.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/makeup/MakeUp.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"

namespace {

using bench::game;
using bench::renderer;

// Frames a switch keeps both panels sliding (the slide-in lasts 0.5 s).
constexpr int kSlideFrames = 30;

// The make-up table running, past its entry lock, idle, with the bar on the hair and eye-lens page.
MakeUp* enterMakeUp() {
    harness::GameHarness& h = game();
    switchScene(MakeUp::createScene());
    h.frames(200);
    MakeUp* m = harness::runningScreen<MakeUp>(h);
    h.tap(harness::onCanvas(m->nextBtn));
    h.frames(40);
    return m;
}

// Opens hair or eye lenses, whichever is closed, outside the timing; the switch's own lock is lifted.
void switchCategory(benchmark::State& state, MakeUp* m) {
    state.PauseTiming();
    const int32_t was = m->selectedCategory;
    m->Touch_Enable();
    game().tap(harness::onCanvas(m->barThumbs[was == 2 ? 2 : 1]));
    state.counters["switches"] += m->selectedCategory != was ? 1 : 0;
    state.ResumeTiming();
}

void BM_MakeUpSetUp(benchmark::State& state) {
    game();
    for (auto _ : state) {
        engine::Scene* scene = MakeUp::createScene();
        benchmark::DoNotOptimize(scene);
        // The scene was only autoreleased: draining frees it, as the end of a frame would.
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_MakeUpSetUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MakeUpIdleFrameUpdate(benchmark::State& state) {
    enterMakeUp();
    for (auto _ : state) game().frames(1);
}
BENCHMARK(BM_MakeUpIdleFrameUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MakeUpSwitchFrameUpdate(benchmark::State& state) {
    MakeUp* m = enterMakeUp();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kSlideFrames == 0) switchCategory(state, m);
        game().frames(1);
    }
}
BENCHMARK(BM_MakeUpSwitchFrameUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MakeUpIdleFrameUpdateAndDraw(benchmark::State& state) {
    game().attachRenderer(renderer());
    enterMakeUp();
    for (auto _ : state) {
        game().frames(1);
        benchmark::DoNotOptimize(game().drawList().size());
    }
}
BENCHMARK(BM_MakeUpIdleFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MakeUpSwitchFrameUpdateAndDraw(benchmark::State& state) {
    game().attachRenderer(renderer());
    MakeUp* m = enterMakeUp();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kSlideFrames == 0) switchCategory(state, m);
        game().frames(1);
        benchmark::DoNotOptimize(game().drawList().size());
    }
}
BENCHMARK(BM_MakeUpSwitchFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
