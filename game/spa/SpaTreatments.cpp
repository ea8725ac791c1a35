// The face treatments after the masks: steam, pimples, eyebrow hairs, cucumber slices and their shower, eye
// patches, sponge and powder, with the timers that take the slices and patches off and put them back.
#include "engine/actions/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/ImageChange.h"
#include "game/allclasses/SpriteHelpers.h"
#include "game/spa/SpaView.h"
#include "game/spa/SpaViewTables.h"

using namespace spa;

namespace {

// The rectangle is centred on target: its origin lies half a side lower on both axes and its size
// is two halves. Each axis has its own scale, so it is a true square only where POSX and POSY
// agree.
engine::Rect eyeSquare(const engine::Vec2& target) {
    return {target.x - kEyeSquareHalf * POSX(), target.y - kEyeSquareHalf * POSY(), 2 * kEyeSquareHalf * POSX(),
            2 * kEyeSquareHalf * POSY()};
}

}  // namespace

// ---- steam ----

void SpaView::moveSteamer(const engine::Vec2&) {
    CharacterEyeClose();
    steamParticle->setPosition(touchPoint + kSteamAtPick);
    const float x = touchPoint.x, y = touchPoint.y;
    // The steam has to stay in this region for kSteamSeconds. The timer runs on while the finger
    // rests, and a move outside cancels it, so coming back starts the full time again. The right
    // edge is excluded; the other three belong to the region.
    if (x >= kSteamLeft && x < kSteamRight && y >= kSteamBottom && y <= kSteamTop) {
        // Armed again while pending, it keeps its first deadline.
        scheduleOnce([this](float) { steamComplition(); }, kSteamSeconds, kSteamTimer);
    } else {
        unschedule(kSteamTimer);
    }
}

void SpaView::steamComplition() {
    if (steamDone == 0) {
        // Blinking would open the eyes under a cucumber slice, so it stays off while one lies
        // there.
        if (!coversAnEye(kSlice1, kSlice2)) CharacterEyeblink();
        steamDone = 1;
        smallBurst(kCanvasCentre, kSmallBurstDelay);
        RandomVocal();
    }
    // Outside the guard: the steamer goes back after each completion, while the burst and the
    // praise come the first time only.
    toolEnd(kSteamer, true);
}

// ---- pimples ----

void SpaView::movePimpleRemover(const engine::Vec2& c) {
    CharacterEyeClose();
    // The tweezers' probe does the hit test here too, so its scale is set on each move. Probe and
    // pimples share characterLayer as parent, which makes their boxes comparable; c is already in
    // that space.
    tweezerProbe->setScale(kPimpleProbeScale);
    tweezerProbe->setPosition(c.x + kPimpleProbeOffset.x * POSX(), c.y + kPimpleProbeOffset.y * POSY());
    const engine::Rect probe = tweezerProbe->getBoundingBox();
    for (std::size_t i = 0; i < kPimpleCount; ++i) {
        engine::Sprite* p = pimple[i];
        // The loop goes on after a hit, so one move can remove several pimples.
        if (inState(p, RemovalState::Gone) || !p->getBoundingBox().intersectsRect(probe)) continue;
        playOnce(kPimpleSound);
        hint[i]->HideRoundHint();
        setState(p, RemovalState::Gone);
        // The burst takes the pimple's position, so it has to come before park moves the pimple
        // away.
        AddParticle(this, kPimpleParticle, p->getPosition(), false, false, 0)->setLocalZOrder(kPimpleBurstZ);
        park(p);
    }
    for (engine::Sprite* p : pimple) {
        if (!inState(p, RemovalState::Gone)) return;
    }
    // Opacity decides whether an icon can be picked, so this step locks the pimple remover and
    // makes the tweezers available.
    toolIcon[kPimpleRemover]->setOpacity(kLocked);
    toolIcon[kTweezers]->setOpacity(kUsable);
    toolIcon[kHiddenTool]->setOpacity(kUsable);
    // So this completion cannot run again.
    setState(pimple[1], RemovalState::Guarded);
    pimplesDone = 1;
    toolEnd(kPimpleRemover, true);
    smallBurst(mask[kFaceMask]->getPosition(), kSmallBurstDelay);
    speak(kPimplesGoneVoice);
}

// ---- eyebrow hairs ----

void SpaView::moveTweezers(const engine::Vec2& c) {
    tweezerProbe->setPosition(c.x + kTweezerProbeOffset.x * POSX(), c.y + kTweezerProbeOffset.y);
    const engine::Rect probe = tweezerProbe->getBoundingBox();
    engine::Sprite* tweezers = toolSprite[kTweezers];
    for (engine::Sprite* hair : eyebrowHair) {
        if (inState(hair, RemovalState::Gone) || !hair->getBoundingBox().intersectsRect(probe)) continue;
        CharacterEyeClose();
        // The pinch and its sound start only when the previous pinch has ended. Hairs met in the
        // meantime are still plucked.
        if (runsNoAction(tweezers)) {
            playOnce(kTweezerSound);
            tweezers->runAction(engine::Sequence::create(ImageChange::create(kPinch[0].picture, kPinch[0].after),
                                                         ImageChange::create(kPinch[1].picture, kPinch[1].after),
                                                         ImageChange::create(kPinch[2].picture, kPinch[2].after)));
        }
        // Marked at once, not at the end of the flight, so the check below counts the last hair on
        // the very move that plucked it.
        setState(hair, RemovalState::Gone);
        // Hop and turn run together, then the fall follows. A jump with zero offset comes back to
        // its starting point, so the fall begins at the hair's own place.
        hair->runAction(engine::Sequence::create(
            engine::Spawn::create(engine::JumpBy::create(kPluckSeconds, engine::Vec2(0, 0), kPluckJump, 1),
                                  engine::RotateBy::create(kPluckSeconds, kPluckTurn)),
            engine::MoveBy::create(kFallSeconds, engine::Vec2(0, kFall))));
    }
    for (engine::Sprite* hair : eyebrowHair) {
        if (!inState(hair, RemovalState::Gone)) return;
    }
    if (!coversAnEye(kPatch1, kPatch2)) CharacterEyeblink();
    eyebrowsDone = 1;
    // So this completion cannot run again.
    setState(eyebrowHair[1], RemovalState::Guarded);
    toolEnd(kTweezers, true);
    smallBurst(mask[kFaceMask]->getPosition(), kSmallBurstDelay);
    speak(kEyebrowsVoice);
}

// ---- cucumber slices and eye patches ----

void SpaView::moveCucumber(const engine::Vec2&) {
    const int tool = selectedTool;
    engine::Sprite* slice = toolSprite[static_cast<std::size_t>(tool)];
    // The raise includes half of yOffset: 60 on the tall layout, 0 otherwise.
    slice->setPositionY(touchPoint.y + kCoverRaise + yOffset / 2);
    for (const EyeRow& eye : kEyes) {
        engine::Sprite* part = characterPart[static_cast<std::size_t>(eye.part)];
        // The eye is a child of characterLayer and the slice a child of this screen, so the eye's
        // position goes through world space before the two are compared.
        const engine::Vec2 target = convertToNodeSpace(characterLayer->convertToWorldSpace(part->getPosition()));
        // Slices and patches share the cover fields, so an eye taken by either kind is passed
        // over.
        if (this->*eye.cover != 0 || !slice->getBoundingBox().intersectsRect(eyeSquare(target))) continue;
        playOnce(kPutSound);
        this->*eye.cover = kCovered;
        slice->setLocalZOrder(kSliceOnEyeZ);
        // An action still running on the slice would compete with the settling move for its
        // position.
        slice->stopAllActions();
        slice->runAction(engine::MoveTo::create(kSettleSeconds, target));
        setState(slice, CoverState::OnEye);
        // The hold ends here although the finger may still be down. The break below keeps the same
        // slice from taking the second eye as well.
        selectedTool = 0;
        CharacterEyeClose();
        break;
    }
    // The flag is shared with moveEyePatch, so slices and patches together earn this praise once.
    if (eyeCover1 == kCovered && eyeCover2 == kCovered && !eyesCoveredOnce) {
        eyesCoveredOnce = true;
        smallBurst(kCanvasCentre, kSmallBurstDelay);
        RandomVocal();
    }
}

void SpaView::moveCucumberShower(const engine::Vec2&) {
    showerParticle->setPosition(touchPoint.x + kSprayAtMove.x, touchPoint.y + kSprayAtMove.y * POSY());
    showerProbe->setPosition(touchPoint + kCucumberProbeAtMove);
    CharacterEyeClose();
    const engine::Vec2 probe = showerProbe->getPosition();
    const bool overTheEyes = probe.y > kCucumberProbeLowestY * POSY() && probe.x > kCucumberProbeLeft * POSX() &&
        probe.x < kCucumberProbeRight * POSX();
    // One covered eye is enough to start the wash. Unlike the steam, moving away does not cancel
    // it here.
    if (overTheEyes && coversAnEye(kSlice1, kSlice2)) {
        scheduleOnce([this](float) { Remove_Cucumber(); }, kCucumberWashSeconds, kCucumberTimer);
    }
    engine::Sprite* first = toolSprite[kSlice1];
    engine::Sprite* second = toolSprite[kSlice2];
    // Remove_Cucumber sets these tags from its timer, so the credit comes on a later move of the
    // shower. A slice washed off alone is tagged Off and does not complete the step.
    if (!inState(first, CoverState::WashedOff) || !inState(second, CoverState::WashedOff)) return;
    setState(first, CoverState::Off);
    setState(second, CoverState::Off);
    CharacterEyeblink();
    ShowOnShare();
    if (cucumbersWashed == 0) {
        cucumbersWashed = 1;
        smallBurst(kEyesBurstAt, kSmallBurstDelay);
        scheduleOnce([this](float) { Delay(); }, kAfterStepDelay, "Delay");
        RandomVocal();
    }
}

// With 0 as the argument both comparisons are the same, so the answer is yes only when nothing is
// held; BlackageDelay asks it that way.
bool SpaView::mayEndHoldOf(int tool) const { return selectedTool == 0 || selectedTool == tool; }

void SpaView::slideOff(engine::Sprite* piece) {
    // The target x is the current one, so the piece moves straight along y, in its parent's
    // coordinates.
    piece->runAction(
        engine::MoveTo::create(kSlideOffSeconds, engine::Vec2(piece->getPositionX(), kSlideOffY * POSY())));
    piece->setLocalZOrder(kOffEyeZ);
}

void SpaView::backToPanel(int tool) {
    engine::Sprite* icon = toolIcon[static_cast<std::size_t>(tool)];
    // The picture ends parked at scale 0, which also wipes the -1 x scale of a mirrored patch.
    // With zero durations there is no visible glide, unlike glideBack.
    toolSprite[static_cast<std::size_t>(tool)]->runAction(engine::Sequence::create(
        engine::Place::create(icon->getPosition()),
        engine::Place::create(engine::Vec2(kParkedCoordinate, kParkedCoordinate)), engine::ScaleTo::create(0, 0)));
    icon->runAction(engine::Sequence::create(engine::DelayTime::create(0), engine::ScaleTo::create(0, 1.0f)));
}

void SpaView::Remove_Cucumber() {
    // Has to be read before the cover fields are cleared below. With 2 and 2 the slices become
    // WashedOff; with 2 and 0 they become Off.
    const CoverState state = eyeCover1 == kCovered && eyeCover2 == kCovered ? CoverState::WashedOff : CoverState::Off;
    for (const int slice : {kSlice1, kSlice2}) setState(toolSprite[static_cast<std::size_t>(slice)], state);
    playOnce(kReturnSound);
    for (const int slice : {kSlice1, kSlice2}) slideOff(toolSprite[static_cast<std::size_t>(slice)]);
    scheduleOnce([this](float) { CucumberDelay(); }, kBackToPanelDelay, "CucumberDelay");
    eyeCover1 = 0;
    eyeCover2 = 0;
}

void SpaView::CucumberDelay() {
    ShowOnShare();
    lockDispatcher(kCucumberInputLock);
    CharacterEyeblink();
    playOnce(kReturnSound);
    backToPanel(kSlice1);
    backToPanel(kSlice2);
    glideBack(kCucumberShower);
    // Ends the cucumber shower's hold, never one a later pick began.
    if (mayEndHoldOf(kCucumberShower)) parkEffects(false);
}

void SpaView::Delay() {
    // Armed while the cucumber shower was held: it ends that hold if it still goes on; with nothing held it puts
    // slice 19 back unless it lies on an eye again; a tool picked since belongs to its own touch.
    if (selectedTool == kCucumberShower) {
        toolEnd(kCucumberShower, true);
    } else if (selectedTool == 0 && !inState(toolSprite[kSlice2], CoverState::OnEye)) {
        toolEnd(kSlice2, true);
    }
}

void SpaView::moveEyePatch(const engine::Vec2&) {
    const int tool = selectedTool;
    engine::Sprite* patch = toolSprite[static_cast<std::size_t>(tool)];
    patch->setPositionY(touchPoint.y + kCoverRaise + yOffset / 2);
    for (const EyeRow& eye : kEyes) {
        // A patch takes its place from the eye table, not from the face part as a slice does.
        const engine::Vec2 target = designToWindow(eye.patchTarget);
        if (this->*eye.cover != 0 || !patch->getBoundingBox().intersectsRect(eyeSquare(target))) continue;
        playOnce(kPutSound);
        this->*eye.cover = kCovered;
        // The patch joins the face layer, so its z now counts among the face parts.
        // Remove_Blackage takes it out again.
        moveInto(characterLayer, patch, kPatchOnEyeZ);
        if (tool == eye.mirroredPatch) patch->setScaleX(-1.0f);
        patch->stopAllActions();
        patch->runAction(engine::MoveTo::create(kSettleSeconds, target));
        setState(patch, CoverState::OnEye);
        selectedTool = 0;
        CharacterEyeClose();
        break;
    }
    // Slices wait for the shower, but a full pair of patches comes off by itself: the second one
    // to settle arms the timer.
    if (eyeCover1 != kCovered || eyeCover2 != kCovered) return;
    lockDispatcher(kPatchInputLock);
    scheduleOnce([this](float) { Remove_Blackage(); }, kPatchRemoveDelay, "Remove_Blackage");
    ShowOnShare();
    if (!eyesCoveredOnce) {
        eyesCoveredOnce = true;
        smallBurst(kCanvasCentre, kPatchBurstDelay);
        RandomVocal();
    }
}

void SpaView::Remove_Blackage() {
    for (const int patch : {kPatch1, kPatch2}) {
        engine::Sprite* sprite = toolSprite[static_cast<std::size_t>(patch)];
        // Passing the patch's own z keeps it through the change of parent; slideOff then sets the
        // new one.
        moveInto(this, sprite, sprite->getLocalZOrder());
        slideOff(sprite);
    }
    scheduleOnce([this](float) { BlackageDelay(); }, kBackToPanelDelay, "BlackageDelay");
    eyeCover1 = 0;
    eyeCover2 = 0;
    setState(toolSprite[kPatch1], CoverState::Off);
    setState(toolSprite[kPatch2], CoverState::Off);
    CharacterEyeblink();
    if (darkCirclesDone == 0) {
        park(dirt[kDarkCircles]);
        darkCirclesDone = 1;
        smallBurst(kEyesBurstAt, kSmallBurstDelay);
        // This key differs from the one armed above only in the case of its first letter. They
        // must stay distinct, because arming a key that is still pending keeps the earlier timer.
        scheduleOnce([this](float) { blackageDelay(); }, kAfterStepDelay, "blackageDelay");
        RandomVocal();
    }
}

void SpaView::BlackageDelay() {
    CharacterEyeblink();
    playOnce(kReturnSound);
    backToPanel(kPatch1);
    backToPanel(kPatch2);
    // The patches' hold ended when they settled: a tool held now was picked since.
    if (mayEndHoldOf(0)) parkEffects(false);
}

void SpaView::blackageDelay() {
    // As Delay: never a tool picked since, never a patch back on an eye.
    if (selectedTool != 0 || inState(toolSprite[kPatch2], CoverState::OnEye)) return;
    toolEnd(kPatch2, true);
}

// ---- sponge and powder ----

void SpaView::moveSpongeOrPowder(const engine::Vec2&) {
    const int tool = selectedTool;
    // The row supplies what differs between sponge and powder, partly as pointers to members. It
    // is used unchecked, so the held tool must have one.
    const RubRow& row = *rubOf(tool);
    engine::Sprite* picture = toolSprite[static_cast<std::size_t>(tool)];
    picture->setPositionY(touchPoint.y + row.raise + yOffset / 2);
    (this->*row.particle)->setPosition(touchPoint.x, touchPoint.y + row.particleRise + yOffset / 2);
    int32_t& counter = this->*row.counter;
    // Only an unbroken run of moves over the face counts. At counter == bound a move still counts
    // and makes it bound + 1; the next one resets it. So complete is reached only if it lies
    // between 1 and bound + 1.
    if (!picture->getBoundingBox().intersectsRect(mask[kFaceMask]->getBoundingBox()) || counter > row.bound) {
        counter = 0;
        return;
    }
    ++counter;
    CharacterEyeClose();
    if (counter != row.complete) return;
    toolEnd(tool, true);
    CharacterEyeblink();
    int32_t& done = this->*row.done;
    if (done == 0) {
        // The voice in progress is not stopped first.
        vocalId = playOnce(row.line);
        done = 1;
        smallBurst(kCanvasCentre, kSmallBurstDelay);
    }
}
