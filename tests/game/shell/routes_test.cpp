// The activity route table: one place decides where the map's buildings and the next buttons lead.
#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "game/hair_salon/HairSalon.h"
#include "game/shell/ActivityRoutes.h"
#include "harness/ScreenFixture.h"
#include "levelscreen_fixture.h"

namespace {

constexpr const char* kSalonOpeningVoice = "I NEED TO VISIT THE SALON FOR MY LONG HAIR .mp3";

// A scene factory in the form the route table takes, for opening a route without building its real
// screen.
engine::Scene* standIn() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    return scene;
}

// Each activity, in map order, builds the screen the player meets there.
TEST(ActivityRoutes, EveryActivityLeadsToItsScreenInMapOrder) {
    harness::GameHarness h;
    const char* screens[] = {"HairSalon", "SpaView", "MakeUp", "DressupNew", "Camera_fnal_main"};
    int n = 1;
    for (const ActivityRoute& route : activityRoutes()) {
        SCOPED_TRACE(route.logName);
        ASSERT_LE(n, 5);
        EXPECT_EQ(static_cast<int>(route.activity), n);
        EXPECT_EQ(&routeOf(route.activity), &route);
        EXPECT_TRUE(requireActivity(route.activity));
        const engine::RefPtr<engine::Scene> scene = createActivityScene(route.activity);
        EXPECT_EQ(harness::GameHarness::screenOf(scene.get()), screens[n - 1]);
        ++n;
    }
    EXPECT_EQ(n, 6);
    EXPECT_EQ(h.logCount("not open yet"), 0);
}

// What the route table decides for the player: each building of the map, in map order, brings its activity in.
TEST(Level_ScreenRoutes, EveryBuildingBringsItsActivitysScreenIn) {
    const char* screens[] = {"HairSalon", "SpaView", "MakeUp", "DressupNew", "Camera_fnal_main"};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(screens[i]);
        shelltest::MapFixture f;
        f.ready();
        f.tap(f.map->getBuilding(i));
        for (int n = 0; n < 600 && f.h.screen() != screens[i]; ++n) f.h.frames(1);
        EXPECT_EQ(f.h.screen(), screens[i]);
    }
}

TEST(ActivityRoutes, AClosedActivityLogsAndGivesNoSceneUntilAStandInOpensIt) {
    harness::GameHarness h;
    for (const ActivityRoute& route : activityRoutes()) {
        SCOPED_TRACE(route.logName);
        setActivitySceneForTest(route.activity, &closedActivityForTest);
        const std::string line = std::string(route.logName) + ": not open yet";
        EXPECT_FALSE(requireActivity(route.activity));
        EXPECT_EQ(createActivityScene(route.activity), nullptr);
        EXPECT_EQ(h.logCount(line), 2);
        setActivitySceneForTest(route.activity, &standIn);
        EXPECT_TRUE(requireActivity(route.activity));
        EXPECT_NE(createActivityScene(route.activity), nullptr);
        setActivitySceneForTest(route.activity, nullptr);
        EXPECT_TRUE(isActivityOpen(route.activity)) << "its own screen is back";
        EXPECT_EQ(h.logCount(line), 2);
    }
}

// The fixture's clock: a screen's one-shot timer of d seconds has fired at at(d) and not one frame before.
TEST(ActivityRoutes, TheScreenFixtureCountsFromTheScreensStartWithAndWithoutAFade) {
    for (float fade : {0.0f, 1.5f}) {
        SCOPED_TRACE(fade);
        harness::ScreenFixture<HairSalon> f({.fade = fade});
        ASSERT_NE(f.screen, nullptr);
        f.untilFrame(60);
        EXPECT_TRUE(harness::effectPlays(kSalonOpeningVoice).empty());
        f.at(1.0);
        EXPECT_EQ(harness::effectPlays(kSalonOpeningVoice).size(), 1u);
        f.arrive();
        EXPECT_EQ(f.h.screen(), "HairSalon");
        EXPECT_GE(f.arrived - f.entered, fade > 0.0f ? 90u : 0u);
    }
}

}  // namespace
