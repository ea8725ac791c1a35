/*
 * Takes the player out of the salon by an exit button or the back key. A button press only marks
 * the button by its opacity and schedules the departure; when the timer fires, the opacity tells
 * which destination to open. The back key needs no mark and switches scenes at once.
 */
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairSalonTables.h"
#include "game/shell/ActivityRoutes.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"

using namespace hairsalon;

namespace {

void playOnce(const char* file) { engine::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f); }

}  // namespace

bool HairSalon::pressExitButton() {
    engine::Sprite* pressed = nullptr;
    // Requiring full opacity (255) means a button already marked with 254 cannot be pressed again.
    if (hits(homeButton) && homeButton->getOpacity() == 255) {
        pressed = homeButton;
    } else if (hits(nextButton) && nextButton->getOpacity() == 255) {
        // Leaving with the dispatcher off and nowhere to go would freeze the salon.
        if (!requireActivity(Activity::Spa)) return false;
        pressed = nextButton;
    }
    if (!pressed) {
        return false;
    }
    Touch_Disable();
    playOnce(kExitSound);
    pressed->setOpacity(kPressedOpacity);
    // The 0.5 s wait lets the exit sound be heard, because replaceScene begins by stopping all
    // effects.
    scheduleOnce([this](float) { replaceScene(); }, kExitDelay, "replaceScene");
    return true;
}

// Shrinks and restores the button in 0.2 s, keeping the tall-screen factor: with toolScale 0.8 the
// height goes to 0.75 x 0.8 = 0.6 of POSY, then back to 0.8.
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
    // The mark is still 254 here, since the squeeze changes scale and not opacity.
    if (nextButton->getOpacity() == kPressedOpacity) {
        squeezeExit(nextButton);
        if (engine::Scene* next = createActivityScene(Activity::Spa)) {
            switchScene(RoundFadeTransition::create(kNextFade, next));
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
