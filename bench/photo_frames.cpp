// The photo booth, headless: building its scene, its busiest frame (the camera poll running, which empties the
// texture cache and reads the store every frame, while the finger drags the girl across her band and the buttons
// stay hidden), first the update alone, then update and GL draw; and, on their own, the save's capture of the whole
// layer written as PNG and the camera's cut-out of the figure written with alpha.

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "engine/base/Ref.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/CaptureToFile.h"
#include "game/photo/Camera_fnal_main.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"
#include "harness/JavaSide.h"

namespace {

using bench::game;
using bench::renderer;

// The booth running, past its entry lock.
Camera_fnal_main* enterBooth() {
    harness::GameHarness& h = game();
    switchScene(Camera_fnal_main::createScene());
    h.frames(200);
    return harness::runningScreen<Camera_fnal_main>(h);
}

// The camera opened and waiting (the poll runs every frame), the finger down on the girl: every later move drags
// her.
Camera_fnal_main* pollingAndDragging() {
    harness::JavaSide::setCamera(harness::JavaSide::Camera::MANUAL);
    Camera_fnal_main* b = enterBooth();
    game().tap(harness::onCanvas(b->cameraButton));
    const engine::Vec2 body = harness::onCanvas(b->figure.bodySprite);
    game().touchDown(body.x, body.y);
    return b;
}

// To and fro across the drag band, a point a frame (layer units, shown on the canvas).
std::vector<engine::Vec2> acrossTheBand(const Camera_fnal_main* b) {
    std::vector<engine::Vec2> path;
    for (float x = 230; x <= 580; x += 10) path.push_back(b->convertToWorldSpace(engine::Vec2(x, 380 + (x - 230) / 4)));
    for (float x = 580; x >= 230; x -= 10) path.push_back(b->convertToWorldSpace(engine::Vec2(x, 480 - (x - 230) / 4)));
    return path;
}

// Lifts the finger, so that the next run's touches are taken.
void fingerUp() { game().touchUp(650, 700); }

void dragFrame(const std::vector<engine::Vec2>& path, std::size_t& i) {
    const engine::Vec2& p = path[i++ % path.size()];
    // Through the harness, so that each frame's draw list starts empty.
    game().touchMove(p.x, p.y);
}

void BM_Camera_fnal_mainSetUp(benchmark::State& state) {
    game();
    for (auto _ : state) {
        engine::Scene* scene = Camera_fnal_main::createScene();
        benchmark::DoNotOptimize(scene);
        engine::AutoreleasePool::instance().drain();
    }
}
BENCHMARK(BM_Camera_fnal_mainSetUp)->Unit(benchmark::kMillisecond);

void BM_Camera_fnal_mainPollAndDragFrameUpdate(benchmark::State& state) {
    Camera_fnal_main* b = pollingAndDragging();
    const std::vector<engine::Vec2> path = acrossTheBand(b);
    std::size_t i = 0;
    for (auto _ : state) dragFrame(path, i);
    state.counters["polling"] = b->isScheduled("Check") ? 1 : 0;
    fingerUp();
}
BENCHMARK(BM_Camera_fnal_mainPollAndDragFrameUpdate)->Unit(benchmark::kMicrosecond);

void BM_Camera_fnal_mainPollAndDragFrameUpdateAndDraw(benchmark::State& state) {
    game().attachRenderer(renderer());
    Camera_fnal_main* b = pollingAndDragging();
    const std::vector<engine::Vec2> path = acrossTheBand(b);
    std::size_t i = 0;
    for (auto _ : state) {
        dragFrame(path, i);
        benchmark::DoNotOptimize(game().drawList().size());
    }
    state.counters["polling"] = b->isScheduled("Check") ? 1 : 0;
    fingerUp();
}
BENCHMARK(BM_Camera_fnal_mainPollAndDragFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond);

// The save's capture: the layer drawn off-screen and written as a 768 x 1024 PNG without alpha.
void BM_Camera_fnal_mainSaveCapture(benchmark::State& state) {
    Camera_fnal_main* b = enterBooth();
    for (auto _ : state) benchmark::DoNotOptimize(captureToFile(b, "Image_Save.png", false));
}
BENCHMARK(BM_Camera_fnal_mainSaveCapture)->Unit(benchmark::kMillisecond);

// The camera's cut-out: the figure layer alone, written with alpha.
void BM_Camera_fnal_mainFigureCutOut(benchmark::State& state) {
    Camera_fnal_main* b = enterBooth();
    for (auto _ : state) benchmark::DoNotOptimize(captureToFile(b->figureLayer, "Girl.png", true));
}
BENCHMARK(BM_Camera_fnal_mainFigureCutOut)->Unit(benchmark::kMillisecond);

}  // namespace
