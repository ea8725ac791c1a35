/*
 * Turns presses and the back key on the main screen into actions: a press runs at most one
 * handler, the first whose target it hits, while a release updates the stored point and a counter.
 * Play, the language popup, sharing and the back key put a busy hold on the screen, and both input
 * paths drop what arrives while it is busy. Delayed follow-ups run through scheduleOnce() or, for
 * the girl, through an action on a separate timer sprite. Sharing wraps the capture between
 * hideOnShare() and showOnShare(), which must run as a pair because they shift positions by
 * relative amounts.
 */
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

using namespace mainscreen;

bool MainScreen::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    // Stored ahead of the busy test, so the point stays current even for a press that is then
    // ignored; hits() is given no point of its own.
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

// Has no busy or popup test, so releases are counted and logged even when the matching press was
// dropped.
void MainScreen::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    ++touchCount;
    engine::log("Vec2(POSX*%.2f,POSY*%.2f)", touchPoint.x, touchPoint.y);
}

void MainScreen::play() {
    // Play is one-way: the screen stays busy until it is replaced.
    holdBusy(kBusy.play);
    demoClass::OXAPromotion_HideMoreButton();
    buttonTapEffect(playButton, false);
    // The burst is optional: when create() returns null, the scene change below is still
    // scheduled.
    if (ParticleSetup* burst = ParticleSetup::create()) {
        addChild(burst, kPlayParticlesZ);
        burst->ResetParticle(false, playButton->getPosition(), 0.0f);
    }
    scheduleOnce([this](float) { nevigate(); }, kNevigateDelay, "nevigate");
}

void MainScreen::openLanguagePopup() {
    buttonTapEffect(languageButton, true);
    holdBusy(kBusy.popup);
    demoClass::OXAPromotion_HideMoreButton();
    if (LanguageSelection* popup = LanguageSelection::create()) {
        addPopup(popup, kPopupZ);
    }
}

// Mutes by volume instead of stopping the track, so there is nothing to restart when the music is
// switched on again. Any value of music other than 1 counts as off, so the next tap turns it on.
void MainScreen::toggleMusic() {
    buttonTapEffect(musicToggle, true);
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (music == 1) {
        music = 0;
        audio.setBackgroundMusicVolume(0.0f);
        musicToggle->setTexture(kMusicOffPicture);
    } else {
        music = 1;
        audio.setBackgroundMusicVolume(1.0f);
        musicToggle->setTexture(kMusicOnPicture);
    }
}

void MainScreen::toggleEffects() {
    engine::AudioEngine& audio = engine::AudioEngine::getInstance();
    if (effects == 1) {
        effects = 0;
        audio.setEffectsVolume(0.0f);
        effectsToggle->setTexture(kEffectsOffPicture);
    } else {
        effects = 1;
        audio.setEffectsVolume(1.0f);
        effectsToggle->setTexture(kEffectsOnPicture);
    }
    // Heard only when the effects were just switched on.
    buttonTapEffect(effectsToggle, true);
}

void MainScreen::shareCapture() {
    demoClass::OXAPromotion_HideMoreButton();
    // Scheduled before the capture, so the button returns even when the write fails and the
    // function leaves early.
    scheduleOnce([this](float) { shareMoreButtonManage(); }, kShareMoreButtonDelay, "shareMoreButtonManage");
    holdBusy(kBusy.share);
    buttonTapEffect(shareButton, true);

    hideOnShare();
    const bool written = captureToFile(this, kShareFile, false);
    // Restores the layout before the result is tested; otherwise a failed capture would leave the
    // buttons hidden and the pieces shifted.
    showOnShare();
    // An unwritten capture would hand the share sheet an older picture, or none.
    if (!written) {
        engine::log("share: nothing written, share sheet not opened");
        return;
    }
    demoClass::Open_Share_Sheet();
}

void MainScreen::tapTitle() {
    debounce(titleSprite, kTitleDebounce);
    playOnce(kTitleJingle);
    buttonTapEffect(titleSprite, false);
    buttonTapEffect(subtitleSprite, false);
}

// Plays the tap animation once, then hands over to randomAnimation() after tapSeconds.
void MainScreen::tapGirl() {
    debounce(girlSkeleton, kGirlAnimations.debounce);
    tapSoundId = playOnce(kGirlAnimations.tapSound);
    girlSkeleton->setAnimation(kGirlAnimations.track, kGirlAnimations.tap, false);
    // Drops a hand-over still waiting, from an earlier tap for instance, which would otherwise cut
    // this tap's animation short.
    idleTimerSprite->stopAllActions();
    idleTimerSprite->runAction(engine::Sequence::create(engine::DelayTime::create(kGirlAnimations.tapSeconds),
                                                        engine::CallFunc::create([this] { randomAnimation(); })));
}

void MainScreen::nevigate() { switchScene(RoundFadeTransition::create(kMapFade, Level_Screen::createScene())); }

void MainScreen::shareMoreButtonManage() { demoClass::OXAPromotion_ShowMoreButton(); }

// Prepares the screen for the picture: no buttons and, on a tall screen, the vertical squeeze
// removed and the pieces moved to match. The moves are relative, so a second call without
// showOnShare() in between would shift everything twice. With tallOffset 40, a title at y 900 goes
// to 860 and showOnShare() brings it back to 900.
void MainScreen::hideOnShare() {
    for (engine::Sprite* button : {shareButton, effectsToggle, musicToggle, playButton, languageButton}) {
        button->setVisible(false);
    }
    if (tallOffset > kTallOffsetFloor) {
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

// Exact reverse of hideOnShare(), provided tallOffset has not changed in between. The five buttons
// become visible whatever their state was before.
void MainScreen::showOnShare() {
    for (engine::Sprite* button : {shareButton, effectsToggle, musicToggle, playButton, languageButton}) {
        button->setVisible(true);
    }
    if (tallOffset > kTallOffsetFloor) {
        setScaleY(kTallSqueeze);
        busySprite->setScaleY(kTallStretch);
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
    // An open popup takes the key press for itself: it is closed and the main screen stays. The
    // hold comes first, so a quick second press is dropped instead of reaching the branch below.
    if (hasPopup()) {
        holdBusy(kBusy.popup);
        closePopup();
        demoClass::OXAPromotion_ShowHomeScreenPopup(true);
        return;
    }
    holdBusy(kBusy.backKey);
    demoClass::getInstance();
}
