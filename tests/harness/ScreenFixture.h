#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"
#include "harness/ScreenPromises.h"

namespace harness {

// The game booted as on the phone, then screen T entered through the game's own switchScene, either directly or
// inside a round fade of the given length (as the map and the next buttons bring activities in). The screen's clock
// starts when its scene starts running: `entered` is that frame, so a timer of d seconds fires on entered + 1 + 60 d.
// With a fade the screen runs from the fade's first frame; arrive() steps to the frame the fade has ended.
template <class T>
struct ScreenFixture {
    struct Options {
        // Seconds of the round fade the screen comes in by; 0 switches it in directly.
        float fade = 0.0f;
        // How the game boots (the device language; launch false leaves launching to beforeLaunch's end).
        GameHarness::Options boot{};
        // Runs on the fresh game state before launching finished, when boot.launch is false (to prepare the store).
        std::function<void()> beforeLaunch{};
    };

    GameHarness h;
    // The screen's scene, held for the fixture's life, and the screen it holds.
    engine::RefPtr<engine::Scene> scene;
    T* screen = nullptr;
    // Frame count when the scene was built, the frame its clock started and the frame it was the running scene.
    uint64_t built = 0;
    uint64_t entered = 0;
    uint64_t arrived = 0;

    ScreenFixture() { enter(Options{}); }
    explicit ScreenFixture(const Options& options) : h(options.boot) {
        boot(options);
        enter(options);
    }
    // prepare runs after start-up and before the screen is built (to set up the look or the store, say).
    template <class Prepare>
    explicit ScreenFixture(Prepare prepare, const Options& options = Options{}) : h(options.boot) {
        boot(options);
        prepare();
        enter(options);
    }

    // Finishes launching when the options left it to the fixture.
    void boot(const Options& options) {
        if (options.boot.launch) return;
        if (options.beforeLaunch) options.beforeLaunch();
        h.launch();
    }

    // Builds the scene and switches it in; returns on the frame its clock started (with a fade: the fade's first
    // frame, the screen not yet the running scene; arrive() steps on to the fade's end).
    void enter(const Options& options) {
        built = h.frame();
        scene = T::createScene();
        ASSERT_NE(scene.get(), nullptr);
        ASSERT_FALSE(scene->getChildren().empty());
        screen = dynamic_cast<T*>(scene->getChildren().front());
        ASSERT_NE(screen, nullptr);
        switchScene(options.fade > 0.0f ? RoundFadeTransition::create(options.fade, scene.get()) : scene.get());
        h.frames(1);
        entered = h.frame();
        if (options.fade <= 0.0f) arrive();
    }
    // Steps until the screen's scene is the running scene (the end of its fade); `arrived` is that frame.
    void arrive() {
        for (int i = 0; i < 600 && h.runningScene() != scene.get(); ++i) h.frames(1);
        arrived = h.frame();
        EXPECT_EQ(h.runningScene(), scene.get()) << "the screen never came in";
    }

    // Steps to n frames after the screen's clock started.
    void untilFrame(uint64_t n) { h.stepToFrame(entered + n); }
    // Steps to the frame on which a timer of `seconds` from the screen's start has fired.
    void at(double seconds) { untilFrame(static_cast<uint64_t>(std::llround(seconds * 60.0)) + 1); }
    // Steps until `seconds` after the screen's start, plus a couple of frames of slack.
    void settle(double seconds) { untilFrame(static_cast<uint64_t>(std::llround(seconds * 60.0)) + 2); }
    // The screen's row of screenPromises(): its entry lock and back-key delay (a failure when it has none).
    const ScreenPromise& promise() const {
        static const ScreenPromise none{"", 0.0, 0.0};
        const ScreenPromise* row = promiseOf(Harness::className(screen));
        EXPECT_NE(row, nullptr) << "give " << Harness::className(screen) << " a row in screenPromises()";
        return row ? *row : none;
    }
    // Steps just past the screen's entry lock: from here its taps are heard.
    void pastEntryLock() { settle(promise().entryLock); }
    // Steps past the entry lock and the back key's delay, whichever ends later: taps and the back key are heard.
    void ready() { settle(std::max(promise().entryLock, promise().backKeyAfter)); }
    // Taps the centre of a node's box (plus an offset in its parent's units).
    void tap(const engine::Node* node, engine::Vec2 offset = engine::Vec2()) { h.tap(onCanvas(node, offset)); }
};

}  // namespace harness
