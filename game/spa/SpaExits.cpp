// Completion and its celebration, the exits and the back key, the opening voice and the praise, the blinking, and
// the template's small operations.
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/shell/ActivityRoutes.h"
#include "game/spa/SpaView.h"
#include "game/spa/SpaViewTables.h"

using namespace spa;

namespace {

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

// The fifteen steps completion needs, in the order they are checked.
constexpr std::array<int32_t SpaView::*, 15> kRequiredSteps = {
    &SpaView::mask1Done,       &SpaView::shower1Done, &SpaView::towel1Done,  &SpaView::mask2Done,
    &SpaView::shower2Done,     &SpaView::towel2Done,  &SpaView::steamDone,   &SpaView::pimplesDone,
    &SpaView::eyebrowsDone,    &SpaView::mask3Done,   &SpaView::shower3Done, &SpaView::towel3Done,
    &SpaView::cucumbersWashed, &SpaView::spongeDone,  &SpaView::powderDone,
};

// Runs for ever: at once to `first`, wait, at once to `second`, wait.
engine::Action* blinkLoop(uint8_t first, float firstWait, uint8_t second, float secondWait) {
    return engine::RepeatForever::create(
        engine::Sequence::create(engine::FadeTo::create(0, first), engine::DelayTime::create(firstWait),
                                 engine::FadeTo::create(0, second), engine::DelayTime::create(secondWait)));
}

}  // namespace

void SpaView::speak(const char* line) {
    audio().stopEffect(vocalId);
    vocalId = playOnce(line);
}

void SpaView::speakIfEven(const char* line) {
    if (engine::random32() % 2 == 0) speak(line);
}

void SpaView::viewDone() {
    for (const auto step : kRequiredSteps) {
        if (this->*step != 1) return;
    }
    unschedule("viewDone");
    nextButton->setVisible(true);
    const float sx = nextButton->getScaleX(), sy = nextButton->getScaleY();
    nextButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kSwellSeconds, sx + kSwell * POSX(), sy + kSwell * POSX()),
                                 engine::ScaleTo::create(kSwellSeconds, sx, sy))));
    // Its own timer, so the last step's small burst, still pending, plays as well.
    par->ResetParticleBeside(true, kCanvasCentre, kLargeBurstDelay);
    audio().stopEffect(toolSoundId);
    speak(kCompletionVoice);
}

void SpaView::navigate() {
    startLeaving();
    if (navigateTarget == kHomeTarget) {
        leaveForMap(kHomeFade);
    } else if (navigateTarget == kNextTarget) {
        goOnTo(Activity::MakeUp, kNextFade);
    }
}

void SpaView::onBackKey() {
    // No busy test: the back key leaves even while a tool is held or a step is running.
    leaveByBackKey(kBackKeyFade);
}

void SpaView::Start_Vocal() {
    playOnce(kToolEntrySound);
    vocalId = playOnce(kOpeningVoice);
    // The entry lock's timer is still pending, so this keeps its deadline.
    scheduleOnce([this](float) { Touch_Enable(); }, kVoiceInputRequest, "Touch_Enable");
}

void SpaView::RandomVocal() { speak(randomLine(kPraiseLines)); }

void SpaView::CharacterEyeblink() {
    engine::Sprite* open = characterPart[kOpenEyesPart];
    engine::Sprite* lids = characterPart[kClosedLidsPart];
    open->stopAllActions();
    lids->stopAllActions();
    open->runAction(blinkLoop(255, kEyesOpenSeconds, 0, kEyesClosedSeconds));
    lids->runAction(blinkLoop(0, kEyesOpenSeconds, 255, kEyesClosedSeconds));
}

void SpaView::CharacterEyeClose() {
    characterPart[kOpenEyesPart]->stopAllActions();
    characterPart[kClosedLidsPart]->stopAllActions();
    characterPart[kOpenEyesPart]->setOpacity(0);
    characterPart[kClosedLidsPart]->setOpacity(255);
}

void SpaView::CharacterEyeOpen() {
    characterPart[kOpenEyesPart]->setOpacity(255);
    characterPart[kClosedLidsPart]->setOpacity(0);
}

void SpaView::ShowOnShare() {
    homeButton->setVisible(true);
    nextButton->setVisible(true);
}

void SpaView::HideOnShare() {
    homeButton->setVisible(false);
    nextButton->setVisible(false);
}

void SpaView::Tap_Sound() { playOnce(kTapSound); }

void SpaView::PlaySfx(const char* file) { playOnce(file); }

void SpaView::PlayVocal(const char* file) { playOnce(file); }

void SpaView::smallBurst(const engine::Vec2& at, float delay) { par->ResetParticle(false, at, delay); }
