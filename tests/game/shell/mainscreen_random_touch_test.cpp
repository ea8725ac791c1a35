#include <random>
#include <vector>

#include "engine/scene/Menu.h"
#include "game/shell/LanguageSelection.h"
#include "game/state/AppFlags.h"
#include "mainscreen_fixture.h"

using shelltest::MenuFixture;
using shelltest::onCanvas;

namespace {

// What a player would aim at on the screen that runs: its buttons, the popup's, the map's buildings and boards.
std::vector<const engine::Node*> targets(engine::Node* screen) {
    std::vector<const engine::Node*> out;
    if (auto* popup = dynamic_cast<LanguageSelection*>(screen->getChildByTag(BaseScreen::popupTag))) {
        out.push_back(popup->getCloseItem());
        for (int i = 0; i < 11; ++i) {
            out.push_back(popup->getLanguageItem(i));
        }
    } else if (auto* menu = dynamic_cast<MainScreen*>(screen)) {
        out = {menu->getPlayButton(),    menu->getLanguageButton(), menu->getShareButton(), menu->getMusicToggle(),
               menu->getEffectsToggle(), menu->getTitleSprite(),    menu->getGirl()};
    } else if (auto* map = dynamic_cast<Level_Screen*>(screen)) {
        out = {map->getHomeButton(), map->getLanguageButton()};
        for (int i = 0; i < 5; ++i) {
            out.push_back(map->getBuilding(i));
            out.push_back(map->getBoard(i));
        }
    }
    return out;
}

}  // namespace

// A few thousand frames of random taps (anywhere, or aimed at what is on screen), drags and back keys over the
// main menu, its popup and the map: nothing crashes, a screen always runs, and the popup flag agrees with what is
// on screen.
TEST(MainScreenRandomTouch, MenuPopupAndMapSurviveRandomInput) {
    MenuFixture f;
    std::mt19937 random(20240611);
    std::uniform_real_distribution<float> x(0, 768), y(0, 1024);
    std::uniform_int_distribution<int> action(0, 19);
    for (int step = 0; step < 3000; ++step) {
        engine::Scene* scene = f.h.runningScene();
        engine::Node* screen =
            scene && !scene->isTransition() && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
        const int a = action(random);
        if (a == 0) {
            f.h.back();
        } else if (a < 4) {
            f.h.tap(x(random), y(random));
        } else if (a < 8 && screen) {
            const auto aims = targets(screen);
            if (!aims.empty()) {
                f.h.tap(onCanvas(aims[std::uniform_int_distribution<std::size_t>(0, aims.size() - 1)(random)]));
            }
        } else if (a == 8) {
            f.h.drag(engine::Vec2(x(random), y(random)), engine::Vec2(x(random), y(random)), 4);
        } else {
            f.h.frames(3);
        }
        // An activity reached from the map may run too; the splash never comes back.
        const std::string shown = f.h.screen();
        ASSERT_FALSE(shown.empty() || shown == "SplashActivity") << shown << " at step " << step;
        scene = f.h.runningScene();
        if ((shown == "MainScreen" || shown == "Level_Screen") && scene && !scene->getChildren().empty()) {
            auto* popup =
                dynamic_cast<LanguageSelection*>(scene->getChildren().front()->getChildByTag(BaseScreen::popupTag));
            EXPECT_EQ(isMultiLanguagePopupOpen, popup != nullptr && !popup->isPickPending()) << "step " << step;
        }
    }
    // The run went through the map and back, and rebuilt the menu more than once.
    int menus = 0, maps = 0;
    for (const auto& shown : f.h.screensShown()) {
        menus += shown == "MainScreen";
        maps += shown == "Level_Screen";
    }
    EXPECT_GE(menus, 3);
    EXPECT_GE(maps, 1);
}
