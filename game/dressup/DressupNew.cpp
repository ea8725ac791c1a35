/*
 * Builds the dress-up scene in one fixed pass: init makes the hint and celebration layers, then
 * the slider, background, figure, category column, panels and top row, and finally arms the
 * timers. Later steps read members that earlier ones fill, so the order matters: the tall layout
 * squeezes the background sprite and yields yOffset, which the top row then adds, and the hint
 * layer must exist before the open category and worn items are marked. A step that can fail ends
 * init at once with false.
 */
#include "game/dressup/DressupNew.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ControlSlider.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/dressup/DressupTables.h"

using namespace dressup;

HintAnimation* DressHintObj5 = nullptr;
ParticleSetup* DressUpPartObj5 = nullptr;

engine::Scene* DressupNew::createScene() { return makeScene<DressupNew>("DressupNew"); }

DressupNew* DressupNew::create() { return makeScreen<DressupNew>(); }

bool DressupNew::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    reportAndPromotion();
    lockEntry();
    // The handlers lean on the toolkit layers, the slider and every figure layer: without them there is no scene.
    DressHintObj5 = HintAnimation::create();
    DressUpPartObj5 = ParticleSetup::create();
    if (!DressHintObj5 || !DressUpPartObj5) {
        engine::log("DressupNew: the hint or celebration layer could not be made");
        return false;
    }
    addHintAndCelebration();
    if (!addHueSlider()) {
        return false;
    }
    addHandHint();
    addBackground();
    applyTallLayout();
    if (!addFigure()) {
        return false;
    }
    addColumn();
    markOpenCategory();
    addColumnArrows();
    CreateSidePannel();
    addTopRow();
    armVoiceAndBackKey();
    addAllAtOnceListener();
    return true;
}

void DressupNew::reportAndPromotion() {
    reportScreen("DressupNew");
    demoClass::OXAPromotion_ShowHomeScreenPopup(false);
    demoClass::OXAPromotion_HideMoreButton();
    demoClass::OXAPromotion_HideMoreButton();
}

void DressupNew::lockEntry() {
    lockDispatcher(kEntryLock);
    hidePromotionEveryFrame();
}

void DressupNew::addHintAndCelebration() {
    addChild(DressHintObj5, kHintLayerZ);
    // At z 100 the bursts draw over the slider (90) and the panels (4), while the share button
    // (10000) stays above them.
    addChild(DressUpPartObj5, kParticleLayerZ);
}

void DressupNew::addHandHint() {
    handHint = createSprite(this, kHandHintPicture, designToWindow(kHandHintPosition), kHandHintZ);
    handHint->setRotation(kHandHintRotation);
    handHint->setVisible(false);
}

void DressupNew::addBackground() {
    busySprite = createSprite(this, kBackgroundPicture, designToWindow(kBackgroundPosition), kBackgroundZ);
}

void DressupNew::applyTallLayout() { yOffset = squeezeForTallScreen(busySprite, kTallOffset); }

bool DressupNew::addFigure() {
    figureLayer = engine::Layer::create();
    addChild(figureLayer, kFigureLayerZ);
    // A failed build returns before eyeBallSprite is read below, and init then fails too.
    if (!buildFullBodyFigure(figureLayer, figure, kDressupFigure)) {
        return false;
    }
    // Taken before a touch can move the eyeball, so it is the true rest place that StopEyeRotation
    // goes back to.
    eyeRestPoint = figure.eyeBallSprite->getPosition();
    return true;
}

void DressupNew::addTopRow() {
    // The offset is added in design units, before the conversion to window units. With yOffset at
    // 120, the done button's y of 979 becomes 1099.
    const auto place = [this](const TopButton& b) {
        return designToWindow(engine::Vec2(b.position.x, b.position.y + yOffset));
    };
    doneButton = createSprite(this, kDoneButton.picture, place(kDoneButton), kDoneButton.z);
    doneButton->setScale(canvasMeanScale());
    homeButton = createSprite(this, kHomeButton.picture, place(kHomeButton), kHomeButton.z);
    nextButton = createSprite(this, kNextButton.picture, place(kNextButton), kNextButton.z);
    shareButton = createSprite(this, kShareButton.picture, place(kShareButton), kShareButton.z);
    // Off the canvas until the done step.
    park(shareButton);
}

void DressupNew::armVoiceAndBackKey() {
    scheduleOnce([this](float) { Start_Vocal(); }, kOpeningVoiceDelay, "Start_Vocal");
    scheduleKeyBack(kBackKeyDelay);
}

void DressupNew::onBackKey() {
    if (isBusy()) {
        return;
    }
    leaveByBackKey(kBackKeyFade);
}

void DressupNew::CreatePinchIndication() {
    // Entry 0 stays null; k = 1 pairs PinchBtn_1.png with the first position, (237, 976).
    for (std::size_t k = 1; k < pinchButtons.size(); ++k) {
        engine::Sprite* mark = createSprite(this, numberedPicture(kPinchPicture, static_cast<int32_t>(k)),
                                            designToWindow(numberedRow(kPinchPositions, static_cast<int>(k))), kPinchZ);
        mark->setVisible(false);
        pinchButtons[k] = mark;
    }
}

// Relies on the sprites made by addColumn and addColumnArrows. Hiding also turns off taps, because
// onTouchesBegan tests isVisible on these arrows and buttons.
void DressupNew::HideOnShare() {
    columnUpArrow->setVisible(false);
    columnDownArrow->setVisible(false);
    for (std::size_t c = 1; c < categoryButtons.size(); ++c) categoryButtons[c]->setVisible(false);
}

// Restores only the visible flag: buttons of other column pages keep their zero scale and a dimmed
// arrow keeps its opacity, so the page on show comes back as it was.
void DressupNew::ShowOnShare() {
    columnUpArrow->setVisible(true);
    columnDownArrow->setVisible(true);
    for (std::size_t c = 1; c < categoryButtons.size(); ++c) categoryButtons[c]->setVisible(true);
}
