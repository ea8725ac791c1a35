#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostRun.h"

namespace {

using e2e::frameOf;
using e2e::HostRun;
using e2e::play;

using TouchCancel = e2e::HostTest;

// The id a looping play of the file got on the frame, or an empty text.
std::string loopId(const std::vector<std::string>& trace, int frame, const std::string& file) {
    for (const auto& line : trace) {
        if (frameOf(line) != frame || line.find("sound play \"" + file + "\"") == std::string::npos) continue;
        const auto at = line.find("id=");
        return line.substr(at, line.find(' ', at) - at);
    }
    return {};
}

// A tape's `cancel` interrupts the touch in progress; the salon and the spa end it as a lifted finger: the held
// tool's loop stops on that frame, and the spa's shower is back on its icon to be picked again.
TEST_F(TouchCancel, ACancelledTouchEndsLikeALiftedFingerInTheSalonAndTheSpa) {
    const HostRun run = play(dir / "a", "touch_cancel.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    const std::string dryer = loopId(run.trace, 800, "hair dryer.mp3");
    const std::string shower = loopId(run.trace, 1400, "Shower.mp3");
    ASSERT_FALSE(dryer.empty());
    ASSERT_FALSE(shower.empty());
    const std::vector<std::string> expected = {
        "820 sound stop " + dryer,
        "1410 sound stop " + shower,
        "1450 sound play \"Shower.mp3\"",
    };
    e2e::expectInOrder(run.trace, expected);
    EXPECT_EQ(e2e::slurp(dir / "a" / "stderr.txt").find("cannot read tape line"), std::string::npos);
}

}  // namespace
