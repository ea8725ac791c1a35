#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace harness {

// A script for the game's shared random source: draws come from `script` in order, then `after` for ever. Every
// draw is counted, and with frameNow set the frame it happened on is kept. While installed it is the source the
// game draws from; uninstalling (or its end) puts the seeded source back. Make it after the harness, which resets
// the source when it starts.
class ScriptedRandom {
public:
    ScriptedRandom() = default;
    // Installed at once: these draws, then `afterwards`.
    explicit ScriptedRandom(std::vector<uint32_t> draws, uint32_t afterwards = 0)
        : script(std::move(draws)), after(afterwards) {
        install();
    }
    ~ScriptedRandom() { uninstall(); }
    ScriptedRandom(const ScriptedRandom&) = delete;
    ScriptedRandom& operator=(const ScriptedRandom&) = delete;

    void install() {
        engine::Random::setOverride([this] { return draw(); });
        installed_ = true;
    }
    void uninstall() {
        if (installed_) engine::Random::setOverride({});
        installed_ = false;
    }

    uint32_t draw() {
        ++used_;
        if (frameNow) drawFrames.push_back(frameNow());
        return next < script.size() ? script[next++] : after;
    }
    // Draws made so far, the script's and the ones after it.
    std::size_t used() const { return used_; }

    std::vector<uint32_t> script;
    uint32_t after = 0;
    std::size_t next = 0;
    std::vector<uint64_t> drawFrames;
    std::function<uint64_t()> frameNow;

private:
    bool installed_ = false;
    std::size_t used_ = 0;
};

}  // namespace harness
