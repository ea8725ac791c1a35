// The girl's reactions: a mood face or a blink every 3 s, her eyes shut while shampooed, praise lines at most
// every 10 s, and the hint hand that shows the drag until a tool is used.
#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairSalonTables.h"
#include "game/hair_salon/HairToolTables.h"

using namespace hairsalon;

namespace {

using hairsalon::kClosedEyesPicture;
using hairsalon::kOpenEyesPicture;

// Swaps a face part's picture, keeping its rect.
void showPicture(engine::Sprite* part, const char* file) {
    part->setTexture(engine::TextureCache::getInstance().addImage(file));
}

}  // namespace

void HairSalon::Random_Animation() {
    if (blowingFace) return;
    switch (engine::random32() % 10) {
    case 0:
        Happy_Animation();
        break;
    case 1:
        Angry_Animation();
        break;
    case 2:
        Sad_Animation();
        break;
    default:
        EyeAnimation();
        break;
    }
}

void HairSalon::Happy_Animation() { showMood(hairsalon::kHappyMood); }

void HairSalon::Angry_Animation() { showMood(hairsalon::kAngryMood); }

void HairSalon::Sad_Animation() { showMood(hairsalon::kSadMood); }

void HairSalon::showMood(const hairsalon::Mood& mood) {
    showPicture(characterEyeBrow, mood.eyebrows);
    showPicture(characterLips, mood.lips);
    if (mood.sound) {
        // Voiced one time in three, and never within 3 s of the last mood sound.
        const uint32_t k = engine::random32() % 3 + 1;
        if (k == 2 && !moodSoundLocked) {
            moodSoundLocked = true;
            scheduleOnce([this](float) { funhappySoundON(); }, hairsalon::kMoodSoundLock, kMoodSoundTimer);
            moodSoundId = playOnce(mood.sound);
        }
    }
    // A newer mood cancels the older one's return to normal.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(hairsalon::kMoodSeconds),
                                       engine::CallFunc::create([this] { Normal_Animation(); })));
}

void HairSalon::Normal_Animation() {
    showPicture(characterEyeBrow, hairsalon::kNormalMood.eyebrows);
    showPicture(characterLips, hairsalon::kNormalMood.lips);
}

void HairSalon::funhappySoundON() { moodSoundLocked = false; }

void HairSalon::EyeAnimation() {
    characterEyeLash->runAction(
        engine::Sequence::create(engine::DelayTime::create(hairsalon::kBlinkStep), engine::Hide::create(),
                                 engine::DelayTime::create(hairsalon::kBlinkStep), engine::Show::create()));
    engine::Animation* blink = engine::Animation::create();
    for (const char* f : {kOpenEyesPicture, kClosedEyesPicture, kOpenEyesPicture}) blink->addSpriteFrameWithFile(f);
    blink->setDelayPerUnit(hairsalon::kBlinkStep);
    characterEyeAnimation->runAction(engine::Animate::create(blink));
}

void HairSalon::closeEyes() {
    characterEyeLash->setVisible(false);
    showPicture(characterEyeAnimation, kClosedEyesPicture);
}

void HairSalon::openEyes() {
    // Asking for the running timer again keeps its phase.
    schedule([this](float) { Random_Animation(); }, hairsalon::kMoodInterval, kMoodTimer);
    characterEyeLash->setVisible(true);
    showPicture(characterEyeAnimation, kOpenEyesPicture);
}

void HairSalon::RandomAppriciation() {
    if (praiseLocked) return;
    if (const char* line = praiseLine(praiseIndex)) playOnce(line);
}

void HairSalon::RandomEnable() {
    praiseIndex = engine::random32() % 7 + 1;
    praiseLocked = false;
}

void HairSalon::ShowHint() {
    if (!hintEnabled) return;
    const float px = POSX(), py = POSY();
    using hairsalon::kHintEnd;
    using hairsalon::kHintStart;
    hintHand->runAction(engine::Sequence::create(
        engine::MoveTo::create(hairsalon::kHintJumpSeconds, engine::Vec2(kHintStart.x * px, kHintStart.y * py)),
        engine::FadeTo::create(0.0f, 255), engine::Blink::create(hairsalon::kHintBlinkSeconds, hairsalon::kHintBlinks),
        engine::CallFunc::create([this] { ParticleOnHint(); }),
        engine::MoveTo::create(hairsalon::kHintGlideSeconds, engine::Vec2(kHintEnd.x * px, kHintEnd.y * py)),
        engine::CallFunc::create([this] { ParticleOnHint(); }), engine::FadeTo::create(0.0f, 0)));
}

void HairSalon::ParticleOnHint() {
    engine::ParticleSystem* burst = engine::ParticleSystem::create(hairsalon::kHintParticles);
    burst->setPosition(hintHand->getPosition() + engine::Vec2(0.0f, hairsalon::kHintBurstRise * POSY()));
    burst->setScale(POSX(), POSY());
    // Each gesture makes two bursts every 6 s; a finished one must not stay in the layer.
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, hairsalon::kHintBurstZ);
}
