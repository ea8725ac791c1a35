// The checks every screen shares, run once over the screen table: entered through the game's own switch, a screen
// keeps input waiting for its entry lock and opens it then, and its back key counts from its delay on, not before.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "ScreenTable.h"
#include "engine/runtime/EventDispatcher.h"
#include "game/shell/BaseScreen.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"
#include "harness/ScreenPromises.h"

namespace {

using scenestest::ScreenCase;

// A timer of this many seconds from the screen's start fires within a frame either way of this frame.
uint64_t framesOf(double seconds) { return static_cast<uint64_t>(std::llround(seconds * 60.0)); }

class ScreenPromises : public testing::TestWithParam<ScreenCase> {
protected:
    // Enters the case's screen from an empty scene, as the sweep does; returns the screen (null on failure).
    BaseScreen* enter() {
        switchScene(engine::Scene::create());
        h.frames(2);
        switchScene(GetParam().createScene());
        h.frames(1);
        entered = h.frame();
        return dynamic_cast<BaseScreen*>(scenestest::screenLayer(h.runningScene()));
    }
    void stepTo(uint64_t framesAfterEntry) { h.stepToFrame(entered + framesAfterEntry); }

    harness::GameHarness h;
    uint64_t entered = 0;
};

TEST_P(ScreenPromises, InputWaitsForTheEntryLockThenOpens) {
    const harness::ScreenPromise* promise = harness::promiseOf(GetParam().screenClass);
    ASSERT_NE(promise, nullptr) << "give " << GetParam().screenClass << " a row in screenPromises()";
    BaseScreen* screen = enter();
    ASSERT_NE(screen, nullptr);
    auto locked = [&] { return screen->isBusy() || !engine::EventDispatcher::instance().isEnabled(); };
    const uint64_t lock = framesOf(promise->entryLock);
    if (lock > 0) {
        stepTo(lock - 2);
        EXPECT_TRUE(locked()) << "input is open before the entry lock ends";
    }
    stepTo(lock + 2);
    EXPECT_FALSE(locked()) << "input still waits after the entry lock";
}

TEST_P(ScreenPromises, TheBackKeyCountsFromItsDelayOn) {
    const harness::ScreenPromise* promise = harness::promiseOf(GetParam().screenClass);
    ASSERT_NE(promise, nullptr) << "give " << GetParam().screenClass << " a row in screenPromises()";
    BaseScreen* screen = enter();
    ASSERT_NE(screen, nullptr);
    const uint64_t delay = framesOf(promise->backKeyAfter);
    if (delay > 0) {
        stepTo(delay - 2);
        EXPECT_FALSE(screen->isKeyboardEnabled()) << "the back key counts before its delay";
    }
    stepTo(delay + 2);
    EXPECT_TRUE(screen->isKeyboardEnabled()) << "the back key does not count after its delay";
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenPromises, testing::ValuesIn(scenestest::screenCases()),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return scenestest::caseName(info.param);
                         });

}  // namespace
