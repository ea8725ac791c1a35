#include <gtest/gtest.h>
#include <sys/resource.h>

#include <fstream>
#include <string>

#include "HostRun.h"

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

int scenesOf(const e2e::HostRun& run, const std::string& screen) {
    int n = 0;
    for (const auto& line : run.trace) n += line.find(" scene " + screen) != std::string::npos;
    return n;
}

TEST_F(HostMemory, TwoThousandFramesOnTheMapStayUnder250Mb) {
    if (kSanitized) GTEST_SKIP() << "sanitizers keep freed memory in quarantine";
    std::ofstream(dir / "map.tape") << kToTheMap;
    const e2e::HostRun run = e2e::play(dir / "map", (dir / "map.tape").string(), "--frames 2000");
    ASSERT_EQ(run.status, 0) << "see " << (dir / "map" / "stderr.txt");
    ASSERT_EQ(scenesOf(run, "Level_Screen"), 1);
    const double peak = childrenPeakMb();
    std::printf("peak resident size of 2000 frames on the map: %.1f MB\n", peak);
    EXPECT_LT(peak, 250.0);
}

// Memory after a few visits stays within 10 MB of memory after the first.
TEST_F(HostMemory, SalonVisitsDoNotGrow) {
    if (kSanitized) GTEST_SKIP() << "sanitizers keep freed memory in quarantine";
    constexpr int kVisits = 6;
    const e2e::HostRun one = e2e::play(dir / "one", salonVisitsTape(dir, 1).string());
    ASSERT_EQ(one.status, 0) << "see " << (dir / "one" / "stderr.txt");
    ASSERT_EQ(scenesOf(one, "HairSalon"), 1);
    const double afterOne = childrenPeakMb();
    const e2e::HostRun many = e2e::play(dir / "many", salonVisitsTape(dir, kVisits).string());
    ASSERT_EQ(many.status, 0) << "see " << (dir / "many" / "stderr.txt");
    ASSERT_EQ(scenesOf(many, "HairSalon"), kVisits);
    const double afterMany = childrenPeakMb();
    std::printf("peak resident size after 1 salon visit: %.1f MB, after %d: %.1f MB\n", afterOne, kVisits, afterMany);
    EXPECT_LT(afterMany - afterOne, 10.0);
}

}  // namespace
