/*
 * Turns taps and the back key on the map into actions and scene changes. A tap's point is stored
 * first, then dropped while a popup is open or the screen is busy; otherwise the language button,
 * the home button and the activities are tested in that order. goHome and openActivity keep the
 * screen busy and pass a target number to bounceThenNevigate, whose last step calls Nevigate to
 * build the next scene. The language button uses the same bounce with target 0 and opens a popup
 * instead. The back key skips the bounce and switches scenes itself.
 */
#include <array>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/shell/ActivityRoutes.h"
#include "game/shell/LanguageSelection.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/MainScreen.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"

using namespace levelscreen;

namespace {

// The activity of map building index i (0-based).
Activity activityAt(std::size_t i) { return static_cast<Activity>(i + 1); }

}  // namespace

bool Level_Screen::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    // hits is given only the sprite, so the point has to be stored before the first test.
    storeTouchPoint(touch);
    if (hasPopup() || isBusy()) {
        return true;
    }
    if (hits(languageButton)) {
        openLanguagePopup();
        return true;
    }
    if (hits(homeButton)) {
        goHome();
        return true;
    }
    // The first activity whose building or board is hit wins; a building is tested before its own board.
    for (std::size_t i = 0; i < activityRoutes().size(); ++i) {
        const bool buildingHit = hits(buildingSprite[i]);
        if (buildingHit || hits(boardSprite[i])) {
            openActivity(i, buildingHit);
            // The search ends here even when openActivity turns the activity down, so an
            // overlapping later building is not tried.
            break;
        }
    }
    return true;
}

void Level_Screen::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    engine::log("[%d]=Vec2(POSX*%.0f,POSY*%.0f);", tapLogCounter, static_cast<double>(touchPoint.x),
                static_cast<double>(touchPoint.y));
    ++tapLogCounter;
}

void Level_Screen::bounceThenNevigate(engine::Node* node, bool relative, int32_t n) {
    // A mirrored node with scale -1 in x gets -0.9 and 0.9 from a step of 0.9. The buttons use 1.0
    // instead of their current scale, which an idle pulse may have changed.
    const float sx = relative ? node->getScaleX() : 1.0f;
    const float sy = relative ? node->getScaleY() : 1.0f;
    engine::FiniteTimeAction* then = nullptr;
    // 0 stands for a bounce with no scene change after it.
    if (n != 0) {
        then = engine::CallFunc::create([this, n] { Nevigate(n); });
    }
    std::vector<engine::FiniteTimeAction*> bounce;
    for (const BounceStep& step : kBounce) {
        bounce.push_back(engine::ScaleTo::create(step.seconds, step.scale * sx, step.scale * sy));
    }
    bounce.push_back(then);
    node->runAction(engine::Sequence::create(bounce));
}

void Level_Screen::openLanguagePopup() {
    TapSound();
    demoClass::OXAPromotion_HideMoreButton();
    holdBusy(kPopupBusySeconds);
    // Its pulse keeps running alongside.
    bounceThenNevigate(languageButton, false, 0);
    // When create gives null, the button still bounces and the screen stays busy for its time, but
    // no popup is added.
    if (LanguageSelection* popup = LanguageSelection::create()) {
        addPopup(popup, kPopupZ);
    }
}

void Level_Screen::goHome() {
    TapSound();
    demoClass::OXAPromotion_HideMoreButton();
    // Busy until the map is replaced.
    busySprite->runAction(engine::RepeatForever::create(engine::DelayTime::create(kLeavingBusyStep)));
    // Must come before the bounce: stopping the actions afterwards would also drop the Nevigate
    // call at the bounce's end.
    homeButton->stopAllActions();
    bounceThenNevigate(homeButton, false, kMainMenu);
}

void Level_Screen::openActivity(std::size_t index, bool buildingHit) {
    // Asked before anything changes, so on false the map is not made busy and nothing bounces.
    if (!requireActivity(activityAt(index))) return;
    busySprite->runAction(engine::RepeatForever::create(engine::DelayTime::create(kLeavingBusyStep)));
    demoClass::OXAPromotion_HideMoreButton();
    engine::Sprite* tapped = buildingHit ? buildingSprite[index] : boardSprite[index];
    // Its breath or wobble stops; the relative bounce keeps a mirrored node mirrored.
    tapped->stopAllActions();
    bounceThenNevigate(tapped, true, static_cast<int32_t>(index + 1));
    playOnce(kSparkle.sound);
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create(kSparkle.particles);
    // The sparkle stands at the building even when its board was tapped.
    sparkle->setPosition(buildingSprite[index]->getPosition());
    addChild(sparkle, kSparkle.z);
}

void Level_Screen::Nevigate(int32_t n) {
    demoClass::OXAPromotion_HideMoreButton();
    engine::Scene* scene = nullptr;
    if (n == kMainMenu) {
        engine::log("MainScreen");
        scene = MainScreen::createScene();
    } else if (n >= 1 && n <= static_cast<int32_t>(activityRoutes().size()) &&
               isActivityOpen(static_cast<Activity>(n))) {
        const auto activity = static_cast<Activity>(n);
        engine::log("%s", routeOf(activity).logName);
        scene = createActivityScene(activity);
    } else {
        // A number such as 0, or an activity that is not open, leaves the map in place.
        return;
    }
    switchScene(RoundFadeTransition::create(kNevigateFade, scene));
}

void Level_Screen::onBackKey() {
    if (isBusy() || popupPickPending()) {
        return;
    }
    // One press either closes the popup or leaves the map, not both.
    if (closePopup()) {
        lockDispatcher(kBackKeyLock);
        return;
    }
    demoClass::OXAPromotion_HideMoreButton();
    engine::AudioEngine::getInstance().stopAllEffects();
    lockDispatcher(kBackKeyLock);
    switchScene(RoundFadeTransition::create(kBackKeyFade, MainScreen::createScene()));
}
