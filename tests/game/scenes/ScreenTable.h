#pragma once
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "game/shell/ActivityRoutes.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/MainScreen.h"
#include "game/shell/SplashActivity.h"

namespace scenestest {

// One registered screen: how the game builds its scene and the class of the layer that scene holds.
struct ScreenCase {
    const char* name = "";
    const char* screenClass = "";
    engine::Scene* (*createScene)() = nullptr;
};

// Every screen the game can show today, in the order a player meets them: the shell's three, then each activity
// of the route table whose screen is built (a new screen joins by its route).
inline const std::vector<ScreenCase>& screenCases() {
    static const std::vector<ScreenCase> cases = [] {
        std::vector<ScreenCase> out = {
            {"Splash", "SplashActivity", &SplashActivity::createScene},
            {"MainMenu", "MainScreen", &MainScreen::createScene},
            {"ActivityMap", "Level_Screen", &Level_Screen::createScene},
        };
        for (const ActivityRoute& route : activityRoutes()) {
            if (route.createScene) out.push_back({route.screenClass, route.screenClass, route.createScene});
        }
        return out;
    }();
    return cases;
}

// What each screen promises when it comes in (its entry lock, its back-key delay) is harness::screenPromises(), which
// the screen fixture reads too.

// Readable test names: the case's own name.
inline std::string caseName(const ScreenCase& c) { return c.name; }

inline std::ostream& operator<<(std::ostream& out, const ScreenCase& c) { return out << c.name; }

// The screen layer a scene holds (its first child), or null.
inline engine::Node* screenLayer(engine::Scene* scene) {
    return scene && !scene->isTransition() && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

}  // namespace scenestest
