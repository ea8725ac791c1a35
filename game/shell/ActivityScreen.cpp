/*
 * Ends an activity screen's sounds and timers and replaces it, through a round fade, with the map
 * or the next activity.
 */
#include "game/shell/ActivityScreen.h"

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/bridge/demoClass.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"

void ActivityScreen::moreappHide() { demoClass::OXAPromotion_HideMoreButton(); }

void ActivityScreen::hidePromotionEveryFrame() {
    schedule([this](float) { moreappHide(); }, "moreappHide");
}

void ActivityScreen::startLeaving() {
    engine::AudioEngine::getInstance().stopAllEffects();
    unscheduleOnceCallbacks();
    for (engine::Node* child : getChildren()) {
        // Only direct children are visited; a celebration nested deeper keeps its pending bursts.
        if (auto* celebration = dynamic_cast<ParticleSetup*>(child)) celebration->dropPending();
    }
}

void ActivityScreen::leaveForMap(float fade) {
    switchScene(RoundFadeTransition::create(fade, Level_Screen::createScene()));
}

void ActivityScreen::leaveByBackKey(float fade) {
    // This also ends a Touch_Enable timer left by lockDispatcher, which would otherwise switch
    // input back on during the fade.
    startLeaving();
    Touch_Disable();
    leaveForMap(fade);
}

bool ActivityScreen::goOnTo(Activity next, float fade) {
    // The scene is built before anything is switched, so a failure leaves this screen in place.
    // Stopping sounds and timers is left to the caller.
    engine::Scene* scene = createActivityScene(next);
    if (!scene) {
        // Input was switched off for the leave: without it the screen would stay frozen.
        engine::log("%s: no scene to go on to; staying", routeOf(next).logName);
        Touch_Enable();
        return false;
    }
    switchScene(RoundFadeTransition::create(fade, scene));
    return true;
}
