/*
 * Plays two tapes through the photo booth and checks the trace, the written pictures and stderr.
 * The first has a camera that answers within the frame that opens it; the second has one that
 * waits until the tape answers. Each test plays into its own subfolder and asserts the exit status
 * before it looks at anything else, since a failed run's trace and files would only add misleading
 * failures. The ordered lists fix both the frame of an event and its place among the events of
 * that frame, while separate loops cover what must not happen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostRun.h"

#include "engine/render/PngImage.h"
#include "engine/render/Texture2D.h"

namespace {

using e2e::HostRun;
using e2e::play;

using Camera_fnal_mainTapes = e2e::HostTest;

// Into the booth from the map: backgrounds, a saved photo (captured, framed, then handed to the gallery), a camera
// picture taken at once, posing, and out by the back key, on the frames the booth's timers fix.
TEST_F(Camera_fnal_mainTapes, BackgroundsASavedPhotoACameraPictureAndOutByTheBackKey) {
    const HostRun run = play(dir / "a", "photo_nav.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    // Image_Save.png is written three times: at 901 and 907 for the saved photo, and at 1201 for
    // the camera picture. The whole camera exchange falls in frame 1201, where Photo_Take goes
    // from 0 to 1 after the callback and then to 10 before the picture is written, so the order of
    // lines within one frame matters here.
    e2e::expectInOrder(run.trace,
                       {
                           "600 java AnalyticsBridge.sendScreen \"Tessivane : Camera_fnal_main\"",
                           "600 input-off",
                           "600 scene RoundFadeTransition",
                           "661 sound play \"It's time to  take a good picture.mp3\"",
                           "692 input-on",
                           "692 scene Camera_fnal_main",
                           "801 sound play \"background change sparkle.mp3\"",
                           "841 sound play \"background change sparkle.mp3\"",
                           "901 sound play \"Camera Click.mp3\"",
                           "901 file \"Image_Save.png\" 768x1024 rgb",
                           "901 sound stop id=",
                           "907 file \"Image_Save.png\" 768x1024 rgb",
                           "907 java AndroidJNI.SaveImageToGallery \"Image_Save.png\"",
                           "1000 sound play \"Other button.mp3\"",
                           "1201 java HostActivity.adhide",
                           "1201 store bool \"Gallary_Open\" false",
                           "1201 store int \"Photo_Take\" 0",
                           "1201 store int \"BackToPicView\" 0",
                           "1201 file \"Girl.png\" 768x1024 rgba",
                           "1201 java HostActivity.OpenCamaraFullScreen \"Camera_Screen_Full_main.png\"",
                           "1201 callback CamaraCallback",
                           "1201 store int \"Photo_Take\" 1",
                           "1201 java HostActivity.adshow",
                           "1201 store int \"Photo_Take\" 10",
                           "1201 file \"Image_Save.png\" 768x1024 rgb",
                           "1300 sound play \"Other button.mp3\"",
                           "1300 input-off",
                           "1420 input-on",
                           "1500 sound play \"tap button.mp3\"",
                           "1600 sound play \"tap button.mp3\"",
                           "1700 sound stop-all",
                           "1700 input-off",
                           "1700 scene RoundFadeTransition",
                           "1792 scene Level_Screen",
                       });
    // Counted over the whole trace, because the ordered list proves that the call at 907 happened
    // but not that it was the only one.
    int gallery = 0;
    for (const auto& line : run.trace) {
        if (line.find("SaveImageToGallery") != std::string::npos) ++gallery;
    }
    EXPECT_EQ(gallery, 1) << "the camera picture is not handed to the gallery";
    e2e::expectNothingMissing(run, dir / "a");
    // The saved photo went into the desktop gallery folder.
    engine::Image copy;
    // Only checks that the copy can be read as a PNG; its size and pixels are not compared with
    // the photo.
    EXPECT_TRUE(engine::PngImage::read((dir / "a" / "writable" / "Gallery" / "Image_Save_1.png").string(), copy));
    // These are the names of the tape's shots. A missing or unreadable picture fails under its own
    // name and the loop still tries the others.
    for (const char* shot : {"photo-popup", "camera-popup", "posed", "map"}) {
        engine::Image image;
        EXPECT_TRUE(engine::PngImage::read((dir / "a" / "shots" / (std::string(shot) + ".png")).string(), image))
            << shot;
    }
}

// A camera that waits: the tape's events are answered in their own frame, before its poll. "camera empty" brings the buttons back and the poll goes on; "camera take"
// then answers the second opening with a picture.
TEST_F(Camera_fnal_mainTapes, AWaitingCameraAnswersTheTapesCameraEvents) {
    // The space after wait is needed: the two option strings are simply joined, and without it
    // they would reach the command line as one word.
    const HostRun run = play(dir / "b", "photo_camera.tape", std::string("--camera wait ") + e2e::kDrawShotsOnly);
    // The tape also sends a camera event when nothing is waiting. That gives a message on stderr
    // but does not fail the run, so the status is still 0.
    ASSERT_EQ(run.status, 0) << "see " << (dir / "b" / "stderr.txt");
    // Two openings, each answered 99 frames later. The one at 801 is answered empty at 900, with
    // BackToPicView going to 1 and then 10 and no picture written; the one at 1001 gets its
    // picture at 1100 through the callback, with Photo_Take going to 1 and then 10.
    e2e::expectInOrder(run.trace,
                       {
                           "801 java HostActivity.OpenCamaraFullScreen \"Camera_Screen_Full_main.png\"",
                           "900 store int \"BackToPicView\" 1",
                           "900 java HostActivity.adshow",
                           "900 store int \"BackToPicView\" 10",
                           "1001 java HostActivity.OpenCamaraFullScreen \"Camera_Screen_Full_main.png\"",
                           "1100 callback CamaraCallback",
                           "1100 store int \"Photo_Take\" 1",
                           "1100 store int \"Photo_Take\" 10",
                           "1100 file \"Image_Save.png\" 768x1024 rgb",
                       });
    // The second opening was already answered at 1100, so nothing at frame 1200 may call back into
    // the game.
    for (const auto& line : run.trace) {
        if (e2e::frameOf(line) == 1200) {
            EXPECT_EQ(line.find("callback"), std::string::npos) << line;
        }
    }
    // The loop above would also pass if frame 1200 had no lines at all; this message shows that a
    // take event did arrive and was turned down.
    EXPECT_NE(e2e::slurp(dir / "b" / "stderr.txt").find("camera take, but no camera is waiting"), std::string::npos);
}

}  // namespace
