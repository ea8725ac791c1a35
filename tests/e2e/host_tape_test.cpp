#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "HostRun.h"

namespace {

namespace fs = std::filesystem;
using HostTape = e2e::HostTest;

// The splash enters in the first frame; a tap on that frame still reaches its play button.
TEST_F(HostTape, AnEventOnFrameZeroIsDelivered) {
    std::ofstream(dir / "zero.tape") << "0 tap 398 236\n";
    const e2e::HostRun run =
        e2e::play(dir / "run", (dir / "zero.tape").string(), std::string("--frames 60 ") + e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "run" / "stderr.txt");
    e2e::expectInOrder(
        run.trace,
        {"0 scene SplashActivity", "1 input-off", "1 sound play \"Other button.mp3\"", "19 scene MainScreen"});
}

// Only a regular file of a sane size is read as a tape: a device, a folder or a huge file is refused at once.
TEST_F(HostTape, OnlyARegularFileOfSaneSizeIsRead) {
    const fs::path huge = dir / "huge.tape";
    std::ofstream(huge) << "0 back\n";
    fs::resize_file(huge, 1ull << 30);
    for (const fs::path& tape : {fs::path("/dev/zero"), dir, huge}) {
        SCOPED_TRACE(tape.string());
        const fs::path out = dir / "out";
        fs::remove_all(out);
        const e2e::HostRun run = e2e::play(out, tape.string());
        EXPECT_NE(run.status, 0);
        EXPECT_NE(e2e::slurp(out / "stderr.txt").find("cannot read the tape"), std::string::npos);
        EXPECT_TRUE(run.trace.empty());
    }
}

}  // namespace
