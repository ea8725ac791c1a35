// The hair salon, headless: building its scene (every strand, tool, bottle and face part, the set-up dryer pass and
// the default hairstyle), and one idle frame once it runs, first the update alone, then update and GL draw.

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/base/Ref.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "game/hair_salon/HairSalon.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"

namespace {

using bench::game;
using bench::renderer;

// The salon running, past its entry lock, idle.
void enterSalon() {
    harness::GameHarness& h = game();
    switchScene(HairSalon::createScene());
    h.frames(200);
}

void BM_SalonSetUp(benchmark::State& state) {
    game();
    for (auto _ : state) {
        engine::Scene* scene = HairSalon::createScene();
        benchmark::DoNotOptimize(scene);
        // The scene was only autoreleased: draining frees it, as the end of a frame would.
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_SalonSetUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SalonIdleFrameUpdate(benchmark::State& state) {
    enterSalon();
    for (auto _ : state) game().frames(1);
}
BENCHMARK(BM_SalonIdleFrameUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_SalonIdleFrameUpdateAndDraw(benchmark::State& state) {
    game().attachRenderer(renderer());
    enterSalon();
    for (auto _ : state) {
        game().frames(1);
        benchmark::DoNotOptimize(game().drawList().size());
    }
}
BENCHMARK(BM_SalonIdleFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
