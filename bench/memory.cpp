// Resident memory over long headless runs with every frame drawn: the activity map for 2,000 frames, 50 visits to
// the hair salon and back to the map, and twenty rounds of the whole tour (tests/e2e/chain.tape's way from the map
// through the five activities to a saved photo and a camera picture, and back to the map). Each runs once; the
// figures are the counters (MB): the resident size at points of the run and the process's peak.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "BenchGame.h"
#include "e2e/TourRound.h"
#include "engine/platform/JavaRuntime.h"
#include "engine/platform/ServiceRecords.h"
#include "engine/runtime/Director.h"
#include "game/hair_salon/HairSalon.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"

namespace {

// Resident size of this process now, in MB.
double residentMb() {
    long pages = 0, resident = 0;
    if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return double(resident) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// The largest resident size this process has had, in MB.
double peakResidentMb() {
    double kb = 0;
    if (std::FILE* f = std::fopen("/proc/self/status", "r")) {
        char line[256];
        while (std::fgets(line, sizeof line, f))
            if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::atof(line + 6);
        std::fclose(f);
    }
    return kb / 1024.0;
}

// The shared game drawing every frame, with no records kept (nobody reads them back in a long run).
harness::GameHarness& drawingGame() {
    harness::GameHarness& h = bench::game();
    engine::keepServiceRecords(false);
    h.attachRenderer(nullptr);
    engine::Director::getInstance()->setRenderer(bench::renderer());
    return h;
}

void BM_MapFramesMemory(benchmark::State& state) {
    harness::GameHarness& h = drawingGame();
    switchScene(Level_Screen::createScene());
    h.frames(60);
    const double start = residentMb();
    for (auto _ : state) h.frames(2000);
    state.counters["rss_start_mb"] = start;
    state.counters["rss_end_mb"] = residentMb();
    state.counters["growth_mb"] = residentMb() - start;
}
BENCHMARK(BM_MapFramesMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

void BM_SalonVisitsMemory(benchmark::State& state) {
    harness::GameHarness& h = drawingGame();
    auto visit = [&] {
        switchScene(HairSalon::createScene());
        h.frames(60);
        switchScene(Level_Screen::createScene());
        h.frames(60);
    };
    double afterFirst = 0;
    for (auto _ : state) {
        visit();
        afterFirst = residentMb();
        for (int k = 1; k < 50; ++k) visit();
    }
    state.counters["rss_after_1_mb"] = afterFirst;
    state.counters["rss_after_50_mb"] = residentMb();
    state.counters["growth_mb"] = residentMb() - afterFirst;
}
BENCHMARK(BM_SalonVisitsMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

// One round of the tour from the map, as the tape plays it: each tap down on its frame and up on the next. The
// Java side's record of the calls it got and the log, which only tests read back, are let go at the end.
void tourRound(harness::GameHarness& h, const std::vector<e2e::TourStep>& steps) {
    const uint64_t start = h.frame();
    for (const e2e::TourStep& s : steps) {
        h.stepToFrame(start + uint64_t(s.frame));
        if (s.back)
            h.back();
        else
            h.tap(s.x, s.y);
    }
    h.stepToFrame(start + uint64_t(e2e::kTourRoundFrames));
    engine::JavaRuntime::clearCalls();
    engine::LogRecord::clear();
}

void BM_WholeTourRoundsMemory(benchmark::State& state) {
    constexpr int kRounds = 20;
    const std::vector<e2e::TourStep> steps = e2e::tourRound();
    if (steps.empty()) {
        state.SkipWithError("tests/e2e/chain.tape cannot be read");
        return;
    }
    harness::GameHarness& h = drawingGame();
    switchScene(Level_Screen::createScene());
    h.frames(300);
    double afterFirst = 0, peakAfterFirst = 0, highest = 0;
    const std::size_t screensBefore = h.screensShown().size();
    for (auto _ : state) {
        tourRound(h, steps);
        afterFirst = residentMb();
        peakAfterFirst = peakResidentMb();
        highest = afterFirst;
        for (int k = 1; k < kRounds; ++k) {
            tourRound(h, steps);
            highest = std::max(highest, residentMb());
        }
    }
    state.counters["rss_after_1_mb"] = afterFirst;
    state.counters["rss_after_20_mb"] = residentMb();
    state.counters["growth_mb"] = highest - afterFirst;
    state.counters["peak_after_1_mb"] = peakAfterFirst;
    state.counters["peak_after_20_mb"] = peakResidentMb();
    int booth = 0;
    for (std::size_t i = screensBefore; i < h.screensShown().size(); ++i)
        booth += h.screensShown()[i] == "Camera_fnal_main";
    state.counters["booth_visits"] = booth;
}
BENCHMARK(BM_WholeTourRoundsMemory)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

}  // namespace
