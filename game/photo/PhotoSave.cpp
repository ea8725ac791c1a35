// The three buttons' callback, the backgrounds, the saved photo with its popup and gallery request, compliments.
#include <span>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/CaptureToFile.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/photo/Camera_fnal_main.h"
#include "game/photo/Camera_fnal_mainTables.h"

using namespace photo;

// Taps are dropped while either popup is open, and so are senders that are not image menu items or
// whose tag no row carries.
void Camera_fnal_main::camera_button_action(engine::Ref* sender) {
    if (isPhotoPopupOpen || isCameraPopupOpen) {
        return;
    }
    auto* button = dynamic_cast<engine::MenuItemImage*>(sender);
    if (!button) {
        return;
    }
    for (const PhotoButton& row : kPhotoButtons) {
        if (row.tag != button->getTag()) {
            continue;
        }
        // This test has to come before pulse, which itself starts an action on the button. A pulse
        // lasts 0.4 seconds (two steps of 0.2), and a waiting row ignores taps for that long.
        if (row.waitsForPulse && !runsNoAction(button)) {
            return;
        }
        pulse(button);
        (this->*row.action)();
        return;
    }
}

void Camera_fnal_main::pulse(engine::MenuItemImage* button) {
    const float m = canvasMeanScale();
    // Both targets are absolute, so a pulse started in the middle of another still ends at the
    // resting scale m. With m = 1.5 the button shrinks to 1.2 and returns to 1.5.
    button->runAction(engine::Sequence::create(engine::ScaleTo::create(kPulseStep, kPulseScale * m),
                                               engine::ScaleTo::create(kPulseStep, m)));
}

void Camera_fnal_main::nextBackground() {
    playOnce(kBackgroundSound);
    // The index runs from 1 to 4 and wraps: 3 gives 3 % 4 + 1 = 4, and 4 gives 4 % 4 + 1 = 1.
    backgroundIndex = backgroundIndex % kBackgroundCount + 1;
    backgroundChanged = true;
    backgroundSprite->setTexture(numberedPicture(kBackgroundPattern, backgroundIndex));
}

// Appreciation reads backgroundChanged to choose its list, so the flag is cleared only after it;
// one background change therefore counts for one save. The buttons come back by timer after 4
// seconds, whatever take_Photo's result.
void Camera_fnal_main::savePhoto() {
    take_Photo();
    disbale_buttons();
    Appreciation();
    backgroundChanged = false;
    scheduleOnce([this](float) { enable_buttons(); }, kSaveButtonsLock, "enable_buttons");
}

void Camera_fnal_main::take_Photo() {
    playOnce(kClickSound);
    // The controls are hidden only for the capture, to keep them out of the picture, and return
    // before the result is tested so that a failed write cannot leave them hidden.
    setControlsVisible(false);
    const bool written = captureToFile(this, kSaveFile, false);
    setControlsVisible(true);
    if (!written) {
        // Showing the file now would show, and hand the gallery, an older picture.
        engine::log("photo: the capture was not written; no photo this time");
        return;
    }
    scheduleOnce([this](float) { show_Photo(); }, kShowPhotoDelay, "show_Photo");
}

// Builds the common part of a popup and returns its frame; the close button and backdrop come back
// through the two reference parameters. Their positions are in the frame's own space, and adding
// the picture is left to the caller.
engine::Sprite* Camera_fnal_main::buildFrame(int z, const char* backdrop, const engine::Vec2& closeAt,
                                             engine::Sprite*& close, engine::Sprite*& backdropSprite) {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* frame = engine::Sprite::create(kFramePicture);
    frame->setPosition(win.width / 2, win.height / 2);
    addChild(frame, z);
    const engine::Size inner = frame->getContentSize();
    const engine::Vec2 centre(inner.width / 2, inner.height / 2);
    close = createSprite(frame, kClosePicture, closeAt, kPopupCloseZ);
    close->setScale(kCloseScale);
    backdropSprite = createSprite(frame, backdrop, centre, kPopupBackdropZ);
    backdropSprite->setScale(kBackdropScale.x, kBackdropScale.y);
    return frame;
}

// The plain capture is loaded from kSaveFile, put into the frame, and the framed result is written
// over the same file for the gallery. The picture must therefore be loaded before the second
// capture.
void Camera_fnal_main::show_Photo() {
    isPhotoPopupOpen = true;
    photoPopup = buildFrame(kPhotoPopupZ, kPhotoBackdropPicture, kPhotoCloseAt, photoPopupClose, photoPopupBg);
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + kSaveFile;
    photoPopupPicture = engine::Sprite::create(path);
    if (photoPopupPicture) {
        const engine::Size inner = photoPopup->getContentSize();
        photoPopupPicture->setPosition(inner.width / 2, inner.height / 2);
        photoPopupPicture->setScale(kPictureInFrame.x, kPictureInFrame.y);
        photoPopup->addChild(photoPopupPicture, kPopupPictureZ);
    } else {
        engine::log("photo: the capture cannot be read back; the frame stays empty");
    }

    // The backdrop and the close button belong to the popup on screen, not to the gallery picture,
    // so they are hidden while the frame is captured.
    photoPopupBg->setVisible(false);
    photoPopupClose->setVisible(false);
    const bool framed = captureToFile(photoPopup, kSaveFile, false);
    photoPopupBg->setVisible(true);
    photoPopupClose->setVisible(true);
    // The gallery copies the file when it gets to it: ask only once the framed picture is in it.
    if (framed) {
        demoClass::saveToGallry(kSaveFile);
    } else {
        engine::log("photo: the framed picture was not written; the gallery is not asked");
    }

    // Shrinking to 0 waits until the capture is done, as a frame of no size would give no picture.
    // The full 360-degree turn leaves the popup at the angle it started from.
    photoPopup->setScale(0.0f);
    photoPopup->stopAllActions();
    photoPopup->runAction(engine::Spawn::create(
        engine::ScaleTo::create(kPopInSeconds, kPhotoPopupScale.x * POSX(), kPhotoPopupScale.y * POSY()),
        engine::RotateBy::create(kPopInSeconds, kPopInTurn)));
}

void Camera_fnal_main::hidePhotoPopup() {
    // A pop-in still running would grow it back.
    photoPopup->stopAllActions();
    photoPopup->setScale(0.0f);
}

// The picture, backdrop and close button are children of the frame and leave the scene with it, so
// all four pointers are cleared together. A second call stops at the null test.
void Camera_fnal_main::dropPhotoPopup() {
    if (!photoPopup) {
        return;
    }
    photoPopup->removeFromParent();
    photoPopup = nullptr;
    photoPopupPicture = nullptr;
    photoPopupBg = nullptr;
    photoPopupClose = nullptr;
}

void Camera_fnal_main::Appreciation() {
    // The layer's own actions serve as the lock: the delay started below keeps this test false for
    // 2 seconds, and any other action on the layer would do the same.
    if (!runsNoAction(this)) {
        return;
    }
    engine::AudioEngine::getInstance().stopEffect(vocalId);
    runAction(engine::DelayTime::create(kComplimentLock));
    using Lines = std::span<const char* const>;
    // The two lists are arrays of different lengths and so of different types; as spans they give
    // the conditional one common type.
    playOnce(randomLine(backgroundChanged ? Lines(kBackgroundCompliments) : Lines(kPhotoCompliments)));
}
