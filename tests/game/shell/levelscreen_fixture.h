#pragma once
#include "mainscreen_fixture.h"

namespace shelltest {

// The game booted, then the activity map brought in by a 1.5 s round fade, as the main menu's Play brings it. The
// map's clock starts with the fade: `entered` is that frame, so its timers and actions count from entered + 1.
struct MapFixture : harness::ScreenFixture<Level_Screen> {
    using Base = harness::ScreenFixture<Level_Screen>;
    Level_Screen*& map = screen;

    // untilArrived false stops at the fade's start, the map's first frame.
    explicit MapFixture(bool untilArrived = true) : Base(Base::Options{1.5f}) {
        if (untilArrived) arrive();
    }
};

}  // namespace shelltest
