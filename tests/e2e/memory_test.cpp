#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "HostRun.h"
#include "TourRound.h"

// Long headless runs keep memory flat: every frame ends as a swap would, so the GL driver lets go of the frame's
// vertex data, and the host keeps no growing record of what the services did.
namespace {

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif

namespace fs = std::filesystem;
using HostMemory = e2e::HostTest;

// The peak resident size, in MB, of the largest host run so far.
double childrenPeakMb() {
    rusage use{};
    getrusage(RUSAGE_CHILDREN, &use);
    return double(use.ru_maxrss) / 1024.0;
}

// Splash, main menu, Play: on the map from frame 432.
const char* const kToTheMap = "40 tap 398 236\n250 tap 151 525\n";

// A tape to the map and then `visits` times into the hair salon and back out by the back key.
fs::path salonVisitsTape(const fs::path& dir, int visits) {
    fs::create_directories(dir);
    const fs::path path = dir / ("visits" + std::to_string(visits) + ".tape");
    std::ofstream tape(path);
    tape << kToTheMap;
    for (int k = 0; k < visits; ++k) tape << 540 + 600 * k << " tap 374 323\n" << 840 + 600 * k << " back\n";
    // The map again, its entry lock over.
    tape << 540 + 600 * visits << " shot map\n";
    return path;
}

// A tape of chain.tape's way to the map and then `rounds` rounds of the whole tour.
fs::path tourTape(const fs::path& dir, int rounds) {
    fs::create_directories(dir);
    const fs::path path = dir / ("tour" + std::to_string(rounds) + ".tape");
    const std::vector<e2e::TourStep> taps = e2e::chainTaps();
    const std::vector<e2e::TourStep> round = e2e::tourRound();
    std::ofstream tape(path);
    if (taps.size() <= e2e::kTapsToTheMap || round.empty()) return path;
    for (std::size_t i = 0; i < e2e::kTapsToTheMap; ++i)
        tape << taps[i].frame << " tap " << taps[i].x << " " << taps[i].y << "\n";
    const int start = taps[e2e::kTapsToTheMap].frame;
    for (int r = 0; r < rounds; ++r) {
        for (const e2e::TourStep& step : round) {
            tape << start + r * e2e::kTourRoundFrames + step.frame;
            if (step.back)
                tape << " back\n";
            else
                tape << " tap " << step.x << " " << step.y << "\n";
        }
    }
    tape << start + rounds * e2e::kTourRoundFrames << " shot map\n";
    return path;
}

int scenesOf(const e2e::HostRun& run, const std::string& screen) {
    int n = 0;
    for (const auto& line : run.trace) n += line.find(" scene " + screen) != std::string::npos;
    return n;
}

// Plays a tape in the folder `name` under dir and gives the peak resident size of the largest host run so far (MB);
// the run must end well and bring `screen` in `times` times.
double peakAfter(const fs::path& dir, const std::string& name, const std::string& tape, const std::string& screen,
                 int times, const std::string& options = "") {
    const e2e::HostRun run = e2e::play(dir / name, tape, options);
    EXPECT_EQ(run.status, 0) << "see " << (dir / name / "stderr.txt");
    EXPECT_EQ(scenesOf(run, screen), times) << name;
    return childrenPeakMb();
}

TEST_F(HostMemory, TwoThousandFramesOnTheMapStayUnder250Mb) {
    if (kSanitized) GTEST_SKIP() << "sanitizers keep freed memory in quarantine";
    std::ofstream(dir / "map.tape") << kToTheMap;
    const double peak = peakAfter(dir, "map", (dir / "map.tape").string(), "Level_Screen", 1, "--frames 2000");
    std::printf("peak resident size of 2000 frames on the map: %.1f MB\n", peak);
    EXPECT_LT(peak, 250.0);
}

// Memory after a few visits stays within 10 MB of memory after the first.
TEST_F(HostMemory, SalonVisitsDoNotGrow) {
    if (kSanitized) GTEST_SKIP() << "sanitizers keep freed memory in quarantine";
    constexpr int kVisits = 6;
    const double afterOne = peakAfter(dir, "one", salonVisitsTape(dir, 1).string(), "HairSalon", 1);
    const double afterMany = peakAfter(dir, "many", salonVisitsTape(dir, kVisits).string(), "HairSalon", kVisits);
    std::printf("peak resident size after 1 salon visit: %.1f MB, after %d: %.1f MB\n", afterOne, kVisits, afterMany);
    EXPECT_LT(afterMany - afterOne, 10.0);
}

// The whole tour, every screen's pictures loaded on the way: the cache lets go of a screen's pictures once its scene
// has gone.
TEST_F(HostMemory, TheWholeTourStaysUnder250Mb) {
    if (kSanitized) GTEST_SKIP() << "sanitizers keep freed memory in quarantine";
    const double peak = peakAfter(dir, "chain", "chain.tape", "Camera_fnal_main", 1);
    std::printf("peak resident size of the whole tour: %.1f MB\n", peak);
    EXPECT_LT(peak, 250.0);
}

// A second round of the tour, from the map through every activity and back to the map, needs no more than the
// first.
TEST_F(HostMemory, ASecondRoundOfTheTourStaysWithin10MbOfTheFirst) {
    if (kSanitized) GTEST_SKIP() << "sanitizers keep freed memory in quarantine";
    const double afterOne = peakAfter(dir, "one", tourTape(dir, 1).string(), "Level_Screen", 2);
    const double afterTwo = peakAfter(dir, "two", tourTape(dir, 2).string(), "Level_Screen", 3);
    std::printf("peak resident size after 1 round of the tour: %.1f MB, after 2: %.1f MB\n", afterOne, afterTwo);
    EXPECT_LT(afterTwo - afterOne, 10.0);
}

}  // namespace
