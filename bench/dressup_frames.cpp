// The wardrobe, headless: building its scene (the nineteen-layer figure, the column, 109 thumbnails on ten panels,
// the slider), an idle frame once it runs, its busiest frame (a category switch with both panels sliding, the
// button jellying, and an item worn at once with its burst on the way), and the share frame, whose capture and
// PNG write is also timed on its own; each first the update alone, then update and GL draw.

#include <benchmark/benchmark.h>

#include "BenchGame.h"
#include "engine/base/Ref.h"
#include "engine/render/GLRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/CaptureToFile.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"

namespace {

using bench::game;
using bench::renderer;

// Frames between two switches (the slide-in lasts 0.5 s).
constexpr int kSlideFrames = 30;

// The wardrobe running, past its entry lock, idle.
DressupNew* enterDressup() {
    harness::GameHarness& h = game();
    switchScene(DressupNew::createScene());
    h.frames(340);
    return harness::runningScreen<DressupNew>(h);
}

// Opens hair or necklace, whichever is closed, and wears one of its first two items (never the one it wears),
// outside the timing; the locks they start are lifted.
void switchAndWear(benchmark::State& state, DressupNew* d) {
    state.PauseTiming();
    const int c = d->selectedCategory == 1 ? 2 : 1;
    d->switchCategory(c);
    d->wearItem(c, *dressup::figureRowOf(dressup::category(c)).item == 1 ? 1 : 0);
    d->Touch_Enable();
    state.counters["switches"] += 1;
    state.ResumeTiming();
}

void BM_DressupNewSetUp(benchmark::State& state) {
    game();
    for (auto _ : state) {
        engine::Scene* scene = DressupNew::createScene();
        benchmark::DoNotOptimize(scene);
        // The scene was only autoreleased: draining frees it, as the end of a frame would.
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_DressupNewSetUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DressupNewIdleFrameUpdate(benchmark::State& state) {
    enterDressup();
    for (auto _ : state) game().frames(1);
}
BENCHMARK(BM_DressupNewIdleFrameUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DressupNewBusiestFrameUpdate(benchmark::State& state) {
    DressupNew* d = enterDressup();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kSlideFrames == 0) switchAndWear(state, d);
        game().frames(1);
    }
}
BENCHMARK(BM_DressupNewBusiestFrameUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DressupNewIdleFrameUpdateAndDraw(benchmark::State& state) {
    game().attachRenderer(renderer());
    enterDressup();
    for (auto _ : state) {
        game().frames(1);
        benchmark::DoNotOptimize(game().drawList().size());
    }
}
BENCHMARK(BM_DressupNewIdleFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_DressupNewBusiestFrameUpdateAndDraw(benchmark::State& state) {
    game().attachRenderer(renderer());
    DressupNew* d = enterDressup();
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % kSlideFrames == 0) switchAndWear(state, d);
        game().frames(1);
        benchmark::DoNotOptimize(game().drawList().size());
    }
}
BENCHMARK(BM_DressupNewBusiestFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The wardrobe after its done step, the share button on the canvas.
DressupNew* enterFinished() {
    DressupNew* d = enterDressup();
    d->doneStep();
    game().frames(60);
    return d;
}

// The frame of a share tap: the button's press, the capture, the PNG write, the share sheet's Java call, the draw.
// The share goes on the touch's down; only that frame is timed, the lift's frame is an ordinary one.
void BM_DressupNewShareFrameUpdateAndDraw(benchmark::State& state) {
    game().attachRenderer(renderer());
    DressupNew* d = enterFinished();
    const engine::Vec2 share = harness::onCanvas(d->shareButton);
    for (auto _ : state) {
        d->busySprite->stopAllActions();
        d->shareButton->stopAllActions();
        d->shareButton->setOpacity(255);
        state.SetIterationTime(bench::wallSeconds([&] { game().touchDown(share.x, share.y); }));
        game().touchUp(share.x, share.y);
        benchmark::DoNotOptimize(game().drawList().size());
    }
}
BENCHMARK(BM_DressupNewShareFrameUpdateAndDraw)->Unit(benchmark::kMillisecond)->UseManualTime();

// The share's capture and "Image_Save.png" write alone.
void BM_DressupNewShareCaptureAndWrite(benchmark::State& state) {
    DressupNew* d = enterFinished();
    for (auto _ : state) benchmark::DoNotOptimize(captureToFile(d, dressup::kShareFile, false));
}
BENCHMARK(BM_DressupNewShareCaptureAndWrite)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
