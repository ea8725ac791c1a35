#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/JavaRuntime.h"
#include "engine/scene/Scene.h"
#include "harness/Harness.h"

namespace harness {

// A harness with the game booted the way the phone boots it: the Java side in its VM (with -Xcheck:jni), the
// device language, the library's entry hook, launching finished, and Java callbacks drained at each frame start.
// Process-wide game state starts as at library load. After launch() the splash is the running scene.
class GameHarness : public Harness {
public:
    struct Options {
        // The language the device reports.
        std::string deviceLanguage = "en";
        // Run launching finished in the constructor (false: the test prepares the store first, then launch()).
        bool launch = true;
    };

    GameHarness();
    explicit GameHarness(const Options& options);
    ~GameHarness() override;

    // Launching finished, then one frame, so that the splash runs.
    void launch();
    // The app goes to the background / comes back.
    void background();
    void foreground();
    // The Java side makes one of AndroidJNI's callbacks (on the engine's thread, as the phone delivers them).
    bool callback(const std::string& name, const std::string& text = "");

    // The class of the screen that runs: a transition's own class, else that of the layer its scene holds.
    std::string screen() const;
    // The screen class of every scene that became the running scene, in order (this harness takes over the
    // director's scene observer, so use this instead of scenesShown()).
    const std::vector<std::string>& screensShown() const { return screens_; }
    // Frame at which each of screensShown() came in.
    const std::vector<uint64_t>& screenFrames() const { return screenFrames_; }

    // Calls that reached the Java side since this harness started, oldest first.
    std::vector<engine::JavaRuntime::Call> javaCalls() const;
    // "Class.method" of those calls, optionally only of one method name.
    std::vector<std::string> javaMethods(const std::string& onlyMethod = "") const;
    // How many calls of Class.method reached the Java side.
    int javaCount(const std::string& classDotMethod) const;

    // Taps the splash's play button and runs until the main menu is the running scene.
    void toMainMenu();
    // Steps until the director's frame count reaches frame; nothing when it is there already.
    void stepToFrame(uint64_t frame);

    // The screen class of a scene (as screen()).
    static std::string screenOf(const engine::Scene* scene);

private:
    Options options_;
    int64_t javaStart_ = 0;
    bool launched_ = false;
    std::vector<std::string> screens_;
    std::vector<uint64_t> screenFrames_;
};

// Where the splash's play button stands on the canvas.
inline const engine::Vec2 kSplashPlayButton{398, 236};

// The screen layer the running scene holds (its first child), when it is a T; null otherwise.
template <class T>
T* runningScreen(const Harness& h) {
    engine::Scene* scene = h.runningScene();
    return scene && !scene->getChildren().empty() ? dynamic_cast<T*>(scene->getChildren().front()) : nullptr;
}

// Where a node's box centre (plus an offset in its parent's units) is on the canvas, for taps.
engine::Vec2 onCanvas(const engine::Node* node, engine::Vec2 offset = engine::Vec2());

// The picture file a sprite shows (its texture's name past the last '/'); empty for no sprite or no texture.
std::string pictureOf(const engine::Node* node);

// Effect plays since the harness started, optionally only those of one file.
std::vector<engine::AudioEngine::Call> effectPlays(const std::string& file = "");

}  // namespace harness
