// What the wardrobe holds once built, the timers its build arms, and the back key.
#include <gtest/gtest.h>

#include <algorithm>

#include "dressup_fixture.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Layer.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/ParticleSetup.h"

namespace {

using namespace dressuptest;

TEST(DressupNewSetUp, OpensOnSkinToneWithTheFirstColumnPageAndEveryOtherPanelAside) {
    // No time is advanced in this test, so every check reads the state the build itself leaves.
    Fixture f(withLook([] {}));
    DressupNew& d = *f.screen;
    EXPECT_EQ(f.h.javaCount("AnalyticsBridge.sendScreen"), 1);
    EXPECT_EQ(d.selectedCategory, 10);
    EXPECT_EQ(d.columnPage, 1);
    for (int c = 1; c <= 10; ++c) {
        SCOPED_TRACE(c);
        // Buttons are indexed by the category number itself, while panels, arrows and thumbnails
        // use the number less one.
        engine::Sprite* button = d.categoryButtons[static_cast<std::size_t>(c)];
        EXPECT_EQ(pictureOf(button), "DressButton" + std::to_string(c) + ".png");
        EXPECT_FLOAT_EQ(button->getPositionX(), 77.0f);
        EXPECT_FLOAT_EQ(button->getPositionY(), category(c).columnY);
        // Categories 1, 2, 3 and 10 share the first column page; the other six buttons must not be
        // at canvas scale.
        EXPECT_EQ(isScaledToCanvas(button), category(c).columnPage == 1);
        EXPECT_EQ(rocks(button), c == 10) << "only the open category's button rocks";
        const std::size_t k = static_cast<std::size_t>(c - 1);
        // A closed panel waits 500 units to the right, and only the open one stands at 0.
        EXPECT_FLOAT_EQ(d.panelLayer[k]->getPositionX(), c == 10 ? 0.0f : 500.0f);
        // pageEnd is the number of the last item on the page shown, so it starts at one page's
        // worth: 4 for skin tone, 2 for hair.
        EXPECT_EQ(d.pageEnd[k], category(c).perPage);
        // The up arrow is dimmed because the first page has none before it; the column's arrows
        // follow the same rule.
        EXPECT_EQ(d.pageUpArrow[k]->getOpacity(), 150);
        EXPECT_EQ(d.pageDownArrow[k]->getOpacity(), 255);
        EXPECT_EQ(d.panelBackground[k]->getPosition(), engine::Vec2(690, 512));
        EXPECT_EQ(d.pageDownArrow[k]->getPosition(), engine::Vec2(702, 190));
        EXPECT_EQ(d.pageUpArrow[k]->getPosition(), engine::Vec2(700, 834));
        for (int i = 0; i < category(c).items; ++i) {
            const engine::Sprite* t = d.thumbnails[k][static_cast<std::size_t>(i)];
            EXPECT_EQ(pictureOf(t), category(c).thumbnail + std::to_string(i + 1) + ".png");
            EXPECT_EQ(isScaledToCanvas(t), i < category(c).perPage);
            EXPECT_FLOAT_EQ(t->getPositionX(), category(c).thumbX);
            // Slots repeat on each page. Skin tone's item 5 has i = 4, and 4 % 4 = 0 puts it at
            // 700 like item 1; item 7 has i = 6, slot 2, so y = 700 - 2 * 120 = 460.
            EXPECT_FLOAT_EQ(t->getPositionY(),
                            category(c).firstRowY - category(c).rowSpacing * float(i % category(c).perPage));
            EXPECT_FALSE(rocks(t)) << "a fresh look marks nothing";
        }
    }
    EXPECT_EQ(d.columnDownArrow->getPosition(), engine::Vec2(74, 150));
    EXPECT_EQ(d.columnUpArrow->getPosition(), engine::Vec2(74, 874));
    EXPECT_EQ(d.columnUpArrow->getOpacity(), 150);
    EXPECT_EQ(d.columnDownArrow->getOpacity(), 255);
    // The top row stands 120 higher in the squeezed layer; share waits off the canvas, the hand is never seen.
    EXPECT_FLOAT_EQ(d.getScaleY(), 0.8f);
    // With the layer squeezed to 0.8 about y 512, 1099 appears at 512 + 0.8 * 587 = 981.6 on the
    // canvas.
    EXPECT_FLOAT_EQ(d.doneButton->getPositionY(), 1099.0f);
    EXPECT_FLOAT_EQ(d.homeButton->getPositionY(), 1100.0f);
    EXPECT_FLOAT_EQ(d.nextButton->getPositionX(), 718.0f);
    EXPECT_TRUE(DressupNew::isParked(d.shareButton));
    EXPECT_FALSE(d.handHint->isVisible());
    EXPECT_TRUE(DressupNew::isParked(d.hueSlider));
    // 0.2 is also the lowest hue that dragging the slider can store.
    EXPECT_FLOAT_EQ(d.hueSlider->getValue(), 0.2f);
    EXPECT_EQ(f.h.logCount("Slide Method Value"), 0) << "the build sends no value change";
    EXPECT_FLOAT_EQ(d.eyeRestPoint.x, 379.01f);
    EXPECT_FLOAT_EQ(d.eyeRestPoint.y, 854.44f);
}

TEST(DressupNewSetUp, WornItemsFromMakeUpShowAndRockEvenOffTheirPage) {
    // The earring is on its panel's first page and the wing is not, so both the shown and the
    // hidden case are covered.
    Fixture f(withLook([] {
        EaringFlag = 3;
        EaringFlagColor = 1.5f;
        wingsFlag = 12;
        SkinFlag = 2;
    }));
    DressupNew& d = *f.screen;
    EXPECT_EQ(pictureOf(d.figure.earringSprite), "DressEaringUse_3.png");
    EXPECT_FLOAT_EQ(d.figure.earringSprite->getHue(), 1.5f);
    EXPECT_EQ(pictureOf(d.figure.bodySprite), "Character_Body_2.png");
    // Indices are one less than the numbers: [2][2] is category 3, item 3, and [8][11] is category
    // 9, item 12.
    EXPECT_TRUE(rocks(d.thumbnails[2][2]));
    EXPECT_TRUE(rocks(d.thumbnails[8][11]));
    EXPECT_TRUE(isScaledAway(d.thumbnails[8][11])) << "wings 12 sits on the sixth page";
    EXPECT_TRUE(rocks(d.thumbnails[9][1]));
    ResetMakeoverLook();
}

TEST(DressupNewSetUp, InputWaitsFiveAndAHalfSecondsTheVoiceOneAndTheBackKeyThree) {
    Fixture f(withLook([] {}));
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    f.at(1.0);
    EXPECT_EQ(effectPlays("It's time to dress up.mp3").size(), 1u);
    // The screen keeps the id of the opening line so that a category switch can stop it while it
    // plays.
    EXPECT_EQ(f.screen->vocalId, effectPlays("It's time to dress up.mp3").front().id);
    f.at(5.5);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    // The promotion button is hidden on every frame.
    const int before = f.h.javaCount("HostActivity.hideMore");
    f.h.frames(3);
    EXPECT_EQ(f.h.javaCount("HostActivity.hideMore"), before + 3);
}

TEST(DressupNewSetUp, TheBackKeyLeavesForTheMapFromThreeSecondsUnlessBusy) {
    {
        Fixture f(withLook([] {}), {.fade = 1.0f});
        f.at(2.9);
        f.h.back();
        EXPECT_EQ(f.h.screen(), "DressupNew") << "no listener yet";
        f.at(3.1);
        // Any key other than back must leave the wardrobe running even though the listener is now
        // present.
        f.h.keyReleased(5);
        f.h.frames(1);
        EXPECT_EQ(f.h.screen(), "DressupNew") << "only the back key counts";
        f.h.back();
        // While the fade runs, the transition is the current screen; the map takes over once its
        // time has passed, hence the 1.1 s below.
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        EXPECT_TRUE(std::any_of(
            engine::AudioEngine::getInstance().calls().begin(), engine::AudioEngine::getInstance().calls().end(),
            [](const engine::AudioEngine::Call& c) { return c.kind == engine::AudioEngine::Call::Kind::STOP_ALL; }));
        f.h.advance(1.1);
        EXPECT_EQ(f.h.screen(), "Level_Screen");
    }
    {
        // Settled is already past the three seconds, so the listener exists and only the busy
        // state can hold the key back.
        Settled f;
        f.d().holdBusy(3.5f);
        f.h.back();
        EXPECT_EQ(f.h.screen(), "DressupNew") << "the share step's busy background holds the back key";
    }
}

TEST(DressupNewSetUp, ABuildReplacesTheHintAndCelebrationLayers) {
    Fixture first(withLook([] {}));
    // Both globals point at the layers of the wardrobe built last, so they are saved before a
    // second build overwrites them.
    HintAnimation* hint = DressHintObj5;
    ParticleSetup* burst = DressUpPartObj5;
    // The old hint is read here, before the second build; afterwards the saved pointers are only
    // compared, never followed.
    EXPECT_EQ(hint->getParent(), first.screen);
    engine::RefPtr<engine::Scene> again = DressupNew::createScene();
    EXPECT_NE(DressHintObj5, hint);
    EXPECT_NE(DressUpPartObj5, burst);
}

}  // namespace
