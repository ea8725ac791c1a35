// Leaving the salon: home and next with their click, wait, squeeze and fade; the back key; the locks that keep
// input out at entry and after an exit is pressed; and the opening voice.
#include <gtest/gtest.h>

#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Layer.h"
#include "game/shell/ActivityRoutes.h"
#include "setup_fixture.h"

namespace {

using harness::onCanvas;
using salontest::effectPlays;
using salontest::SalonFixture;
using salontest::stoppedAll;

// The stand-in for the spa while it is not built.
engine::Scene* fakeSpa() {
    // The scene holds a bare Layer, and that is the name the harness reports on arrival, hence
    // "Layer" in the case for the next button.
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    return scene;
}

// Installs the replacement for one scope. Declared before the salon fixture, it is destroyed after
// it, so the route stays valid while the salon can still follow it. The destructor passes nullptr
// to remove the override from the global table.
struct NextSceneStandIn {
    NextSceneStandIn() { setActivitySceneForTest(Activity::Spa, &fakeSpa); }
    ~NextSceneStandIn() { setActivitySceneForTest(Activity::Spa, nullptr); }
};

TEST(HairSalonExits, EachExitClicksWaitsHalfASecondSqueezesAndFadesToItsScene) {
    NextSceneStandIn spa;
    struct Case {
        const char* name;
        bool home;
        int fadeFrames;  // from the switch to the arrival: the fade, which starts counting on the frame after
        const char* arrives;
    };
    for (const Case& c : {Case{"home", true, 62, "Level_Screen"}, Case{"next", false, 92, "Layer"}}) {
        SCOPED_TRACE(c.name);
        SalonFixture f;
        f.ready();
        engine::Sprite* button = c.home ? f.salon->homeButton : f.salon->nextButton;
        engine::AudioEngine::getInstance().clearCalls();
        f.h.touchDown(onCanvas(button).x, onCanvas(button).y);
        const uint64_t pressed = f.h.frame();
        EXPECT_EQ(effectPlays("Other button.mp3").size(), 1u) << "the click comes at once";
        EXPECT_EQ(button->getOpacity(), 254);
        EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
        f.h.frames(int(pressed + 29 - f.h.frame()));
        EXPECT_FALSE(stoppedAll());
        EXPECT_EQ(f.h.screen(), "HairSalon");
        f.h.frames(1);
        EXPECT_TRUE(stoppedAll()) << "0.5 s after the press";
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        EXPECT_EQ(button->getNumberOfRunningActions(), 1u) << "the squeeze, which plays on under the fade";
        f.h.frames(7);
        EXPECT_FLOAT_EQ(button->getScaleX(), 0.85f);
        EXPECT_FLOAT_EQ(button->getScaleY(), 0.75f * 0.8f);
        f.h.frames(6);
        EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(button->getScaleY(), 0.8f);
        f.h.frames(int(pressed + 30 + c.fadeFrames - 1 - f.h.frame()));
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        f.h.frames(1);
        EXPECT_EQ(f.h.screen(), c.arrives);
        EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled()) << "the fade switches input back on";
    }
}

TEST(HairSalonExits, InputWaitsTwoSecondsAndNothingElseCountsOnceAnExitIsPressed) {
    NextSceneStandIn spa;
    SalonFixture f;
    // Frame 120 is two seconds in and still locked; the second attempt at 130 is clearly past the
    // lock.
    f.untilFrame(120);
    f.h.tap(onCanvas(f.salon->homeButton));
    EXPECT_EQ(f.salon->homeButton->getOpacity(), 255) << "still in the entry lock";
    EXPECT_TRUE(effectPlays("Other button.mp3").empty());

    f.untilFrame(130);
    f.h.tap(onCanvas(f.salon->homeButton));
    ASSERT_EQ(f.salon->homeButton->getOpacity(), 254);
    // The first press has switched input off, so neither the other button nor the back key may
    // start a second exit or click again.
    f.h.tap(onCanvas(f.salon->nextButton));
    f.h.back();
    EXPECT_EQ(f.salon->nextButton->getOpacity(), 255);
    EXPECT_EQ(effectPlays("Other button.mp3").size(), 1u);
    // Two seconds cover the half-second wait and the 62 frames of the fade home.
    f.h.advance(2.0);
    EXPECT_EQ(f.h.screensShown().back(), "Level_Screen");
}

TEST(HairSalonExits, TheBackKeyWorksFromThreeSecondsEvenMidShampooAndSilencesIt) {
    SalonFixture f;
    // Frame 179 is the last one before three seconds.
    f.untilFrame(179);
    f.h.back();
    // Seventy frames are longer than a whole fade of 62, so a remembered key press would have left
    // the salon by now.
    f.h.frames(70);
    EXPECT_EQ(f.h.screen(), "HairSalon") << "no listener before 3 s, and the key is not kept";
    // Rubbing shampoo into the hair: the working sound loops while the finger moves.
    f.h.touchDown(300, 600);
    for (int i = 1; i <= 4; ++i) {
        f.h.touchMove(300 + 20.0f * float(i), 600);
    }
    // Four moves give a single play: the sound is started once and looped, not restarted on each
    // move.
    ASSERT_EQ(effectPlays("shampoo rub.mp3").size(), 1u);
    engine::AudioEngine::getInstance().clearCalls();
    f.h.back();
    const uint64_t pressed = f.h.frame();
    // The back key skips the half-second wait of the buttons, so sound, input and screen all
    // change within the press itself.
    EXPECT_TRUE(stoppedAll());
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
    f.h.frames(int(pressed + 61 - f.h.frame()));
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
    f.h.frames(1);
    EXPECT_EQ(f.h.screen(), "Level_Screen") << "a 1.0 s fade";
}

TEST(HairSalonExits, TheOpeningVoicePlaysOnceOneSecondIn) {
    SalonFixture f;
    const char* voice = "I NEED TO VISIT THE SALON FOR MY LONG HAIR .mp3";
    f.untilFrame(60);
    EXPECT_TRUE(effectPlays(voice).empty());
    // The one-second timer fires on frame 61, one after the nominal 60.
    f.untilFrame(61);
    ASSERT_EQ(effectPlays(voice).size(), 1u);
    EXPECT_FALSE(effectPlays(voice)[0].loop);
    f.untilFrame(400);
    EXPECT_EQ(effectPlays(voice).size(), 1u);
}

// While the spa is not built the next button stays inert: pressing it would leave input off with nowhere to go.
TEST(HairSalonExits, WithoutASpaTheNextButtonOnlyLogs) {
    setActivitySceneForTest(Activity::Spa, &closedActivityForTest);
    SalonFixture f;
    f.ready();
    f.h.tap(onCanvas(f.salon->nextButton));
    EXPECT_EQ(f.h.logCount("Spa View: not open yet"), 1);
    EXPECT_EQ(f.salon->nextButton->getOpacity(), 255);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    f.h.tap(onCanvas(f.salon->homeButton));
    EXPECT_EQ(f.salon->homeButton->getOpacity(), 254) << "home still works";
    setActivitySceneForTest(Activity::Spa, nullptr);
}

// A spa that is open but cannot be built: the salon stays and gets its input back instead of freezing.
TEST(HairSalonExits, ANextSceneThatCannotBeBuiltLeavesTheSalonWithInput) {
    setActivitySceneForTest(Activity::Spa, [] { return static_cast<engine::Scene*>(nullptr); });
    SalonFixture f;
    f.ready();
    f.h.tap(onCanvas(f.salon->nextButton));
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    f.h.advance(0.5);
    EXPECT_EQ(f.h.logCount("Spa View: no scene to go on to; staying"), 1);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    f.h.advance(1.0);
    EXPECT_EQ(f.h.screen(), "HairSalon");
    f.h.back();
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition") << "the back key still leaves";
    setActivitySceneForTest(Activity::Spa, nullptr);
}

}  // namespace
