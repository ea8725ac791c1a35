#include <array>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/shell/LanguageSelection.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/MainScreen.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"

// The activities' screens, once they exist; each is enabled by naming its createScene in kActivityExits below.
#if __has_include("game/hair_salon/HairSalon.h")
#include "game/hair_salon/HairSalon.h"
#endif
#if __has_include("game/spa/SpaView.h")
#include "game/spa/SpaView.h"
#endif
#if __has_include("game/makeup/MakeUp.h")
#include "game/makeup/MakeUp.h"
#endif
#if __has_include("game/dressup/DressupNew.h")
#include "game/dressup/DressupNew.h"
#endif
#if __has_include("game/photo/Camera_fnal_main.h")
#include "game/photo/Camera_fnal_main.h"
#endif

namespace {

constexpr int kPopupZ = 100;
constexpr int kSparkleZ = 10;

// Where each activity leads. An activity whose screen is not built yet has no factory: its building and board
// only log a line when tapped. Enabling one is the one line that names its createScene, e.g.
// {"Hair Salon View", &HairSalon::createScene}.
using SceneFactory = engine::Scene* (*)();

struct ActivityExit {
    const char* logLine;
    SceneFactory createScene;
};

const std::array<ActivityExit, 5> kActivityExits = {{
    {"Hair Salon View", &HairSalon::createScene},
    {"Spa View", nullptr},
    {"MakeUp View", nullptr},
    {"DressUP View", nullptr},
    {"Photo View", nullptr},
}};

// Test stand-ins, by activity index.
std::array<SceneFactory, 5> testScenes{};

// The scene factory of activity index i, or null while the activity is not built.
SceneFactory factoryFor(std::size_t i) { return testScenes[i] ? testScenes[i] : kActivityExits[i].createScene; }

}  // namespace

bool Level_Screen::isActivityBuilt(int32_t n) {
    return n >= 1 && n <= static_cast<int32_t>(kActivityExits.size()) &&
        factoryFor(static_cast<std::size_t>(n - 1)) != nullptr;
}

void Level_Screen::setActivitySceneForTest(int32_t n, engine::Scene* (*factory)()) {
    if (n >= 1 && n <= static_cast<int32_t>(testScenes.size())) {
        testScenes[static_cast<std::size_t>(n - 1)] = factory;
    }
}

bool Level_Screen::onTouchesBegan(engine::Touch* touch, engine::Event*) {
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
    for (std::size_t i = 0; i < kActivityExits.size(); ++i) {
        const bool buildingHit = hits(buildingSprite[i]);
        if (buildingHit || hits(boardSprite[i])) {
            openActivity(i, buildingHit);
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
    const float sx = relative ? node->getScaleX() : 1.0f;
    const float sy = relative ? node->getScaleY() : 1.0f;
    engine::FiniteTimeAction* then = nullptr;
    if (n != 0) {
        then = engine::CallFunc::create([this, n] { Nevigate(n); });
    }
    node->runAction(engine::Sequence::create(
        engine::ScaleTo::create(0.3f, 1.05f * sx, 1.05f * sy), engine::ScaleTo::create(0.25f, 0.95f * sx, 0.95f * sy),
        engine::ScaleTo::create(0.2f, 1.025f * sx, 1.025f * sy),
        engine::ScaleTo::create(0.15f, 0.975f * sx, 0.975f * sy), engine::ScaleTo::create(0.1f, sx, sy), then));
}

void Level_Screen::openLanguagePopup() {
    TapSound();
    demoClass::OXAPromotion_HideMoreButton();
    holdBusy(2.0f);
    // Its pulse keeps running alongside.
    bounceThenNevigate(languageButton, false, 0);
    if (LanguageSelection* popup = LanguageSelection::create()) {
        addPopup(popup, kPopupZ);
    }
}

void Level_Screen::goHome() {
    TapSound();
    demoClass::OXAPromotion_HideMoreButton();
    // Busy until the map is replaced.
    busySprite->runAction(engine::RepeatForever::create(engine::DelayTime::create(1.0f)));
    homeButton->stopAllActions();
    bounceThenNevigate(homeButton, false, kMainMenu);
}

void Level_Screen::openActivity(std::size_t index, bool buildingHit) {
    if (!factoryFor(index)) {
        engine::log("%s: not open yet", kActivityExits[index].logLine);
        return;
    }
    busySprite->runAction(engine::RepeatForever::create(engine::DelayTime::create(1.0f)));
    demoClass::OXAPromotion_HideMoreButton();
    engine::Sprite* tapped = buildingHit ? buildingSprite[index] : boardSprite[index];
    // Its breath or wobble stops; the relative bounce keeps a mirrored node mirrored.
    tapped->stopAllActions();
    bounceThenNevigate(tapped, true, static_cast<int32_t>(index + 1));
    engine::AudioEngine::getInstance().playEffect("background change sparkle.mp3", false, 1.0f, 0.0f, 1.0f);
    engine::ParticleSystem* sparkle = engine::ParticleSystem::create("ToolCompleteParticle.plist");
    sparkle->setPosition(buildingSprite[index]->getPosition());
    addChild(sparkle, kSparkleZ);
}

void Level_Screen::Nevigate(int32_t n) {
    demoClass::OXAPromotion_HideMoreButton();
    engine::Scene* scene = nullptr;
    if (n == kMainMenu) {
        engine::log("MainScreen");
        scene = MainScreen::createScene();
    } else if (isActivityBuilt(n)) {
        const std::size_t i = static_cast<std::size_t>(n - 1);
        engine::log("%s", kActivityExits[i].logLine);
        scene = factoryFor(i)();
    } else {
        return;
    }
    switchScene(RoundFadeTransition::create(1.5f, scene));
}

void Level_Screen::onBackKey() {
    if (isBusy() || popupPickPending()) {
        return;
    }
    if (closePopup()) {
        lockDispatcher(2.0f);
        return;
    }
    demoClass::OXAPromotion_HideMoreButton();
    engine::AudioEngine::getInstance().stopAllEffects();
    lockDispatcher(2.0f);
    switchScene(RoundFadeTransition::create(1.0f, MainScreen::createScene()));
}
