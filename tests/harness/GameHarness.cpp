/*
 * Boots the game for a test and reports which screens ran and which Java calls and sounds were
 * made. The constructor resets the process-wide game values, hooks the scene observer, prepares
 * the Java side and, unless told to wait, finishes launching. From then on the observer adds to
 * the screen and frame lists, while the Java queries read the runtime's record from a mark taken
 * during construction. The free functions turn nodes into tap points, picture names and sound
 * lists.
 */
#include "harness/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/render/Texture2D.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/app/AppLaunch.h"
#include "game/shell/SplashActivity.h"
#include "game/state/AppFlags.h"
#include "game/state/LanguageID.h"
#include "game/state/MakeoverLook.h"

namespace harness {

namespace {

// Process-wide game values as the library holds them when it is loaded.
void resetGameState() {
    // Tests share one process, so values left by an earlier test would otherwise leak into this
    // one.
    ResetMakeoverLook();
    LanguageID = kEnglishLanguageID;
    isIphone5 = false;
    I5_Height = 0;
    isMainScreen = false;
    isMultiLanguagePopupOpen = false;
    music = 1;
    effects = 1;
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

GameHarness::GameHarness(const Options& options) : options_(options) {
    resetGameState();
    // Set before launching so that the first scene is caught too; both lists grow together, so an
    // index means the same scene in each.
    engine::Director::getInstance()->setSceneObserver([this](engine::Scene* s) {
        screens_.push_back(screenOf(s));
        screenFrames_.push_back(frame());
    });
    AppLaunchOptions boot;
    boot.writableDir = writablePath();
    boot.deviceLanguage = options_.deviceLanguage;
    boot.seed = 12345;
    boot.checkJni = true;
    if (!prepareAppLaunch(boot)) ADD_FAILURE() << "the Java side could not be started";
    // Taken after the preparation, so calls made during it are left out of javaCalls().
    javaStart_ = engine::JavaRuntime::lastCallSeq();
    if (options_.launch) launch();
}

// The observer captures this, so it must go before the members do and before the base class tears
// the scenes down.
GameHarness::~GameHarness() { engine::Director::getInstance()->setSceneObserver({}); }

void GameHarness::launch() {
    // A second call does nothing, so launching cannot finish twice.
    if (launched_) return;
    launched_ = true;
    finishAppLaunch();
    frames(1);
}

void GameHarness::background() { appEnterBackground(); }

void GameHarness::foreground() { appEnterForeground(); }

bool GameHarness::callback(const std::string& name, const std::string& text) { return fireJavaCallback(name, text); }

std::string GameHarness::screenOf(const engine::Scene* scene) {
    if (!scene) return {};
    if (scene->isTransition() || scene->getChildren().empty()) return className(scene);
    return className(scene->getChildren().front());
}

std::string GameHarness::screen() const { return screenOf(runningScene()); }

std::vector<engine::JavaRuntime::Call> GameHarness::javaCalls() const { return engine::JavaRuntime::calls(javaStart_); }

std::vector<std::string> GameHarness::javaMethods(const std::string& onlyMethod) const {
    std::vector<std::string> out;
    for (const auto& c : javaCalls()) {
        if (onlyMethod.empty() || c.method == onlyMethod) out.push_back(c.className + "." + c.method);
    }
    return out;
}

int GameHarness::javaCount(const std::string& classDotMethod) const {
    int n = 0;
    for (const auto& c : javaCalls()) n += (c.className + "." + c.method) == classDotMethod;
    return n;
}

void GameHarness::toMainMenu() {
    tap(kSplashPlayButton);
    // Gives up after 120 frames, so a menu that never comes cannot hang the test.
    for (int i = 0; i < 120 && screen() != "MainScreen"; ++i) frames(1);
}

void GameHarness::stepToFrame(uint64_t target) {
    // The frame counts are unsigned: without the check a target already passed would wrap to a
    // huge step count.
    if (frame() < target) frames(static_cast<int>(target - frame()));
}

engine::Vec2 onCanvas(const engine::Node* node, engine::Vec2 offset) {
    const engine::Rect box = node->getBoundingBox();
    // The box is in the parent's units, so the parent does the conversion and the node must have
    // one.
    return node->getParent()->convertToWorldSpace(engine::Vec2(box.getMidX(), box.getMidY()) + offset);
}

std::string pictureOf(const engine::Node* node) {
    const auto* sprite = dynamic_cast<const engine::Sprite*>(node);
    const std::string name = sprite && sprite->getTexture() ? sprite->getTexture()->getName() : "";
    // With no '/' the search gives npos, and npos + 1 is 0, so the whole name is kept; "a/b.png"
    // gives "b.png".
    return name.substr(name.find_last_of('/') + 1);
}

std::vector<engine::AudioEngine::Call> effectPlays(const std::string& file) {
    std::vector<engine::AudioEngine::Call> out;
    for (const auto& c : engine::AudioEngine::getInstance().calls())
        if (c.kind == engine::AudioEngine::Call::Kind::PLAY && (file.empty() || c.file == file)) out.push_back(c);
    return out;
}

}  // namespace harness
