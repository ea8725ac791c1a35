/*
 * Turns a finger on the photo screen into closing a popup, going home, or mirroring and dragging
 * the figure. A touch's start is tested in that order, and an open popup keeps the home button and
 * the figure out of reach. A hit on the body arms a drag by tagging the figure layer; moves then
 * place that layer until the touch's end disarms it. Popup and figure hits are tested in the
 * popup's or the figure layer's own space, so one touch may be converted several times.
 */
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/photo/Camera_fnal_main.h"
#include "game/photo/Camera_fnal_mainTables.h"

using namespace photo;

bool Camera_fnal_main::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    const engine::Vec2 gl = glPointOf(touch);
    // Converted only while the flag is set, because dropPhotoPopup leaves the pointer null.
    if (isPhotoPopupOpen) {
        touchInPhotoPopup = photoPopup->convertToNodeSpace(gl);
    }
    const engine::Vec2 inFigure = figureLayer->convertToNodeSpace(gl);
    if (isCameraPopupOpen) {
        touchInCameraPopup = cameraPopup->convertToNodeSpace(gl);
    }
    touchLocation = storeTouchPoint(touch);

    if (isCameraPopupOpen && hitsAt(cameraPopupClose, touchInCameraPopup)) {
        TapSound();
        isCameraPopupOpen = false;
        slideCameraPopupAway();
        lockDispatcher(kPopupCloseLock);
        return true;
    }
    if (isPhotoPopupOpen && hitsAt(photoPopupClose, touchInPhotoPopup)) {
        TapSound();
        isPhotoPopupOpen = false;
        // hidePhotoPopup uses the pointer that dropPhotoPopup clears, so hiding has to come first.
        hidePhotoPopup();
        dropPhotoPopup();
        return true;
    }
    if (isPhotoPopupOpen || isCameraPopupOpen) {
        return true;
    }
    if (hits(homeButton) && runsNoAction(homeButton)) {
        stopSceneWork();
        TapSound();
        homeButton->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kHomeSquashStep, kHomeSquash.x * POSX(), kHomeSquash.y * POSY()),
            engine::ScaleTo::create(kHomeSquashStep, kHomeSquashEnd.x * POSX(), kHomeSquashEnd.y * POSY())));
        Touch_Disable();
        leaveForMap(kHomeFade);
        return true;
    }
    if (hitsAt(figure.bodySprite, inFigure)) {
        playOnce(kMirrorSound);
        figureLayer->setScaleX(-figureLayer->getScaleX());
        figureLayer->setTag(kDragArmed);
    }
    return true;
}

void Camera_fnal_main::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    touchLocation = storeTouchPoint(touch);
    if (figureLayer->getTag() != kDragArmed) {
        return;
    }
    const bool inBand = touchLocation.x > kDragBand.getMinX() && touchLocation.x < kDragBand.getMaxX() &&
        touchLocation.y > kDragBand.getMinY() && touchLocation.y < kDragBand.getMaxY();
    if (!inBand) {
        return;
    }
    // A finger at (550, 495) is inside the band, is clamped to (496, 487) and puts the layer at
    // (96, 87); one at (600, 400) is outside and leaves the layer where it is.
    const engine::Vec2 clamped(std::clamp(touchLocation.x, kClampMinX, kClampMaxX),
                               std::clamp(touchLocation.y, kClampMinY, kClampMaxY));
    figureLayer->setPosition(clamped.x - kDragOrigin.x, clamped.y - kDragOrigin.y);
    setControlsVisible(false);
}

void Camera_fnal_main::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    touchLocation = storeTouchPoint(touch);
    engine::log("Vec2(POSX*%2.0f,POSY*%2.0f)", touchLocation.x, touchLocation.y);
    // Done for every ended touch, since a drag that moved the figure has hidden the controls.
    setControlsVisible(true);
    if (figureLayer->getTag() == kDragArmed) {
        figureLayer->setTag(kDragDisarmed);
    }
}
