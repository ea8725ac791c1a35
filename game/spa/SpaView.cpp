/*
 * Builds the spa scene and starts it. init runs the set-up steps in a fixed order; each creates
 * nodes, keeps them in members and often relies on what an earlier step left there, such as
 * characterLayer, yOffset or the icons. Many nodes are created parked and get their place in a
 * later loop, so creation order and position stay separate. Pictures, positions and z values come
 * largely from tables, and starting progress is written into tags and opacity, where the tool
 * handlers read it. Blinking, timers and the touch listener come last, when the nodes they work on
 * exist.
 */
#include "game/spa/SpaView.h"

#include <cstdio>
#include <string>

#include "engine/actions/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/allclasses/RandomFraction.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/spa/SpaViewTables.h"
#include "game/state/AppFlags.h"
#include "game/state/MakeoverLook.h"

using namespace spa;

namespace {

// A picture name from a pattern with one or two numbers.
std::string pictureName(const char* pattern, int first, int second = 0) {
    // snprintf cuts a name longer than 63 characters. A pattern with one number ignores the second
    // argument, so the default 0 does no harm there.
    char name[64];
    std::snprintf(name, sizeof name, pattern, first, second);
    return name;
}

// Starting place for nodes that are positioned later or wait out of use.
const engine::Vec2 kParked{BaseScreen::kParkedCoordinate, BaseScreen::kParkedCoordinate};

// The endless drip of one water drop: its own wait, a swell, a slide down while it fades, and back up.
engine::Action* drip(float wait, float scale) {
    // The two MoveBy steps cancel out, so a drop does not wander from round to round. The jump
    // back up comes after the fade to 0, which hides it. The wait is inside the loop, so drops
    // with different waits also have rounds of different length.
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::ScaleTo::create(kDripSwellSeconds, scale * kDripSwellScale),
        engine::FadeTo::create(kDripFadeInSeconds, 255),
        engine::Spawn::create(engine::ScaleTo::create(kDripSlideSeconds, scale),
                              engine::MoveBy::create(kDripSlideSeconds, engine::Vec2(0, -kDripSlide * POSY())),
                              engine::Sequence::create(engine::DelayTime::create(kDripFadeWait),
                                                       engine::FadeTo::create(kDripFadeOutSeconds, 0))),
        engine::DelayTime::create(kDripRest), engine::MoveBy::create(0, engine::Vec2(0, kDripSlide * POSY()))));
}

}  // namespace

engine::Scene* SpaView::createScene() { return makeScene<SpaView>("SpaView"); }

SpaView* SpaView::create() { return makeScreen<SpaView>(); }

bool SpaView::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    reportAndPromotion();
    lockInputAtEntry();
    engine::AudioEngine::getInstance().playBackgroundMusic(kMusic, true);
    addCelebrationAndEmitters();
    addExitButtons();
    addDarkHints();
    addBackground();
    // Sets yOffset, so the background and exit buttons must exist already, and the panel and
    // icons, which subtract it, must come later.
    applyTallLayout();
    addCharacterLayer();
    addFaceParts();
    addBodyMask();
    placeFaceParts();
    addPimpleRings();
    fillPimplePositions();
    addPimplesDirtAndMasks();
    placeMasksAndDirt();
    addEyebrowHairs();
    addPanel();
    addIconsAndPictures();
    hideIconsAndAddShadows();
    // The icons grow from scale 0, so this has to follow the step that hides them.
    popInFirstPage();
    addWaterDrops();
    addBrush();
    addRevealTexture();
    addProbes();
    addCheckPoints();
    CharacterEyeblink();
    startTimers();
    // Comes after the building steps, so that no touch reaches a handler before its nodes exist.
    addTouchListener();
    return true;
}

void SpaView::reportAndPromotion() {
    reportScreen("SpaView");
    promotionAtInit();
    // Every visit starts with a fresh makeover look.
    ResetMakeoverLook();
}

void SpaView::lockInputAtEntry() {
    lockDispatcher(kEntryLock);
    hidePromotionEveryFrame();
    demoClass::OXAPromotion_HideMoreButton();
}

void SpaView::addCelebrationAndEmitters() {
    par = ParticleSetup::create();
    addChild(par, kCelebrationZ);
    // Each row names the member that receives its emitter. The emitters start parked, and handlers
    // such as moveSteamer bring them to the finger.
    for (const EmitterRow& row : kEmitters) {
        engine::ParticleSystem* system = AddParticle(this, row.file, kParked, false, false, 0);
        system->setLocalZOrder(row.z);
        this->*row.member = system;
    }
    // Relies on a row of kEmitters having filled glowParticle, which is null until then.
    glowParticle->setScale(kGlowScale.x, kGlowScale.y);
}

void SpaView::addExitButtons() {
    homeButton = engine::Sprite::create(kHomePicture);
    homeButton->setScale(POSX(), POSY());
    homeButton->setPosition(kHomePosition);
    addChild(homeButton, kExitZ);
    nextButton = createSprite(this, kNextPicture, kNextPosition, kExitZ);
}

void SpaView::addDarkHints() {
    // Only the listed slots are filled; the others stay null.
    for (const std::size_t i : kDarkHints) {
        DarkHint[i] = HintAnimation::create();
        addChild(DarkHint[i], kDarkHintZ);
    }
}

void SpaView::addBackground() { background = createSprite(this, kBackgroundPicture, kCanvasCentre); }

void SpaView::applyTallLayout() {
    yOffset = squeezeForTallScreen(background, kTallOffset);
    // The exit buttons move up by yOffset while the panel moves down by it: on the tall layout 120
    // each way, otherwise 0.
    nextButton->setPosition(kNextPosition.x, kNextPosition.y + yOffset);
    homeButton->setPosition(kHomePosition.x, kHomePosition.y + yOffset);
}

void SpaView::addCharacterLayer() {
    characterLayer = engine::Layer::create();
    addChild(characterLayer, kCharacterLayerZ);
}

void SpaView::addFaceParts() {
    // Parts are numbered from 1, so slot 0 stays null. The first number in the picture name is the
    // character, the second the part.
    for (int part = 1; part <= static_cast<int>(kFacePartCount); ++part) {
        characterPart[static_cast<std::size_t>(part)] =
            createSprite(characterLayer, pictureName(kFacePartPattern, WhichCharacter, part), kParked);
    }
}

void SpaView::addBodyMask() {
    bodyMask = createSprite(characterLayer, kBodyMaskPicture, kBodyMaskPosition, kBodyMaskZ);
    bodyMask->setOpacity(kBodyMaskOpacity);
    bodyMask->setVisible(false);
}

void SpaView::placeFaceParts() {
    // Two rounds of z: the drawing order among equal z follows from them.
    for (int part = 1; part <= static_cast<int>(kFacePartCount); ++part) {
        engine::Sprite* sprite = characterPart[static_cast<std::size_t>(part)];
        sprite->setPosition(facePart(part).position);
        sprite->setLocalZOrder(facePart(part).firstZ);
    }
    for (int part = 1; part <= static_cast<int>(kFacePartCount); ++part) {
        characterPart[static_cast<std::size_t>(part)]->setLocalZOrder(facePart(part).finalZ);
    }
    // The lids stay in the scene but transparent, so the face starts with its eyes open.
    characterPart[kClosedLidsPart]->setOpacity(0);
}

void SpaView::addPimpleRings() {
    // Ring i belongs to pimple i: movePimpleRemover hides hint[i] when it removes pimple[i], so
    // the two arrays must keep the same order.
    for (std::size_t i = 0; i < kPimpleCount; ++i) {
        hint[i] = HintAnimation::create();
        hint[i]->ringSprite->setTexture(engine::TextureCache::getInstance().addImage(kRingPicture));
        hint[i]->ringSprite->setScale(kRingScale, kRingScale);
        characterLayer->addChild(hint[i], kPimpleRingZ);
    }
}

void SpaView::fillPimplePositions() {
    // Must run before the pimples are created, since they read their places from pimplePos. The
    // table may not hold more than kPimpleSlots entries.
    for (std::size_t i = 0; i < kPimplePositions.size(); ++i) {
        pimplePos[i] = kPimplePositions[i];
    }
}

void SpaView::addPimplesDirtAndMasks() {
    for (std::size_t n = 0; n < kPimpleCount; ++n) {
        pimple[n] = createSprite(characterLayer, kPimplePicture, pimplePos[n], kPimpleZ);
        // Eleven pimples but three masks share this loop: n = 0, 1, 2 fill slots 1, 2, 3, and from
        // n = 3 on only pimples are made.
        if (n + 1 >= kMaskSlots) {
            continue;
        }
        const int k = static_cast<int>(n + 1);
        dirt[n + 1] = createSprite(characterLayer, pictureName(kDirtPattern, k), kParked, kDirtZ);
        mask[n + 1] = createSprite(characterLayer, pictureName(kMaskPattern, k), kParked, kMaskZ);
        // The hit copy uses the mask's own picture, so its box has the same size. It stays
        // invisible and serves for its box alone.
        maskHit[n + 1] = createSprite(characterLayer, pictureName(kMaskPattern, k), kParked, kMaskHitZ);
        maskHit[n + 1]->setVisible(false);
        mask[n + 1]->setVisible(false);
        setState(mask[n + 1], MaskState::Off);
    }
}

void SpaView::placeMasksAndDirt() {
    for (std::size_t k = 1; k < kMaskSlots; ++k) {
        mask[k]->setPosition(numberedRow(kMaskPositions, static_cast<int>(k)));
    }
    dirt4 = createSprite(characterLayer, kDirt4Picture, kDirt4Position, kDirtZ);
    for (std::size_t k = 1; k < kMaskSlots; ++k) {
        // Copied from the masks, so this loop has to follow the one that places them; otherwise
        // the hit boxes would stay parked.
        maskHit[k]->setPosition(mask[k]->getPosition());
    }
    for (std::size_t k = 1; k < kMaskSlots; ++k) {
        dirt[k]->setPosition(numberedRow(kDirtPositions, static_cast<int>(k)));
    }
    dirt[kDarkCircles]->setLocalZOrder(kDarkCirclesZ);
}

void SpaView::addEyebrowHairs() {
    for (std::size_t i = 0; i < kEyebrowHairCount; ++i) {
        const bool left = i < kEyebrowHairCount / 2;
        // With eight hairs the halves are four each: i = 3 is left hair 4, and i = 5 is right hair
        // 5 % 4 + 1 = 2.
        const int number = static_cast<int>(i % (kEyebrowHairCount / 2)) + 1;
        eyebrowHair[i] = createSprite(characterLayer,
                                      pictureName(left ? kLeftHairPattern : kRightHairPattern, WhichCharacter, number),
                                      kParked, kEyebrowZ);
    }
    for (std::size_t i = 0; i < kEyebrowHairCount; ++i) {
        eyebrowHair[i]->setPosition(kEyebrowHairPositions[i]);
    }
}

void SpaView::addPanel() {
    downPanel = createSprite(this, kPanelPicture, {kPanelPosition.x, kPanelPosition.y - yOffset}, kPanelZ);
    pageNextButton =
        createSprite(this, kPageNextPicture, {kPageNextPosition.x, kPageNextPosition.y - yOffset}, kPanelZ);
    pagePrevButton =
        createSprite(this, kPagePrevPicture, {kPagePrevPosition.x, kPagePrevPosition.y - yOffset}, kPanelZ);
    // There is no page before the first, so the previous button starts locked.
    pagePrevButton->setOpacity(kLocked);
    toolPage = kFirstPage;
    // Added after the panel at the same z, so the icons in these layers are drawn over it. Slot 0
    // stays null, as pages count from 1.
    for (std::size_t page = 1; page < kPageSlots; ++page) {
        pageLayer[page] = engine::Layer::create();
        addChild(pageLayer[page], kPanelZ);
    }
}

void SpaView::addIconsAndPictures() {
    for (const Made& made : kMadeOrder) {
        const ToolRow& row = toolRow(made.tool);
        const std::size_t t = static_cast<std::size_t>(made.tool);
        // An entry makes either the dragged picture or the panel icon of its tool. A tool without
        // a picture entry keeps a null toolSprite.
        if (made.picture) {
            engine::Sprite* sprite = createSprite(this, row.dragged, kParked, row.draggedZ);
            sprite->setAnchorPoint(row.anchor);
            sprite->setRotation(row.rotation);
            // Slices and patches carry where they lie in their tag; 0 is the panel.
            setState(sprite, CoverState::Off);
            toolSprite[t] = sprite;
            continue;
        }
        const engine::Vec2 at =
            row.iconParked ? kParked : engine::Vec2(row.iconPosition.x, row.iconPosition.y - yOffset);
        // The icon is a child of its page layer, and its starting opacity decides whether it can
        // be picked from the outset.
        toolIcon[t] = createSprite(pageLayer[static_cast<std::size_t>(row.pageLayer)], row.icon, at, row.iconZ);
        toolIcon[t]->setOpacity(row.opacity);
    }
}

void SpaView::hideIconsAndAddShadows() {
    // Every tool from 1 to 27 needs an icon by now, because each slot is used without a check.
    for (std::size_t t = 1; t < kToolSlots; ++t) {
        toolIcon[t]->setScale(0.0f);
        // The content size ignores the scale, so the width is still the full one although the icon
        // was just set to 0. As a child, the shadow grows and shrinks with its icon.
        const float halfWidth = toolIcon[t]->getContentSize().width / 2;
        toolShadow[t] = createSprite(toolIcon[t], kShadowPicture, engine::Vec2(halfWidth, kShadowY), kShadowZ);
    }
    setToolShadow();
}

void SpaView::popInFirstPage() {
    for (const int t : pageRow(kFirstPage).icons) {
        // 0 is no tool number and ends a row that has fewer icons than places.
        if (t == 0) break;
        toolIcon[static_cast<std::size_t>(t)]->runAction(engine::Sequence::create(
            engine::DelayTime::create(kFirstPopDelay), engine::ScaleTo::create(kPopSeconds, 1.0f)));
    }
}

void SpaView::addWaterDrops() {
    for (std::size_t i = 0; i < kDropCount; ++i) {
        engine::Sprite* drop = createSprite(this, kDropPicture, kParked, kDropZ);
        // Needed besides the invisibility: the drip waits and swells before it fades in, and a
        // drop shown during that time must not be seen yet.
        drop->setOpacity(0);
        setState(drop, DropState::Idle);
        drop->setVisible(false);
        waterDrop[i] = drop;
    }
    const float scale = canvasMeanScale();
    for (std::size_t i = 0; i < kDropCount; ++i) {
        waterDrop[i]->setPosition(kDropPositions[i]);
        // Each drop draws its own wait once, so the ten do not drip in step.
        waterDrop[i]->runAction(drip(kDripWaitBase + kDripWaitSpread * randomFraction(), scale));
    }
}

void SpaView::addBrush() {
    // The blend below keeps what is drawn on times one minus the brush's alpha: alpha 1 leaves 0,
    // alpha 0.25 leaves three quarters, alpha 0 changes nothing.
    brush = engine::Sprite::create(kBrushPicture);
    brush->setPosition(kBrushStart);
    // Erases what it is drawn on where it is opaque.
    brush->setBlendFunc({engine::blend::ZERO, engine::blend::ONE_MINUS_SRC_ALPHA});
    brush->setScale(canvasMeanScale());
    addChild(brush, kBrushZ);
}

void SpaView::addRevealTexture() {
    // The casts drop the fraction, so each side can come out up to one pixel short of the scaled
    // size.
    revealTexture = engine::RenderTexture::create(static_cast<int>(kRevealWidth * POSX()),
                                                  static_cast<int>(kRevealHeight * POSY()));
    revealTexture->setPosition(kRevealPosition);
    setState(revealTexture, PhotoState::Due);
    // After the masks at the same z, so it covers them.
    characterLayer->addChild(revealTexture, kRevealZ);
}

void SpaView::addProbes() {
    pimpleProbe = createSprite(this, kPimpleProbePicture, kParked, kPimpleProbeZ);
    // This probe lives in characterLayer, because the pimples and hairs it is tested against are
    // there. The other two are children of the screen and take screen positions.
    tweezerProbe = createSprite(characterLayer, kTweezerProbePicture, kParked, kTweezerProbeZ);
    tweezerProbe->setScale(kTweezerProbeStartScale);
    tweezerProbe->setVisible(false);
    showerProbe = createSprite(this, kShowerProbePicture, kParked, kShowerProbeZ);
    showerProbe->setRotation(kShowerProbeRotation);
}

void SpaView::addCheckPoints() {
    for (std::size_t i = 0; i < kCheckPointCount; ++i) {
        engine::Sprite* point = createSprite(this, kCheckPointPicture, kParked, kCheckPointZ);
        point->setVisible(false);
        setState(point, PointState::Counts);
        checkPoint[i] = point;
    }
    for (std::size_t i = 0; i < kCheckPointCount; ++i) {
        engine::Vec2 at = kCheckPointPositions[i];
        // The first kLoweredCheckPoints points, index 0 included, move down by I5_Height on that
        // layout; the rest keep their table place.
        if (i < kLoweredCheckPoints && isIphone5) {
            at.y -= static_cast<float>(I5_Height);
        }
        checkPoint[i]->setPosition(at);
    }
}

void SpaView::startTimers() {
    scheduleOnce([this](float) { Start_Vocal(); }, kOpeningVoiceDelay, "Start_Vocal");
    // Given no interval, so it runs each frame and watches the step flags that the treatments set.
    schedule([this](float) { viewDone(); }, "viewDone");
    scheduleKeyBack(kBackKeyDelay);
}
