#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/MainScreen.h"
#include "harness/GameHarness.h"

namespace shelltest {

using Kind = engine::AudioEngine::Call::Kind;

using harness::effectPlays;
using harness::onCanvas;
using harness::runningScreen;

// The game booted and on its main menu; `entered` is the frame the menu came in.
struct MenuFixture {
    harness::GameHarness h;
    MainScreen* menu = nullptr;
    uint64_t entered = 0;

    // prepare runs once the game state is fresh, before launch (with options.launch false).
    explicit MenuFixture(const harness::GameHarness::Options& options = {}, const std::function<void()>& prepare = {})
        : h(options) {
        if (prepare) {
            prepare();
        }
        if (!options.launch) {
            h.launch();
        }
        h.toMainMenu();
        menu = runningScreen<MainScreen>(h);
        entered = h.screenFrames().empty() ? 0 : h.screenFrames().back();
    }
    // Steps to n frames after the menu came in.
    void untilFrame(uint64_t n) { h.stepToFrame(entered + n); }
    // Past the 3 s entry lock and the intro.
    void settle() { untilFrame(200); }
    void tap(const engine::Node* node, engine::Vec2 offset = engine::Vec2()) { h.tap(onCanvas(node, offset)); }
};

}  // namespace shelltest
