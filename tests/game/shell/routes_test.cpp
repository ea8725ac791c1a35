// The activity route table: one place decides where the map's buildings and the next buttons lead.
#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairSalonTables.h"
#include "game/shell/ActivityRoutes.h"
#include "harness/ScreenFixture.h"

namespace {

// A scene factory in the form the route table takes, for opening a route without building its real
// screen.
engine::Scene* standIn() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::Layer::create());
    return scene;
}

TEST(ActivityRoutes, EveryActivityHasItsRowInMapOrder) {
    int n = 1;
    // The activity values must run from 1 without gaps in table order, which n checks row by row.
    // Comparing addresses shows that routeOf hands out the table's own row and not a copy.
    for (const ActivityRoute& route : activityRoutes()) {
        EXPECT_EQ(static_cast<int>(route.activity), n) << route.logName;
        EXPECT_EQ(&routeOf(route.activity), &route);
        EXPECT_EQ(isActivityOpen(route.activity), route.createScene != nullptr) << route.logName;
        ++n;
    }
    // The loop would also pass with every route closed, so one route is pinned as open.
    EXPECT_TRUE(isActivityOpen(Activity::HairSalon));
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
        // Null lifts the override, and the table row decides again.
        setActivitySceneForTest(route.activity, nullptr);
        EXPECT_EQ(isActivityOpen(route.activity), route.createScene != nullptr);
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
        EXPECT_TRUE(harness::effectPlays(hairsalon::kOpeningVoice).empty());
        f.at(1.0);
        EXPECT_EQ(harness::effectPlays(hairsalon::kOpeningVoice).size(), 1u);
        // With the 1.5 s fade the voice at 1.0 s plays before the screen has arrived, so arrive
        // comes last. The fade's 1.5 s are at least 90 frames.
        f.arrive();
        EXPECT_EQ(f.h.screen(), "HairSalon");
        EXPECT_GE(f.arrived - f.entered, fade > 0.0f ? 90u : 0u);
    }
}

}  // namespace
