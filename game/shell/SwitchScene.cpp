#include "game/shell/SwitchScene.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"

namespace {

// Top centre keeps the top edge in place and frees a strip at the bottom for the banner; a top banner (never
// stored by the game) would pin the bottom edge instead.
engine::Vec2 squeezeAnchor() {
    return engine::KeyValueStore::getInstance().getBoolForKey("Ad_Gravity_Bottom") ? engine::Vec2(0.5f, 1.0f)
                                                                                   : engine::Vec2(0.5f, 0.0f);
}

// Gives a scene that is about to run the squeeze in force.
void applyStoredSqueeze(engine::Scene* scene) {
    const float ratio = engine::KeyValueStore::getInstance().getFloatForKey("Scale_Ratio");
    // Anchored like the running scene, so a squeezed newcomer leaves the same banner strip free.
    if (ratio != 1.0f) scene->setAnchorPoint(squeezeAnchor());
    scene->setScaleY(ratio);
}

}  // namespace

void switchScene(engine::Scene* scene) {
    if (!scene) {
        engine::log("switchScene: no scene to switch to; ignored");
        return;
    }
    engine::Director* director = engine::Director::getInstance();
    engine::Scene* running = director->getRunningScene();
    if (!running) {
        // The first scene: started as it is, with the stored squeeze.
        director->replaceScene(scene);
        applyStoredSqueeze(scene);
        return;
    }
    if (scene == director->getNextScene()) return;
    director->replaceScene(scene);
    // The outgoing scene's own actions (a squeeze in progress) end here; its children's end with its clean-up.
    running->stopAllActions();
    running->setScaleY(1.0f);
    applyStoredSqueeze(scene);
}

void installSwitchHook() {
    engine::Director::getInstance()->setReplaceHook([](engine::Scene* scene) { switchScene(scene); });
}
