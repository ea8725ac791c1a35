#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/photo/Camera_fnal_main.h"
#include "harness/JavaSide.h"
#include "harness/ScreenFixture.h"

namespace phototest {

using harness::effectPlays;
using harness::onCanvas;
using harness::pictureOf;

// The photo booth entered as the map and dress-up bring it in: through a 1.5 s round fade.
struct PhotoFixture : harness::ScreenFixture<Camera_fnal_main> {
    PhotoFixture() : ScreenFixture(Options{1.5f}) {}
    template <class Prepare>
    explicit PhotoFixture(Prepare prepare) : ScreenFixture(prepare, Options{1.5f}) {}

    Camera_fnal_main& booth() const { return *screen; }
    // Taps a node's box centre and lets the release land.
    void press(const engine::Node* node) { tap(node); }
    // A save, and the frames until its popup stands.
    void saveAndWait() {
        press(screen->saveButton);
        h.advance(0.7);
    }
};

inline bool inputOn() { return engine::EventDispatcher::instance().isEnabled(); }

inline int storedInt(const char* key) { return engine::KeyValueStore::getInstance().getIntegerForKey(key); }

inline void storeInt(const char* key, int value) {
    engine::KeyValueStore::getInstance().setIntegerForKey(key, value);
    engine::KeyValueStore::getInstance().flush();
}

// How often the path was written through FileUtils.
inline int writesOf(const std::string& path) {
    int n = 0;
    for (const std::string& p : engine::FileUtils::getInstance().writtenFiles()) n += p == path ? 1 : 0;
    return n;
}

// Plays of any of the files, since the harness started.
template <class Files>
int playsOf(const Files& files) {
    int n = 0;
    for (const char* file : files) n += static_cast<int>(effectPlays(file).size());
    return n;
}

// How often every effect was stopped at once.
inline int stopAlls() {
    int n = 0;
    for (const auto& c : engine::AudioEngine::getInstance().calls())
        if (c.kind == engine::AudioEngine::Call::Kind::STOP_ALL) ++n;
    return n;
}

}  // namespace phototest
