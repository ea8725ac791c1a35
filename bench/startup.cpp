// Start-up to the first drawn frame, headless: launching finished (language, tables, store, the splash) and one
// frame drawn by the GL renderer and read back. The Java VM can be made only once per process, so the first
// start (VM, GL context and all) is timed once and reported as a counter; the loop times every later start.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "BenchGame.h"
#include "engine/render/GLRenderer.h"
#include "harness/GameHarness.h"

namespace {

using bench::renderer;

harness::GameHarness::Options unlaunched() {
    harness::GameHarness::Options o;
    o.launch = false;
    return o;
}

// One whole start: boot, launching finished, the first frame drawn and its pixels read back.
void startOnce() {
    harness::GameHarness h(unlaunched());
    h.attachRenderer(renderer());
    h.launch();
    benchmark::DoNotOptimize(renderer()->readPixels());
}

double firstStartMs() {
    static const double ms = [] {
        engine::LogRecord::setQuiet(true);
        const auto t0 = std::chrono::steady_clock::now();
        startOnce();
        return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    }();
    return ms;
}

void BM_StartUpToFirstFrame(benchmark::State& state) {
    const double first = firstStartMs();
    for (auto _ : state) startOnce();
    state.counters["first_start_ms_with_vm"] = first;
}
BENCHMARK(BM_StartUpToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
