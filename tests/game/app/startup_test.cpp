#include <gtest/gtest.h>

#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Scene.h"
#include "game/state/AppFlags.h"
#include "game/state/LanguageID.h"
#include "harness/GameHarness.h"

namespace {

using harness::GameHarness;

TEST(StartUp, RunsTheSplashOnTheDesignCanvas) {
    GameHarness h;
    EXPECT_EQ(h.screen(), "SplashActivity");
    auto* director = engine::Director::getInstance();
    EXPECT_EQ(director->getOpenGLView()->getViewName(), "AndroidSampleProject");
    EXPECT_EQ(director->getWinSize().width, 768);
    EXPECT_EQ(director->getWinSize().height, 1024);
    EXPECT_EQ(director->getOpenGLView()->getResolutionPolicy(), engine::GLView::ResolutionPolicy::EXACT_FIT);
    EXPECT_FALSE(director->isDisplayStats());
    EXPECT_DOUBLE_EQ(director->getAnimationInterval(), 1.0 / 60.0);
    EXPECT_TRUE(isIphone5);
    EXPECT_EQ(I5_Height, 44);
    EXPECT_NE(towerPositions, nullptr);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
}

}  // namespace
