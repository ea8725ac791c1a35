#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairSalonViewConfig.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"
#include "harness/GameHarness.h"

namespace salontest {

using Kind = engine::AudioEngine::Call::Kind;

// A layout table of the test fixtures.
inline std::string fixture(const std::string& name) {
    return std::string(MAKEOVER_FIXTURES_DIR) + "/hair_salon/" + name;
}

// The game booted as on the phone, then the salon switched in (no transition). Its clock starts with that switch:
// `entered` is the frame it came in, so a timer of d seconds fires on entered + 1 + 60 d.
struct SalonFixture {
    harness::GameHarness h;
    HairSalon* salon = nullptr;
    // The frame count when the salon was built (its Java calls carry it) and the frame it came in.
    uint64_t built = 0;
    uint64_t entered = 0;

    // prepare runs after start-up and before the salon is built (to load another layout table, say).
    template <class Prepare>
    explicit SalonFixture(Prepare prepare) {
        prepare();
        enter();
    }
    SalonFixture() { enter(); }

    void enter() {
        built = h.frame();
        switchScene(HairSalon::createScene());
        for (int i = 0; i < 10 && h.screen() != "HairSalon"; ++i) {
            h.frames(1);
        }
        salon = harness::runningScreen<HairSalon>(h);
        entered = h.frame();
        EXPECT_NE(salon, nullptr);
    }
    // Steps to n frames after the salon came in.
    void untilFrame(uint64_t n) { h.stepToFrame(entered + n); }
    // Past the 2 s busy lock and the back key's installation at 3 s.
    void settle() { untilFrame(182); }
};

// The picture file a sprite shows (its texture's name ends with it).
inline bool shows(const engine::Sprite* sprite, const std::string& picture) {
    const std::string name = sprite && sprite->getTexture() ? sprite->getTexture()->getName() : "";
    return name.size() >= picture.size() && name.compare(name.size() - picture.size(), picture.size(), picture) == 0;
}

using harness::effectPlays;

// Whether every effect was stopped since the calls were last cleared.
inline bool stoppedAll() {
    for (const auto& c : engine::AudioEngine::getInstance().calls()) {
        if (c.kind == Kind::STOP_ALL) {
            return true;
        }
    }
    return false;
}

}  // namespace salontest
