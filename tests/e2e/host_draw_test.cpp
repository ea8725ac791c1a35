#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "HostRun.h"

namespace {

namespace fs = std::filesystem;
using HostDraw = e2e::HostTest;

// Drawing only the frames the tape shoots changes nothing a player or the Java side sees: over the whole tour
// (brush stamps and the spa's photograph drawn into render textures during the update, shares, saves and the
// camera's picture captured), the trace and every shot are the same, byte for byte, as when every frame is drawn.
TEST_F(HostDraw, DrawingOnlyTheShotFramesKeepsTheTraceAndEveryShot) {
    const e2e::HostRun every = e2e::play(dir / "every", "chain.tape");
    const e2e::HostRun shots = e2e::play(dir / "shots", "chain.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(every.status, 0) << "see " << (dir / "every" / "stderr.txt");
    ASSERT_EQ(shots.status, 0) << "see " << (dir / "shots" / "stderr.txt");
    EXPECT_EQ(every.trace, shots.trace);
    int compared = 0;
    for (const auto& entry : fs::directory_iterator(dir / "every" / "shots")) {
        const std::string name = entry.path().filename().string();
        EXPECT_EQ(e2e::slurp(entry.path()), e2e::slurp(dir / "shots" / "shots" / name)) << name;
        ++compared;
    }
    EXPECT_EQ(compared, 7) << "chain.tape shoots seven pictures";
    // What the game wrote into its writable folder (the store, the saved photos) is the same too.
    for (const auto& entry : fs::recursive_directory_iterator(dir / "every" / "writable")) {
        if (!entry.is_regular_file()) continue;
        const fs::path rel = fs::relative(entry.path(), dir / "every" / "writable");
        EXPECT_EQ(e2e::slurp(entry.path()), e2e::slurp(dir / "shots" / "writable" / rel)) << rel;
    }
}

}  // namespace
