#pragma once
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/shell/BaseScreen.h"
#include "game/shell/SwitchScene.h"
#include "harness/Harness.h"

// A minimal screen on the template: a busy background with a 3 s entry delay, one button with tap debounce,
// the back key after 3 s, and counters of what reached it.
class ProbeScreen : public BaseScreen {
public:
    static ProbeScreen* create() { return makeScreen<ProbeScreen>(); }
    static engine::Scene* createScene() { return makeScene<ProbeScreen>("ProbeScreen"); }

    bool init() override {
        if (failInit || !BaseScreen::init()) return false;
        busySprite = engine::Sprite::create("MS_bg.png");
        busySprite->setPosition(384, 512);
        addChild(busySprite);
        holdBusy(entryDelay);
        button = engine::Sprite::create("play_portrait.png");
        button->setPosition(200, 200);
        button->setTag(kReadyTag);
        addChild(button);
        scheduleKeyBack(3.0f);
        addTouchListener();
        return true;
    }
    void onTouchesEnded(engine::Touch* touch, engine::Event*) override {
        storeTouchPoint(touch);
        ++touchesSeen;
        if (isBusy() || hasPopup()) return;
        if (hits(button) && !isDebounced(button)) {
            ++buttonTaps;
            debounce(button, debounceSeconds);
        }
    }
    void onBackKey() override { ++backKeys; }

    engine::Sprite* button = nullptr;
    int touchesSeen = 0;
    int buttonTaps = 0;
    int backKeys = 0;
    float debounceSeconds = 3.0f;

    static inline bool failInit = false;
    static inline float entryDelay = 3.0f;
};

// The probe screen of the running scene (null when another screen runs).
inline ProbeScreen* probeOf(engine::Scene* scene) {
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<ProbeScreen*>(scene->getChildren().front());
}

// Puts a probe screen (default switches) in place of the running one with a bare switch and steps one frame;
// returns the scene that then runs.
inline engine::Scene* startProbe(harness::Harness& h) {
    ProbeScreen::failInit = false;
    ProbeScreen::entryDelay = 3.0f;
    switchScene(ProbeScreen::createScene());
    h.frames(1);
    return h.runningScene();
}
