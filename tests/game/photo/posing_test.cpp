// Posing: a touch on the body mirrors the girl and arms her, moves drag her inside the band with the finger's
// clamped place, the buttons hide while she moves; the popups' close buttons and the home button.
#include <gtest/gtest.h>

#include "engine/scene/Layer.h"
#include "photo_fixture.h"

namespace {

using phototest::effectPlays;
using phototest::inputOn;
using phototest::onCanvas;
using phototest::PhotoFixture;
using phototest::stopAlls;

// A point of the booth's layer (design units before its 0.8 squeeze) on the canvas.
engine::Vec2 canvasOf(const Camera_fnal_main& b, float x, float y) { return b.convertToWorldSpace(engine::Vec2(x, y)); }

TEST(Camera_fnal_mainPosing, EachTapOnTheBodyMirrorsTheGirlAndArmsHer) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    f.tap(b.figure.bodySprite);
    EXPECT_FLOAT_EQ(b.figureLayer->getScaleX(), -1.0f);
    EXPECT_EQ(b.figureLayer->getTag(), phototest::kDragDisarmed) << "armed by the touch, disarmed at its end";
    f.tap(b.figure.bodySprite);
    EXPECT_FLOAT_EQ(b.figureLayer->getScaleX(), 1.0f);
    EXPECT_EQ(effectPlays("tap button.mp3").size(), 2u);
    // A tap beside her does nothing.
    f.h.tap(canvasOf(b, 650, 600));
    EXPECT_FLOAT_EQ(b.figureLayer->getScaleX(), 1.0f);
    EXPECT_EQ(effectPlays("tap button.mp3").size(), 2u);
}

TEST(Camera_fnal_mainPosing, ADragPlacesHerAtTheClampedFingerInsideTheBandAndFreezesHerOutsideIt) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    struct Move {
        float x, y;
        engine::Vec2 offset;
    };
    // Begun at her feet, below the band: she stays until the finger enters it.
    const Move moves[] = {
        {380, 200, {0, 0}},    {400, 400, {0, 0}},    {450, 420, {50, 20}},
        {550, 450, {96, 50}},  {300, 490, {-95, 87}}, {300, 495, {-95, 87}},
        {600, 450, {-95, 87}}, {400, 520, {-95, 87}}, {216, 351, {-95, -49}},
    };
    f.h.touchDown(canvasOf(b, 380, 180).x, canvasOf(b, 380, 180).y);
    ASSERT_EQ(b.figureLayer->getTag(), phototest::kDragArmed);
    for (const Move& m : moves) {
        SCOPED_TRACE(testing::Message() << m.x << "," << m.y);
        f.h.touchMove(canvasOf(b, m.x, m.y).x, canvasOf(b, m.x, m.y).y);
        EXPECT_NEAR(b.figureLayer->getPositionX(), m.offset.x, 0.01f);
        EXPECT_NEAR(b.figureLayer->getPositionY(), m.offset.y, 0.01f);
    }
    EXPECT_FALSE(b.homeButton->isVisible());
    EXPECT_FALSE(b.saveButton->isVisible());
    // Lifted outside the band: the buttons come back, she stays.
    f.h.touchUp(canvasOf(b, 650, 700).x, canvasOf(b, 650, 700).y);
    EXPECT_TRUE(b.homeButton->isVisible());
    EXPECT_TRUE(b.cameraButton->isVisible());
    EXPECT_TRUE(b.backgroundButton->isVisible());
    EXPECT_EQ(b.figureLayer->getTag(), phototest::kDragDisarmed);
    // Disarmed, a drag that does not begin on her moves nothing.
    f.h.drag(canvasOf(b, 650, 420), canvasOf(b, 450, 420));
    EXPECT_NEAR(b.figureLayer->getPositionX(), -95.0f, 0.01f);
}

TEST(Camera_fnal_mainPosing, TheCameraPopupsCloseButtonSlidesItAwayAndTouchesWaitTwoSeconds) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    f.press(b.cameraButton);
    f.h.advance(0.6);
    ASSERT_TRUE(b.isCameraPopupOpen);
    engine::Sprite* frame = b.cameraPopup;
    frame->retain();
    // Beside the close button: nothing.
    f.tap(b.figure.bodySprite);
    EXPECT_FLOAT_EQ(b.figureLayer->getScaleX(), 1.0f);
    f.tap(b.cameraPopupClose);
    EXPECT_FALSE(b.isCameraPopupOpen);
    EXPECT_EQ(effectPlays("Other button.mp3").size(), 1u);
    EXPECT_FALSE(inputOn());
    // The slide started on the press, a frame before the release.
    f.h.frames(59);
    EXPECT_NEAR(frame->getPositionX(), 384.0f, 0.01f);
    f.h.frames(48);
    EXPECT_FLOAT_EQ(frame->getPositionX(), 4036.0f);
    EXPECT_EQ(frame->getParent(), nullptr) << "gone once off the canvas";
    EXPECT_FALSE(inputOn());
    f.h.frames(12);
    EXPECT_TRUE(inputOn()) << "2.0 s after the close";
    frame->release();
    f.tap(b.figure.bodySprite);
    EXPECT_FLOAT_EQ(b.figureLayer->getScaleX(), -1.0f);
}

TEST(Camera_fnal_mainPosing, HomeStopsSoundsAndTimersSquashesTheButtonAndTheMapComesAfterOneSecond) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    harness::JavaSide::setCamera(harness::JavaSide::Camera::MANUAL);
    f.press(b.cameraButton);
    f.h.advance(0.5);
    const int stops = stopAlls();
    f.tap(b.homeButton);
    EXPECT_EQ(stopAlls(), stops + 1);
    EXPECT_FALSE(b.isScheduled("Check"));
    EXPECT_FALSE(b.isScheduled("moreappHide"));
    EXPECT_EQ(effectPlays("Other button.mp3").size(), 1u);
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
    // The squash started on the press, a frame before the release.
    f.h.frames(11);
    EXPECT_FLOAT_EQ(b.homeButton->getScaleX(), 0.9f);
    EXPECT_FLOAT_EQ(b.homeButton->getScaleY(), 0.75f);
    f.h.frames(12);
    EXPECT_FLOAT_EQ(b.homeButton->getScaleY(), 0.8f);
    f.h.advance(0.7);
    EXPECT_EQ(f.h.screen(), "Level_Screen");
}

}  // namespace
