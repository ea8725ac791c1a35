// Resident memory over long headless runs with every frame drawn: the activity map for 2,000 frames, and 50 visits
// to the hair salon and back to the map. Each runs once; the figures are the counters (MB).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>

#include "BenchGame.h"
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
BENCHMARK(BM_MapFramesMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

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
BENCHMARK(BM_SalonVisitsMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
