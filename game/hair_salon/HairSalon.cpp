/*
 * Builds the hair salon screen and brings it to its starting state: backdrop, face, tools,
 * bottles, working pictures and strands, then the timers, the first held tool and the touch
 * listener. The steps run in a fixed order, because later ones use the counts, scales and sprites
 * that earlier ones set. The strands hang on the screen layer and not on the face's layer, so
 * squeezing the face on tall screens does not move them; their roots are shifted one by one
 * instead.
 */
#include "game/hair_salon/HairSalon.h"

#include <algorithm>
#include <span>

#include "engine/actions/Actions.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/bridge/demoClass.h"
#include "game/hair_salon/HairSalonTables.h"
#include "game/hair_salon/HairSalonViewConfig.h"
#include "game/hair_salon/HairToolTables.h"
#include "game/state/AppFlags.h"
#include "game/state/MakeoverLook.h"

using namespace hairsalon;

namespace {

// The side's strand count as the salon can hold it; the table reader has already capped and logged.
int32_t strandCount(int32_t listed) {
    // A negative count becomes 0, and a count above the limit is cut to it, so the loops in
    // addStrands stay inside the strand arrays.
    return std::clamp(listed, 0, static_cast<int32_t>(HairSalon::kMaxStrandsPerSide));
}

// Shifts a root by the design amount when its index lies in the range.
void shiftRoot(engine::Vec2& root, int32_t i, const RootShift& shift) {
    // Both ends of the range count: first 3 and last 5 move strands 3, 4 and 5. The root is
    // already in window units, hence the scaling of the shift.
    if (i >= shift.first && i <= shift.last) {
        root.x += shift.dx * POSX();
        root.y += shift.dy * POSY();
    }
}

// Tall screens: a root above the face's middle follows the squeezed face down.
void dropTallRoot(engine::Vec2& root) {
    if (isIphone5 && root.y > kTallDropAbove) {
        root.y -= kTallDrop * POSY();
    }
}

// Sets a strand's direction, length and style code from its default row.
void applyDefaultRow(engine::Sprite* strand, int32_t& style, const DefaultStrand& row) {
    // Values are set outright, not added, so whatever rotation the strand had before is lost. The
    // width scale is left alone.
    strand->setRotation(row.rotation);
    strand->setScaleY(row.length * POSY());
    style = row.style;
}

// Tints a strand brown and gives it the picture of its style; an unknown code keeps the current picture.
void dressStrand(engine::Sprite* strand, int32_t style) {
    strand->setColor(kDefaultHairTint);
    if (const char* picture = stylePicture(style)) {
        strand->setTexture(engine::TextureCache::getInstance().addImage(picture));
    }
}

}  // namespace

engine::Scene* HairSalon::createScene() { return makeScene<HairSalon>("HairSalon"); }

HairSalon* HairSalon::create() { return makeScreen<HairSalon>(); }

// If the base screen fails, nothing of the salon is built; after that point the result is true.
bool HairSalon::init() {
    if (!BaseScreen::init()) {
        return false;
    }
    startReportsAndState();
    addBackdrop();
    addCharacter();
    addBatchesAndPageButtons();
    addToolsAndHintHand();
    addBottles();
    addWorkingPictures();
    addStrands();
    // Must follow all the add steps above: ResetAllFlag inside it uses the tools, bottles, hint
    // hand and strands without checking that they exist.
    startPanel();
    // Must follow startPanel, whose dryer call would otherwise have the last word on the strands'
    // rotations.
    SetDefaultHait();
    addExitButtons();
    finishSetUp();
    return true;
}

// Sets the plain state the later steps read. The strand counts bound the loops in addStrands, and
// toolScale goes into the height of the tools, bottles, hint hand and exit buttons, so both must
// be known before any of these is made.
void HairSalon::startReportsAndState() {
    reportScreen("HairSalon");
    demoClass::setMultiTouchOn(false);
    demoClass::OXAPromotion_ShowHomeScreenPopup(false);
    scheduleOnce([this](float) { Start_Vocal(); }, kOpeningVoiceDelay, "Start_Vocal");
    toolPage = 1;
    bubbleTag = kFirstBubbleTag;
    dropTag = kFirstDropTag;
    loopSoundArmed = true;
    ResetMakeoverLook();
    frontHairCount = strandCount(HairSalonViewConfig::totalFrontHair());
    backHairCount = strandCount(HairSalonViewConfig::totalBackHair());
    hintEnabled = true;
    toolScale = tallScale();
}

void HairSalon::addBackdrop() {
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    busySprite = createSprite(this, kBackgroundPicture, engine::Vec2(win.width / 2, win.height / 2), kBackdropZ);
    holdBusy(kEntryLock);
    // Shares the backdrop's z, so being added second is what puts the sofa in front of it.
    createSprite(this, kSofaPicture, engine::Vec2(win.width / 2, win.height / 2 - kSofaDrop * POSY()), kBackdropZ);
    toolPanel = createSprite(this, kToolPanelPicture, designToWindow(kToolPanelPosition), kToolPanelZ);
    // The anchor decides which point of the picture lies on the position given above; changing it
    // moves the picture but not the position.
    toolPanel->setAnchorPoint(kToolPanelAnchor);
}

void HairSalon::addCharacter() {
    characterLayer = engine::Layer::create();
    addChild(characterLayer, kCharacterLayerZ);
    // Same order as kFaceParts: the order decides which part is drawn over which.
    engine::Sprite** members[kFacePartCount] = {&characterEyeWhitePart, &characterEyeLance1,   &characterEyeLance2,
                                                &characterBody,         &characterEyeBrow,     &characterLips,
                                                &characterEyeLash,      &characterEyeAnimation};
    // Row k of kFaceParts fills the member at place k, so a change to the order of one list needs
    // the same change in the other.
    for (std::size_t k = 0; k < kFacePartCount; ++k) {
        const FacePart& part = kFaceParts[k];
        engine::Sprite* sprite = createSprite(characterLayer, part.picture,
                                              HairSalonViewConfig::PositionOfObject(part.tableEntry), kFacePartZ);
        if (part.mirrored) {
            // A negative width scale flips the picture left to right while its size stays at the
            // canvas scale.
            sprite->setScaleX(-POSX());
        }
        *members[k] = sprite;
    }
}

void HairSalon::addBatchesAndPageButtons() {
    dropBatch = engine::SpriteBatchNode::create(kDropPicture, kBatchCapacity);
    // With the batch at the origin, positions of drops inside it equal positions on the screen
    // layer. The same holds for the bubbles.
    dropBatch->setPosition(0, 0);
    addChild(dropBatch, kDropBatchZ);
    bubbleBatch = engine::SpriteBatchNode::create(kBubblePicture, kBatchCapacity);
    bubbleBatch->setPosition(0, 0);
    addChild(bubbleBatch, kBubbleBatchZ);
    pageNextButton = createSprite(this, kPageNextPicture, designToWindow(kPageNextPosition), kPageButtonZ);
    pagePrevButton = createSprite(this, kPagePrevPicture, designToWindow(kPagePrevPosition), kPageButtonZ);
    // The salon opens on page 1, which has no page before it.
    pagePrevButton->setVisible(false);
}

void HairSalon::addToolsAndHintHand() {
    // Shadows are made for every tool number in the range, whereas the tool sprites below follow
    // panelOrder. Both arrays are indexed by tool number, not by place on the panel.
    for (int tool = kShampoo; tool <= kRazor; ++tool) {
        engine::Sprite* shadow = createSprite(this, kShadowPicture, designToWindow(kToolShadowParking), kShadowZ);
        shadow->setScaleY(-POSY());
        shadow->setVisible(false);
        toolShadow[static_cast<std::size_t>(tool)] = shadow;
    }
    // ResetAllFlag puts each tool on its resting place; the first page shows.
    for (const int tool : panelOrder()) {
        const ToolRow& row = toolRow(tool);
        engine::Sprite* sprite = createSprite(this, row.picture, engine::Vec2(0, 0), kToolZ);
        sprite->setScaleY(POSY() * toolScale);
        // Has to be set here: restTool gives the other tools a middle anchor but never touches one
        // that has its own.
        if (row.ownAnchor) {
            sprite->setAnchorPoint(*row.ownAnchor);
        }
        if (row.page != 1) {
            sprite->setVisible(false);
        }
        tools[static_cast<std::size_t>(tool)] = sprite;
    }
    hintHand = createSprite(this, kHintHandPicture, designToWindow(kHintHandPosition), kHintHandZ);
    hintHand->setScale(kHintHandScale * POSX(), kHintHandScale * POSY() * toolScale);
    hintHand->setRotation(kHintHandRotation);
    // Invisible until ShowHint fades it in, which happens after its jump to the start of the
    // gesture.
    hintHand->setOpacity(0);
}

void HairSalon::addBottles() {
    const engine::Vec2 start(kBottleStartX * POSX(), kBottleStartY * POSY() - kBottleStartDrop);
    // Bottles are numbered from 1, so slot 0 is left empty. The start place is provisional;
    // restBottle moves every bottle when startPanel runs ResetAllFlag.
    for (std::size_t bottle = 1; bottle < kItemSlots; ++bottle) {
        bottleShadow[bottle] = createSprite(this, kShadowPicture, designToWindow(kBottleShadowParking), kShadowZ);
        bottleShadow[bottle]->setVisible(false);
        bottleColor[bottle] = createSprite(this, kBottleLiquidPicture, start, kBottleLiquidZ);
        bottleBody[bottle] = createSprite(this, kBottleGlassPicture, start, kBottleGlassZ);
        for (engine::Sprite* part : {bottleColor[bottle], bottleBody[bottle]}) {
            part->setScaleY(POSY() * toolScale);
            part->setVisible(false);
        }
        // The glass keeps its own colour.
        bottleColor[bottle]->setColor(numberedRow(kBottles, static_cast<int>(bottle)).tint);
    }
}

void HairSalon::addWorkingPictures() {
    touchDot = createSprite(this, kTouchDotPicture, designToWindow(kTouchDotPosition), kTouchDotZ);
    shampooHand = createSprite(this, kShampooHandPicture, designToWindow(kWorkingParking), kWorkingPictureZ);
    towelOnFace = createSprite(this, kTowelPicture, designToWindow(kWorkingParking), kWorkingPictureZ);
    showerHead = createSprite(this, kShowerHeadPicture, designToWindow(kWorkingParking), kWorkingPictureZ);
    showerHead->setAnchorPoint(kShowerHeadAnchor);
    showerEmitter = AddParticle(this, kShowerParticles, designToWindow(kWorkingParking), false, false, kShowerEmitterZ);
    // One mean scale for both directions keeps the spray from being stretched when the canvas
    // scales differ.
    showerEmitter->setScale(canvasMeanScale());
    dryerEmitter = AddParticle(this, kDryerParticles, designToWindow(kEmitterParking), false, false, kEmitterZ);
    magicEmitter = AddParticle(this, kMagicParticles, designToWindow(kEmitterParking), false, false, kEmitterZ);
}

void HairSalon::addStrands() {
    for (int32_t i = 0; i < frontHairCount; ++i) {
        engine::Vec2 root = HairSalonViewConfig::PositionOfFrontHair(i);
        // Each shift works on the result of the one before, and a strand listed in several ranges
        // gets the sum. The rise comes before the tall drop on purpose of the test there: at a
        // scale of 1, a root 2 below the limit that rises by 5 ends 3 above it and is dropped.
        for (const RootShift& shift : kFrontRise) {
            shiftRoot(root, i, shift);
        }
        if (isIphone5) {
            dropTallRoot(root);
            for (const RootShift& shift : kFrontTallShift) {
                shiftRoot(root, i, shift);
            }
        }
        for (const RootShift& shift : kFrontNudge) {
            shiftRoot(root, i, shift);
        }
        engine::Sprite* strand = createSprite(this, kStartStrandPicture, root, kFrontHairZ);
        strand->setAnchorPoint(kFrontStrandAnchor);
        FrontHair[static_cast<std::size_t>(i)] = strand;
        // A starting code only. SetDefaultHait replaces it for strands that have a default row.
        isFrontHairStraight[static_cast<std::size_t>(i)] = kStraight;
    }
    for (int32_t i = 0; i < backHairCount; ++i) {
        engine::Vec2 root = HairSalonViewConfig::PositionOfBackHair(i);
        // Back strands get this drop alone, with no rise, tall shift or nudge. The call does
        // nothing on other screens.
        dropTallRoot(root);
        engine::Sprite* strand = createSprite(this, kStartStrandPicture, root, kBackHairZ);
        strand->setAnchorPoint(kBackStrandAnchor);
        BackHair[static_cast<std::size_t>(i)] = strand;
        isBackHairStraight[static_cast<std::size_t>(i)] = kStraight;
    }
}

void HairSalon::startPanel() {
    // openEyes schedules under the same timer name, so there is one mood timer and not two.
    schedule([this](float) { Random_Animation(); }, kMoodInterval, kMoodTimer);
    ResetAllFlag();
    // Its lasting effect is the first drawing order of the front strands; SetDefaultHait replaces its rotations.
    BlowerMethod(designToWindow(kSetUpDryerPoint));
    // Must come after ResetAllFlag, which stops the tools' actions, puts them back in place and
    // clears every mode flag.
    holdTool(toolRow(kShampoo), kLift);
    schedule([this](float) { ShowHint(); }, kHintInterval, kHintTimer);
    // The timer first fires after a full interval, so the first hint is started by hand.
    ShowHint();
}

// Rocks an item for as long as it is held. The rocking never ends by itself; restTool and
// restBottle stop it and set the rotation back to 0.
void HairSalon::giveHeldLook(engine::Node* item, float lift, bool reanchor) {
    item->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::RotateTo::create(kRockSeconds, -kRockAngle), engine::RotateTo::create(kRockSeconds, kRockAngle))));
    if (lift != 0.0f) {
        // Runs alongside the rocking and is relative: a lift of 20 at POSY() 0.5 raises the item
        // by 10, and a second call without a rest between would raise it again.
        item->runAction(engine::MoveBy::create(kLiftSeconds, engine::Vec2(0, lift * POSY())));
    }
    if (reanchor) {
        // Moves the point the item rocks about. Do not ask for this on a tool with its own anchor,
        // since restTool would not put that anchor back.
        item->setAnchorPoint(kHeldAnchor);
    }
}

void HairSalon::SetDefaultHait() {
    forEachStrand([](const Strand& s) {
        // A layout table longer than the hairstyle leaves the strands beyond it as they were made.
        const std::span<const DefaultStrand> rows =
            s.front ? std::span<const DefaultStrand>(kDefaultFront) : std::span<const DefaultStrand>(kDefaultBack);
        // With 30 rows, index 29 takes the last one and index 30 takes none.
        if (static_cast<std::size_t>(s.index) < rows.size()) {
            applyDefaultRow(s.sprite, s.style, rows[static_cast<std::size_t>(s.index)]);
        }
        // Runs for strands without a row too; they are tinted and get the picture of the code they
        // already carry.
        dressStrand(s.sprite, s.style);
    });
    SetPreviousRotation();
}

void HairSalon::addExitButtons() {
    homeButton = createSprite(this, kHomePicture, designToWindow(kHomePosition), kExitZ);
    nextButton = createSprite(this, kNextPicture, designToWindow(kNextPosition), kExitZ);
    homeButton->setScaleY(POSY() * toolScale);
    nextButton->setScaleY(POSY() * toolScale);
}

// The touch listener goes in last, once the sprites and the starting state are in place.
void HairSalon::finishSetUp() {
    Check_Shadow();
    // Scales the face parts together through their layer; tools and buttons had the same factor
    // applied one by one.
    characterLayer->setScaleY(tallScale());
    scheduleKeyBack(kBackKeyDelay);
    addTouchListener();
}
