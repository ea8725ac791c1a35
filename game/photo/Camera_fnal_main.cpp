/*
 * Builds the photo screen, switches its buttons on and off, and closes popups or leaves on the
 * back key. init creates the background, buttons and figure before the layout step and the touch
 * listener that depend on them. The kPhotoButtons table ties each button's picture, tag and
 * position to a member, and the later loops reach the buttons through it. The two popup flags
 * decide what the back key does and which popup resetFalg drops.
 */
#include "game/photo/Camera_fnal_main.h"

#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/photo/Camera_fnal_mainTables.h"
#include "game/state/AppFlags.h"
#include "game/state/MakeoverLook.h"

using namespace photo;

engine::Scene* Camera_fnal_main::createScene() { return makeScene<Camera_fnal_main>("Camera_fnal_main"); }

Camera_fnal_main* Camera_fnal_main::create() { return makeScreen<Camera_fnal_main>(); }

bool Camera_fnal_main::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    startReportsAndTimers();
    addBackground();
    addButtons();
    // A figure that cannot be built also fails init, and the home button, tall layout and touch
    // listener are then not set up.
    if (!addFigure()) {
        return false;
    }
    Menu_NExtbtn();
    applyTallLayout();
    addTouchListener();
    return true;
}

void Camera_fnal_main::startReportsAndTimers() {
    reportScreen("Camera_fnal_main");
    scheduleOnce([this](float) { startKeyBack(); }, kBackKeyDelay, "startKeyBack");
    scheduleOnce([this](float) { start_Vocal(); }, kOpeningVoiceDelay, "start_Vocal");
    isPhotoPopupOpen = false;
    isCameraPopupOpen = false;
    lockDispatcher(kEntryLock);
    hidePromotionEveryFrame();
    demoClass::OXAPromotion_HideMoreButton();
}

void Camera_fnal_main::addBackground() {
    backgroundIndex = kFirstBackground;
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    backgroundSprite = createSprite(this, numberedPicture(kBackgroundPattern, WhichBackground),
                                    engine::Vec2(win.width / 2, win.height / 2), kBackgroundZ);
}

void Camera_fnal_main::addButtons() {
    buttonMenu = engine::Menu::create();
    buttonMenu->setPosition(0, 0);
    addChild(buttonMenu, kButtonMenuZ);
    for (const PhotoButton& row : kPhotoButtons) {
        engine::MenuItemImage* item = engine::MenuItemImage::create(
            row.picture, row.picture, [this](engine::Ref* sender) { camera_button_action(sender); });
        item->setScale(POSX(), POSY());
        item->setTag(row.tag);
        item->setPosition(designToWindow(row.position));
        buttonMenu->addChild(item);
        // Fills the member named by the row. The loops that enable or show buttons dereference
        // these members without a null check, so they must not run before addButtons.
        this->*row.member = item;
    }
}

bool Camera_fnal_main::addFigure() {
    figureLayer = engine::Layer::create();
    addChild(figureLayer, kFigureLayerZ);
    return buildFullBodyFigure(figureLayer, figure, kPhotoFigure);
}

void Camera_fnal_main::Menu_NExtbtn() {
    homeButton = createSprite(this, kHomePicture, engine::Vec2(), kHomeButtonZ);
    homeButton->setScale(kHomeScale * POSX(), kHomeScale * POSY());
    // The tall-screen rise is added in design units, before the conversion to window coordinates.
    // With I5_Height at 0 the button sits at kHomeBaseY; at 1 it sits kHomeTallRise higher.
    homeButton->setPosition(designToWindow({kHomeX, kHomeBaseY + kHomeTallRise * static_cast<float>(I5_Height)}));
}

void Camera_fnal_main::applyTallLayout() {
    // The booth moves no rows outwards: its home button takes the tall offset in its own place.
    squeezeForTallScreen(backgroundSprite, 0.0f);
}

void Camera_fnal_main::TouchEnable() { Touch_Enable(); }

void Camera_fnal_main::start_Vocal() { vocalId = playOnce(kOpeningVoice); }

void Camera_fnal_main::disbale_buttons() {
    for (const PhotoButton& row : kPhotoButtons) (this->*row.member)->setEnabled(false);
}

void Camera_fnal_main::enable_buttons() {
    for (const PhotoButton& row : kPhotoButtons) (this->*row.member)->setEnabled(true);
}

void Camera_fnal_main::resetFalg() {
    if (isCameraPopupOpen) {
        isCameraPopupOpen = false;
        dropCameraPopup();
    } else if (isPhotoPopupOpen) {
        isPhotoPopupOpen = false;
        dropPhotoPopup();
    }
}

void Camera_fnal_main::onBackKey() {
    if (isCameraPopupOpen) {
        slideCameraPopupAway();
        scheduleKeyBack(kPopupCloseLock);
        lockDispatcher(kPopupCloseLock);
        // isCameraPopupOpen stays true while the popup slides, so the slide's closing callback
        // leaves the popup alone and this timer clears the flag and drops it.
        scheduleOnce([this](float) { resetFalg(); }, kPopupCloseLock, "resetFalg");
        return;
    }
    if (isPhotoPopupOpen) {
        scheduleOnce([this](float) { resetFalg(); }, kPopupCloseLock, "resetFalg");
        hidePhotoPopup();
        lockDispatcher(kPopupCloseLock);
        scheduleKeyBack(kPopupCloseLock);
        return;
    }
    stopAllActions();
    stopSceneWork();
    Touch_Disable();
    leaveForMap(kBackKeyFade);
}

void Camera_fnal_main::stopSceneWork() {
    startLeaving();
    // Cancels pending timers such as Check, enable_buttons and resetFalg, so anything that must
    // still run while leaving has to be scheduled after this call.
    unscheduleAllCallbacks();
}

const std::vector<engine::Touch*>* Camera_fnal_main::gettouches() { return touches; }

// Keeps the pointer, not a copy, so the vector must outlive any use through gettouches.
void Camera_fnal_main::settouches(const std::vector<engine::Touch*>* array) { touches = array; }

// Visibility is separate from the enabled state: Check shows the buttons at once, while
// enable_buttons follows on a timer.
void Camera_fnal_main::setControlsVisible(bool visible) {
    homeButton->setVisible(visible);
    for (const PhotoButton& row : kPhotoButtons) (this->*row.member)->setVisible(visible);
}
