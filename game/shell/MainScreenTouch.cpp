#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "game/allclasses/CaptureToFile.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/bridge/demoClass.h"
#include "game/shell/LanguageSelection.h"
#include "game/shell/Level_Screen.h"
#include "game/shell/MainScreen.h"
#include "game/shell/RoundFadeTransition.h"
#include "game/shell/SwitchScene.h"
#include "game/state/AppFlags.h"

namespace {

constexpr int kPopupZ = 10000;
constexpr int kPlayParticlesZ = 100000;
constexpr const char* kShareFile = "Image_Save.png";

}  // namespace

bool MainScreen::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    if (isBusy() || hasPopup()) {
        return true;
    }
    // First hit wins; a title that is still debounced lets the touch go on to the girl.
    if (hits(playButton)) {
        play();
    } else if (hits(languageButton)) {
        openLanguagePopup();
    } else if (hits(musicToggle)) {
        toggleMusic();
    } else if (hits(effectsToggle)) {
        toggleEffects();
    } else if (hits(shareButton)) {
        shareCapture();
    } else if (hits(titleSprite) && !isDebounced(titleSprite)) {
        tapTitle();
    } else if (hits(girlSkeleton) && !isDebounced(girlSkeleton)) {
        tapGirl();
    }
    return true;
}

void MainScreen::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    ++touchCount;
    engine::log("Vec2(POSX*%.2f,POSY*%.2f)", touchPoint.x, touchPoint.y);
}

void MainScreen::play() {
    // Play is one-way: the screen stays busy until it is replaced.
    holdBusy(1000.0f);
    demoClass::OXAPromotion_HideMoreButton();
    buttonTapEffect(playButton, false);
    if (ParticleSetup* burst = ParticleSetup::create()) {
        addChild(burst, kPlayParticlesZ);
        burst->ResetParticle(false, playButton->getPosition(), 0.0f);
    }
    scheduleOnce([this](float) { nevigate(); }, 1.5f, "nevigate");
}

void MainScreen::openLanguagePopup() {
    buttonTapEffect(languageButton, true);
    holdBusy(2.0f);
    demoClass::OXAPromotion_HideMoreButton();
    if (LanguageSelection* popup = LanguageSelection::create()) {
        addPopup(popup, kPopupZ);
    }
}

void MainScreen::toggleMusic() {
    buttonTapEffect(musicToggle, true);
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (music == 1) {
        music = 0;
        audio.setBackgroundMusicVolume(0.0f);
        musicToggle->setTexture("MS_sound-off.png");
    } else {
        music = 1;
        audio.setBackgroundMusicVolume(1.0f);
        musicToggle->setTexture("MS_sound-on.png");
    }
}

void MainScreen::toggleEffects() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (effects == 1) {
        effects = 0;
        audio.setEffectsVolume(0.0f);
        effectsToggle->setTexture("MS_Vocal-off.png");
    } else {
        effects = 1;
        audio.setEffectsVolume(1.0f);
        effectsToggle->setTexture("MS_Vocal-on.png");
    }
    // Heard only when the effects were just switched on.
    buttonTapEffect(effectsToggle, true);
}

void MainScreen::shareCapture() {
    demoClass::OXAPromotion_HideMoreButton();
    scheduleOnce([this](float) { shareMoreButtonManage(); }, 2.0f, "shareMoreButtonManage");
    holdBusy(3.5f);
    buttonTapEffect(shareButton, true);

    hideOnShare();
    const bool written = captureToFile(this, kShareFile, false);
    showOnShare();
    // An unwritten capture would hand the share sheet an older picture, or none.
    if (!written) {
        engine::log("share: nothing written, share sheet not opened");
        return;
    }
    demoClass::Open_Share_Sheet();
}

void MainScreen::tapTitle() {
    debounce(titleSprite, 3.0f);
    engine::AudioEngine::getInstance().playEffect("Tessivane.mp3", false, 1.0f, 0.0f, 1.0f);
    buttonTapEffect(titleSprite, false);
    buttonTapEffect(subtitleSprite, false);
}

void MainScreen::tapGirl() {
    debounce(girlSkeleton, 3.3332f);
    tapSoundId = engine::AudioEngine::getInstance().playEffect("animation_tap.mp3", false, 1.0f, 0.0f, 1.0f);
    girlSkeleton->setAnimation(1, "Tap", false);
    idleTimerSprite->stopAllActions();
    idleTimerSprite->runAction(engine::Sequence::create(engine::DelayTime::create(1.6666f),
                                                        engine::CallFunc::create([this] { randomAnimation(); })));
}

void MainScreen::nevigate() { switchScene(RoundFadeTransition::create(1.5f, Level_Screen::createScene())); }

void MainScreen::shareMoreButtonManage() { demoClass::OXAPromotion_ShowMoreButton(); }

void MainScreen::hideOnShare() {
    for (engine::Sprite* button : {shareButton, effectsToggle, musicToggle, playButton, languageButton}) {
        button->setVisible(false);
    }
    if (tallOffset > 10) {
        setScaleY(1.0f);
        busySprite->setScaleY(1.0f);
        titleSprite->setPositionY(titleSprite->getPositionY() - tallOffset);
        subtitleSprite->setPositionY(subtitleSprite->getPositionY() - tallOffset);
        girlSkeleton->setPositionY(girlSkeleton->getPositionY() + tallOffset);
        tableSprite->setPositionY(tableSprite->getPositionY() + tallOffset);
        for (engine::Sprite* tool : toolSprites) {
            tool->setPositionY(tool->getPositionY() + tallOffset);
        }
    }
}

void MainScreen::showOnShare() {
    for (engine::Sprite* button : {shareButton, effectsToggle, musicToggle, playButton, languageButton}) {
        button->setVisible(true);
    }
    if (tallOffset > 10) {
        setScaleY(0.8f);
        busySprite->setScaleY(1.25f);
        titleSprite->setPositionY(titleSprite->getPositionY() + tallOffset);
        subtitleSprite->setPositionY(subtitleSprite->getPositionY() + tallOffset);
        girlSkeleton->setPositionY(girlSkeleton->getPositionY() - tallOffset);
        tableSprite->setPositionY(tableSprite->getPositionY() - tallOffset);
        for (engine::Sprite* tool : toolSprites) {
            tool->setPositionY(tool->getPositionY() - tallOffset);
        }
    }
}

void MainScreen::onBackKey() {
    if (isBusy() || popupPickPending()) {
        return;
    }
    if (hasPopup()) {
        holdBusy(2.0f);
        closePopup();
        demoClass::OXAPromotion_ShowHomeScreenPopup(true);
        return;
    }
    holdBusy(3.5f);
    demoClass::getInstance();
}
