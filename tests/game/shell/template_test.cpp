#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/platform/AudioEngine.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "game/shell/ActivityRoutes.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"
#include "harness/GameHarness.h"
#include "harness/ScreenPromises.h"
#include "template_probe.h"

// Parameterised cases print as their screen's class.
static void PrintTo(const ActivityRoute& route, std::ostream* out) { *out << route.screenClass; }

namespace {

using harness::GameHarness;

// Boots the game and puts a probe screen in place of the splash with a bare switch.
struct TemplateTest : testing::Test {
    void SetUp() override {
        probe = probeOf(startProbe(h));
        ASSERT_NE(probe, nullptr);
    }
    GameHarness h;
    ProbeScreen* probe = nullptr;
};

TEST_F(TemplateTest, BackKeyIsIgnoredUntilItsListenerIsInstalled) {
    // Counting starts when the scene enters; the key of the frame whose timer pass installs the listener is
    // delivered before it, so it is lost too.
    h.frames(180);
    h.back();
    EXPECT_EQ(probe->backKeys, 0);
    h.back();
    EXPECT_EQ(probe->backKeys, 1);
    h.keyReleased(5);
    EXPECT_EQ(probe->backKeys, 1);
    // A second install keeps one listener, so one release counts once.
    probe->EnabledKeyBack();
    h.back();
    EXPECT_EQ(probe->backKeys, 2);
}

TEST_F(TemplateTest, BusyLockHoldsUntilTheLastDelayEnds) {
    h.tap(200, 200);
    EXPECT_EQ(probe->buttonTaps, 0);
    EXPECT_EQ(probe->touchesSeen, 1);
    h.advance(3.0);
    EXPECT_FALSE(probe->isBusy());
    probe->holdBusy(1.0f);
    probe->holdBusy(2.0f);
    h.advance(1.5);
    EXPECT_TRUE(probe->isBusy());
    h.tap(200, 200);
    EXPECT_EQ(probe->buttonTaps, 0);
    h.advance(0.5);
    EXPECT_FALSE(probe->isBusy());
    h.tap(200, 200);
    EXPECT_EQ(probe->buttonTaps, 1);
}

// While the dispatcher is off nothing arrives, the back key included, and nothing is kept for later.
TEST_F(TemplateTest, DispatcherLockDropsTouchesAndKeysForItsTime) {
    h.advance(3.0);
    probe->lockDispatcher(0.5f);
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    h.tap(200, 200);
    h.back();
    // Started between frames, the timer's first tick (next frame) counts 0: on again in the 31st frame.
    h.frames(27);
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    h.frames(1);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    EXPECT_EQ(probe->touchesSeen, 0);
    EXPECT_EQ(probe->backKeys, 0);
    h.tap(200, 200);
    h.back();
    EXPECT_EQ(probe->buttonTaps, 1);
    EXPECT_EQ(probe->backKeys, 1);
}

TEST_F(TemplateTest, PopupBlocksTouchesAndTheBackKeyClosesIt) {
    h.advance(3.0);
    auto* popup = engine::Layer::create();
    bool popupTimerFired = false;
    popup->scheduleOnce([&](float) { popupTimerFired = true; }, 1.0f, "later");
    probe->addPopup(popup, 100);
    isMultiLanguagePopupOpen = true;
    EXPECT_TRUE(probe->hasPopup());
    EXPECT_EQ(popup->getLocalZOrder(), 100);
    h.tap(200, 200);
    EXPECT_EQ(probe->buttonTaps, 0);

    const int shown = h.javaCount("HostActivity.showMore");
    EXPECT_TRUE(probe->closePopup());
    EXPECT_FALSE(probe->hasPopup());
    EXPECT_FALSE(isMultiLanguagePopupOpen);
    EXPECT_EQ(h.javaCount("HostActivity.showMore"), shown + 1);
    h.advance(1.5);
    EXPECT_FALSE(popupTimerFired);
    EXPECT_FALSE(probe->closePopup());
    EXPECT_EQ(h.javaCount("HostActivity.showMore"), shown + 1);
    h.tap(200, 200);
    EXPECT_EQ(probe->buttonTaps, 1);
}

// A debounced node ignores taps until its TagChange puts 1 back, on the exact frame.
TEST_F(TemplateTest, DebounceByTagEndsOnItsFrame) {
    h.advance(3.0);
    for (const auto& [seconds, frames] : {std::pair{3.0f, 180}, std::pair{3.3332f, 200}}) {
        probe->debounceSeconds = seconds;
        const int before = probe->buttonTaps;
        h.touchDown(200, 200);
        h.touchUp(200, 200);
        EXPECT_EQ(probe->buttonTaps, before + 1);
        EXPECT_EQ(probe->button->getTag(), BaseScreen::kDebounceTag);
        h.frames(frames - 1);
        EXPECT_EQ(probe->button->getTag(), BaseScreen::kDebounceTag) << seconds;
        h.frames(1);
        EXPECT_EQ(probe->button->getTag(), BaseScreen::kReadyTag) << seconds;
    }
    h.tap(200, 200);
    EXPECT_EQ(probe->buttonTaps, 3);
}

TEST_F(TemplateTest, ParkedAndZeroScaledButtonsCannotBeHit) {
    h.advance(3.0);
    BaseScreen::park(probe->button);
    EXPECT_TRUE(BaseScreen::isParked(probe->button));
    h.tap(200, 200);
    probe->button->setPosition(200, 200);
    probe->button->setScale(0.0f);
    h.tap(200, 200);
    EXPECT_EQ(probe->buttonTaps, 0);
    probe->button->setScale(1.0f);
    EXPECT_FALSE(BaseScreen::isParked(probe->button));
    h.tap(200, 200);
    EXPECT_EQ(probe->buttonTaps, 1);
}

TEST_F(TemplateTest, ReportAndPromotionReachTheJavaSide) {
    BaseScreen::reportScreen("ProbeScreen");
    BaseScreen::promotionAtInit();
    std::vector<std::string> calls;
    for (const auto& c : h.javaCalls()) {
        if (c.method == "sendScreen") {
            EXPECT_EQ(c.args, std::vector<std::string>{"Tessivane : ProbeScreen"});
        }
        calls.push_back(c.className + "." + c.method);
    }
    const std::vector<std::string> tail(calls.end() - 3, calls.end());
    EXPECT_EQ(tail,
              (std::vector<std::string>{"AnalyticsBridge.sendScreen", "HostActivity.mainScreenFalse",
                                        "HostActivity.hideMore"}));
}

// A screen that cannot be built gives no scene, and the switch leaves the running one alone.
TEST_F(TemplateTest, FailedScreenGivesNoSceneAndTheSwitchIgnoresIt) {
    ProbeScreen::failInit = true;
    engine::Scene* none = ProbeScreen::createScene();
    ProbeScreen::failInit = false;
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(h.logCount("ProbeScreen could not be built"), 1);
    engine::Scene* running = h.runningScene();
    switchScene(none);
    h.frames(2);
    EXPECT_EQ(h.runningScene(), running);
    EXPECT_EQ(h.logCount("switchScene: no scene"), 1);
}

// Every activity's back key leaves through the template's leave step: all effects stop, and a one-shot timer the
// screen still had pending never fires, not even while the screen fades out.
class TemplateLeave : public testing::TestWithParam<ActivityRoute> {};

TEST_P(TemplateLeave, TheBackKeyStopsTheEffectsAndEndsThePendingOneShots) {
    GameHarness h;
    const harness::ScreenPromise* promise = harness::promiseOf(GetParam().screenClass);
    ASSERT_NE(promise, nullptr);
    switchScene(GetParam().createScene());
    h.frames(1);
    const uint64_t entered = h.frame();
    auto* screen = dynamic_cast<BaseScreen*>(h.runningScene()->getChildren().front());
    ASSERT_NE(screen, nullptr);
    const double ready = std::max(promise->entryLock, promise->backKeyAfter);
    h.stepToFrame(entered + static_cast<uint64_t>(std::llround(ready * 60.0)) + 2);
    bool fired = false;
    screen->scheduleOnce([&fired](float) { fired = true; }, 0.5f, "leaveProbe");
    const std::size_t before = engine::AudioEngine::getInstance().calls().size();
    h.back();
    ASSERT_EQ(h.screen(), "RoundFadeTransition");
    const auto& calls = engine::AudioEngine::getInstance().calls();
    ASSERT_GT(calls.size(), before);
    EXPECT_EQ(calls[before].kind, engine::AudioEngine::Call::Kind::STOP_ALL);
    h.advance(0.7);
    EXPECT_FALSE(fired);
}

INSTANTIATE_TEST_SUITE_P(EveryActivity, TemplateLeave, testing::ValuesIn(activityRoutes()),
                         [](const testing::TestParamInfo<ActivityRoute>& info) {
                             return std::string(info.param.screenClass);
                         });

}  // namespace
