/*
 * Builds the make-up screen and holds its small handlers for voice, back key and sharing. init
 * runs the build steps in a fixed order, because later ones use what earlier ones stored: the tall
 * layout needs the background and the particle layer, and the top row needs the offset that layout
 * works out. Touch and keys are hooked up last. The hint and particle layers are kept in globals,
 * which each newly built screen overwrites.
 */
#include "game/makeup/MakeUp.h"

#include "engine/actions/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"

using namespace makeup;

HintAnimation* HintObj5 = nullptr;
ParticleSetup* PartObj5 = nullptr;
engine::ControlSlider* slider1 = nullptr;

engine::Scene* MakeUp::createScene() { return makeScene<MakeUp>("MakeUp"); }

MakeUp* MakeUp::create() { return makeScreen<MakeUp>(); }

bool MakeUp::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    sendReportsAndPromotion();
    addToolkitLayers();
    startTimers();
    CountValue = 0;
    lockDispatcher(kEntryLock);
    addHueSlider();
    addHandHintAndBackground();
    applyTallLayout();
    CreateBottomPannel();
    CreateSidePannel();
    CreateCharacter();
    addTopRowAndToggle();
    addTouchAndKeys();
    return true;
}

void MakeUp::sendReportsAndPromotion() {
    reportScreen("MakeUp");
    promotionAtInit();
    demoClass::OXAPromotion_HideMoreButton();
}

void MakeUp::addToolkitLayers() {
    HintObj5 = HintAnimation::create();
    addChild(HintObj5, kHintZ);
    PartObj5 = ParticleSetup::create();
    addChild(PartObj5, kParticlesZ);
}

void MakeUp::startTimers() {
    hidePromotionEveryFrame();
    scheduleOnce([this](float) { Start_Vocal(); }, kOpeningVoiceDelay, "Start_Vocal");
}

void MakeUp::addHandHintAndBackground() {
    handHint = createSprite(this, kHandHintPicture, designToWindow(kHandHintRest), kHandHintZ);
    handHint->setVisible(false);
    background = createSprite(this, kBackgroundPicture, designToWindow(kBackgroundPosition), kBackgroundZ);
}

void MakeUp::applyTallLayout() {
    yOffset = squeezeForTallScreen(background, kTallOffset);
    PartObj5->setPositionY(-yOffset);
}

void MakeUp::addTopRowAndToggle() {
    // The offset is applied in design units, before the conversion to window points. A positive
    // one moves the home and next buttons up and the hide button down; 0 leaves all three at their
    // set places.
    homeButton = createSprite(this, kHomePicture, designToWindow(kHomePosition + engine::Vec2(0, yOffset)), kTopRowZ);
    homeButton->setScale(canvasMeanScale());
    nextButton = createSprite(this, kNextPicture, designToWindow(kNextPosition + engine::Vec2(0, yOffset)), kTopRowZ);
    nextButton->setScale(canvasMeanScale());
    hidePanelButton = createSprite(this, kHidePanelPicture,
                                   designToWindow(kHideTogglePosition - engine::Vec2(0, yOffset)), kHideToggleZ);
}

void MakeUp::addTouchAndKeys() {
    scheduleKeyBack(kBackKeyDelay);
    addAllAtOnceListener();
}

void MakeUp::update(float) {}

void MakeUp::Start_Vocal() { playVoice(kOpeningVoice); }

// Only the latest voice's id is kept; starting another overwrites it.
void MakeUp::playVoice(const char* file) { vocalId = playOnce(file); }

void MakeUp::onBackKey() { leaveByBackKey(kBackKeyFade); }

void MakeUp::HideOnShare() { bottomBarLayer->setVisible(false); }

void MakeUp::ShowOnShare() { bottomBarLayer->setVisible(true); }

void MakeUp::CreatePinchIndication() {
    // Numbers start at 1 to suit numberedRow, which maps number 1 to the first position; entry 0
    // of pinchButtons is not filled here.
    for (std::size_t k = 1; k < pinchButtons.size(); ++k) {
        const std::string name = numberedPicture(kPinchPattern, static_cast<int32_t>(k));
        engine::Sprite* pinch = createSprite(this, name, designToWindow(kPinchStart), kPinchZ);
        pinch->setVisible(false);
        pinch->setPosition(designToWindow(numberedRow(kPinchPositions, static_cast<int>(k))));
        pinchButtons[k] = pinch;
    }
}

void MakeUp::Tap_Sound() { TapSound(); }

void MakeUp::Entry_Sound() { playOnce(""); }

// True shows the tool panels and false hides them. All pieces are set alike, so showing brings up
// every category and does not restore an earlier mix. The pointers are used unchecked, so the
// panels must have been built first.
void MakeUp::isAllToolosHide(bool show) {
    for (engine::Node* node : {static_cast<engine::Node*>(downPanel), static_cast<engine::Node*>(nextBtn),
                               static_cast<engine::Node*>(prevBtn)}) {
        node->setVisible(show);
    }
    for (std::size_t i = 0; i < kCategoryCount; ++i) {
        barThumbs[i]->setVisible(show);
        sidePanels[i]->setVisible(show);
        downArrows[i]->setVisible(show);
        upArrows[i]->setVisible(show);
        // Only the first itemCount[i] thumbs of a category are touched.
        for (int32_t j = 0; j < itemCount[i]; ++j) {
            panelThumbs[i][static_cast<std::size_t>(j)]->setVisible(show);
        }
    }
}

void MakeUp::SettingEnable() {}
