// The camera button, the store poll for the Java side's answer and the camera picture's popup.
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/CaptureToFile.h"
#include "game/bridge/demoClass.h"
#include "game/photo/Camera_fnal_main.h"
#include "game/photo/Camera_fnal_mainTables.h"

using namespace photo;

void Camera_fnal_main::openCamera() {
    demoClass::Hide_Banner();
    playOnce(kCameraSound);
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    store.setBoolForKey(kGalleryOpenKey, false);
    // An answer left from an earlier camera (or an earlier run) must not pass for this one's.
    store.setIntegerForKey(kPhotoTakeKey, 0);
    store.setIntegerForKey(kBackToPicViewKey, 0);
    store.flush();

    // The cut-out shows the girl at her home place, mirrored as she stands; the screen keeps her where she is.
    figureLayer->setScaleY(kFigureCutScaleY);
    const engine::Vec2 posed = figureLayer->getPosition();
    figureLayer->setPosition(0, 0);
    captureToFile(figureLayer, kFigureFile, true);
    figureLayer->setPosition(posed);
    figureLayer->setScaleY(1.0f);

    demoClass::OpenGallerySingle(kCameraFile);
    schedule([this](float) { Check(); }, "Check");
}

void Camera_fnal_main::Check() {
    Touch_Enable();
    // Each camera picture uses the same file name, so a cached texture could stand in for a newly
    // written one. This has to come before showCameraPicture loads the file.
    engine::TextureCache::getInstance().removeAllTextures();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    // Read once: showCameraPicture stores 10, but this copy stays 1, so the kCameraBusy branch
    // below cannot run in the same pass.
    const int photoTake = store.getIntegerForKey(kPhotoTakeKey);
    if (photoTake == kPictureReady) {
        showCameraPicture();
    }
    if (store.getIntegerForKey(kBackToPicViewKey) == kCameBackEmpty) {
        setControlsVisible(true);
        demoClass::Show_Banner();
        scheduleOnce([this](float) { enable_buttons(); }, kEmptyReturnButtonsLock, "enable_buttons");
        store.setIntegerForKey(kBackToPicViewKey, kConsumed);
        store.flush();
    }
    // The value 3 is not consumed here, so this branch repeats on each poll while the store keeps
    // it.
    if (photoTake == kCameraBusy) {
        setControlsVisible(true);
        scheduleOnce([this](float) { enable_buttons(); }, kCameraBusyButtonsLock, "enable_buttons");
    }
}

void Camera_fnal_main::showCameraPicture() {
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    const auto consume = [&store] {
        store.setIntegerForKey(kPhotoTakeKey, kConsumed);
        store.flush();
    };
    setControlsVisible(true);
    // Only a readable PNG within the picture loader's size limit makes a sprite. It is read before anything else
    // is shown, so that an unreadable one goes the way of a return without a picture.
    const std::string path = engine::FileUtils::getInstance().getWritablePath() + kCameraFile;
    engine::Sprite* picture = engine::Sprite::create(path);
    if (!picture) {
        engine::log("camera: no readable picture in %s; taken as a return without one", kCameraFile);
        demoClass::Show_Banner();
        scheduleOnce([this](float) { enable_buttons(); }, kEmptyReturnButtonsLock, "enable_buttons");
        consume();
        return;
    }
    unschedule("enable_buttons");
    scheduleOnce([this](float) { enable_buttons(); }, kPictureButtonsLock, "enable_buttons");
    demoClass::Show_Banner();

    cameraPopup = buildFrame(kCameraPopupZ, kCameraBackdropPicture, kCameraCloseAt, cameraPopupClose, cameraPopupBg);
    cameraPopup->setScale(0.0f);
    consume();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    cameraPicture = picture;
    cameraPicture->setPosition(win.width / 2, win.height / 2);
    const engine::Size size = cameraPicture->getContentSize();
    const float fillX = win.width / size.width;
    const float fillY = win.height / size.height;
    cameraPicture->setScale(fillX, fillY);
    addChild(cameraPicture, kCameraPictureZ);

    // The picture alone, stretched to the window, is what the file keeps; the gallery is not asked for it.
    if (engine::RenderTexture* alone = renderOffscreen(cameraPicture)) {
        captureToFile(alone, kSaveFile, false);
    }

    cameraPicture->setScale(0.0f);
    cameraPicture->runAction(engine::Spawn::create(
        engine::RotateBy::create(kPopInSeconds, kPopInTurn),
        engine::ScaleTo::create(kPopInSeconds, kPictureInFrame.x * fillX, kPictureInFrame.y * fillY)));
    cameraPopup->runAction(engine::Spawn::create(engine::RotateBy::create(kPopInSeconds, kPopInTurn),
                                                 engine::ScaleTo::create(kPopInSeconds, POSX(), POSY())));
    isCameraPopupOpen = true;
    unschedule("Check");
}

void Camera_fnal_main::slideCameraPopupAway() {
    const engine::Vec2 off(kSlideToX * POSX(), cameraPicture->getPositionY());
    auto slide = [&off] {
        return engine::Sequence::create(engine::DelayTime::create(kSlideWait),
                                        engine::MoveTo::create(kSlideSeconds, off));
    };
    cameraPicture->runAction(slide());
    // The slide ends after 1.0 + 0.8 = 1.8 seconds, before the back key's resetFalg at 2.0, so on
    // that path the flag is still set and the callback does nothing. Comparing with frame keeps it
    // from dropping a popup opened in the meantime.
    engine::Sprite* frame = cameraPopup;
    cameraPopup->runAction(engine::Sequence::create(slide(), engine::CallFunc::create([this, frame] {
                                                        // Closed by its button: gone once off the canvas. Closed by the back key: resetFalg drops it.
                                                        if (cameraPopup == frame && !isCameraPopupOpen)
                                                            dropCameraPopup();
                                                    })));
}

void Camera_fnal_main::dropCameraPopup() {
    // A repeated call finds the frame already null and returns, so either way of closing may end
    // here.
    if (!cameraPopup) {
        return;
    }
    cameraPicture->removeFromParent();
    cameraPopup->removeFromParent();
    cameraPicture = nullptr;
    cameraPopup = nullptr;
    cameraPopupBg = nullptr;
    cameraPopupClose = nullptr;
}
