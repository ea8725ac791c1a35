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
#include "game/hair_salon/HairToolTables.h"

using namespace hairtools;

namespace {

constexpr const char* kOpenEyes = "HV_Character_openEye.png";
constexpr const char* kClosedEyes = "HV_Character_closeEye.png";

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

void HairSalon::Happy_Animation() { showMood("HV_Eyebrow_Happy.png", "HV_Lips_Happy.png", "G2.mp3"); }

void HairSalon::Angry_Animation() { showMood("HV_Eyebrow_Angry.png", "HV_Lips_Angry.png", "G1.mp3"); }

void HairSalon::Sad_Animation() { showMood("HV_Eyebrow_Sad.png", "HV_Lips_Angry.png", nullptr); }

void HairSalon::showMood(const char* eyebrows, const char* lips, const char* sound) {
    showPicture(characterEyeBrow, eyebrows);
    showPicture(characterLips, lips);
    if (sound) {
        // Voiced one time in three, and never within 3 s of the last mood sound.
        const uint32_t k = engine::random32() % 3 + 1;
        if (k == 2 && !moodSoundLocked) {
            moodSoundLocked = true;
            scheduleOnce([this](float) { funhappySoundON(); }, 3.0f, kMoodSoundTimer);
            moodSoundId = engine::AudioEngine::getInstance().playEffect(sound);
        }
    }
    // A newer mood cancels the older one's return to normal.
    stopAllActions();
    runAction(engine::Sequence::create(engine::DelayTime::create(1.0f),
                                       engine::CallFunc::create([this] { Normal_Animation(); })));
}

void HairSalon::Normal_Animation() {
    showPicture(characterEyeBrow, "HV_Eyebrow_Normal.png");
    showPicture(characterLips, "HV_Lips_Normal.png");
}

void HairSalon::funhappySoundON() { moodSoundLocked = false; }

void HairSalon::EyeAnimation() {
    characterEyeLash->runAction(engine::Sequence::create(engine::DelayTime::create(0.15f), engine::Hide::create(),
                                                         engine::DelayTime::create(0.15f), engine::Show::create()));
    engine::Animation* blink = engine::Animation::create();
    for (const char* f : {kOpenEyes, kClosedEyes, kOpenEyes}) blink->addSpriteFrameWithFile(f);
    blink->setDelayPerUnit(0.15f);
    characterEyeAnimation->runAction(engine::Animate::create(blink));
}

void HairSalon::closeEyes() {
    characterEyeLash->setVisible(false);
    showPicture(characterEyeAnimation, kClosedEyes);
}

void HairSalon::openEyes() {
    // Asking for the running timer again keeps its phase.
    schedule([this](float) { Random_Animation(); }, 3.0f, kMoodTimer);
    characterEyeLash->setVisible(true);
    showPicture(characterEyeAnimation, kOpenEyes);
}

void HairSalon::RandomAppriciation() {
    if (praiseLocked) return;
    if (const char* line = praiseLine(praiseIndex)) engine::AudioEngine::getInstance().playEffect(line);
}

void HairSalon::RandomEnable() {
    praiseIndex = engine::random32() % 7 + 1;
    praiseLocked = false;
}

void HairSalon::ShowHint() {
    if (!hintEnabled) return;
    const float px = POSX(), py = POSY();
    hintHand->runAction(engine::Sequence::create(
        engine::MoveTo::create(0.001f, engine::Vec2(152.0f * px, 499.0f * py)), engine::FadeTo::create(0.0f, 255),
        engine::Blink::create(0.8f, 3), engine::CallFunc::create([this] { ParticleOnHint(); }),
        engine::MoveTo::create(1.0f, engine::Vec2(639.0f * px, 672.0f * py)),
        engine::CallFunc::create([this] { ParticleOnHint(); }), engine::FadeTo::create(0.0f, 0)));
}

void HairSalon::ParticleOnHint() {
    engine::ParticleSystem* burst = engine::ParticleSystem::create("TapPartical.plist");
    burst->setPosition(hintHand->getPosition() + engine::Vec2(0.0f, 50.0f * POSY()));
    burst->setScale(POSX(), POSY());
    // Each gesture makes two bursts every 6 s; a finished one must not stay in the layer.
    burst->setAutoRemoveOnFinish(true);
    addChild(burst, 6011);
}
