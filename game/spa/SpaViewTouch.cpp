// The spa's touch handlers, in their order: the start of a touch (page buttons, the icon chain, home and next),
// each move (the held tool follows the finger and acts; the mask stroke), and the end (the tool goes back).
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/shell/ActivityRoutes.h"
#include "game/spa/SpaView.h"
#include "game/spa/SpaViewTables.h"

using namespace spa;

namespace {

engine::AudioEngine& audio() { return engine::AudioEngine::getInstance(); }

// The press pulse of a button: to 0.9 x S over 0.2 s and back.
engine::Action* pulse() {
    const float s = canvasMeanScale();
    return engine::Sequence::create(engine::ScaleTo::create(kPulseSeconds, kPulseScale * s),
                                    engine::ScaleTo::create(kPulseSeconds, s));
}

}  // namespace

// Page buttons come first, and an icon can be picked only when neither of them turned the page.
// The exits are tested in every case, whatever happened before them.
bool SpaView::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    // pickIcon compares this point with the icons' bounding boxes, so it is taken in the space of
    // the page layer that toolPage names at this moment.
    const engine::Vec2 panelPoint = pageLayer[static_cast<std::size_t>(toolPage)]->convertToNodeSpace(glPointOf(touch));
    // The wash runs on every frame of a touch until clear stops it or the next touch restarts it.
    unscheduleUpdate();
    scheduleUpdate();
    if (!turnPage(pageNextButton, +1) && !turnPage(pagePrevButton, -1)) {
        pickIcon(panelPoint);
    }
    pressExits();
    return true;
}

// Returns false without side effects when the button is missed, not at kUsable, or still pulsing,
// so that onTouchesBegan can try the next candidate. The running pulse is thus also the guard
// against a double press: a second tap within its 0.4 s turns no page.
bool SpaView::turnPage(engine::Sprite* button, int step) {
    if (!hits(button) || button->getOpacity() != kUsable || !runsNoAction(button)) {
        return false;
    }
    CharacterEyeblink();
    resetAllInNextPrev();
    playOnce(kToolEntrySound);
    playOnce(kButtonSound);
    button->runAction(pulse());
    // Page 6 is never shown: 5 and 7 are neighbours.
    const int from = step > 0 ? kSkippedPage - 1 : kSkippedPage + 1;
    // Moving on from 5, toolPage is first put on 6 and the step makes it 7; going back from 7 it
    // becomes 6 and then 5. From another page, such as 3, the step alone applies.
    if (toolPage == from) toolPage = kSkippedPage;
    toolPage += step;
    // Must follow the change of toolPage, whereas resetAllInNextPrev above still runs with the old
    // page number.
    Next_Previous_Touch();
    return true;
}

// The first match in kIconChain wins, so the order of that table decides between overlapping
// icons. Opacity serves as the lock: an icon that is not at kUsable is passed over and the search
// goes on behind it.
void SpaView::pickIcon(const engine::Vec2& panelPoint) {
    for (const int tool : kIconChain) {
        const std::size_t t = static_cast<std::size_t>(tool);
        engine::Sprite* icon = toolIcon[t];
        if (!icon->getBoundingBox().containsPoint(panelPoint) || icon->getOpacity() != kUsable) continue;
        // A shower waits for its return glide to end.
        if (isShower(tool) && (!runsNoAction(icon) || !runsNoAction(toolSprite[t]))) continue;
        (this->*toolRow(tool).pick)(tool);
        return;
    }
}

// At most one exit is taken per touch. The timer's callback passes no argument, so the destination
// is left in navigateTarget before the timer is set.
void SpaView::pressExits() {
    if (hits(homeButton) && runsNoAction(homeButton)) {
        playOnce(kButtonSound);
        navigateTarget = kHomeTarget;
        homeButton->runAction(pulse());
        scheduleOnce([this](float) { navigate(); }, kExitDelay, "navigate");
    } else if (hits(nextButton) && nextButton->isVisible() && nextButton->getOpacity() == kUsable) {
        // Until make-up is built the arrow stays as it is and only logs.
        if (!requireActivity(Activity::MakeUp)) return;
        // Leaving kUsable makes the test above fail for a second tap, so the exit is not scheduled
        // twice.
        nextButton->setOpacity(kPressed);
        playOnce(kButtonSound);
        navigateTarget = kNextTarget;
        // The scales are read before the swell starts, each axis for itself, so that the arrow
        // returns to exactly the size it had.
        const float sx = nextButton->getScaleX(), sy = nextButton->getScaleY();
        nextButton->runAction(engine::Sequence::create(
            engine::ScaleTo::create(kSwellSeconds, sx + kSwell * POSX(), sy + kSwell * POSX()),
            engine::ScaleTo::create(kSwellSeconds, sx, sy), engine::DelayTime::create(kNextTapRest)));
        scheduleOnce([this](float) { navigate(); }, kExitDelay, "navigate");
    }
}

// The first call for a voice is sure to speak; later ones go through speakIfEven. A number without
// a line returns before voicePlayed is indexed or marked.
void SpaView::instructionVoice(int voice) {
    const char* line = instructionLine(voice);
    if (!line) return;
    bool& played = voicePlayed[static_cast<std::size_t>(voice)];
    if (!played) {
        speak(line);
        played = true;
    } else {
        speakIfEven(line);
    }
}

// ---- picks, by kind of tool ----

void SpaView::pickMask(int tool) {
    // The tool must belong to a wash set, since the result is used without a null check.
    const WashSet& set = *washSetOf(tool);
    Hide_Water_Drops();
    // The towel stays locked until the shower has wet the face again, in moveShower or in update.
    toolIcon[static_cast<std::size_t>(set.towelTool)]->setOpacity(kLocked);
    toolBegan(tool);
    // Starts the stroke from this touch, so that lastDrawPos does not keep a point from an earlier
    // one.
    lastDrawPos = {touchPoint.x + kStrokeStart.x * POSX(), touchPoint.y + kStrokeStart.y * POSY()};
    mask[static_cast<std::size_t>(set.maskIndex)]->setVisible(true);
    CharacterEyeClose();
    reset();
    instructionVoice(toolRow(tool).voice);
}

void SpaView::pickPlain(int tool) {
    toolBegan(tool);
    instructionVoice(toolRow(tool).voice);
}

void SpaView::pickShower(int tool) {
    const ToolRow& row = toolRow(tool);
    // Null for a shower that washes no mask; that one gets the cucumber probe offset and its even
    // line instead.
    const WashSet* set = washSetOf(tool);
    // The id is kept because parkEffects stops the sound through toolSoundId when the touch ends.
    toolSoundId = audio().playEffect(kShowerSound, true, 1.0f, 0.0f, 1.0f);
    toolBegan(tool);
    showerParticle->setLocalZOrder(kHeldShowerParticleZ);
    showerParticle->resetSystem();
    showerParticle->setPosition(touchPoint + kSprayAtPick);
    showerProbe->setPosition(touchPoint + (set ? kProbeAtPick : kCucumberProbeAtPick));
    toolSprite[static_cast<std::size_t>(tool)]->setPosition(touchPoint);
    if (set) {
        // A mask picked up but not brushed at all is taken off.
        engine::Sprite* m = mask[static_cast<std::size_t>(set->maskIndex)];
        if (m->isVisible() && !inState(m, MaskState::On)) {
            m->setVisible(false);
            setState(m, MaskState::On);
        }
        instructionVoice(row.voice);
    } else {
        speakIfEven(row.evenLine);
    }
}

void SpaView::pickSteamer(int tool) {
    instructionVoice(toolRow(tool).voice);
    toolSoundId = audio().playEffect(kSteamSound, true, 1.0f, 0.0f, 1.0f);
    steamParticle->setPosition(touchPoint + kSteamAtPick);
    toolBegan(tool);
}

void SpaView::pickPimpleRemover(int tool) {
    for (std::size_t i = 0; i < kPimpleCount; ++i) {
        // A ring is shown only for a pimple that is still there and exactly at its starting place;
        // one that has been moved gets none.
        if (!inState(pimple[i], RemovalState::Gone) && pimple[i]->getPosition() == pimplePos[i]) {
            hint[i]->RoundHint_small(pimplePos[i], kRingDelay);
        }
    }
    toolBegan(tool);
    speak(kPimpleVoice);
}

void SpaView::pickTweezers(int tool) {
    toolBegan(tool);
    // Once every hair is plucked only the very first pick speaks.
    if (!voicePlayed[static_cast<std::size_t>(toolRow(tool).voice)] || eyebrowsDone == 0) {
        instructionVoice(toolRow(tool).voice);
    }
}

void SpaView::pickEyeCover(int tool) {
    const ToolRow& row = toolRow(tool);
    toolSprite[static_cast<std::size_t>(tool)]->setLocalZOrder(kHeldCoverZ);
    playOnce(kPickOutSound);
    toolBegan(tool);
    if (!row.voice) {
        speakIfEven(row.evenLine);
    } else if (tool == kPatch1 || tool == kPatch2) {
        // The patches speak only while the dark circles are there.
        if (dirt[kDarkCircles]->getPositionX() < kDarkCirclesGoneX) instructionVoice(row.voice);
    } else {
        instructionVoice(row.voice);
    }
}

void SpaView::pickWorkingLoop(int tool) {
    toolSoundId = audio().playEffect(kPowderSound, true, 1.0f, 0.0f, 1.0f);
    toolBegan(tool);
    instructionVoice(toolRow(tool).voice);
}

// The shared start of every pick: the icon shrinks to nothing while the tool's sprite appears
// under the finger, and glideBack reverses both. Without a sprite it returns before selectedTool
// changes, so the tool is not held.
void SpaView::toolBegan(int tool) {
    engine::Sprite* sprite = toolSprite[static_cast<std::size_t>(tool)];
    if (!sprite) return;
    Tap_Sound();
    HideOnShare();
    selectedTool = tool;
    sprite->setPosition(touchPoint);
    toolIcon[static_cast<std::size_t>(tool)]->setScale(0.0f);
    sprite->setScale(1.0f);
}

// ---- moves ----

void SpaView::onTouchesMoved(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    const engine::Vec2 facePoint = characterLayer->convertToNodeSpace(glPointOf(touch));
    // Zero means that no tool is held. This is also the case after a tool was finished in the
    // middle of a touch, so the rest of that touch moves nothing.
    if (selectedTool == 0) return;
    toolSprite[static_cast<std::size_t>(selectedTool)]->setPosition(touchPoint);
    if (const MoveStep move = toolRow(selectedTool).move) (this->*move)(facePoint);
}

void SpaView::moveMask(const engine::Vec2& c) {
    // Copied because toolEnd resets selectedTool to 0, while the tool's number is still needed
    // afterwards to find the wash set.
    const int tool = selectedTool;
    const StrokeRow& row = *strokeOf(tool);
    const float rise = row.raised ? yOffset / 2 : 0.0f;
    engine::Sprite* picture = toolSprite[static_cast<std::size_t>(tool)];
    // The rise does not add up from move to move, because onTouchesMoved first puts the sprite
    // back on the touch point. drawPos gets the same rise, which keeps brush and picture together.
    picture->setPositionY(picture->getPositionY() + rise);
    drawPos = {c.x + row.offset.x * POSX(), c.y + row.offset.y * POSY() + rise};
    brush->setScale(row.brushScale);
    Draw_Render();
    if (row.logged) engine::log("dotCounterdotCounter==%d", dotCounter);
    if (dotCounter != kMaskComplete) return;
    // Tells update that a completed mask, not a half-brushed one, is being washed off.
    maskOnFace = 1;
    toolEnd(tool, true);
    clear();
    const WashSet& set = *washSetOf(tool);
    int32_t& done = this->*set.maskDone;
    // The burst and the praise come once per wash set; completing the same mask again only raises
    // maskOnFace.
    if (done == 0) {
        done = 1;
        smallBurst(mask[kFaceMask]->getPosition(), kSmallBurstDelay);
        CharacterEyeblink();
        RandomVocal();
    }
}

// ---- the end of a touch ----

void SpaView::onTouchesEnded(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    engine::log("Vec2(POSX*%.2f,POSY*%.2f)", touchPoint.x, touchPoint.y);
    for (std::size_t i = 0; i < kPimpleCount; ++i) hint[i]->HideRoundHint();
    for (const std::size_t i : kDarkHints) DarkHint[i]->HideRoundHint();
    ShowOnShare();
    spongeCount = 0;
    powderCount = 0;
    unschedule(kSteamTimer);
    // If the tool already ended during a move, selectedTool is 0 here: no sprite is found, nothing
    // glides a second time, and only the effects are parked again.
    toolEnd(selectedTool, true);
}

void SpaView::onTouchCancelled(engine::Touch* touch, engine::Event* event) { onTouchesEnded(touch, event); }

// With park false the tool glides back, but selectedTool, the probes and the sound stay as they
// are. selectedTool is read first because parkEffects clears it.
void SpaView::toolEnd(int tool, bool park) {
    if (selectedTool != kShowerOfPage4) ShowOnShare();
    engine::Sprite* sprite = tool >= 1 && tool <= kToolCount ? toolSprite[static_cast<std::size_t>(tool)] : nullptr;
    if (sprite) {
        // The blink is not started while a slice or a patch lies on an eye.
        if (!coversAnEye(kSlice1, kSlice2) && !coversAnEye(kPatch1, kPatch2)) CharacterEyeblink();
        glideBack(tool);
    }
    if (park) parkEffects(true);
}

void SpaView::glideBack(int tool) {
    engine::Sprite* icon = toolIcon[static_cast<std::size_t>(tool)];
    // The icon's place in its page layer is used as it is: the page layers sit at the layer's origin.
    toolSprite[static_cast<std::size_t>(tool)]->runAction(engine::Sequence::create(
        engine::MoveTo::create(kReturnSeconds, icon->getPosition()),
        engine::Place::create(engine::Vec2(kParkedCoordinate, kParkedCoordinate)), engine::ScaleTo::create(0, 0)));
    // Waits as long as the sprite's glide takes, so the icon reappears just when the sprite is
    // sent away, and the tool is not seen twice.
    icon->runAction(
        engine::Sequence::create(engine::DelayTime::create(kReturnSeconds), engine::ScaleTo::create(0, 1.0f)));
}

void SpaView::parkEffects(bool withGlow) {
    for (engine::Node* node : {static_cast<engine::Node*>(tweezerProbe), static_cast<engine::Node*>(pimpleProbe),
                               static_cast<engine::Node*>(brush), static_cast<engine::Node*>(showerParticle)}) {
        BaseScreen::park(node);
    }
    showerParticle->stopSystem();
    showerParticle->setLocalZOrder(kParkedShowerParticleZ);
    for (engine::Node* node : {static_cast<engine::Node*>(showerProbe), static_cast<engine::Node*>(steamParticle),
                               static_cast<engine::Node*>(talcParticle)}) {
        BaseScreen::park(node);
    }
    if (withGlow) BaseScreen::park(glowParticle);
    audio().stopEffect(toolSoundId);
    // Cleared so that neither onTouchesMoved nor update goes on working with the tool.
    selectedTool = 0;
}

bool SpaView::coversAnEye(int first, int second) const {
    return inState(toolSprite[static_cast<std::size_t>(first)], CoverState::OnEye) ||
        inState(toolSprite[static_cast<std::size_t>(second)], CoverState::OnEye);
}
