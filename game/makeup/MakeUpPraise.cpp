/*
 * Plays the scene's praise: the one-time celebration, the random compliments and a flying picture.
 * CheckPArticle polls the flags that item taps set in categoryUsed, and PlayVocal replaces
 * whatever voice line vocalId still names.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/makeup/MakeUp.h"
#include "game/makeup/MakeUpTables.h"

using namespace makeup;

void MakeUp::CheckPArticle() {
    const bool allUsed = std::all_of(categoryUsed.begin(), categoryUsed.end(), [](int32_t used) { return used == 1; });
    // Returning here leaves the check scheduled, so it runs again until all nine flags are 1.
    if (!allUsed || celebrated != 0) {
        return;
    }
    celebrated = 1;
    // When an item's burst is still pending this takes its place, at its time.
    PartObj5->ResetParticle(true, designToWindow(kCelebrationPoint), 0.0f);
    // No id kept: no later voice line stops the thanks.
    playOnce(kThanksVoice);
    unschedule("CheckPArticle");
    const float s = canvasMeanScale();
    // Each cycle takes 0.8 s and returns to the mean scale, so the endless pulse does not drift.
    nextButton->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(kCelebrationPulseSeconds, kPulseScale * s),
                                 engine::ScaleTo::create(kCelebrationPulseSeconds, s))));
}

void MakeUp::PlayVocal() {
    // Stopping the earlier line first keeps two voices from overlapping.
    engine::AudioEngine::getInstance().stopEffect(vocalId);
    playVoice(randomLine(kCompliments));
}

void MakeUp::SelectImgEffect(const std::string& file, const engine::Vec2& from, const engine::Vec2& to,
                             float duration) {
    // Runs before the picture is loaded, so the compliment is heard even if loading fails.
    PlayVocal();
    engine::Sprite* flying = engine::Sprite::create(file);
    if (!flying) {
        return;
    }
    flying->setPosition(from);
    flying->setScale(0.0f);
    addChild(flying, kFlyingZ, kFlyingTag);
    flying->runAction(engine::EaseSineOut::create(engine::MoveTo::create(duration, to)));
    flying->runAction(engine::EaseSineOut::create(engine::ScaleTo::create(duration, POSX(), POSY())));
    // Removal uses the same duration as the move and the growth, so the picture goes as it
    // arrives.
    scheduleOnce([this](float) { RemoveSelected(); }, duration, "RemoveSelected");
}

void MakeUp::RemoveSelected() {
    // The tag is the only link to the picture; if no child carries it, nothing happens.
    if (engine::Node* flying = getChildByTag(kFlyingTag)) {
        removeChild(flying, true);
    }
}
