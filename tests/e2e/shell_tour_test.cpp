#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "HostRun.h"

#include "engine/render/PictureManifest.h"
#include "engine/render/PngImage.h"
#include "engine/render/Texture2D.h"

namespace {

using e2e::frameOf;
using e2e::HostRun;

// The tour played once per test, into the fixture's folder.
struct MainScreenTapes : e2e::HostTest {
    void SetUp() override {
        e2e::HostTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        run = e2e::play(dir, "shell_tour.tape", e2e::kDrawShotsOnly);
        ASSERT_EQ(run.status, 0) << "see " << (dir / "stderr.txt");
    }
    HostRun run;
};

// The lines whose frames the game fixes, in order (other lines, such as the girl's idle sounds, may come between).
TEST_F(MainScreenTapes, TraceFollowsTheMenuThePopupTheShareAndTheMap) {
    const std::vector<std::string> expected = {
        "59 scene MainScreen",
        // The intro's jingle on the menu's first frame, the menu music and promotion half a second later.
        "60 sound play \"Tessivane.mp3\"",
        "91 music play \"main screen.mp3\" loop=1",
        "91 java HostActivity.mainScreenTrue",
        "91 java HostActivity.showMore",
        // Toggles: the music toggle's click is heard, the effects toggle's only when switching on.
        "250 sound play \"Other button.mp3\"",
        "250 volume music 0",
        "260 volume effects 0",
        "260 sound play \"Other button.mp3\"",
        "280 volume effects 1",
        "280 sound play \"Other button.mp3\"",
        // Background and back: the toggled-off music stays at 0.
        "290 sound pause-all",
        "290 volume effects 0",
        "290 volume music 0",
        "295 sound resume-all",
        "295 volume effects 1",
        // The language popup, then French: stored, told, and the menu rebuilt 0.1 s after the release.
        "300 sound play \"Other button.mp3\"",
        "300 java HostActivity.hideMore",
        "300 java HostActivity.mainScreenFalse",
        "300 java HostActivity.hideMore",
        "331 sound play \"Other button.mp3\"",
        "331 store bool \"IsLocalAppLanguage\" true",
        "331 store int \"MyMultiLanguageID\" 19",
        "331 java HostActivity.call_multilang \"19\"",
        "337 analytics \"Tessivane : MainScreen\"",
        "337 scene MainScreen",
        // Share: the capture is written before the share sheet is asked; the more button returns 2 s later.
        "530 java HostActivity.hideMore",
        "530 sound play \"Other button.mp3\"",
        "530 file \"Image_Save.png\" 768x1024 rgb",
        "530 java AndroidJNI.SaveImageAndroidJNI \"Image_Save.png\"",
        "650 java HostActivity.showMore",
        "750 java HostActivity.getInstance",
        // Play: the burst at once, the map 1.5 s later inside a 1.5 s round fade.
        "980 java HostActivity.hideMore",
        "980 sound play \"particle 1.mp3\"",
        "1070 analytics \"Tessivane : Level_Screen\"",
        "1070 music play \"level screen.mp3\" loop=1",
        "1070 input-off",
        "1070 scene RoundFadeTransition",
        "1161 java EngineActivity.showInterstitialAd",
        "1162 input-on",
        "1162 scene Level_Screen",
        // Home: the click, a 1.0 s bounce, then the 1.5 s round fade to a new main menu.
        "1270 sound play \"Other button.mp3\"",
        "1270 java HostActivity.hideMore",
        "1330 analytics \"Tessivane : MainScreen\"",
        "1330 scene RoundFadeTransition",
        "1422 scene MainScreen",
    };
    e2e::expectInOrder(run.trace, expected);
    e2e::expectNothingMissing(run, dir);
    for (const auto& line : run.trace) {
        const int frame = frameOf(line);
        // The tap at 100 falls in the entry lock, and the back key's hand-over is the only reaction at 750.
        if (frame >= 100 && frame < 250 && line.find("animation_tap") == std::string::npos &&
            line.find("sound stop") == std::string::npos) {
            ADD_FAILURE() << "nothing reacts during the entry lock: " << line;
        }
    }
    int shares = 0;
    for (const auto& line : run.trace) {
        shares += line.find("SaveImageAndroidJNI") != std::string::npos;
    }
    EXPECT_EQ(shares, 1);
}

// The rebuilt menu shows the French title art where the English title stood.
TEST_F(MainScreenTapes, RebuiltMenuShowsTheFrenchTitle) {
    engine::Image shot;
    ASSERT_TRUE(engine::PngImage::read((dir / "shots" / "menu_french.png").string(), shot));
    ASSERT_EQ(shot.width, 768);
    ASSERT_EQ(shot.height, 1024);
    // Layer (409, 1000) shows at y 902; a point 150 left and 32 up of it lies on the title's flat colour.
    const uint8_t* p = &shot.pixels[static_cast<std::size_t>(((1024 - 1 - 934) * 768 + 259) * 4)];
    const engine::Image french = engine::PictureManifest::makePlaceholder("MS_French.png", 500, 200);
    const uint8_t* q = &french.pixels[static_cast<std::size_t>((10 * 500 + 10) * 4)];
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(p[c], q[c], 3) << "channel " << c;
    }
}

}  // namespace
