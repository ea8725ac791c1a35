// The hue slider under the finger, and the entry lock that an early pick's lock ends with.
#include <gtest/gtest.h>

#include "dressup_fixture.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ControlSlider.h"

namespace {

using namespace dressuptest;

TEST(DressupNewHue, DraggingToEitherEndStoresTheAllowedEndsAndTintsTheLayer) {
    Settled f;
    f.open(1);
    // The slider's track spans x 130..570 of the layer, y 1084..1124, shown at y 979..1002 on the canvas.
    struct Case {
        float toX;
        float stored;
    };
    for (const Case& c : {Case{5.0f, 0.2f}, Case{763.0f, 6.5f}}) {
        f.h.drag({350.0f, 990.0f}, {c.toX, 990.0f});
        EXPECT_FLOAT_EQ(HairFlagcolor, c.stored);
        EXPECT_FLOAT_EQ(f.d().figure.hairSprite->getHue(), c.stored);
    }
    EXPECT_TRUE(effectPlays("Sparkle 1.mp3").empty()) << "the slider takes its own touches";
}

TEST(DressupNewHue, APickBeforeTheEntryLockEndsHoldsInputUntilItsEnd) {
    // Entered by the map's 1.5 s fade, input comes back at its end; the entry release stays pending until 5.5 s.
    Fixture f(withLook([] {}), {.fade = 1.5f});
    f.arrive();
    f.h.frames(5);
    f.tap(f.screen->thumbnails[9][0]);
    EXPECT_EQ(SkinFlag, 1);
    f.at(5.4);
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled()) << "the pick's release is the entry lock's";
    f.at(5.5);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    ResetMakeoverLook();
}

}  // namespace
