#pragma once
// What the game benches share: one booted game and one headless GL renderer for the whole run.
#include <memory>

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

// One booted game for the whole run, quiet (the Java VM can be made only once per process).
inline harness::GameHarness& game() {
    static harness::GameHarness* h = [] {
        engine::LogRecord::setQuiet(true);
        return new harness::GameHarness();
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

}  // namespace bench
