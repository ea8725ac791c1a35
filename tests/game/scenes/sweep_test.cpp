// One check over every registered screen: built through the game's own scene switch after start-up, it runs,
// draws something with the GL renderer, and when replaced it leaves nothing behind.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "ScreenTable.h"
#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"

namespace {

using scenestest::ScreenCase;

// A child whose death is seen from outside: the scene's subtree was really released.
class DeathProbe : public engine::Node {
public:
    explicit DeathProbe(bool* died) : died_(died) {}
    ~DeathProbe() override { *died_ = true; }

private:
    bool* died_ = nullptr;
};

// What the engine holds for everybody at a moment: timers, listeners, running actions.
struct EngineLoad {
    std::size_t timers = 0;
    std::size_t listeners = 0;
    std::size_t actions = 0;

    static EngineLoad now() {
        return {engine::Scheduler::instance().timerCount(), engine::EventDispatcher::instance().listenerCount(),
                engine::ActionManager::instance().totalActions()};
    }
};

// Distinct RGBA values in a picture, stopping at two.
bool hasTwoColours(const engine::Image& image) {
    const std::size_t n = image.pixels.size() / 4;
    for (std::size_t i = 1; i < n; ++i) {
        for (int c = 0; c < 4; ++c) {
            if (image.pixels[i * 4 + c] != image.pixels[c]) return true;
        }
    }
    return false;
}

class ScreenSweep : public testing::TestWithParam<ScreenCase> {
protected:
    harness::GameHarness h;
};

TEST_P(ScreenSweep, BuildsRunsDrawsAndTearsDownCleanly) {
    const ScreenCase& c = GetParam();
    auto renderer = engine::GLRenderer::createHeadless(768, 1024);
    ASSERT_TRUE(renderer);
    // The boot splash gives way to an empty scene first: what stays then is the engine's and the app's own load.
    switchScene(engine::Scene::create());
    h.frames(2);
    const EngineLoad before = EngineLoad::now();
    engine::LogRecord::clear();
    h.attachRenderer(renderer.get());

    switchScene(c.createScene());
    for (int i = 0; i < 10 && h.screen() != c.screenClass; ++i) h.frames(1);
    ASSERT_EQ(h.screen(), c.screenClass);
    engine::RefPtr<engine::Scene> scene = h.runningScene();
    bool probeDied = false;
    auto* probe = new DeathProbe(&probeDied);
    probe->autorelease();
    scenestest::screenLayer(scene)->addChild(probe);

    // Past every screen's entry locks, intro and first timers.
    h.advance(4.0);
    ASSERT_EQ(h.runningScene(), scene.get()) << "the screen left by itself";
    EXPECT_FALSE(h.drawList().empty());
    EXPECT_TRUE(hasTwoColours(renderer->readPixels())) << "the frame is one flat colour";
    EXPECT_EQ(engine::GLRenderer::takeGLError(), 0u);
    EXPECT_EQ(h.logCount("missing picture"), 0);
    EXPECT_EQ(h.logCount("no picture at"), 0);

    switchScene(engine::Scene::create());
    h.frames(2);
    EXPECT_NE(h.runningScene(), scene.get());
    EXPECT_FALSE(scene->isRunning());
    EXPECT_EQ(scene->getReferenceCount(), 1u) << "something besides the test still holds the old scene";
    const EngineLoad after = EngineLoad::now();
    EXPECT_EQ(after.timers, before.timers) << "timers left behind";
    EXPECT_EQ(after.listeners, before.listeners) << "listeners left behind";
    EXPECT_EQ(after.actions, before.actions) << "actions left behind";
    scene.reset();
    h.frames(1);
    EXPECT_TRUE(probeDied) << "the old scene's nodes were never released";
    EXPECT_EQ(h.logCount("missing picture"), 0);
    h.attachRenderer(nullptr);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenSweep, testing::ValuesIn(scenestest::screenCases()),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return scenestest::caseName(info.param);
                         });

}  // namespace
