#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "HostRun.h"

namespace {

using e2e::HostRun;
using e2e::play;

using HairSalonToolTapes = e2e::HostTest;

// Lines that moods and praise may add to any stroke.
const std::set<std::string> kMoodsAndPraise = {"play G1.mp3",         "play G2.mp3",     "play AMAZING .mp3",
                                               "play BEAUTIFUL .mp3", "play WOW .mp3",   "play PERFECT.mp3",
                                               "play WONDERFUL .mp3", "play NICE 1.mp3", "play I LOVE THIS .mp3"};

// The salon's sounds in the trace, one entry a line: "stop-all", "play FILE", "loop FILE", "stop FILE" (stops of
// looped sounds that still played, named by their file), each with its frame.
struct Sound {
    int frame;
    std::string what;
};

std::vector<Sound> sounds(const std::vector<std::string>& trace) {
    static const std::regex play(R"(^(\d+) sound play \"(.*)\" id=(\d+) loop=(\d)$)");
    static const std::regex stop(R"(^(\d+) sound stop id=(\d+)$)");
    static const std::regex stopAll(R"(^(\d+) sound stop-all$)");
    std::map<std::string, std::string> loops;
    std::vector<Sound> out;
    std::smatch m;
    for (const std::string& line : trace) {
        if (std::regex_match(line, m, play)) {
            const bool loop = m[4] == "1";
            if (loop) loops[m[3]] = m[2];
            out.push_back({std::stoi(m[1]), (loop ? "loop " : "play ") + m[2].str()});
        } else if (std::regex_match(line, m, stop)) {
            // Only the first stop of a loop ends it; later stops of a stale id do nothing.
            if (auto it = loops.find(m[2]); it != loops.end()) {
                out.push_back({std::stoi(m[1]), "stop " + it->second});
                loops.erase(it);
            }
        } else if (std::regex_match(line, m, stopAll)) {
            out.push_back({std::stoi(m[1]), "stop-all"});
        }
    }
    return out;
}

// Every tool once, and two bottles: each first-use voice and working sound in the tool's order, each working sound
// stopped when its stroke ends, and nothing lost on the way (the tape's frames are fixed, so are the lines').
TEST_F(HairSalonToolTapes, EveryToolOnceSoundsInItsOrder) {
    const HostRun run = play(dir / "a", "salon_tools.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(run.status, 0) << "see " << (dir / "a" / "stderr.txt");
    const std::vector<Sound> all = sounds(run.trace);
    struct Stroke {
        int down;
        std::vector<std::string> want;
    };
    const std::vector<Stroke> strokes = {
        {800, {"stop-all", "play SHAMPOO TIME .mp3", "loop shampoo rub.mp3", "stop shampoo rub.mp3"}},
        {877, {"stop-all", "play WIPE IT PROPERLY .mp3", "loop towel RUB.mp3", "stop towel RUB.mp3"}},
        {954, {"stop-all", "play COOL SHOWER .mp3", "loop Shower.mp3", "stop Shower.mp3"}},
        {1031, {"loop hair dryer.mp3", "play WOW HAIR DRYER .mp3", "stop hair dryer.mp3"}},
        {1108, {"loop hair restoration.mp3", "play this will grow my hair.mp3", "stop hair restoration.mp3"}},
        {1185, {"stop-all", "play COMB IT PROPERLY .mp3", "loop comb.mp3", "stop comb.mp3"}},
        {1262,
         {"stop-all", "play THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", "loop scissor cut.mp3", "stop scissor cut.mp3"}},
        {1339, {"stop-all", "play TRIM IT CAREFULLY .mp3", "loop hair trimmer.mp3", "stop hair trimmer.mp3"}},
        {1416, {"stop-all", "play use the razor.mp3", "loop laser.mp3", "stop laser.mp3"}},
        {1493,
         {"stop-all", "play I LOVE CURLS .mp3", "loop hair curly machine sound.mp3",
          "stop hair curly machine sound.mp3"}},
        {1570,
         {"stop-all", "play STRAIGHT HAIR LOOKS SO COOL .mp3", "loop hair straightener.mp3",
          "stop hair straightener.mp3"}},
        {1647, {"loop hair design machine sound.mp3", "stop hair design machine sound.mp3"}},
        {1724, {"stop-all", "play apply the hair color .mp3", "loop spray.mp3", "stop spray.mp3"}},
        {1831, {"loop spray.mp3", "stop spray.mp3"}},
    };
    for (const Stroke& s : strokes) {
        SCOPED_TRACE("stroke from frame " + std::to_string(s.down));
        // The stroke's own sounds: from its touch down to its touch end (16 moves later), moods and praise aside.
        std::vector<std::string> got;
        for (const Sound& x : all)
            if (x.frame >= s.down && x.frame <= s.down + 17 && !kMoodsAndPraise.count(x.what)) got.push_back(x.what);
        EXPECT_EQ(got, s.want);
    }
    // The stroke ends stop every working sound: no loop is left playing at the end.
    std::map<std::string, int> open;
    for (const Sound& x : all) {
        if (x.what.rfind("loop ", 0) == 0) ++open[x.what.substr(5)];
        if (x.what.rfind("stop ", 0) == 0) --open[x.what.substr(5)];
    }
    for (const auto& [file, n] : open) EXPECT_EQ(n, 0) << file;
    e2e::expectNothingMissing(run, dir / "a");
}

// The same tape gives the same trace.
TEST_F(HairSalonToolTapes, TheTraceIsStable) {
    const HostRun a = play(dir / "a", "salon_tools.tape", e2e::kDrawShotsOnly);
    const HostRun b = play(dir / "b", "salon_tools.tape", e2e::kDrawShotsOnly);
    ASSERT_EQ(a.status, 0);
    EXPECT_EQ(a.trace, b.trace);
}

}  // namespace
