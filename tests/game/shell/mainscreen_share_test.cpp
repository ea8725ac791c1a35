#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/render/PngImage.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "harness/Pixels.h"
#include "mainscreen_fixture.h"

using shelltest::MenuFixture;

using harness::near;
using harness::pixelAt;
using harness::placeholderColour;

TEST(MainScreenShare, CapturesTheUnsqueezedMenuWithoutButtonsThenOpensTheShareSheet) {
    MenuFixture f;
    f.untilFrame(240);  // the girl's bounce is over
    const std::string path = f.h.writablePath() + "Image_Save.png";
    const int shown = f.h.javaCount("HostActivity.showMore");
    const uint64_t tapFrame = f.h.frame() + 1;
    f.tap(f.menu->getShareButton());

    engine::Image capture;
    ASSERT_TRUE(engine::PngImage::read(path, capture));
    EXPECT_EQ(capture.width, 768);
    EXPECT_EQ(capture.height, 1024);
    const auto share = f.h.javaCalls();
    int sheets = 0;
    for (const auto& call : share) {
        if (call.method == "SaveImageAndroidJNI") {
            ++sheets;
            EXPECT_EQ(call.args, std::vector<std::string>{"Image_Save.png"});
            EXPECT_EQ(call.frame, static_cast<int64_t>(tapFrame));
        }
    }
    EXPECT_EQ(sheets, 1);

    const harness::Rgba background = placeholderColour("MS_bg.png", 768, 1024);
    EXPECT_TRUE(near(pixelAt(capture, 81, 588), background)) << "Play is hidden in the capture";
    // Lowered by 130 and drawn without the 0.8 squeeze; either left undone would miss this point.
    EXPECT_TRUE(near(pixelAt(capture, 209, 880), placeholderColour("MS_quillon.png", 500, 160))) << "title lowered";
    EXPECT_TRUE(near(pixelAt(capture, 506, 700), placeholderColour("girl (2).png", 1024, 1024))) << "girl raised";

    // Right after, the screen is as before.
    EXPECT_EQ(f.menu->getScaleY(), 0.8f);
    EXPECT_EQ(f.menu->getBusySprite()->getScaleY(), 1.25f);
    EXPECT_TRUE(f.menu->getPlayButton()->isVisible());
    EXPECT_FLOAT_EQ(f.menu->getTitleSprite()->getPositionY(), 870 + 130);
    EXPECT_FLOAT_EQ(f.menu->getGirl()->getPositionY(), 54.75f - 130);
    EXPECT_FLOAT_EQ(f.menu->getToolSprite(2)->getPositionY(), 70.72f - 130);

    // The more button comes back after 2 s; input stays locked for 3.5 s.
    f.h.frames(static_cast<int>(tapFrame + 119 - f.h.frame()));
    EXPECT_EQ(f.h.javaCount("HostActivity.showMore"), shown);
    f.h.frames(1);
    EXPECT_EQ(f.h.javaCount("HostActivity.showMore"), shown + 1);
    f.tap(f.menu->getShareButton());
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageAndroidJNI"), 1);
    f.h.advance(1.6);
    f.tap(f.menu->getShareButton());
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageAndroidJNI"), 2);
}

TEST(MainScreenShare, ACaptureThatCannotBeWrittenOpensNoShareSheet) {
    MenuFixture f;
    f.ready();
    // A folder where the picture should go makes the write fail.
    std::filesystem::create_directory(f.h.writablePath() + "Image_Save.png");
    f.tap(f.menu->getShareButton());
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageAndroidJNI"), 0);
    EXPECT_GE(f.h.logCount("share sheet not opened"), 1);
    // The rest of the share still happens: the lock and the more button's return.
    EXPECT_GT(f.menu->getBusySprite()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(f.menu->getShareButton()->isVisible());
}
