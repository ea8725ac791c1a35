// The photo booth, headless: building its scene, its busiest frame (the camera poll running, which empties the
// texture cache and reads the store every frame, while the finger drags the girl across her band and the buttons
// stay hidden), first the update alone, then update and GL draw; the save's capture of the whole layer written as
// PNG and the camera's cut-out of the figure written with alpha, on their own; and the frames that capture, each
// whole as play runs it (update, captures, the GL draw): the save press, the framed save 0.1 s later, the camera
// press with a waiting camera (the cut-out), a camera picture's arrival (read, framed, captured again), and the
// press with the default camera, which answers at once (the cut-out, the picture, its popup and capture in one
// frame).

#include <benchmark/benchmark.h>

#include <vector>

#include "BenchGame.h"
#include "Pictures.h"
#include "engine/base/Ref.h"
#include "engine/render/PngImage.h"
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
using harness::JavaSide;

// The booth running, past its entry lock.
Camera_fnal_main* enterBooth() {
    harness::GameHarness& h = game();
    switchScene(Camera_fnal_main::createScene());
    h.frames(200);
    return harness::runningScreen<Camera_fnal_main>(h);
}

// The booth past its entry lock with the camera doing what it is told, drawn from its last entry frames on, so
// that its pictures are on the GPU as in play.
Camera_fnal_main* enterDrawnBooth(JavaSide::Camera camera) {
    harness::GameHarness& h = game();
    JavaSide::setCamera(camera);
    h.attachRenderer(nullptr);
    switchScene(Camera_fnal_main::createScene());
    h.frames(195);
    h.attachRenderer(renderer());
    h.frames(5);
    return harness::runningScreen<Camera_fnal_main>(h);
}

// The wall time of the frame that releases a finger put down on the button the frame before (its action runs on
// the release).
double pressFrame(const engine::Node* button) {
    const engine::Vec2 at = harness::onCanvas(button);
    game().touchDown(at.x, at.y);
    return bench::wallSeconds([&] { game().touchUp(at.x, at.y); });
}

// Steps frames until done() holds after one; the wall time of that frame, or 0 when it did not come within most.
template <class Done>
double frameWhere(Done done, int most) {
    for (int i = 0; i < most; ++i) {
        const double seconds = bench::wallSeconds([] { game().frames(1); });
        if (done()) return seconds;
    }
    return 0;
}

// The camera opened and waiting (the poll runs every frame), the finger down on the girl: every later move drags
// her.
Camera_fnal_main* pollingAndDragging() {
    JavaSide::setCamera(JavaSide::Camera::MANUAL);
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
BENCHMARK(BM_Camera_fnal_mainSetUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Camera_fnal_mainPollAndDragFrameUpdate(benchmark::State& state) {
    game().attachRenderer(nullptr);
    Camera_fnal_main* b = pollingAndDragging();
    const std::vector<engine::Vec2> path = acrossTheBand(b);
    std::size_t i = 0;
    for (auto _ : state) dragFrame(path, i);
    state.counters["polling"] = b->isScheduled("Check") ? 1 : 0;
    fingerUp();
}
BENCHMARK(BM_Camera_fnal_mainPollAndDragFrameUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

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
BENCHMARK(BM_Camera_fnal_mainPollAndDragFrameUpdateAndDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The save's capture: the layer drawn off-screen and written as a 768 x 1024 PNG without alpha.
void BM_Camera_fnal_mainSaveCapture(benchmark::State& state) {
    game().attachRenderer(renderer());
    Camera_fnal_main* b = enterBooth();
    for (auto _ : state) benchmark::DoNotOptimize(captureToFile(b, "Image_Save.png", false));
}
BENCHMARK(BM_Camera_fnal_mainSaveCapture)->Unit(benchmark::kMillisecond)->UseRealTime();

// The camera's cut-out: the figure layer alone, written with alpha.
void BM_Camera_fnal_mainFigureCutOut(benchmark::State& state) {
    game().attachRenderer(renderer());
    Camera_fnal_main* b = enterBooth();
    for (auto _ : state) benchmark::DoNotOptimize(captureToFile(b->figureLayer, "Girl.png", true));
}
BENCHMARK(BM_Camera_fnal_mainFigureCutOut)->Unit(benchmark::kMillisecond)->UseRealTime();

// Each iteration enters a fresh booth (untimed) with the camera as told, and times the frame that `frame` runs on
// it and returns the wall time of; 0 means the frame did not come, and the bench stops with `missing`.
template <class Frame>
void oneFrameOfAFreshBooth(benchmark::State& state, JavaSide::Camera camera, const char* missing, Frame frame) {
    for (auto _ : state) {
        const double seconds = frame(enterDrawnBooth(camera));
        if (seconds == 0) {
            state.SkipWithError(missing);
            break;
        }
        state.SetIterationTime(seconds);
    }
}

// The save press: the click, the capture of the layer without its buttons, the draw.
void BM_Camera_fnal_mainSavePressFrame(benchmark::State& state) {
    oneFrameOfAFreshBooth(state, JavaSide::Camera::MANUAL, "",
                          [](Camera_fnal_main* b) { return pressFrame(b->saveButton); });
}
BENCHMARK(BM_Camera_fnal_mainSavePressFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// 0.1 s after the save press: the capture read back into the new popup, the framed picture captured and written
// over it, the gallery asked, the draw.
void BM_Camera_fnal_mainFramedSaveFrame(benchmark::State& state) {
    oneFrameOfAFreshBooth(state, JavaSide::Camera::MANUAL, "the photo popup did not open", [](Camera_fnal_main* b) {
        pressFrame(b->saveButton);
        return frameWhere([b] { return b->isPhotoPopupOpen; }, 30);
    });
}
BENCHMARK(BM_Camera_fnal_mainFramedSaveFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The camera press with a camera that waits: the figure's cut-out written with alpha, the camera opened, the draw.
void BM_Camera_fnal_mainCameraPressFrame(benchmark::State& state) {
    oneFrameOfAFreshBooth(state, JavaSide::Camera::MANUAL, "",
                          [](Camera_fnal_main* b) { return pressFrame(b->cameraButton); });
}
BENCHMARK(BM_Camera_fnal_mainCameraPressFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// A photo-like 768 x 1024 camera picture arriving at the waiting booth: the poll's frame that reads it, frames it in
// its popup, captures it alone and writes it, and draws.
void BM_Camera_fnal_mainCameraPictureArrivalFrame(benchmark::State& state) {
    const std::string source = game().writablePath() + "camera_source.png";
    engine::PngImage::write(source, bench::photoLike(768, 1024), false);
    JavaSide::setCameraSource(source);
    oneFrameOfAFreshBooth(state, JavaSide::Camera::MANUAL, "the camera popup did not open", [](Camera_fnal_main* b) {
        pressFrame(b->cameraButton);
        game().frames(2);
        // The Java side writes the picture and queues its callback for the next frame.
        JavaSide::pressShutter();
        return frameWhere([b] { return b->isCameraPopupOpen; }, 10);
    });
    JavaSide::setCameraSource("");
}
BENCHMARK(BM_Camera_fnal_mainCameraPictureArrivalFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

// The press with the default camera, which takes its picture at once: the cut-out, the Java side's picture and
// callback, the picture read and framed, its capture written, the draw, all in the press's frame.
void BM_Camera_fnal_mainDefaultCameraPressFrame(benchmark::State& state) {
    oneFrameOfAFreshBooth(state, JavaSide::Camera::DELIVER, "the camera popup did not open in the press's frame",
                          [](Camera_fnal_main* b) {
                              const double seconds = pressFrame(b->cameraButton);
                              return b->isCameraPopupOpen ? seconds : 0.0;
                          });
}
BENCHMARK(BM_Camera_fnal_mainDefaultCameraPressFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
