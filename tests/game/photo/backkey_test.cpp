// The back key in each popup state: the camera popup slides away, the photo popup vanishes, and with neither open
// the booth leaves for the map; input waits 2 s after a popup closes and every release acts once.
#include <gtest/gtest.h>

#include "photo_fixture.h"

namespace {

using phototest::inputOn;
using phototest::PhotoFixture;
using phototest::stopAlls;

void openPhotoPopup(PhotoFixture& f) {
    f.saveAndWait();
    ASSERT_TRUE(f.booth().isPhotoPopupOpen);
}

void openCameraPopup(PhotoFixture& f) {
    f.press(f.booth().cameraButton);
    f.h.advance(0.6);
    ASSERT_TRUE(f.booth().isCameraPopupOpen);
}

// The camera waits while the player saves a photo, then its picture arrives over the photo popup.
void openBothPopups(PhotoFixture& f) {
    harness::JavaSide::setCamera(harness::JavaSide::Camera::MANUAL);
    f.press(f.booth().cameraButton);
    f.h.advance(0.5);
    openPhotoPopup(f);
    ASSERT_TRUE(harness::JavaSide::pressShutter());
    f.h.advance(0.6);
    ASSERT_TRUE(f.booth().isCameraPopupOpen);
}

// The back key with no popup open: sounds and timers stop at once, and the map comes in through a 1.5 s fade.
void expectLeaves(PhotoFixture& f) {
    const int stops = stopAlls();
    f.h.back();
    EXPECT_EQ(stopAlls(), stops + 1);
    EXPECT_FALSE(f.booth().isScheduled("moreappHide"));
    EXPECT_FALSE(f.booth().isScheduled("Check"));
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
    f.h.advance(1.5);
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
    f.h.frames(2);
    EXPECT_EQ(f.h.screen(), "Level_Screen");
    f.h.back();
    EXPECT_EQ(stopAlls(), stops + 1) << "the booth's listener is gone with it";
}

TEST(Camera_fnal_mainBackKey, WithNoPopupLeavesForTheMapOnce) {
    PhotoFixture f;
    f.ready();
    expectLeaves(f);
}

TEST(Camera_fnal_mainBackKey, ThePhotoPopupVanishesAtOnceNothingReactsForTwoSecondsThenTheNextBackLeaves) {
    PhotoFixture f;
    f.ready();
    openPhotoPopup(f);
    f.h.advance(4.0);  // the buttons rest 4 s after a save
    engine::Sprite* popup = f.booth().photoPopup;
    const int stops = stopAlls();
    f.h.back();
    EXPECT_FLOAT_EQ(popup->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(popup->getScaleY(), 0.0f);
    EXPECT_FALSE(inputOn());
    EXPECT_EQ(stopAlls(), stops) << "no sound stops";
    f.h.advance(1.9);
    EXPECT_TRUE(f.booth().isPhotoPopupOpen);
    EXPECT_FALSE(inputOn());
    f.h.advance(0.1);
    EXPECT_FALSE(f.booth().isPhotoPopupOpen);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(f.booth().photoPopup, nullptr) << "the closed popup is dropped";
    f.press(f.booth().backgroundButton);
    EXPECT_EQ(f.booth().backgroundIndex, 2) << "the buttons work again";
    f.h.advance(0.5);
    expectLeaves(f);
}

TEST(Camera_fnal_mainBackKey, TheCameraPopupWaitsASecondSlidesOffRightAndTheFlagClearsAfterTwo) {
    PhotoFixture f;
    f.ready();
    openCameraPopup(f);
    engine::Sprite* picture = f.booth().cameraPicture;
    engine::Sprite* frame = f.booth().cameraPopup;
    picture->retain();
    frame->retain();
    const float y = picture->getPositionY();
    f.h.back();
    EXPECT_FALSE(inputOn());
    f.h.advance(1.0);
    EXPECT_NEAR(picture->getPositionX(), 384.0f, 0.01f) << "it waits 1.0 s";
    f.h.advance(0.8);
    EXPECT_FLOAT_EQ(picture->getPositionX(), 4036.0f);
    EXPECT_FLOAT_EQ(frame->getPositionX(), 4036.0f);
    EXPECT_FLOAT_EQ(frame->getPositionY(), y);
    EXPECT_TRUE(f.booth().isCameraPopupOpen);
    EXPECT_FALSE(inputOn());
    f.h.advance(0.2);
    EXPECT_FALSE(f.booth().isCameraPopupOpen);
    EXPECT_TRUE(inputOn());
    EXPECT_EQ(picture->getParent(), nullptr) << "the closed popup is dropped";
    EXPECT_EQ(frame->getParent(), nullptr);
    picture->release();
    frame->release();
    expectLeaves(f);
}

TEST(Camera_fnal_mainBackKey, WithBothPopupsOpenTheCameraPopupClosesFirstAndEachReleaseActsOnce) {
    PhotoFixture f;
    f.ready();
    ASSERT_NO_FATAL_FAILURE(openBothPopups(f));
    f.h.back();
    f.h.advance(2.0);
    EXPECT_FALSE(f.booth().isCameraPopupOpen);
    EXPECT_TRUE(f.booth().isPhotoPopupOpen);
    f.h.back();
    f.h.advance(2.0);
    EXPECT_FALSE(f.booth().isPhotoPopupOpen);
    EXPECT_TRUE(f.booth().isKeyboardEnabled());
    expectLeaves(f);
}

TEST(Camera_fnal_mainBackKey, ResetFalgClearsOneFlagAtMost) {
    PhotoFixture f;
    f.ready();
    f.booth().resetFalg();
    EXPECT_FALSE(f.booth().isPhotoPopupOpen);
    EXPECT_FALSE(f.booth().isCameraPopupOpen);
    openPhotoPopup(f);
    f.booth().resetFalg();
    EXPECT_FALSE(f.booth().isPhotoPopupOpen);
    EXPECT_EQ(f.booth().photoPopup, nullptr);
    // Both open: the camera popup's flag clears and its popup goes; the photo popup stays.
    f.h.advance(4.0);
    ASSERT_NO_FATAL_FAILURE(openBothPopups(f));
    f.booth().resetFalg();
    EXPECT_FALSE(f.booth().isCameraPopupOpen);
    EXPECT_EQ(f.booth().cameraPopup, nullptr);
    EXPECT_TRUE(f.booth().isPhotoPopupOpen);
    EXPECT_NE(f.booth().photoPopup, nullptr);
}

}  // namespace
