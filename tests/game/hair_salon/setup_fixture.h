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
#include "harness/ScreenFixture.h"

namespace salontest {

using Kind = engine::AudioEngine::Call::Kind;

// A layout table of the test fixtures.
inline std::string fixture(const std::string& name) {
    return std::string(MAKEOVER_FIXTURES_DIR) + "/hair_salon/" + name;
}

// The game booted as on the phone, then the salon switched in (no transition). Its clock starts with that switch:
// `entered` is the frame it came in, so a timer of d seconds fires on entered + 1 + 60 d; `built` is the frame count
// when it was built (its Java calls carry it).
struct SalonFixture : harness::ScreenFixture<HairSalon> {
    using Base = harness::ScreenFixture<HairSalon>;
    HairSalon*& salon = screen;

    SalonFixture() = default;
    // prepare runs after start-up and before the salon is built (to load another layout table, say).
    template <class Prepare>
    explicit SalonFixture(Prepare prepare) : Base(prepare) {}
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
