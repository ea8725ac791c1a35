/*
 * Drives one slider with simulated taps and drags and with direct value changes, then checks what
 * its handler was told. SetUp builds the slider in the running scene. The handler appends to a
 * list of values, and a listener on the scene counts the touches that the slider let through. The
 * tests compare both records after moving, turning, hiding or touching the slider, and clear the
 * list where they need a fresh count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "CoreFixture.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// The hue slider as the scenes build it: a 340 x 20 bar with a 40-wide thumb, range 0..6.8, allowed 0.2..6.5.
class SliderTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // The pictures come first because create takes them by name. The bar's 340 units cover a
        // range of 6.8, so one unit is worth 0.02, and the touch values in the tests follow from
        // that.
        picture("test_bar.png", 340, 20);
        picture("test_thumb.png", 40, 40);
        slider = ControlSlider::create("test_bar.png", "test_bar.png", "test_thumb.png");
        ASSERT_NE(slider, nullptr);
        slider->setMinimumValue(0);
        slider->setMaximumValue(6.8f);
        slider->setValue(0.2f);
        slider->setMaximumAllowedValue(6.5f);
        slider->setMinimumAllowedValue(0.2f);
        slider->setValueChangedHandler([this](Ref* sender) {
            EXPECT_EQ(sender, slider);
            values.push_back(slider->getValue());
        });
        slider->setPosition(384, 300);  // the bar spans x 214..554, y 290..310
        scene->addChild(slider);
        auto* l = EventListenerTouchAllAtOnce::create();
        l->onTouchesBegan = [this](const std::vector<Touch*>&, Event*) { ++sceneTouches; };
        EventDispatcher::instance().addEventListenerWithSceneGraphPriority(l, scene);
    }
    ControlSlider* slider = nullptr;
    std::vector<float> values;
    int sceneTouches = 0;
};

TEST_F(SliderTest, SetValueClampsToTheRangeAndAlwaysRaises) {
    EXPECT_FLOAT_EQ(slider->getValue(), 0.2f);
    EXPECT_TRUE(values.empty());  // events raised while building reached nobody
    struct Case {
        float set, got;
    };
    // setValue is held to the full range, not to the allowed one: 7.0 stops at 6.8 rather than
    // 6.5, and 0.1 stays although the allowed minimum is 0.2.
    const Case cases[] = {{7.0f, 6.8f}, {-1.0f, 0.0f}, {0.1f, 0.1f}, {0.1f, 0.1f}, {3.0f, 3.0f}};
    for (const Case& c : cases) {
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->getValue(), c.got) << c.set;
    }
    EXPECT_EQ(values.size(), 5u);  // the unchanged value raised as well

    // Hidden, parked, with input off: setValue still reaches the handler.
    slider->setVisible(false);
    slider->setPosition(100000, 100000);
    EventDispatcher::instance().setEnabled(false);
    slider->setValue(1.0f);
    EXPECT_EQ(values.size(), 6u);
    EXPECT_FLOAT_EQ(values.back(), 1.0f);
}

TEST_F(SliderTest, DraggingMapsAlongTheBarAndRaisesOnEveryPhase) {
    // The touch lands 170 units along the bar, so the first value is 170 * 0.02 = 3.4. It ends 20
    // units beyond the bar.
    h.drag(Vec2(384, 300), Vec2(554 + 20, 300), 3);
    ASSERT_EQ(values.size(), 5u);  // began, three moves, end
    EXPECT_NEAR(values[0], 3.4f, 1e-4);
    EXPECT_FLOAT_EQ(values.back(), 6.5f);  // past the end: the allowed maximum
    EXPECT_EQ(sceneTouches, 0);            // swallowed

    values.clear();
    h.tap(214 - 20, 300);  // half a thumb before the bar still counts
    ASSERT_EQ(values.size(), 2u);
    EXPECT_FLOAT_EQ(values[0], 0.2f);
    // One unit further out misses on either axis: 21 units left of the bar, or y 311 above the top
    // edge at 310. Both taps reach the scene instead.
    h.tap(214 - 21, 300);
    h.tap(384, 311);
    EXPECT_EQ(values.size(), 2u);
    EXPECT_EQ(sceneTouches, 2);
}

TEST_F(SliderTest, RotatedAQuarterTurnTheMinimumIsAtTheTop) {
    slider->setAnchorPoint(Vec2(0.5f, 1.0f));
    slider->setRotation(90);
    slider->setPosition(700, 800);  // the bar runs from y 970 (minimum) down to 630, x 680..700
    struct Case {
        Vec2 p;
        float value;
    };
    // (681, 700) is 270 units up from the minimum at y 970, and 270 * 0.02 = 5.4. (700, 640) works
    // out at 6.6 and is cut to the allowed 6.5.
    const Case cases[] = {{{700, 970}, 0.2f}, {{700, 800}, 3.4f}, {{681, 700}, 5.4f}, {{700, 640}, 6.5f}};
    for (const Case& c : cases) {
        values.clear();
        h.tap(c.p);
        ASSERT_EQ(values.size(), 2u) << c.p.x << "," << c.p.y;
        EXPECT_NEAR(values[0], c.value, 1e-3) << c.p.x << "," << c.p.y;
    }
    values.clear();
    // One unit outside the turned bar, whose left edge is at x 680.
    h.tap(679, 800);
    EXPECT_TRUE(values.empty());
}

TEST_F(SliderTest, ParkedHiddenOrSilencedSlidersAreNeverHit) {
    struct Case {
        const char* what;
        std::function<void()> set, undo;
    };
    // The undo runs before the next case, so one obstacle is tested at a time. The tap after the
    // loop shows that the slider answers again.
    const Case cases[] = {
        {"parked", [&] { slider->setPosition(100000, 100000); }, [&] { slider->setPosition(384, 300); }},
        {"scale 0", [&] { slider->setScale(0); }, [&] { slider->setScale(1); }},
        {"hidden parent", [&] { scene->setVisible(false); }, [&] { scene->setVisible(true); }},
        {"input off", [&] { EventDispatcher::instance().setEnabled(false); },
         [&] { EventDispatcher::instance().setEnabled(true); }},
    };
    for (const Case& c : cases) {
        c.set();
        h.tap(384, 300);
        c.undo();
        EXPECT_TRUE(values.empty()) << c.what;
    }
    h.tap(384, 300);
    EXPECT_EQ(values.size(), 2u);
    values.clear();
    slider->setValue(2.0f);  // the value and the handler were kept
    EXPECT_EQ(values, (std::vector<float>{2.0f}));
}

}  // namespace
