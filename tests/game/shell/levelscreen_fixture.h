#pragma once
#include "mainscreen_fixture.h"

namespace shelltest {

// The game booted, through the main menu's Play, on the activity map; `entered` is the frame the map came in.
struct MapFixture {
    MenuFixture menu;
    harness::GameHarness& h;
    Level_Screen* map = nullptr;
    uint64_t entered = 0;

    MapFixture() : h(menu.h)
    {
        menu.settle();
        menu.tap(menu.menu->getPlayButton());
        for (int i = 0; i < 400 && h.screen() != "Level_Screen"; ++i) {
            h.frames(1);
        }
        map = runningScreen<Level_Screen>(h);
        entered = h.screenFrames().empty() ? 0 : h.screenFrames().back();
    }
    // Steps to n frames after the map came in (the map's own clock started with the fade, 1.5 s earlier).
    void untilFrame(uint64_t n)
    {
        const uint64_t target = entered + n;
        if (h.frame() < target) {
            h.frames(static_cast<int>(target - h.frame()));
        }
    }
    // Past the 3 s entry lock and the back key's installation, counted from the map's build.
    void settle() { untilFrame(120); }
    void tap(const engine::Node* node, engine::Vec2 offset = engine::Vec2()) { h.tap(onCanvas(node, offset)); }
};

}  // namespace shelltest
