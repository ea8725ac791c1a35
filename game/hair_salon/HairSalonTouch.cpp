// The salon's three touch handlers: the dryer that starts with the finger, the routing of every acted-on move to
// the held tool with its voice, praise and working sound, and the end of a touch that flips a page, takes a tool or
// a bottle, or releases the held tool.
#include <cmath>
#include <string>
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
#include "game/hair_salon/HairToolTables.h"
#include "game/state/AppFlags.h"

using namespace hairtools;

namespace {

// Exit buttons are lifted over everything while a touch goes on.
constexpr int kExitButtonZ = 10000;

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
    switch (style) {
    case HairSalon::kCurl:
        return {"HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png"};
    case HairSalon::kSoftCurl:
        return {"HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"};
    default:
        return {"HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png"};
    }
}

bool runsNothing(const engine::Node* node) { return node && node->getNumberOfRunningActions() == 0; }

void showNode(engine::Node* node, bool visible) {
    if (node) node->setVisible(visible);
}

void raise(engine::Node* node) {
    if (node) node->setLocalZOrder(kExitButtonZ);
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
    raise(homeButton);
    raise(nextButton);
    if (isMultiLanguagePopupOpen) return;
    if (lastMovePoint.distance(touchPoint) < kMoveThreshold) return;
    lastMovePoint = touchPoint;
    for (const Feedback& row : feedbackRows()) {
        const bool* mode = toolMode(row.tool);
        if (mode && *mode) runToolBranch(row.tool);
    }
    if (toolInUse) {
        showNode(homeButton, false);
        showNode(nextButton, false);
        hintEnabled = false;
        if (hintHand) {
            hintHand->stopAllActions();
            hintHand->setPosition(kParkHintHand);
            hintHand->setOpacity(255);
        }
    }
}

void HairSalon::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    if (isBusy()) return;
    raise(homeButton);
    raise(nextButton);
    loopSoundArmed = false;
    showNode(homeButton, true);
    showNode(nextButton, true);
    unschedule(kCloseEyesTimer);
    openEyes();
    if (isMultiLanguagePopupOpen) return;
    engine::log("ccp(%0.2f*POSX, %0.2f*POSY);", touchPoint.x, touchPoint.y);

    // Ends the flutter (each strand keeps the picture it shows) and any settling still under way.
    for (int32_t i = 0; i < backHairCount; ++i)
        if (BackHair[static_cast<std::size_t>(i)]) BackHair[static_cast<std::size_t>(i)]->stopAllActions();
    for (int32_t i = 0; i < frontHairCount; ++i)
        if (FrontHair[static_cast<std::size_t>(i)]) FrontHair[static_cast<std::size_t>(i)]->stopAllActions();

    if (isDryer) stopBlowing();

    // A drag that acted flips and takes nothing: it only releases.
    auto arrowTaken = [this](engine::Sprite* arrow) {
        return arrow && hits(arrow) && runsNothing(arrow) && arrow->isVisible() && !toolInUse;
    };
    const bool next = toolPage <= kPageCount && arrowTaken(pageNextButton);
    const bool prev = !next && toolPage >= 2 && arrowTaken(pagePrevButton);
    if (next || prev) {
        ResetAllFlag();
        TapSound();
        removeAllFoamAndDrops();
        engine::Sprite* arrow = next ? pageNextButton : pagePrevButton;
        arrow->runAction(engine::Sequence::create(engine::ScaleTo::create(0.15f, 0.9f * POSX(), 0.9f * POSY()),
                                                  engine::ScaleTo::create(0.15f, POSX(), POSY())));
        showNode(next ? pagePrevButton : pageNextButton, true);
        toolPage += next ? 1 : -1;
        flipToPage(toolPage);
        Check_Shadow();
        return;
    }

    for (int tool = 1; tool <= kToolCount && !toolInUse; ++tool) {
        engine::Sprite* item = tools[static_cast<std::size_t>(tool)];
        if (!item || !hits(item) || !runsNothing(item) || !item->isVisible()) continue;
        ResetAllFlag();
        audio().playEffect("tap button.mp3");
        *toolMode(tool) = true;
        if (tool == kShower)
            giveHeldLook(item, 35.0f, false);
        else
            giveHeldLook(item, 1.0f, true);
        showNode(toolShadow[static_cast<std::size_t>(tool)], false);
        loopSoundArmed = true;
        Check_Shadow();
        return;
    }

    for (int bottle = 1; bottle <= kBottleCount && !toolInUse; ++bottle) {
        engine::Sprite* liquid = bottleColor[static_cast<std::size_t>(bottle)];
        engine::Sprite* glass = bottleBody[static_cast<std::size_t>(bottle)];
        if (!liquid || !hits(liquid) || !runsNothing(liquid) || !liquid->isVisible()) continue;
        ResetAllFlag();
        audio().playEffect("tap button.mp3");
        // A tapped bottle rocks where it stands; only a page flip lifts it.
        giveHeldLook(liquid, 0.0f, true);
        giveHeldLook(glass, 0.0f, true);
        isColor = true;
        const engine::Color3B tint = liquid->getColor();
        selectedColor = {tint.r, tint.g, tint.b};
        showNode(bottleShadow[static_cast<std::size_t>(bottle)], false);
        Check_Shadow();
        return;
    }

    releaseTool();
}

void HairSalon::Check_Shadow() {
    for (int i = 1; i <= kToolCount; ++i) {
        engine::Sprite* item = tools[static_cast<std::size_t>(i)];
        showNode(toolShadow[static_cast<std::size_t>(i)], item && item->isVisible() && runsNothing(item));
    }
    for (int i = 1; i <= kBottleCount; ++i) {
        engine::Sprite* item = bottleColor[static_cast<std::size_t>(i)];
        showNode(bottleShadow[static_cast<std::size_t>(i)], item && item->isVisible() && runsNothing(item));
    }
}

bool* HairSalon::toolMode(int tool) {
    switch (tool) {
    case kShampoo:
        return &isShampoo;
    case kTowel:
        return &isTowel;
    case kShower:
        return &isShower;
    case kHairOil:
        return &isHairOil;
    case kComb:
        return &isComb;
    case kDryer:
        return &isDryer;
    case kScissor:
        return &isScissor;
    case kTrimmer:
        return &isTrimmer;
    case kStraightener:
        return &isStraightener;
    case kCurler:
        return &isCurler;
    case kSoftCurler:
        return &isSoftCurler;
    case kRazor:
        return &isRazor;
    case kColorTool:
        return &isColor;
    default:
        return nullptr;
    }
}

void HairSalon::flipToPage(int page) {
    const PageRow& row = pageRow(page);
    for (int t = 1; t <= kToolCount; ++t) {
        bool shown = false;
        for (int s : row.tools) shown = shown || s == t;
        showNode(tools[static_cast<std::size_t>(t)], shown);
    }
    for (int b = 1; b <= kBottleCount; ++b) {
        const bool shown = row.firstBottle != 0 && b >= row.firstBottle && b < row.firstBottle + 6;
        showNode(bottleColor[static_cast<std::size_t>(b)], shown);
        showNode(bottleBody[static_cast<std::size_t>(b)], shown);
    }
    *toolMode(row.held) = true;
    if (row.held == kColorTool) {
        engine::Sprite* liquid = bottleColor[static_cast<std::size_t>(row.firstBottle)];
        giveHeldLook(liquid, 1.0f, true);
        giveHeldLook(bottleBody[static_cast<std::size_t>(row.firstBottle)], 1.0f, true);
        if (liquid) {
            const engine::Color3B tint = liquid->getColor();
            selectedColor = {tint.r, tint.g, tint.b};
        }
    } else {
        giveHeldLook(tools[static_cast<std::size_t>(row.held)], 1.0f, row.held != kShower);
    }
    if (page == 1) showNode(pagePrevButton, false);
    if (page == kPageCount) showNode(pageNextButton, false);
}

void HairSalon::removeAllFoamAndDrops() {
    if (bubbleBatch)
        for (int32_t tag = kFirstBubbleTag; tag < bubbleTag; ++tag) RemoveChildBubble(bubbleBatch->getChildByTag(tag));
    if (dropBatch)
        for (int32_t tag = kFirstDropTag; tag < dropTag; ++tag) RemoveChildDrop(dropBatch->getChildByTag(tag));
}

void HairSalon::parkWorkingPictures() {
    if (shampooHand) shampooHand->setPosition(kParkShampooHand);
    if (towelOnFace) towelOnFace->setPosition(kParkTowel);
    if (showerHead) showerHead->setPosition(kParkShowerHead);
    if (showerEmitter) showerEmitter->setPosition(kParkShowerEmitter);
    if (dryerEmitter) dryerEmitter->setPosition(kParkEmitters);
    if (magicEmitter) magicEmitter->setPosition(kParkEmitters);
}

void HairSalon::releaseTool() {
    parkWorkingPictures();
    toolInUse = false;
    loopSoundArmed = true;
    audio().stopEffect(loopSoundId);
    if (touchDot) {
        touchDot->setScale(canvasMeanScale());
        touchDot->setPosition(kParkTouchDot);
    }
}

void HairSalon::startBlowing() {
    if (loopSoundArmed) {
        dryerSoundId = audio().playEffect("hair dryer.mp3", true);
        loopSoundArmed = false;
    }
    const float wide = 0.05f * canvasMeanScale();
    auto flutter = [&](engine::Sprite* strand, int32_t style) {
        if (!strand || strand->getScaleX() <= wide) return;
        strand->runAction(
            engine::RepeatForever::create(animateFiles(flutterFrames(style), 0.05f + 0.15f * randomFraction())));
    };
    for (int32_t i = 0; i < frontHairCount; ++i)
        flutter(FrontHair[static_cast<std::size_t>(i)], isFrontHairStraight[static_cast<std::size_t>(i)]);
    for (int32_t i = 0; i < backHairCount; ++i)
        flutter(BackHair[static_cast<std::size_t>(i)], isBackHairStraight[static_cast<std::size_t>(i)]);
    blowingFace = true;
    if (characterEyeLash) {
        characterEyeLash->stopAllActions();
        characterEyeLash->setVisible(true);
        characterEyeLash->runAction(animateFiles({"salon_eyeani_3.png", "salon_eyeani_4.png"}, 0.1f));
    }
    if (characterLips) {
        characterLips->stopAllActions();
        characterLips->runAction(animateFiles({"Lips_Blow_1.png", "Lips_Blow_2.png"}, 0.1f));
    }
    if (characterEyeBrow) {
        characterEyeBrow->stopAllActions();
        characterEyeBrow->runAction(engine::RepeatForever::create(animateFiles({"Blow_1.png", "Blow_2.png"}, 0.05f)));
    }
}

void HairSalon::stopBlowing() {
    audio().stopEffect(dryerSoundId);
    audio().stopEffect(loopSoundId);
    blowingFace = false;
    if (characterEyeLash) {
        characterEyeLash->stopAllActions();
        characterEyeLash->runAction(
            animateFiles({"salon_eyeani_4.png", "salon_eyeani_3.png", "HV_Character_eyelash.png"}, 0.1f));
    }
    if (characterEyeBrow) {
        characterEyeBrow->stopAllActions();
        characterEyeBrow->runAction(animateFiles({"Blow_2.png", "Blow_1.png", "HV_Eyebrow_Normal.png"}, 0.05f));
    }
    if (characterLips) {
        characterLips->stopAllActions();
        characterLips->runAction(animateFiles({"Lips_Blow_2.png", "Lips_Blow_1.png", "HV_Lips_Normal.png"}, 0.1f));
    }
}

void HairSalon::runToolBranch(int tool) {
    const Feedback* row = feedbackOf(tool);
    if (!row) return;
    showNode(homeButton, false);
    showNode(nextButton, false);
    const engine::Vec2 p = touchPoint;
    auto operate = [&] {
        if (tool == kShower && showerHead) showerHead->setPosition(p);
        if (tool == kDryer && dryerEmitter) {
            dryerEmitter->setPosition(p);
            if (FrontHair[1]) dryerEmitter->setRotation(FrontHair[1]->getRotation());
        }
        runToolOperation(tool, p);
        toolInUse = true;
    };
    auto working = [&] {
        if (tool != kShampoo) {
            workingSoundStep(tool);
            return;
        }
        // The rub sounds only over the hair band; outside it the sound stops and re-arms.
        if (p.y >= kShampooBandLow * POSY() && p.y <= kShampooBandHigh * POSY()) {
            workingSoundStep(tool);
        } else {
            loopSoundArmed = true;
            audio().stopEffect(loopSoundId);
        }
    };
    if (tool == kShampoo) {
        closeEyes();
        schedule([this](float) { closeEyes(); }, kCloseEyesTimer);
    }
    switch (row->order) {
    case StepOrder::VOW:
        voiceStep(tool);
        operate();
        working();
        break;
    case StepOrder::OVW:
        operate();
        voiceStep(tool);
        working();
        break;
    case StepOrder::OWV:
        operate();
        working();
        voiceStep(tool);
        break;
    }
}

void HairSalon::runToolOperation(int tool, const engine::Vec2& point) {
    switch (tool) {
    case kShampoo:
        Shampoo_Method(point);
        break;
    case kTowel:
        Towel_Method(point);
        break;
    case kShower:
        Shower_Method(point);
        break;
    case kHairOil:
        HairOilMethod(point);
        break;
    case kComb:
        CombMethod(point);
        break;
    case kDryer:
        BlowerMethod(point);
        break;
    case kScissor:
        SccisorMethod(point);
        break;
    case kTrimmer:
        TrimmerMethod(point);
        break;
    case kStraightener:
        StraightMethod(point);
        break;
    case kCurler:
        CurlMethod(point);
        break;
    case kSoftCurler:
        SoftCurlMethod(point);
        break;
    case kRazor:
        RazorMethod(point);
        break;
    case kColorTool:
        ColorMethod(point);
        break;
    default:
        break;
    }
}

void HairSalon::voiceStep(int tool) {
    const Feedback* row = feedbackOf(tool);
    if (!row) return;
    if (row->voiceFlag < 0 || voicePlayed[static_cast<std::size_t>(row->voiceFlag)]) {
        praiseStep();
        return;
    }
    praiseIndex = 8;
    voicePlayed[static_cast<std::size_t>(row->voiceFlag)] = true;
    if (row->stopsEffects) audio().stopAllEffects();
    audio().playEffect(row->voice);
    if (row->voiceLocksPraise) {
        praiseLocked = true;
        scheduleOnce([this](float) { RandomEnable(); }, 10.0f, kPraiseTimer);
    }
}

void HairSalon::praiseStep() {
    if (praiseLocked) return;
    RandomAppriciation();
    praiseLocked = true;
    // A pending unlock keeps its first deadline (one timer per key).
    scheduleOnce([this](float) { RandomEnable(); }, 10.0f, kPraiseTimer);
}

void HairSalon::workingSoundStep(int tool) {
    const Feedback* row = feedbackOf(tool);
    if (!row || !loopSoundArmed) return;
    const uint32_t id = audio().playEffect(row->workingSound, true);
    if (tool == kDryer)
        dryerSoundId = id;
    else
        loopSoundId = id;
    loopSoundArmed = false;
}
