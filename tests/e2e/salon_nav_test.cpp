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

using HairSalonNavTapes = e2e::HostTest;

// Into the salon from the map twice, out by home and by the back key, on the frames the exits fix; the home tap
// inside the salon's entry lock leaves no trace.
TEST_F(HairSalonNavTapes, IntoTheSalonFromTheMapAndOutByHomeAndByTheBackKey) {
    const HostRun run = play(dir / "a", "salon_nav.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    const std::vector<std::string> expected = {
        "540 sound play \"background change sparkle.mp3\"",
        // Built at the switch, before its 1.5 s fade starts.
        "600 java AnalyticsBridge.sendScreen \"Tessivane : HairSalon\"",
        "600 java GameSurfaceView.multitouchoff",
        "600 java HostActivity.mainScreenFalse",
        "600 scene RoundFadeTransition",
        "661 sound play \"I NEED TO VISIT THE SALON FOR MY LONG HAIR .mp3\"",
        "692 input-on",
        "692 scene HairSalon",
        // Home: the click at once, input off, 0.5 s later every effect stops and the 1.0 s fade to the map.
        "800 input-off",
        "800 sound play \"Other button.mp3\"",
        "830 sound stop-all",
        "830 java AnalyticsBridge.sendScreen \"Tessivane : Level_Screen\"",
        "830 scene RoundFadeTransition",
        "892 scene Level_Screen",
        "1160 java AnalyticsBridge.sendScreen \"Tessivane : HairSalon\"",
        "1221 sound play \"I NEED TO VISIT THE SALON FOR MY LONG HAIR .mp3\"",
        "1252 scene HairSalon",
        // The back key: effects stop and input goes off at once, a 1.0 s fade to the map.
        "1400 sound stop-all",
        "1400 input-off",
        "1400 scene RoundFadeTransition",
        "1462 scene Level_Screen",
    };
    e2e::expectInOrder(run.trace, expected);
    for (const auto& line : run.trace) {
        const int f = frameOf(line);
        if (f >= 700 && f <= 701) ADD_FAILURE() << "home inside the entry lock does nothing: " << line;
    }
    e2e::expectNothingMissing(run, dir / "a");
}

// The shot of the salon shows the default hairstyle: brown hair over the top of the head and down both sides,
// the face between.
TEST_F(HairSalonNavTapes, TheSalonShotShowsHairOnTheHeadAndDownBothSides) {
    const HostRun run = play(dir / "a", "salon_nav.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0);
    engine::Image shot;
    ASSERT_TRUE(engine::PngImage::read((dir / "a" / "shots" / "salon.png").string(), shot));
    ASSERT_EQ(shot.width, 768);
    ASSERT_EQ(shot.height, 1024);
    auto hairAt = [&](int x, int yUp) {
        const std::size_t i = (std::size_t(1024 - 1 - yUp) * 768 + std::size_t(x)) * 4;
        const int r = shot.pixels[i], g = shot.pixels[i + 1], b = shot.pixels[i + 2];
        // Any placeholder tinted (129, 60, 40): dark, and red well over green and blue.
        return r < 110 && r > 2 * g && r > 2 * b;
    };
    for (const auto& p :
         {std::pair{384, 820}, std::pair{300, 800}, std::pair{480, 800}, std::pair{130, 500}, std::pair{640, 500}}) {
        EXPECT_TRUE(hairAt(p.first, p.second)) << p.first << "," << p.second;
    }
    for (const auto& p : {std::pair{384, 450}, std::pair{384, 980}, std::pair{384, 150}}) {
        EXPECT_FALSE(hairAt(p.first, p.second)) << p.first << "," << p.second << " (face, sky, panel)";
    }
}

}  // namespace
