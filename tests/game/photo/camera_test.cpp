// The camera hand-over: the figure cut-out, the keys the Java side answers through, the poll's answer to each of
// them, the framed camera picture, and pictures that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/render/PngImage.h"
#include "harness/Pixels.h"
#include "photo_fixture.h"

namespace {

using harness::JavaSide;
using harness::near;
using harness::pixelAt;
using phototest::effectPlays;
using phototest::onCanvas;
using phototest::PhotoFixture;
using phototest::pictureOf;
using phototest::storedInt;
using phototest::storeInt;
using phototest::writesOf;
using Write = engine::KeyValueStore::Write;

// Hides the four buttons directly, without the booth's own code, so that a later controlsShown()
// can only be true if the poll brought them back. It changes visibility alone; whether a button is
// enabled is a separate state.
void hideControls(Camera_fnal_main& b) {
    for (engine::Node* n : std::vector<engine::Node*>{b.homeButton, b.saveButton, b.cameraButton, b.backgroundButton})
        n->setVisible(false);
}

// Bytes this process has read through read() and its kin since it started.
long long bytesReadSoFar() {
    // The kernel keeps this file as "name: value" pairs, which is why a word and a number are read
    // in turn. The count covers the whole process and only grows, so a caller takes it twice and
    // uses the difference.
    std::ifstream io("/proc/self/io");
    std::string field;
    long long value = 0;
    while (io >> field >> value) {
        if (field == "rchar:") return value;
    }
    // ADD_FAILURE records the failure and goes on, because a fatal ASSERT cannot be used in a
    // function that returns a value.
    ADD_FAILURE() << "no rchar in /proc/self/io";
    return 0;
}

// True only when all four are visible, so a false result says no more than that at least one is
// hidden.
bool controlsShown(const Camera_fnal_main& b) {
    return b.homeButton->isVisible() && b.saveButton->isVisible() && b.cameraButton->isVisible() &&
        b.backgroundButton->isVisible();
}

TEST(Camera_fnal_mainCamera, TheCutOutShowsTheGirlAtHomeMirroredAndThePictureComesBackFramedAndStretched) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    // A drag that begins on the body mirrors her and moves her aside.
    const engine::Vec2 body = onCanvas(b.figure.bodySprite);
    // Inside the band she follows the finger's distance from (400, 400) in the layer's units, so a
    // drag to (450, 450) leaves her at (50, 50).
    f.h.drag(body, b.convertToWorldSpace(engine::Vec2(450, 450)));
    ASSERT_FLOAT_EQ(b.figureLayer->getScaleX(), -1.0f);
    ASSERT_EQ(b.figureLayer->getPosition(), engine::Vec2(50, 50));
    // Drops the writes made so far, so that index 0 below is the first write of the hand-over.
    engine::KeyValueStore::getInstance().clearWrites();

    f.press(b.cameraButton);
    // The frame of the press is the base for the pop-in's timing further down.
    const uint64_t pressed = f.h.frame();
    EXPECT_EQ(f.h.javaCount("HostActivity.adhide"), 1);
    EXPECT_EQ(effectPlays(phototest::kCameraSound).size(), 2u) << "the mirror's tap and the camera's";
    const auto opened = JavaSide::callsTo("OpenCamaraFullScreen");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, std::vector<std::string>{"Camera_Screen_Full_main.png"});
    // Everything the Java side reads is stored and flushed before the camera opens and answers.
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Gallary_Open", "false"}, {"Photo_Take", "0"}, {"BackToPicView", "0"}, {"", ""}, {"Photo_Take", "1"}};
    const auto& writes = f.h.storeWrites();
    // Later writes may follow the expected ones, so only a minimum is asked for. It is fatal
    // because the loop indexes writes up to that length.
    ASSERT_GE(writes.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        // An entry without a key stands for a flush, which is checked by its kind alone.
        if (expected[i].first.empty()) {
            EXPECT_EQ(writes[i].kind, Write::Kind::FLUSH) << i;
            continue;
        }
        EXPECT_EQ(writes[i].key, expected[i].first) << i;
        EXPECT_EQ(writes[i].value, expected[i].second) << i;
    }

    engine::Image girl;
    ASSERT_TRUE(engine::PngImage::read(f.h.writablePath() + "Girl.png", girl));
    EXPECT_EQ(girl.width, 768);
    EXPECT_EQ(girl.height, 1024);
    // The body alone at the calves: mirrored about x 384 it spans 255..555, unmirrored it would span 213..513.
    EXPECT_GT(pixelAt(girl, 535, 205).a, 200);
    // The two columns tell the directions apart: 535 lies beyond 513, where only the mirrored body
    // reaches, and 230 lies below 255, where only the unmirrored one would.
    EXPECT_EQ(pixelAt(girl, 230, 205).a, 0);
    EXPECT_EQ(pixelAt(girl, 384, 1000).a, 0) << "nothing but the figure";
    EXPECT_EQ(b.figureLayer->getPosition(), engine::Vec2(50, 50)) << "on screen she stays where she was";
    EXPECT_FLOAT_EQ(b.figureLayer->getScaleY(), 1.0f);

    // The answer is already stored, so the next run of the poll finds "Photo_Take" at 1, opens the
    // popup and overwrites the value with 10 to mark it consumed.
    f.h.frames(1);
    ASSERT_TRUE(b.isCameraPopupOpen);
    EXPECT_EQ(storedInt("Photo_Take"), 10);
    // A readable picture ends the poll, whereas a return without one leaves it running.
    EXPECT_FALSE(b.isScheduled("Check"));
    EXPECT_EQ(f.h.javaCount("HostActivity.adshow"), 1);
    EXPECT_EQ(pictureOf(b.cameraPopup), "PSV_Frame_1.png");
    EXPECT_EQ(b.cameraPopup->getLocalZOrder(), 200);
    EXPECT_EQ(pictureOf(b.cameraPopupBg), "Complete_PopupBg.png");
    EXPECT_EQ(b.cameraPopupClose->getPosition(), engine::Vec2(50, 992));
    EXPECT_EQ(b.cameraPicture->getLocalZOrder(), 199);
    EXPECT_EQ(pictureOf(b.cameraPicture), "Camera_Screen_Full_main.png");
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageToGallery"), 0) << "the camera picture is not handed on";

    // The drawn camera picture is 384 x 512, its sun at (288, 102) from the top left: stretched twice over.
    engine::Image saved;
    ASSERT_TRUE(engine::PngImage::read(f.h.writablePath() + "Image_Save.png", saved));
    EXPECT_EQ(saved.width, 768);
    EXPECT_EQ(saved.height, 1024);
    // Twice (288, 102) is (576, 204) from the top left, and pixelAt counts y from the bottom: 1024
    // - 204 = 820.
    EXPECT_TRUE(near(pixelAt(saved, 576, 820), harness::Rgba{255, 220, 60, 255}));
    // Row 1022 is next to the top edge. The picture's own blue there shows that the file holds the
    // stretched picture alone, with no frame or black margin around it.
    EXPECT_TRUE(near(pixelAt(saved, 100, 1022), harness::Rgba{120, 180, 240, 255}));

    // The popup opens one frame after the press; its pop-in takes its first step on the frame
    // after that and needs 30 more to finish, hence 1 + 31.
    f.h.stepToFrame(pressed + 1 + 31);
    // The factor 2 stretches 384 x 512 to the 768 x 1024 canvas, and 0.85 x 0.9 then fits the
    // result into the frame's window.
    EXPECT_FLOAT_EQ(b.cameraPicture->getScaleX(), 0.85f * 2.0f);
    EXPECT_FLOAT_EQ(b.cameraPicture->getScaleY(), 0.9f * 2.0f);
    EXPECT_FLOAT_EQ(b.cameraPicture->getRotation(), 360.0f);
    EXPECT_FLOAT_EQ(b.cameraPopup->getScaleX(), 1.0f);
}

TEST(Camera_fnal_mainCamera, AnOldAnswerInTheStoreNeverPassesForTheNewCamerasOne) {
    PhotoFixture f;
    f.ready();
    // Both keys hold an answer left over from an earlier visit. The press has to reset them before
    // the poll first looks, or the popup would open or the buttons return with no new answer.
    storeInt("Photo_Take", 1);
    storeInt("BackToPicView", 1);
    // The manual camera stays open until the test answers for it, so nothing but the old values
    // could trigger the poll here.
    JavaSide::setCamera(JavaSide::Camera::MANUAL);
    f.press(f.booth().cameraButton);
    // Hidden after the press, so that a poll acting on the old "BackToPicView" would show itself
    // by bringing the buttons back.
    hideControls(f.booth());
    f.h.advance(0.5);
    EXPECT_FALSE(f.booth().isCameraPopupOpen);
    EXPECT_FALSE(controlsShown(f.booth()));
    EXPECT_TRUE(f.booth().isScheduled("Check"));
}

TEST(Camera_fnal_mainCamera, AReturnWithoutAPictureBringsTheButtonsBackAndALaterPictureStillOpensThePopup) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    JavaSide::setCamera(JavaSide::Camera::MANUAL);
    f.press(b.cameraButton);
    f.h.advance(0.5);
    hideControls(b);
    // Disabled as well as hidden, since the two states recover at different times: visibility on
    // the poll's next frame, enabling a second later.
    b.disbale_buttons();
    ASSERT_TRUE(JavaSide::closeCameraEmpty());
    f.h.frames(1);
    const uint64_t back = f.h.frame();
    EXPECT_TRUE(controlsShown(b));
    EXPECT_EQ(f.h.javaCount("HostActivity.adshow"), 1);
    EXPECT_EQ(storedInt("BackToPicView"), 10);
    EXPECT_TRUE(b.isScheduled("Check")) << "the poll goes on";
    // The delay starts counting on the frame after the return was handled, so its 60 frames end at
    // back + 61 and the buttons are still disabled at back + 60.
    f.h.stepToFrame(back + 60);
    EXPECT_FALSE(b.saveButton->isEnabled());
    f.h.frames(1);
    EXPECT_TRUE(b.saveButton->isEnabled()) << "1.0 s later";

    // The Java side's own state: the buttons come back on every frame, and the poll goes on.
    storeInt("Photo_Take", 3);
    for (int i = 0; i < 3; ++i) {
        // Hidden again in each round, so that each frame has to show them anew rather than profit
        // from the one before.
        hideControls(b);
        f.h.frames(1);
        EXPECT_TRUE(controlsShown(b));
    }
    // Unlike 1, the value 3 is not replaced by 10, which is why the poll meets it again on the
    // next frame.
    EXPECT_EQ(storedInt("Photo_Take"), 3);
    EXPECT_TRUE(b.isScheduled("Check"));

    // Later still, a picture.
    std::filesystem::copy_file(std::string(MAKEOVER_FIXTURES_DIR) + "/photo/camera_400x300.png",
                               f.h.writablePath() + "Camera_Screen_Full_main.png");
    // The file is in place before the callback fires, because the poll reads it on the very next
    // frame.
    ASSERT_TRUE(JavaSide::fire("CamaraCallback"));
    f.h.frames(1);
    ASSERT_TRUE(b.isCameraPopupOpen);
    EXPECT_FLOAT_EQ(b.cameraPicture->getScaleX(), 0.0f);
    f.h.frames(31);
    // Width and height are stretched separately, so the shape is not kept: 768 / 400 * 0.85 =
    // 1.632 across and 1024 / 300 * 0.9 = 3.072 up.
    EXPECT_NEAR(b.cameraPicture->getScaleX(), 0.85f * 768 / 400, 1e-4);
    EXPECT_NEAR(b.cameraPicture->getScaleY(), 0.9f * 1024 / 300, 1e-4);
}

TEST(Camera_fnal_mainCamera, APictureThatCannotBeReadIsTakenAsAReturnWithoutOne) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; the path is
        // passed in since each case gets a fixture of its own.
        void (*write)(const std::string& path);
    };
    const Case cases[] = {
        {"no file", [](const std::string&) {}},
        {"not a PNG", [](const std::string& path) { std::ofstream(path, std::ios::binary) << "\xff\xd8\xff\xe0JFIF"; }},
        {"too wide",
         [](const std::string& path) {
             engine::Image wide;
             wide.width = engine::PngImage::MAX_DIMENSION + 1;
             // One row is enough to break the width limit and keeps the buffer small, at four
             // bytes a pixel.
             wide.height = 1;
             wide.pixels.assign(static_cast<std::size_t>(wide.width) * 4, 255);
             // The write has to succeed, or this would quietly become the "no file" case. A failed
             // ASSERT here leaves only the lambda, not the test.
             ASSERT_TRUE(engine::PngImage::write(path, wide, false));
         }},
        // A real picture with more bytes behind it than any picture could take; sparse, so it costs no disk.
        {"padded past the size limit",
         [](const std::string& path) {
             std::filesystem::copy_file(std::string(MAKEOVER_FIXTURES_DIR) + "/photo/camera_400x300.png", path);
             // Growing the file leaves the valid PNG at its start untouched, so its size is the
             // only ground for refusing it.
             std::filesystem::resize_file(path, engine::PngImage::MAX_FILE_BYTES + 1);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PhotoFixture f;
        f.ready();
        Camera_fnal_main& b = f.booth();
        JavaSide::setCamera(JavaSide::Camera::MANUAL);
        f.press(b.cameraButton);
        const std::string save = f.h.writablePath() + "Image_Save.png";
        c.write(f.h.writablePath() + "Camera_Screen_Full_main.png");
        hideControls(b);
        ASSERT_TRUE(JavaSide::fire("CamaraCallback"));
        // Taken after the case has written its file, so that copying the fixture picture does not
        // count towards the poll's reading.
        const long long before = bytesReadSoFar();
        f.h.frames(1);
        // Reading the padded file whole would pass the full limit; half of it leaves room for
        // whatever else the frame reads.
        EXPECT_LT(bytesReadSoFar() - before, engine::PngImage::MAX_FILE_BYTES / 2) << "the file is not read whole";
        EXPECT_FALSE(b.isCameraPopupOpen);
        EXPECT_EQ(b.cameraPopup, nullptr);
        EXPECT_EQ(f.h.logCount("camera: no readable picture"), 1);
        // The answer is consumed even though the picture failed; left at 1, it would have the poll
        // try the same file again on the next frame.
        EXPECT_EQ(storedInt("Photo_Take"), 10);
        EXPECT_TRUE(controlsShown(b));
        EXPECT_EQ(f.h.javaCount("HostActivity.adshow"), 1);
        EXPECT_EQ(writesOf(save), 0);
        f.h.advance(1.0);
        EXPECT_EQ(f.h.screen(), "Camera_fnal_main");
        f.press(b.backgroundButton);
        EXPECT_EQ(b.backgroundIndex, 2) << "the booth goes on";
    }
}

// With the manual camera the first poll is still waiting when the second press comes, so both
// presses reach the hand-over: two cameras opened and two cut-outs written.
TEST(Camera_fnal_mainCamera, ASecondPressWhilePollingRunsTheHandOverAgainWithOnePoll) {
    PhotoFixture f;
    f.ready();
    Camera_fnal_main& b = f.booth();
    JavaSide::setCamera(JavaSide::Camera::MANUAL);
    const std::string girl = f.h.writablePath() + "Girl.png";
    f.press(b.cameraButton);
    f.h.advance(0.2);
    f.press(b.cameraButton);
    EXPECT_EQ(JavaSide::cameraOpened(), 2);
    EXPECT_EQ(writesOf(girl), 2);
    ASSERT_TRUE(JavaSide::pressShutter());
    // The second frame gives a surplus poll the chance to open another popup, which the count of
    // frame pictures among the booth's children would reveal.
    f.h.frames(2);
    int frames = 0;
    for (engine::Node* child : b.getChildren()) frames += pictureOf(child) == "PSV_Frame_1.png" ? 1 : 0;
    EXPECT_EQ(frames, 1);
    EXPECT_TRUE(b.isCameraPopupOpen);
}

// A picture that arrives shows the banner before the poll consumes "Photo_Take"; one that cannot be read does the
// same, as a return without a picture does.
TEST(Camera_fnal_mainCamera, ThePollShowsTheBannerBeforeItConsumesThePicture) {
    for (const bool readable : {true, false}) {
        SCOPED_TRACE(readable ? "readable" : "unreadable");
        PhotoFixture f;
        f.ready();
        Camera_fnal_main& b = f.booth();
        JavaSide::setCamera(JavaSide::Camera::MANUAL);
        f.press(b.cameraButton);
        if (readable)
            std::filesystem::copy_file(std::string(MAKEOVER_FIXTURES_DIR) + "/photo/camera_400x300.png",
                                       f.h.writablePath() + "Camera_Screen_Full_main.png");
        // Java call numbers are compared with this, and -1 means that the consuming write was
        // never seen.
        int64_t javaAtConsume = -1;
        engine::KeyValueStore::getInstance().setWriteObserver([&javaAtConsume](const Write& w) {
            // Notes the number of the latest Java call at the moment 10 is written. A banner shown
            // earlier has a number no greater than this; one shown afterwards would have a greater
            // one.
            if (w.key == "Photo_Take" && w.value == "10") javaAtConsume = engine::JavaRuntime::lastCallSeq();
        });
        ASSERT_TRUE(JavaSide::fire("CamaraCallback"));
        f.h.frames(1);
        // The observer holds a reference to a local of this round, so it is removed before that
        // variable goes out of scope.
        engine::KeyValueStore::getInstance().setWriteObserver({});
        EXPECT_EQ(b.isCameraPopupOpen, readable);
        const auto banners = JavaSide::callsTo("adshow");
        ASSERT_EQ(banners.size(), 1u);
        ASSERT_GE(javaAtConsume, 0) << "consumed";
        EXPECT_LE(banners[0].seq, javaAtConsume) << "the banner first";
    }
}

}  // namespace
