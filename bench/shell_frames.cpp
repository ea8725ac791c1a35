// The main menu's and the activity map's busiest frames, headless: the update (input, scheduler, actions, timers,
// particles, skeleton) and the draw (GL ES 2 into an offscreen target, waited for), each timed on its own.
//
// Main menu: the intro at full swing (0.9 to 1.5 s in: the girl's lift and bounce, every pop and wobble, the
// title), rebuilt between rounds outside the timing. Activity map: 17 s in with the language popup just opened over
// it: every sway, breath and wobble, the sky particles, two clouds, the button pulses and the popup's buttons.
// A share capture is a frame of its own on the main menu (the whole menu drawn off-screen and written as PNG);
// it is timed too, with the frame's draw, as the heaviest single frame the menu can have.

#include <benchmark/benchmark.h>

#include <memory>

#include "BenchGame.h"
#include "engine/actions/Action.h"
#include "engine/render/GLRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/MainScreen.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"

namespace {

using bench::drawOnce;
using bench::renderer;

// The shared game, taken to its main menu once.
harness::GameHarness& game() {
    static harness::GameHarness& h = []() -> harness::GameHarness& {
        harness::GameHarness& g = bench::game();
        g.toMainMenu();
        return g;
    }();
    return h;
}

// A fresh main menu, stepped to 0.9 s into its intro.
void freshMenuIntro() {
    harness::GameHarness& h = game();
    switchScene(MainScreen::createScene());
    h.frames(2 + 54);
}

// The map 17 s after its build, with the language popup just opened.
void mapWithPopup() {
    harness::GameHarness& h = game();
    switchScene(Level_Screen::createScene());
    h.frames(1 + 17 * 60);
    Level_Screen* map = harness::runningScreen<Level_Screen>(game());
    h.tap(harness::onCanvas(map->getLanguageButton()));
}

void BM_MainMenuIntroUpdate(benchmark::State& state) {
    harness::GameHarness& h = game();
    h.attachRenderer(nullptr);
    freshMenuIntro();
    int frame = 0;
    for (auto _ : state) {
        if (++frame > 36) {  // past 1.5 s: start a new intro
            state.PauseTiming();
            freshMenuIntro();
            frame = 1;
            state.ResumeTiming();
        }
        engine::Director::getInstance()->mainLoop();
    }
    state.counters["actions"] = double(engine::ActionManager::instance().totalActions());
    state.counters["timers"] = double(engine::Scheduler::instance().timerCount());
}
BENCHMARK(BM_MainMenuIntroUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MainMenuIntroDraw(benchmark::State& state) {
    game().attachRenderer(nullptr);
    freshMenuIntro();
    game().frames(18);  // 1.2 s in
    for (auto _ : state) {
        drawOnce();
    }
    state.counters["draw_calls"] = renderer()->drawCalls();
}
BENCHMARK(BM_MainMenuIntroDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The frame of a share tap as play has it: the press, the whole menu drawn off-screen and written as PNG, the share
// sheet's Java call, the frame's own draw. Each tap waits out the share's 3.5 s lock untimed, drawn only at its end.
void BM_MainMenuShareFrameUpdateAndDraw(benchmark::State& state) {
    harness::GameHarness& h = game();
    h.attachRenderer(nullptr);
    switchScene(MainScreen::createScene());
    h.frames(200);
    MainScreen* menu = harness::runningScreen<MainScreen>(game());
    const engine::Vec2 share = harness::onCanvas(menu->getShareButton());
    for (auto _ : state) {
        h.attachRenderer(nullptr);
        h.frames(215);
        h.attachRenderer(renderer());
        h.frames(5);
        h.touchDown(share.x, share.y - 200);  // a touch that hits nothing, so the next down is a fresh one
        h.touchUp(share.x, share.y - 200);
        state.SetIterationTime(bench::wallSeconds([&] { h.touchDown(share.x, share.y); }));
        h.touchUp(share.x, share.y);
    }
    h.attachRenderer(nullptr);
}
BENCHMARK(BM_MainMenuShareFrameUpdateAndDraw)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

void BM_MapUpdate(benchmark::State& state) {
    game().attachRenderer(nullptr);
    mapWithPopup();
    for (auto _ : state) {
        engine::Director::getInstance()->mainLoop();
    }
    state.counters["actions"] = double(engine::ActionManager::instance().totalActions());
    state.counters["timers"] = double(engine::Scheduler::instance().timerCount());
}
BENCHMARK(BM_MapUpdate)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_MapDraw(benchmark::State& state) {
    game().attachRenderer(nullptr);
    mapWithPopup();
    for (auto _ : state) {
        drawOnce();
    }
    state.counters["draw_calls"] = renderer()->drawCalls();
}
BENCHMARK(BM_MapDraw)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
