#include <cstdlib>
#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/PngImage.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "mainscreen_fixture.h"

using shelltest::MenuFixture;

namespace {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

// A pixel of an upright image at design point (x, y), y up.
Rgb at(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.pixels[static_cast<std::size_t>(((image.height - 1 - y) * image.width + x) * 4)];
    return {p[0], p[1], p[2]};
}

// The flat colour of a picture's placeholder, away from its outline and name.
Rgb placeholderColour(const std::string& name, int w, int h) {
    const engine::Image image = engine::PictureManifest::makePlaceholder(name, w, h);
    const uint8_t* p = &image.pixels[static_cast<std::size_t>((10 * w + 10) * 4)];
    return {p[0], p[1], p[2]};
}

::testing::AssertionResult near(const Rgb& a, const Rgb& b) {
    if (std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.r << "," << a.g << "," << a.b << ") vs (" << b.r << "," << b.g
                                         << "," << b.b << ")";
}

}  // namespace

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

    const Rgb background = placeholderColour("MS_bg.png", 768, 1024);
    EXPECT_TRUE(near(at(capture, 81, 588), background)) << "Play is hidden in the capture";
    // Lowered by 130 and drawn without the 0.8 squeeze; either left undone would miss this point.
    EXPECT_TRUE(near(at(capture, 209, 880), placeholderColour("MS_quillon.png", 500, 160))) << "title lowered";
    EXPECT_TRUE(near(at(capture, 506, 700), placeholderColour("girl (2).png", 1024, 1024))) << "girl raised";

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
    f.settle();
    // A folder where the picture should go makes the write fail.
    std::filesystem::create_directory(f.h.writablePath() + "Image_Save.png");
    f.tap(f.menu->getShareButton());
    EXPECT_EQ(f.h.javaCount("AndroidJNI.SaveImageAndroidJNI"), 0);
    EXPECT_GE(f.h.logCount("share sheet not opened"), 1);
    // The rest of the share still happens: the lock and the more button's return.
    EXPECT_GT(f.menu->getBusySprite()->getNumberOfRunningActions(), 0u);
    EXPECT_TRUE(f.menu->getShareButton()->isVisible());
}
