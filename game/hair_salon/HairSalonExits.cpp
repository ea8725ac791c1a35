/*
 * Takes the player out of the salon, back to the map or on to the spa. A press works in two
 * stages: pressExitButton marks the button by its opacity, and 0.5 s later a timer runs
 * replaceScene, which reads that mark to choose the route. The back key needs no mark.
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairSalonTables.h"
#include "game/shell/ActivityRoutes.h"

using namespace hairsalon;

bool HairSalon::pressExitButton() {
    engine::Sprite* pressed = nullptr;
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
    // 254 looks like 255 but fails the full-opacity tests above, so a marked button is not taken
    // twice.
    pressed->setOpacity(kPressedOpacity);
    scheduleOnce([this](float) { replaceScene(); }, kExitDelay, "replaceScene");
    return true;
}

void HairSalon::squeezeExit(engine::Sprite* button) {
    button->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kExitSqueezeSeconds, kExitSqueeze.x * POSX(), kExitSqueeze.y * POSY() * toolScale),
        engine::ScaleTo::create(kExitSqueezeSeconds, POSX(), POSY() * toolScale)));
}

void HairSalon::replaceScene() {
    startLeaving();
    if (homeButton->getOpacity() == kPressedOpacity) {
        squeezeExit(homeButton);
        leaveForMap(kHomeFade);
    }
    if (nextButton->getOpacity() == kPressedOpacity) {
        squeezeExit(nextButton);
        goOnTo(Activity::Spa, kNextFade);
    }
}

void HairSalon::onBackKey() {
    // Leaves even while a tool is held or the entry delay runs: the busy lock is not tested.
    leaveByBackKey(kBackKeyFade);
}

void HairSalon::Start_Vocal() { playOnce(kOpeningVoice); }

void HairSalon::Tap_Sound() { playOnce(kExitSound); }

void HairSalon::Entry_Sound() { playOnce(""); }

void HairSalon::hideOnShare() {
    characterLayer->setScaleY(1.0f);
    // Only opacity changes, so the arrows keep their place and visibility flag until showOnShare.
    pagePrevButton->setOpacity(0);
    pageNextButton->setOpacity(0);
}

void HairSalon::showOnShare() {
    pagePrevButton->setOpacity(255);
    pageNextButton->setOpacity(255);
}
