// The background button cycles four pictures; a save writes the capture without the buttons, shows it framed,
// writes the framed picture over it and only then asks the gallery for it; the compliments after a save.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/render/PngImage.h"
#include "harness/Pixels.h"
#include "photo_fixture.h"

namespace {

using harness::near;
using harness::pixelAt;
using harness::placeholderColour;
using phototest::effectPlays;
using phototest::onCanvas;
using phototest::PhotoFixture;
using phototest::pictureOf;
using phototest::playsOf;
using phototest::writesOf;

// Reads the file in binary, so the comparison is byte for byte. A path that cannot be opened gives
// an empty string, not a failure.
std::string bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Camera_fnal_mainBackgrounds, EachPressAfterThePulseShowsTheNextOfFourAndAPressDuringItDoesNothing) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    for (int expected : {2, 3, 4, 1}) {
        f.press(b.backgroundButton);
        EXPECT_EQ(b.backgroundIndex, expected);
        EXPECT_EQ(pictureOf(b.backgroundSprite), "Background_" + std::to_string(expected) + ".png");
        f.press(b.backgroundButton);
        EXPECT_EQ(b.backgroundIndex, expected) << "a press during the pulse";
        f.h.advance(0.4);
    }
    EXPECT_EQ(effectPlays(phototest::kBackgroundSound).size(), 4u);
    EXPECT_TRUE(b.backgroundChanged);
    EXPECT_FLOAT_EQ(b.backgroundSprite->getScaleY(), 1.25f) << "place and scale stay as built";
    EXPECT_EQ(b.backgroundSprite->getPosition(), engine::Vec2(384, 512));
}

TEST(Camera_fnal_mainSave, TheCaptureLeavesOutTheButtonsThePopupFramesItAndTheGalleryGetsTheFramedPicture) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    const std::string file = f.h.writablePath() + "Image_Save.png";
    f.h.touchDown(onCanvas(b.saveButton).x, onCanvas(b.saveButton).y);
    f.h.touchUp(onCanvas(b.saveButton).x, onCanvas(b.saveButton).y);
    const uint64_t pressed = f.h.frame();
    EXPECT_EQ(effectPlays(phototest::kClickSound).size(), 1u);
    ASSERT_EQ(writesOf(file), 1);
    engine::Image capture;
    ASSERT_TRUE(engine::PngImage::read(file, capture));
    EXPECT_EQ(capture.width, 768);
    EXPECT_EQ(capture.height, 1024);
    // The layer as shown (its 0.8 squeeze included): where the save button and home stand, the background shows.
    const harness::Rgba background = placeholderColour("Background_1.png", 768, 1024);
    EXPECT_TRUE(near(pixelAt(capture, 703, 295), background)) << "the save button is left out";
    EXPECT_TRUE(near(pixelAt(capture, 60, 959), background)) << "home is left out";
    for (const engine::Node* control :
         {static_cast<engine::Node*>(b.homeButton), static_cast<engine::Node*>(b.saveButton),
          static_cast<engine::Node*>(b.cameraButton), static_cast<engine::Node*>(b.backgroundButton)})
        EXPECT_TRUE(control->isVisible());
    EXPECT_FALSE(b.saveButton->isEnabled());
    EXPECT_FALSE(b.isPhotoPopupOpen);
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageToGallery"), 0);

    f.h.stepToFrame(pressed + 6);
    ASSERT_TRUE(b.isPhotoPopupOpen) << "0.1 s after the press";
    EXPECT_EQ(writesOf(file), 2);
    const auto gallery = f.h.javaCalls();
    int asked = 0;
    for (const auto& call : gallery) {
        if (call.method != "SaveImageToGallery") continue;
        ++asked;
        EXPECT_EQ(call.args, std::vector<std::string>{"Image_Save.png"});
        EXPECT_EQ(call.frame, static_cast<int64_t>(pressed + 6));
    }
    EXPECT_EQ(asked, 1);
    const auto copies = harness::JavaSide::galleryFiles();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(bytesOf(copies[0]), bytesOf(file)) << "the gallery copied the framed picture, the file's last write";

    // The framed picture: the frame's border at its edge, the capture inside at 0.85 x 0.9.
    engine::Image framed;
    ASSERT_TRUE(engine::PngImage::read(file, framed));
    EXPECT_EQ(framed.width, 768);
    EXPECT_TRUE(near(pixelAt(framed, 384 - 360 + 10, 512), harness::Rgba{214, 170, 60, 255}));
    EXPECT_TRUE(near(pixelAt(framed, 384, 512), pixelAt(capture, 384, 512)));
    EXPECT_TRUE(near(pixelAt(framed, 5, 512), harness::Rgba{0, 0, 0, 255}))
        << "no backdrop: outside the frame is black";

    engine::Sprite* popup = b.photoPopup;
    EXPECT_EQ(pictureOf(popup), "PSV_Frame_1.png");
    EXPECT_EQ(popup->getLocalZOrder(), 1000);
    EXPECT_EQ(popup->getParent(), &b);
    EXPECT_EQ(b.photoPopupClose->getPosition(), engine::Vec2(50, 972));
    EXPECT_FLOAT_EQ(b.photoPopupClose->getScaleX(), 0.8f);
    EXPECT_EQ(pictureOf(b.photoPopupBg), "PopUp_Bg.png");
    EXPECT_FLOAT_EQ(b.photoPopupBg->getScaleY(), 5.0f);
    EXPECT_EQ(pictureOf(b.photoPopupPicture), "Image_Save.png");
    EXPECT_FLOAT_EQ(b.photoPopupPicture->getScaleX(), 0.85f);
    EXPECT_FLOAT_EQ(b.photoPopupPicture->getScaleY(), 0.9f);
    EXPECT_TRUE(b.photoPopupBg->isVisible());
    EXPECT_FLOAT_EQ(popup->getScaleX(), 0.0f) << "it grows in";

    // Run from a timer, the pop-in first steps on the next frame.
    f.h.stepToFrame(pressed + 6 + 31);
    EXPECT_FLOAT_EQ(popup->getScaleX(), 0.79f);
    EXPECT_FLOAT_EQ(popup->getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(popup->getRotation(), 360.0f);
    f.h.stepToFrame(pressed + 239);
    EXPECT_FALSE(b.saveButton->isEnabled());
    f.h.frames(1);
    EXPECT_TRUE(b.saveButton->isEnabled()) << "4.0 s after the press";
    EXPECT_TRUE(b.cameraButton->isEnabled());
}

TEST(Camera_fnal_mainSave, WhileAPopupIsOpenTheButtonsDoNothingAndItsCloseButtonClosesItAtOnce) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    f.saveAndWait();
    // Outlasts the save's own 4 s button lock, so that the presses below are ignored because of
    // the open popup alone.
    f.h.advance(4.0);
    const int sounds = static_cast<int>(effectPlays().size());
    f.press(b.backgroundButton);
    f.press(b.cameraButton);
    EXPECT_EQ(b.backgroundIndex, 1);
    EXPECT_EQ(static_cast<int>(effectPlays().size()), sounds) << "ignored without a sound";
    // A body tap would mirror her to -1 and a home tap would leave the screen; neither may happen
    // behind the popup.
    f.tap(b.figure.bodySprite);
    f.tap(b.homeButton);
    EXPECT_FLOAT_EQ(b.figureLayer->getScaleX(), 1.0f);
    EXPECT_EQ(f.h.screen(), "Camera_fnal_main");

    engine::Sprite* popup = b.photoPopup;
    // Closing takes the popup out of the scene; the extra reference keeps it alive for the parent
    // check and is given back after it.
    popup->retain();
    f.tap(b.photoPopupClose);
    EXPECT_FALSE(b.isPhotoPopupOpen);
    EXPECT_EQ(effectPlays("Other button.mp3").size(), 1u);
    EXPECT_EQ(popup->getParent(), nullptr) << "a closed popup leaves the scene";
    popup->release();
    f.press(b.backgroundButton);
    EXPECT_EQ(b.backgroundIndex, 2);
}

TEST(Camera_fnal_mainSave, TheFirstSaveAfterBackgroundChangesPicksFromTheFirstListAndStopsTheOpeningVoice) {
    PhotoFixture f;
    Camera_fnal_main& b = f.booth();
    f.ready();
    engine::AudioEngine::getInstance().setEffectLength(phototest::kOpeningVoice, 10.0f);
    f.press(b.backgroundButton);
    f.h.advance(0.4);
    f.press(b.backgroundButton);
    f.h.advance(0.4);
    f.press(b.saveButton);
    EXPECT_FALSE(engine::AudioEngine::getInstance().isEffectPlaying(b.vocalId));
    EXPECT_EQ(playsOf(phototest::kBackgroundCompliments), 1);
    EXPECT_EQ(playsOf(phototest::kPhotoCompliments), 0);
    EXPECT_FALSE(b.backgroundChanged);
    f.h.advance(0.7);
    f.tap(b.photoPopupClose);
    f.h.advance(4.0);
    f.press(b.saveButton);
    EXPECT_EQ(playsOf(phototest::kBackgroundCompliments), 1);
    EXPECT_EQ(playsOf(phototest::kPhotoCompliments), 1);
}

// The frame's see-through window and the capture inside it (768 x 1024 at 0.85 x 0.9, centred) meet exactly:
// on lines that cross each edge of the window from the frame's border into the picture, no pixel shows the black
// behind the frame. The capture covers x 57.6 to 710.4 and y 51.2 to 972.8 of the framed picture.
TEST(Camera_fnal_mainSave, TheFramedPictureFillsTheFramesWindowWithNoBlackBand) {
    PhotoFixture f;
    f.ready();
    f.saveAndWait();
    engine::Image framed;
    ASSERT_TRUE(engine::PngImage::read(f.h.writablePath() + "Image_Save.png", framed));
    struct Line {
        const char* edge;
        int x0, y0, x1, y1;  // inclusive, one of the two axes fixed
    };
    for (const Line& line :
         {Line{"bottom", 150, 30, 150, 70}, Line{"bottom", 618, 30, 618, 70}, Line{"top", 150, 953, 150, 993},
          Line{"top", 618, 953, 618, 993}, Line{"left", 40, 300, 80, 300}, Line{"left", 40, 724, 80, 724},
          Line{"right", 688, 300, 728, 300}, Line{"right", 688, 724, 728, 724}}) {
        for (int x = line.x0, y = line.y0; x <= line.x1 && y <= line.y1;
             x += line.x0 < line.x1, y += line.y0 < line.y1) {
            const harness::Rgba p = pixelAt(framed, x, y);
            EXPECT_GT(p.r + p.g + p.b, 30) << line.edge << " edge, black at (" << x << ", " << y << ")";
        }
    }
    // On each edge: the capture a few pixels inside the window (past its own outline), the border's dark inner rim
    // on the first pixel outside it, so the border hides none of the capture.
    const harness::Rgba background = placeholderColour("Background_1.png", 768, 1024);
    const harness::Rgba rim{120, 80, 20, 255};
    struct Point {
        const char* what;
        int x, y;
        harness::Rgba colour;
    };
    for (const Point& p : {Point{"bottom, inside", 150, 54, background}, Point{"bottom, outside", 150, 50, rim},
                           Point{"top, inside", 150, 968, background}, Point{"top, outside", 150, 973, rim},
                           Point{"left, inside", 61, 300, background}, Point{"left, outside", 57, 300, rim},
                           Point{"right, inside", 705, 300, background}, Point{"right, outside", 710, 300, rim}})
        EXPECT_TRUE(near(pixelAt(framed, p.x, p.y), p.colour)) << p.what;
}

// A picture of background 2 after one of background 1: the popup reads the file just written, not a cached one.
TEST(Camera_fnal_mainSave, EachPopupShowsTheCaptureJustWritten) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    const std::string file = f.h.writablePath() + "Image_Save.png";
    // The first round saves background 1 and its closing press moves on to 2 for the second round.
    // Both saves write the same path, so a picture cached by name would show the old background.
    for (int background : {1, 2}) {
        SCOPED_TRACE(background);
        f.saveAndWait();
        engine::Image framed;
        ASSERT_TRUE(engine::PngImage::read(file, framed));
        const std::string name = "Background_" + std::to_string(background) + ".png";
        // The point lies inside the shrunken capture, which spans about 58 to 710 across and 51 to
        // 973 in height, and clear of the border.
        EXPECT_TRUE(near(pixelAt(framed, 150, 150), placeholderColour(name, 768, 1024)));
        f.tap(b.photoPopupClose);
        f.h.advance(4.0);
        f.press(b.backgroundButton);
        f.h.advance(0.4);
    }
}

}  // namespace
