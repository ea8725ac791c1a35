#pragma once
// The whole tour played round after round, for the memory checks: tests/e2e/chain.tape's taps from the map's
// hair-salon building to the photo booth's camera, then the camera popup closed by its button and the back key to
// the map, whose building starts the next round.
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace e2e {

// A tap at (x, y) on the canvas, or the back key, at a frame.
struct TourStep {
    int frame = 0;
    bool back = false;
    float x = 0, y = 0;
};

// The taps of chain.tape, in its frames (empty when it cannot be read).
inline std::vector<TourStep> chainTaps() {
    std::vector<TourStep> taps;
    std::ifstream tape(std::string(MAKEOVER_E2E_DIR) + "/chain.tape");
    for (std::string line; std::getline(tape, line);) {
        TourStep t;
        char kind[8] = {};
        if (std::sscanf(line.c_str(), "%d %7s %f %f", &t.frame, kind, &t.x, &t.y) == 4 && std::strcmp(kind, "tap") == 0)
            taps.push_back(t);
    }
    return taps;
}

// chain.tape's first two taps only reach the map; its rounds start at its third, the building's.
inline constexpr std::size_t kTapsToTheMap = 2;
// A round, from the building's tap to the next round's: the camera popup's close button 100 frames after the
// camera, the back key once the popup's 2 s lock is over, and the map's entry lock over 300 frames later.
inline constexpr int kTourRoundFrames = 2760;

// One round's steps, frames counted from the building's tap.
inline std::vector<TourStep> tourRound() {
    std::vector<TourStep> taps = chainTaps();
    if (taps.size() <= kTapsToTheMap) return {};
    std::vector<TourStep> round(taps.begin() + kTapsToTheMap, taps.end());
    const int start = round.front().frame;
    for (TourStep& t : round) t.frame -= start;
    const int camera = round.back().frame;
    round.push_back({.frame = camera + 100, .x = 74, .y = 898});
    round.push_back({.frame = camera + 300, .back = true});
    return round;
}

}  // namespace e2e
