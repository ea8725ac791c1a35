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

// The booth's sounds and voice lines.
inline constexpr const char* kOpeningVoice = "It's time to  take a good picture.mp3";
inline constexpr const char* kBackgroundSound = "background change sparkle.mp3";
inline constexpr const char* kClickSound = "Camera Click.mp3";
inline constexpr const char* kCameraSound = "tap button.mp3";
// Compliments for a save right after a background change, and for any other save.
inline constexpr const char* kBackgroundCompliments[] = {"Good One.mp3", "GREAT PICTURE .mp3", "Perfect.mp3",
                                                         "Superb.mp3", "Nice One.mp3"};
inline constexpr const char* kPhotoCompliments[] = {"Amazing Click.mp3", "Good click.mp3",
                                                    "Good Photo.mp3",    "GOOD SNAP .mp3",
                                                    "NICE CLICK .mp3",   "IT;S MEMOMRABLE PICTURE .mp3",
                                                    "NICE POSE .mp3"};
// The figure layer's tag while a drag may move it, and after a touch has ended.
inline constexpr int kDragArmed = 0;
inline constexpr int kDragDisarmed = 10;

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
