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

// What a screen promises when it comes in, by its class: how long input waits (its entry lock: the busy sprite or
// the dispatcher switched off; 0 for none) and when its back key starts to count. A screen joins by one row.
struct ScreenPromise {
    const char* screenClass;
    double entryLock;
    double backKeyAfter;
};

inline const std::vector<ScreenPromise>& screenPromises() {
    static const std::vector<ScreenPromise> rows = {
        {"SplashActivity", 0.0, 0.0}, {"MainScreen", 3.0, 3.0},       {"Level_Screen", 3.0, 3.0},
        {"HairSalon", 2.0, 3.0},      {"SpaView", 3.5, 3.0},          {"MakeUp", 3.05, 3.0},
        {"DressupNew", 5.5, 3.0},     {"Camera_fnal_main", 3.0, 1.5},
    };
    return rows;
}

// The row of a screen class; null when it has none.
inline const ScreenPromise* promiseOf(const std::string& screenClass) {
    for (const ScreenPromise& row : screenPromises()) {
        if (screenClass == row.screenClass) return &row;
    }
    return nullptr;
}

// Readable test names: the case's own name.
inline std::string caseName(const ScreenCase& c) { return c.name; }

inline std::ostream& operator<<(std::ostream& out, const ScreenCase& c) { return out << c.name; }

// The screen layer a scene holds (its first child), or null.
inline engine::Node* screenLayer(engine::Scene* scene) {
    return scene && !scene->isTransition() && !scene->getChildren().empty() ? scene->getChildren().front() : nullptr;
}

}  // namespace scenestest
