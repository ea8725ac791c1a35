/*
 * Plays one tape through the host in a separate process, then judges that single run by what it
 * left on disk. The trace proves the order and the frame of each step, stderr proves that nothing
 * was reported missing, and single pixels of the shots prove what was drawn. The fixture's
 * temporary folder holds all of it until the test ends, so the checks can read the files after the
 * host has exited.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostRun.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/PngImage.h"
#include "engine/render/Texture2D.h"
#include "harness/Pixels.h"

namespace {

using e2e::HostRun;
using e2e::play;
using harness::near;
using harness::pixelAt;
using harness::placeholderColour;

using WholeGame = e2e::HostTest;

// One run through every screen: each activity's next button leads to the following one, the photo booth saves a
// photo into the gallery and frames a camera picture; the shots show each screen over its own background.
TEST_F(WholeGame, FromTheMainMenuThroughAllFiveActivitiesToASavedPhotoAndACameraPicture) {
    // Without kDrawShotsOnly each frame is drawn, unlike in the wardrobe's tape tests.
    const HostRun run = play(dir / "a", "chain.tape");
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    // Each entry is matched from the line's start, frame number included, so a step that comes one
    // frame late fails. A match is used up: the "Image_Save.png" lines at 2201 and 2207 need two
    // separate trace lines.
    e2e::expectInOrder(run.trace,
                       {
                           "59 scene MainScreen",
                           "432 scene Level_Screen",
                           "692 scene HairSalon",
                           "830 java AnalyticsBridge.sendScreen \"Tessivane : SpaView\"",
                           "922 scene SpaView",
                           "1142 scene MakeUp",
                           "1412 scene DressupNew",
                           "1750 java AnalyticsBridge.sendScreen \"Tessivane : Camera_fnal_main\"",
                           "1842 scene Camera_fnal_main",
                           "2201 file \"Image_Save.png\" 768x1024 rgb",
                           "2207 file \"Image_Save.png\" 768x1024 rgb",
                           "2207 java AndroidJNI.SaveImageToGallery \"Image_Save.png\"",
                           "2701 file \"Girl.png\" 768x1024 rgba",
                           "2701 java HostActivity.OpenCamaraFullScreen \"Camera_Screen_Full_main.png\"",
                           "2701 callback CamaraCallback",
                           "2701 store int \"Photo_Take\" 10",
                           "2701 file \"Image_Save.png\" 768x1024 rgb",
                       });
    e2e::expectNothingMissing(run, dir / "a");
    EXPECT_EQ(e2e::slurp(dir / "a" / "stderr.txt").find("not open yet"), std::string::npos);

    struct Shot {
        const char* name;
        const char* background;
    };
    for (const Shot& s :
         {Shot{"salon", "HV_Background.png"}, Shot{"spa", "SV_bg.png"}, Shot{"makeup", "MakeUpBack.png"},
          Shot{"dressup", "Dressup_BG.png"}, Shot{"photo", "Background_1.png"}, Shot{"saved", "Background_1.png"}}) {
        SCOPED_TRACE(s.name);
        engine::Image shot;
        // An unreadable shot ends the whole test here, while a wrong colour below lets the
        // remaining shots be checked.
        ASSERT_TRUE(engine::PngImage::read((dir / "a" / "shots" / (std::string(s.name) + ".png")).string(), shot));
        // One point serves all six screens, so it has to stay where each leaves its background
        // uncovered.
        EXPECT_TRUE(near(pixelAt(shot, 150, 1000), placeholderColour(s.background, 768, 1024)));
    }
    engine::Image saved, camera;
    ASSERT_TRUE(engine::PngImage::read((dir / "a" / "shots" / "saved.png").string(), saved));
    EXPECT_TRUE(near(pixelAt(saved, 110, 512), harness::Rgba{214, 170, 60, 255})) << "the photo's frame";
    // The camera's drawn picture, its sun dimmed by the popup's veil, inside the frame.
    ASSERT_TRUE(engine::PngImage::read((dir / "a" / "shots" / "camera.png").string(), camera));
    EXPECT_TRUE(near(pixelAt(camera, 600, 700), harness::Rgba{126, 104, 43, 255}));
    engine::Image copy;
    // Only that the gallery's copy decodes is checked, not its pixels.
    EXPECT_TRUE(engine::PngImage::read((dir / "a" / "writable" / "Gallery" / "Image_Save_1.png").string(), copy));
}

}  // namespace
