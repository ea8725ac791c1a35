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
#include "harness/ScreenFixture.h"

namespace shelltest {

using Kind = engine::AudioEngine::Call::Kind;

using harness::effectPlays;
using harness::onCanvas;
using harness::runningScreen;

// The game booted, then the main menu switched in without a transition, as the splash and a language pick bring
// it; `entered` is the frame it came in.
struct MenuFixture : harness::ScreenFixture<MainScreen> {
    using Base = harness::ScreenFixture<MainScreen>;
    MainScreen*& menu = screen;

    // prepare runs once the game state is fresh, before launch (with options.launch false).
    explicit MenuFixture(const harness::GameHarness::Options& options = {}, const std::function<void()>& prepare = {})
        : Base(Base::Options{0.0f, options, prepare}) {}
};

}  // namespace shelltest
