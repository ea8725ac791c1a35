#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairSalonTables.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"
#if __has_include("game/spa/SpaView.h")
#include "game/spa/SpaView.h"
#define HAIR_SALON_HAS_SPA 1
#endif

using namespace hairsalon;

namespace {

using SceneFactory = engine::Scene* (*)();

#ifdef HAIR_SALON_HAS_SPA
constexpr SceneFactory kSpaScene = &SpaView::createScene;
#else
// The spa is not built yet: the next button stays inert.
constexpr SceneFactory kSpaScene = nullptr;
#endif

SceneFactory nextSceneForTest = nullptr;

SceneFactory nextScene() { return nextSceneForTest ? nextSceneForTest : kSpaScene; }

void playOnce(const char* file) { engine::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

void HairSalon::setNextSceneForTest(engine::Scene* (*factory)()) { nextSceneForTest = factory; }

bool HairSalon::hasNextScene() { return nextScene() != nullptr; }

bool HairSalon::pressExitButton() {
    engine::Sprite* pressed = nullptr;
    if (hits(homeButton) && homeButton->getOpacity() == 255) {
        pressed = homeButton;
    } else if (hits(nextButton) && nextButton->getOpacity() == 255) {
        if (!hasNextScene()) {
            // Leaving with the dispatcher off and nowhere to go would freeze the salon.
            engine::log("Spa View: not open yet");
            return false;
        }
        pressed = nextButton;
    }
    if (!pressed) {
        return false;
    }
    Touch_Disable();
    playOnce(kExitSound);
    pressed->setOpacity(kPressedOpacity);
    scheduleOnce([this](float) { replaceScene(); }, kExitDelay, "replaceScene");
    return true;
}

void HairSalon::squeezeExit(engine::Sprite* button) {
    button->runAction(
        engine::Sequence::create(engine::ScaleTo::create(0.1f, 0.85f * POSX(), 0.75f * POSY() * toolScale),
                                 engine::ScaleTo::create(0.1f, POSX(), POSY() * toolScale)));
}

void HairSalon::replaceScene() {
    engine::AudioEngine::getInstance().stopAllEffects();
    if (homeButton->getOpacity() == kPressedOpacity) {
        squeezeExit(homeButton);
        switchScene(RoundFadeTransition::create(kHomeFade, Level_Screen::createScene()));
    }
    if (nextButton->getOpacity() == kPressedOpacity) {
        squeezeExit(nextButton);
        if (const SceneFactory factory = nextScene()) {
            switchScene(RoundFadeTransition::create(kNextFade, factory()));
        }
    }
}

void HairSalon::onBackKey() {
    // Leaves even while a tool is held or the entry delay runs: the busy lock is not tested.
    engine::AudioEngine::getInstance().stopAllEffects();
    Touch_Disable();
    switchScene(RoundFadeTransition::create(kBackKeyFade, Level_Screen::createScene()));
}

void HairSalon::Start_Vocal() { playOnce(kOpeningVoice); }

void HairSalon::Tap_Sound() { playOnce(kExitSound); }

void HairSalon::Entry_Sound() { playOnce(""); }

void HairSalon::hideOnShare() {
    characterLayer->setScaleY(1.0f);
    pagePrevButton->setOpacity(0);
    pageNextButton->setOpacity(0);
}

void HairSalon::showOnShare() {
    pagePrevButton->setOpacity(255);
    pageNextButton->setOpacity(255);
}
