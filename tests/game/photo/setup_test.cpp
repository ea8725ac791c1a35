// The booth's build: background, buttons, the figure and the home button where they belong, the tall layout, the
// entry timeline (opening voice, back key, input) and the promotion button kept hidden.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "../dressup/figure_rows.h"
#include "engine/scene/Layer.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/state/MakeoverLook.h"
#include "photo_fixture.h"

namespace {

using phototest::effectPlays;
using phototest::inputOn;
using phototest::PhotoFixture;
using phototest::pictureOf;

using phototest::kOpeningVoice;

// Runs with no setup callback, so it pins what the booth builds from an untouched look. Expected
// positions are in each node's parent coordinates, before the booth's own 0.8 vertical scale is
// applied.
TEST(Camera_fnal_mainSetUp, AFreshLookStandsOverBackgroundOneWithTheButtonsInAColumnAndHomeTopLeft) {
    PhotoFixture f;
    Camera_fnal_main& b = f.booth();
    EXPECT_EQ(b.backgroundIndex, 1);
    EXPECT_EQ(pictureOf(b.backgroundSprite), "Background_1.png");
    EXPECT_EQ(b.backgroundSprite->getPosition(), engine::Vec2(384, 512));
    EXPECT_FLOAT_EQ(b.getScaleY(), 0.8f);
    // The background undoes the booth's vertical squeeze: 0.8 * 1.25 = 1.0, so the picture keeps
    // its full height. Changing either scale alone would stretch or shrink it.
    EXPECT_FLOAT_EQ(b.backgroundSprite->getScaleY(), 1.25f);

    struct Button {
        engine::MenuItemImage* item;
        int tag;
        float y;
    };
    // The rows step down by 130 units at the same x: 371, 241, 111. Whole numbers like these are
    // exact in a float, so the position check below can use plain equality.
    for (const Button& button :
         {Button{b.backgroundButton, 101, 371}, Button{b.saveButton, 102, 241}, Button{b.cameraButton, 103, 111}}) {
        SCOPED_TRACE(button.tag);
        EXPECT_EQ(button.item->getParent(), b.buttonMenu);
        EXPECT_EQ(button.item->getTag(), button.tag);
        EXPECT_EQ(button.item->getPosition(), engine::Vec2(703, button.y));
        EXPECT_TRUE(button.item->isEnabled());
    }
    EXPECT_EQ(pictureOf(b.saveButton->getNormalImage()), "SaveButton.png");
    EXPECT_EQ(pictureOf(b.cameraButton->getNormalImage()), "CameraFront.png");
    EXPECT_EQ(pictureOf(b.backgroundButton->getNormalImage()), "photo_view_bg_button.png");
    EXPECT_EQ(b.buttonMenu->getLocalZOrder(), 100);

    EXPECT_EQ(pictureOf(b.homeButton), "Setting_2_11.png");
    EXPECT_EQ(b.homeButton->getPosition(), engine::Vec2(60, 1071));
    EXPECT_FLOAT_EQ(b.homeButton->getScaleX(), 1.3f);

    // Back to front: background, figure, home (z 0 in that order), then the menu.
    std::vector<engine::Node*> drawn(b.getChildren().begin(), b.getChildren().end());
    // The sort has to be stable: background, figure and home share z 0, so only their order as
    // children says which is in front. An unstable sort could swap them and fail at random.
    std::stable_sort(drawn.begin(), drawn.end(),
                     [](engine::Node* x, engine::Node* y) { return x->getLocalZOrder() < y->getLocalZOrder(); });
    EXPECT_EQ(drawn, (std::vector<engine::Node*>{b.backgroundSprite, b.figureLayer, b.homeButton, b.buttonMenu}));
    EXPECT_FALSE(b.isPhotoPopupOpen);
    EXPECT_FALSE(b.isCameraPopupOpen);
}

// A fresh look's figure against the wardrobe's layer table, with the booth's two differences.
TEST(Camera_fnal_mainSetUp, TheFigureStandsAsTheWardrobesLayerTableSaysWithoutShadowAndTheEyeWhiteOneUnitHigher) {
    PhotoFixture f;
    // The two values are the booth's differences: shadow opacity 0, and 1.0 added to the height of
    // the eye white.
    dressuptest::expectFigureAsDesigned(f.booth().figureLayer, {0, 1.0f});
}

TEST(Camera_fnal_mainSetUp, TheFigureIsDressUpsWithAnInvisibleShadowAndTheEyeWhiteOneUnitHigher) {
    // Only the earring gets a colour here, so the dress hue of 0 checked below also shows that one
    // part's hue does not spill onto another. The body flag is left alone and keeps picture 0.
    PhotoFixture f([] {
        EaringFlag = 3;
        EaringFlagColor = 1.5f;
        DressFlag = 2;
    });
    Camera_fnal_main& b = f.booth();
    EXPECT_EQ(b.figureLayer->getTag(), -1);
    EXPECT_EQ(b.figureLayer->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(b.figureLayer->getChildren().size(), 19u);
    // The shadow is hidden by opacity, not left out, so its sprite must still exist.
    EXPECT_EQ(b.figure.shadowSprite->getOpacity(), 0);
    // 855.44 against the eyeball's 854.44 is the one unit of difference.
    EXPECT_FLOAT_EQ(b.figure.whiteSprite->getPositionY(), 855.44f);
    EXPECT_FLOAT_EQ(b.figure.eyeBallSprite->getPositionY(), 854.44f);
    EXPECT_EQ(pictureOf(b.figure.earringSprite), "DressEaringUse_3.png");
    EXPECT_FLOAT_EQ(b.figure.earringSprite->getHue(), 1.5f);
    EXPECT_EQ(pictureOf(b.figure.dressSprite), "DressDressUse_2.png");
    EXPECT_FLOAT_EQ(b.figure.dressSprite->getHue(), 0.0f);
    EXPECT_EQ(pictureOf(b.figure.bodySprite), "Character_Body_0.png");
}

TEST(Camera_fnal_mainSetUp, VoiceAtOneSecondBackKeyAndInputFromTheFadesEndThePromotionHiddenEveryFrame) {
    PhotoFixture f;
    const auto screens = harness::JavaSide::analyticsScreens();
    EXPECT_NE(std::find(screens.begin(), screens.end(), "Tessivane : Camera_fnal_main"), screens.end());
    EXPECT_FALSE(inputOn());
    // The count so far is the baseline, so the ten frames below must add exactly ten calls, one
    // per frame, whatever start-up already made.
    const int hidden = f.h.javaCount("HostActivity.hideMore");
    f.h.frames(10);
    EXPECT_EQ(f.h.javaCount("HostActivity.hideMore"), hidden + 10);

    // Brackets the voice timer: silent up to frame 60, then exactly one play at 1.0 s, so an
    // early, late or doubled start fails.
    f.untilFrame(60);
    EXPECT_TRUE(effectPlays(kOpeningVoice).empty());
    f.at(1.0);
    // Must stop the test on failure, because the next line reads the first entry.
    ASSERT_EQ(effectPlays(kOpeningVoice).size(), 1u);
    EXPECT_EQ(f.booth().vocalId, effectPlays(kOpeningVoice)[0].id);

    // The back key during the fade is not delivered; the scene stays.
    f.h.back();
    f.arrive();
    EXPECT_TRUE(inputOn()) << "the fade's end switches input on";
    EXPECT_EQ(f.h.screen(), "Camera_fnal_main");
    // Two more frames give a scene change set off by that key time to show.
    f.h.frames(2);
    EXPECT_EQ(f.h.screen(), "Camera_fnal_main");
    EXPECT_TRUE(f.booth().isKeyboardEnabled()) << "on from 1.5 s";
}

}  // namespace
