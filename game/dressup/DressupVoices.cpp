#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "game/dressup/DressupNew.h"
#include "game/dressup/DressupTables.h"

using namespace dressup;

void DressupNew::Start_Vocal() { vocalId = playOnce(kOpeningVoice); }

void DressupNew::ToolVocal() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    const auto c = static_cast<std::size_t>(selectedCategory);
    if (!voicePlayed[c]) {
        voicePlayed[c] = true;
        audio.stopEffect(toolVocalId);
        audio.stopEffect(vocalId);
        toolVocalId = playOnce(category(selectedCategory).prompt);
    }
    // Unsigned draws: no bound and no category can come out negative. Skin tone is never re-armed.
    for (uint32_t pass = 0;; ++pass) {
        // A fresh bound before every pass, so at least three passes run.
        const uint32_t bound = engine::random32() % kRearmBoundSpan + kRearmBoundLeast;
        if (pass >= bound) break;
        voicePlayed[engine::random32() % kRearmCategories + 1] = false;
    }
}

void DressupNew::randum_Appreciation() { playOnce(randomLine(kCompliments)); }

void DressupNew::DoEyeRotation() {
    figure.eyeBallSprite->setPosition(eyeRestPoint + (touchPoint - eyeRestPoint) * kEyeFollow);
}

void DressupNew::StopEyeRotation() { figure.eyeBallSprite->setPosition(eyeRestPoint); }

void DressupNew::Tap_Sound() { playOnce(kButtonSound); }

void DressupNew::Entry_Sound() { playOnce(kEmptySound); }
