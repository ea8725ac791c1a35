#pragma once
#include <string>
#include <vector>

namespace harness {

// What a screen promises when it comes in, by its class: how long input waits (its entry lock: the busy sprite or
// the dispatcher switched off; 0 for none) and when its back key starts to count, in seconds from the screen's
// start. A screen joins by one row; the screen fixture and the checks over every screen read it.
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

}  // namespace harness
