#pragma once
// What the game benches share: one booted game and one headless GL renderer for the whole run, and the timing of
// single frames. Every figure is wall time: the software rasteriser draws on threads of its own, so the CPU time of
// the benchmark's thread leaves most of a draw out.
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "harness/GameHarness.h"

namespace bench {

// The headless GL renderer of the run (null when there is no GL context).
inline engine::GLRenderer* renderer() {
    static std::unique_ptr<engine::GLRenderer> r = engine::GLRenderer::createHeadless();
    return r.get();
}

// One booted game for the whole run, quiet (the Java VM can be made only once per process). It lives until the
// process ends, so its writable folder is removed at exit.
inline harness::GameHarness& game() {
    static harness::GameHarness* h = [] {
        engine::LogRecord::setQuiet(true);
        auto* g = new harness::GameHarness();
        static const std::string folder = g->writablePath();
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        });
        return g;
    }();
    return *h;
}

// One draw of the running scene, finished by GL.
inline void drawOnce() {
    engine::GLRenderer* r = renderer();
    r->beginFrame();
    engine::Director::getInstance()->getRunningScene()->visit(*r, engine::AffineTransform::IDENTITY);
    r->endFrame();
    r->finish();
}

// Wall seconds that step() takes.
template <class Step>
double wallSeconds(Step&& step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace bench
