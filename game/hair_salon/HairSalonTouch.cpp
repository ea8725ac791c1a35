// The salon's three touch handlers: the dryer that starts with the finger, the routing of every acted-on move to
// the held tool with its voice, praise and working sound, and the end of a touch that flips a page, takes a tool or
// a bottle, or releases the held tool.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/actions/Actions.h"
#include "engine/actions/Animation.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Event.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/RandomFraction.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairSalonTables.h"
#include "game/hair_salon/HairToolTables.h"
#include "game/state/AppFlags.h"

using namespace hairsalon;

namespace {

// Exit buttons are lifted over everything while a touch goes on.
constexpr int kExitButtonZ = 10000;
// The page arrow's press pulse: down to this share of its scale and back, each half this long.
constexpr float kArrowPress = 0.9f;
constexpr float kArrowPressSeconds = 0.15f;
// Praise stays locked this long after it played or a first-use voice locked it.
constexpr float kPraiseLock = 10.0f;
// Praise index that plays nothing.
constexpr uint32_t kSilentPraise = 8;
constexpr const char* kPickSound = "tap button.mp3";

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

// A frame animation of picture files, delay seconds each.
engine::Animate* animateFiles(const std::vector<const char*>& files, float delay) {
    engine::Animation* animation = engine::Animation::create();
    for (const char* f : files) animation->addSpriteFrameWithFile(f);
    animation->setDelayPerUnit(delay);
    return engine::Animate::create(animation);
}

// The picture and the flutter picture of a style code (straight for an unknown code).
std::vector<const char*> flutterFrames(int32_t style) {
    const char* still = hairsalon::stylePicture(style);
    if (!still) style = HairSalon::kStraight;
    return {hairsalon::stylePicture(style), hairsalon::styleFlutterPicture(style)};
}

// The first pictures of a face part as the dryer starts blowing.
engine::Animate* blowingStart(const hairsalon::BlowingPart& row) {
    return animateFiles({row.start.begin(), row.start.end()}, row.step);
}

// An item the end of a touch may take: under the finger, shown and not rocking.
bool takeable(const engine::Sprite* item, bool hit) {
    return hit && BaseScreen::runsNoAction(item) && item->isVisible();
}

}  // namespace

void HairSalon::onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchesEnded(touch, event); }

bool HairSalon::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    touchBeganPoint = touchPoint;
    lastMovePoint = touchPoint;
    if (isBusy()) return true;
    if (pressExitButton()) return true;
    if (isDryer) startBlowing();
    return true;
}

void HairSalon::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    if (isBusy()) return;
    raiseExitButtons();
    if (isMultiLanguagePopupOpen) return;
    if (lastMovePoint.distance(touchPoint) < kMoveThreshold) return;
    lastMovePoint = touchPoint;
    // Only one mode is set at a time.
    for (const ToolRow& row : kTools) {
        if (this->*row.mode) runToolBranch(row);
    }
    if (toolInUse) {
        showExitButtons(false);
        hintEnabled = false;
        hintHand->stopAllActions();
        hintHand->setPosition(kParkHintHand);
        hintHand->setOpacity(255);
    }
}

void HairSalon::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    if (isBusy()) return;
    raiseExitButtons();
    loopSoundArmed = false;
    showExitButtons(true);
    unschedule(kCloseEyesTimer);
    openEyes();
    if (isMultiLanguagePopupOpen) return;
    engine::log("ccp(%0.2f*POSX, %0.2f*POSY);", touchPoint.x, touchPoint.y);
    // Ends the flutter (each strand keeps the picture it shows) and any settling still under way.
    forEachStrand([](const Strand& s) { s.sprite->stopAllActions(); });
    if (isDryer) stopBlowing();
    // A drag that acted flips and takes nothing: it only releases.
    if (toolInUse || (!flipPageAtFinger() && !pickToolAtFinger() && !pickBottleAtFinger())) releaseTool();
}

void HairSalon::raiseExitButtons() {
    homeButton->setLocalZOrder(kExitButtonZ);
    nextButton->setLocalZOrder(kExitButtonZ);
}

void HairSalon::showExitButtons(bool shown) {
    homeButton->setVisible(shown);
    nextButton->setVisible(shown);
}

bool HairSalon::flipPageAtFinger() {
    const bool next = toolPage <= kPageCount && takeable(pageNextButton, hits(pageNextButton));
    const bool prev = !next && toolPage >= 2 && takeable(pagePrevButton, hits(pagePrevButton));
    if (!next && !prev) return false;
    ResetAllFlag();
    TapSound();
    removeAllFoamAndDrops();
    engine::Sprite* arrow = next ? pageNextButton : pagePrevButton;
    arrow->runAction(engine::Sequence::create(
        engine::ScaleTo::create(kArrowPressSeconds, kArrowPress * POSX(), kArrowPress * POSY()),
        engine::ScaleTo::create(kArrowPressSeconds, POSX(), POSY())));
    (next ? pagePrevButton : pageNextButton)->setVisible(true);
    toolPage += next ? 1 : -1;
    flipToPage(toolPage);
    Check_Shadow();
    return true;
}

bool HairSalon::pickToolAtFinger() {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        engine::Sprite* item = tools[static_cast<std::size_t>(tool)];
        if (!takeable(item, hits(item))) continue;
        ResetAllFlag();
        playOnce(kPickSound);
        const ToolRow& row = toolRow(tool);
        holdTool(row, row.tapLift);
        loopSoundArmed = true;
        Check_Shadow();
        return true;
    }
    return false;
}

bool HairSalon::pickBottleAtFinger() {
    for (int bottle = 1; bottle <= kBottleCount; ++bottle) {
        engine::Sprite* liquid = bottleColor[static_cast<std::size_t>(bottle)];
        if (!takeable(liquid, hits(liquid))) continue;
        ResetAllFlag();
        playOnce(kPickSound);
        // A tapped bottle rocks where it stands; only a page flip lifts it.
        holdBottle(bottle, 0.0f);
        bottleShadow[static_cast<std::size_t>(bottle)]->setVisible(false);
        Check_Shadow();
        return true;
    }
    return false;
}

void HairSalon::holdTool(const ToolRow& row, float lift) {
    this->*row.mode = true;
    giveHeldLook(tools[static_cast<std::size_t>(row.tool)], lift, !row.ownAnchor);
    toolShadow[static_cast<std::size_t>(row.tool)]->setVisible(false);
}

void HairSalon::holdBottle(int bottle, float lift) {
    engine::Sprite* liquid = bottleColor[static_cast<std::size_t>(bottle)];
    giveHeldLook(liquid, lift, true);
    giveHeldLook(bottleBody[static_cast<std::size_t>(bottle)], lift, true);
    isColor = true;
    const engine::Color3B tint = liquid->getColor();
    selectedColor = {tint.r, tint.g, tint.b};
}

void HairSalon::Check_Shadow() {
    for (int i = 1; i <= kToolCount; ++i) {
        engine::Sprite* item = tools[static_cast<std::size_t>(i)];
        toolShadow[static_cast<std::size_t>(i)]->setVisible(item->isVisible() && runsNoAction(item));
    }
    for (int i = 1; i <= kBottleCount; ++i) {
        engine::Sprite* item = bottleColor[static_cast<std::size_t>(i)];
        bottleShadow[static_cast<std::size_t>(i)]->setVisible(item->isVisible() && runsNoAction(item));
    }
}

void HairSalon::flipToPage(int page) {
    const PageRow& row = pageRow(page);
    for (const ToolRow& tool : kTools) {
        if (tool.picture) tools[static_cast<std::size_t>(tool.tool)]->setVisible(tool.page == page);
    }
    for (int b = 1; b <= kBottleCount; ++b) {
        const bool shown = row.firstBottle != 0 && b >= row.firstBottle && b < row.firstBottle + kBottlesPerPage;
        bottleColor[static_cast<std::size_t>(b)]->setVisible(shown);
        bottleBody[static_cast<std::size_t>(b)]->setVisible(shown);
    }
    if (row.held == kColorTool) {
        holdBottle(row.firstBottle, kFlipLift);
    } else {
        holdTool(toolRow(row.held), kFlipLift);
    }
    if (page == 1) pagePrevButton->setVisible(false);
    if (page == kPageCount) pageNextButton->setVisible(false);
}

void HairSalon::removeAllFoamAndDrops() {
    for (int32_t tag = kFirstBubbleTag; tag < bubbleTag; ++tag) RemoveChildBubble(bubbleBatch->getChildByTag(tag));
    for (int32_t tag = kFirstDropTag; tag < dropTag; ++tag) RemoveChildDrop(dropBatch->getChildByTag(tag));
}

void HairSalon::parkWorkingPictures() {
    shampooHand->setPosition(kParkShampooHand);
    towelOnFace->setPosition(kParkTowel);
    showerHead->setPosition(kParkShowerHead);
    showerEmitter->setPosition(kParkShowerEmitter);
    dryerEmitter->setPosition(kParkEmitters);
    magicEmitter->setPosition(kParkEmitters);
}

void HairSalon::releaseTool() {
    parkWorkingPictures();
    toolInUse = false;
    loopSoundArmed = true;
    audio().stopEffect(loopSoundId);
    touchDot->setScale(canvasMeanScale());
    touchDot->setPosition(kParkTouchDot);
}

void HairSalon::startBlowing() {
    if (loopSoundArmed) {
        dryerSoundId = audio().playEffect(hairsalon::kDryerSound, true);
        loopSoundArmed = false;
    }
    const float wide = 0.05f * canvasMeanScale();
    forEachStrand([&](const Strand& s) {
        if (s.sprite->getScaleX() <= wide) return;
        s.sprite->runAction(engine::RepeatForever::create(animateFiles(
            flutterFrames(s.style), hairsalon::kFlutterBase + hairsalon::kFlutterSpread * randomFraction())));
    });
    blowingFace = true;
    characterEyeLash->stopAllActions();
    characterEyeLash->setVisible(true);
    characterEyeLash->runAction(blowingStart(hairsalon::kBlowingLashes));
    characterLips->stopAllActions();
    characterLips->runAction(blowingStart(hairsalon::kBlowingLips));
    characterEyeBrow->stopAllActions();
    characterEyeBrow->runAction(engine::RepeatForever::create(blowingStart(hairsalon::kBlowingBrows)));
}

void HairSalon::stopBlowing() {
    audio().stopEffect(dryerSoundId);
    audio().stopEffect(loopSoundId);
    blowingFace = false;
    // Each part ends on its normal picture.
    for (auto [part, row] :
         {std::pair{characterEyeLash, &hairsalon::kBlowingLashes},
          std::pair{characterEyeBrow, &hairsalon::kBlowingBrows}, std::pair{characterLips, &hairsalon::kBlowingLips}}) {
        part->stopAllActions();
        part->runAction(animateFiles({row->end.begin(), row->end.end()}, row->step));
    }
}

void HairSalon::placeShowerHead(const engine::Vec2& point) { showerHead->setPosition(point); }

void HairSalon::aimDryer(const engine::Vec2& point) {
    dryerEmitter->setPosition(point);
    if (frontHairCount > 1) dryerEmitter->setRotation(FrontHair[1]->getRotation());
}

void HairSalon::runToolBranch(const ToolRow& row) {
    showExitButtons(false);
    const engine::Vec2 p = touchPoint;
    auto operate = [&] {
        if (row.beforeOperation) (this->*row.beforeOperation)(p);
        (this->*row.operation)(p);
        toolInUse = true;
    };
    auto working = [&] {
        // The rub sounds only over the hair band; outside it the sound stops and re-arms.
        if (row.shampooSteps && !(p.y >= kShampooBandLow * POSY() && p.y <= kShampooBandHigh * POSY())) {
            loopSoundArmed = true;
            audio().stopEffect(loopSoundId);
            return;
        }
        workingSoundStep(row);
    };
    if (row.shampooSteps) {
        closeEyes();
        schedule([this](float) { closeEyes(); }, kCloseEyesTimer);
    }
    switch (row.order) {
    case StepOrder::VOW:
        voiceStep(row);
        operate();
        working();
        break;
    case StepOrder::OVW:
        operate();
        voiceStep(row);
        working();
        break;
    case StepOrder::OWV:
        operate();
        working();
        voiceStep(row);
        break;
    }
}

void HairSalon::voiceStep(const ToolRow& row) {
    if (row.voiceFlag < 0 || voicePlayed[static_cast<std::size_t>(row.voiceFlag)]) {
        praiseStep();
        return;
    }
    praiseIndex = kSilentPraise;
    voicePlayed[static_cast<std::size_t>(row.voiceFlag)] = true;
    if (row.stopsEffects) audio().stopAllEffects();
    playOnce(row.voice);
    if (row.voiceLocksPraise) {
        praiseLocked = true;
        scheduleOnce([this](float) { RandomEnable(); }, kPraiseLock, kPraiseTimer);
    }
}

void HairSalon::praiseStep() {
    if (praiseLocked) return;
    RandomAppriciation();
    praiseLocked = true;
    // A pending unlock keeps its first deadline (one timer per key).
    scheduleOnce([this](float) { RandomEnable(); }, kPraiseLock, kPraiseTimer);
}

void HairSalon::workingSoundStep(const ToolRow& row) {
    if (!loopSoundArmed) return;
    this->*row.soundId = audio().playEffect(row.workingSound, true);
    loopSoundArmed = false;
}
