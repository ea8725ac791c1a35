// The main menu switches input on for itself, not for the screen that is leaving for it: a menu built by the map's
// back key leaves the rest of that frame's input dropped, and a menu entered without a transition after input was
// switched off still takes touches.
#include <string>

#include "engine/runtime/EventDispatcher.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"
#include "levelscreen_fixture.h"

using shelltest::MapFixture;
using shelltest::MenuFixture;

namespace {

// Menus built so far: each one reports its screen once, at set-up.
int menusBuilt(const harness::GameHarness& h) {
    int n = 0;
    for (const auto& call : h.javaCalls()) {
        n += call.method == "sendScreen" && !call.args.empty() && call.args[0] == "Tessivane : MainScreen";
    }
    return n;
}

}  // namespace

TEST(MainScreenUnlock, ABackKeyAndABuildingTapInOneFrameLeadToTheMenuOnly) {
    MapFixture f;
    f.ready();
    engine::EventDispatcher& input = engine::EventDispatcher::instance();
    const engine::Vec2 onMap = harness::onCanvas(f.map->getBuilding(0));
    const engine::Vec2 building = harness::Harness::toView(onMap.x, onMap.y);
    input.queueKeyReleased(BaseScreen::kBackKey);
    input.queueTouchBegan(0, building);
    input.queueTouchEnded(0, building);
    f.h.frames(1);
    EXPECT_FALSE(input.isEnabled()) << "the leaving map takes no further input";
    f.h.advance(3.0);
    EXPECT_EQ(f.h.screen(), "MainScreen");
    for (const std::string& shown : f.h.screensShown()) {
        EXPECT_NE(shown, "HairSalon");
    }
    EXPECT_TRUE(input.isEnabled());
}

TEST(MainScreenUnlock, TenThousandBackKeysInOneFrameBuildOneMenu) {
    MapFixture f;
    f.ready();
    const int before = menusBuilt(f.h);
    for (int i = 0; i < 10000; ++i) {
        engine::EventDispatcher::instance().queueKeyReleased(BaseScreen::kBackKey);
    }
    f.h.frames(1);
    EXPECT_EQ(menusBuilt(f.h), before + 1);
    f.h.advance(1.2);
    EXPECT_EQ(f.h.screen(), "MainScreen");
}

TEST(MainScreenUnlock, AMenuEnteredWithoutATransitionSwitchesInputOnOnceItRuns) {
    MenuFixture f;
    f.ready();
    engine::EventDispatcher& input = engine::EventDispatcher::instance();
    input.setEnabled(false);
    switchScene(MainScreen::createScene());
    EXPECT_FALSE(input.isEnabled()) << "not while the old menu still runs";
    f.h.frames(1);
    EXPECT_TRUE(input.isEnabled());
    auto* menu = harness::runningScreen<MainScreen>(f.h);
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(menu, f.menu);
    f.h.advance(3.5);
    f.tap(menu->getMusicToggle());
    EXPECT_EQ(music, 0) << "the new menu takes touches";
}
