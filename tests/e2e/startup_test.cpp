#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostRun.h"

#include "engine/render/PngImage.h"
#include "engine/render/Texture2D.h"

namespace {

using e2e::frameOf;
using e2e::HostRun;
using e2e::play;
namespace fs = std::filesystem;

using SplashActivityTapes = e2e::HostTest;

// Lines the game fixes, in order and on their frames; the off-button release, the back key and the second tap
// during the wait leave no trace; only the start-up's tracker call carries a build setting.
TEST_F(SplashActivityTapes, StartUpTapeThroughTheSplash) {
    const HostRun run = play(dir / "a", "startup.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    const std::vector<std::string> expected = {
        "0 java HostActivity.call_multilang \"13\"",
        "0 java AnalyticsBridge.setTrackerWithTrackingId",
        "0 store float \"Scale_Ratio\" 1",
        "0 store bool \"Ad_Gravity_Bottom\" true",
        "0 java HostActivity.hideMore",
        "0 scene SplashActivity",
        "5 java HostActivity.getInstance",
        "10 callback ScaleMyView \"89\"",
        "10 store float \"Scale_Ratio\" 0.9",
        "41 input-off",
        "41 sound play \"Other button.mp3\" id=1 loop=0",
        "59 java AnalyticsBridge.sendScreen \"Tessivane : MainScreen\"",
        "59 analytics \"Tessivane : MainScreen\"",
        "59 scene MainScreen",
    };
    e2e::expectInOrder(run.trace, expected);
    e2e::expectNothingMissing(run, dir / "a");
    for (const auto& line : run.trace) {
        const int f = frameOf(line);
        if (f > 10 && f < 59 && line != "41 input-off" && line != "41 sound play \"Other button.mp3\" id=1 loop=0")
            ADD_FAILURE() << "nothing else happens during the wait: " << line;
    }
    EXPECT_EQ(run.trace.front().rfind("0 java PlatformUtils.getCurrentLanguage", 0), 0u);
}

// The same tape gives the same trace and the same pictures.
TEST_F(SplashActivityTapes, TraceAndShotsAreStableAndShowTheSplash) {
    const HostRun a = play(dir / "a", "startup.tape", e2e::kDrawShotsOnly);
    const HostRun b = play(dir / "b", "startup.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.trace, b.trace);
    for (const char* shot : {"splash.png", "menu.png"}) {
        const std::string sa = e2e::slurp(dir / "a" / "shots" / shot);
        ASSERT_FALSE(sa.empty()) << shot;
        EXPECT_EQ(sa, e2e::slurp(dir / "b" / "shots" / shot)) << shot;
    }
    engine::Image splash;
    ASSERT_TRUE(engine::PngImage::read((dir / "a" / "shots" / "splash.png").string(), splash));
    ASSERT_EQ(splash.width, 768);
    ASSERT_EQ(splash.height, 1024);
    // The play button (design (398, 236), y up) is drawn over the splash picture.
    auto pixel = [&](int x, int yUp) {
        const std::size_t i = (std::size_t(1024 - 1 - yUp) * 768 + std::size_t(x)) * 4;
        return std::vector<uint8_t>(splash.pixels.begin() + long(i), splash.pixels.begin() + long(i) + 3);
    };
    EXPECT_NE(pixel(398, 200), pixel(100, 900));
    EXPECT_EQ(pixel(100, 900), pixel(700, 100));

    // The main menu came in under the squeeze, pinned at the top: the bottom tenth is the free banner strip.
    engine::Image menu;
    ASSERT_TRUE(engine::PngImage::read((dir / "a" / "shots" / "menu.png").string(), menu));
    splash = menu;
    EXPECT_EQ(pixel(384, 50), (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_NE(pixel(384, 150), (std::vector<uint8_t>{0, 0, 0}));
}

}  // namespace
