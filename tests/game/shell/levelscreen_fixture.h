#pragma once
#include "mainscreen_fixture.h"

namespace shelltest {

// The game booted, through the main menu's Play, on the activity map. The map's clock starts with the round fade
// that brings it in: `built` is that frame, so its timers and actions count from built + 1.
struct MapFixture {
    MenuFixture menu;
    harness::GameHarness& h;
    Level_Screen* map = nullptr;
    uint64_t built = 0;

    // untilArrived false stops at the fade's start, the map's first frame.
    explicit MapFixture(bool untilArrived = true) : h(menu.h) {
        menu.settle();
        menu.tap(menu.menu->getPlayButton());
        const char* until = untilArrived ? "Level_Screen" : "RoundFadeTransition";
        for (int i = 0; i < 400 && h.screen() != until; ++i) {
            h.frames(1);
        }
        map = untilArrived ? runningScreen<Level_Screen>(h) : nullptr;
        const auto& shown = h.screensShown();
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (shown[i] == "RoundFadeTransition") {
                built = h.screenFrames()[i];
            }
        }
    }
    // Steps to n frames after the map was built.
    void untilFrame(uint64_t n) { h.stepToFrame(built + n); }
    // Past the 3 s entry lock and the back key's installation.
    void settle() { untilFrame(185); }
    void tap(const engine::Node* node, engine::Vec2 offset = engine::Vec2()) { h.tap(onCanvas(node, offset)); }
};

}  // namespace shelltest
