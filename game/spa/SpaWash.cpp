// The washing cycle of the three mask pages: the shower's moves, the per-frame wash that fades a mask and the dirt
// under it, the water drops it leaves, and the towel that wipes them.
#include <algorithm>

#include "engine/actions/Actions.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/spa/SpaView.h"
#include "game/spa/SpaViewTables.h"

using namespace spa;

namespace {

// Lowers an opacity by step, not below 0.
uint8_t lowered(uint8_t opacity, int step) { return static_cast<uint8_t>(std::max(0, int(opacity) - step)); }

}  // namespace

// Only idle drops start to fade in, so the shower can call this on each move without restarting
// them. A wiped drop stays away until it is set back to Idle.
void SpaView::Show_Water_Drops() {
    for (engine::Sprite* drop : waterDrop) {
        if (!inState(drop, DropState::Idle)) continue;
        drop->setVisible(true);
        drop->runAction(engine::FadeIn::create(kDropFadeInSeconds));
        setState(drop, DropState::Showing);
    }
}

void SpaView::Hide_Water_Drops() {
    for (engine::Sprite* drop : waterDrop) {
        setState(drop, DropState::Idle);
        drop->setOpacity(0);
        drop->setVisible(false);
    }
}

// Only places the spray and the probe while a mask is visible; the fading itself is done by
// update, so it goes on even when the finger rests.
void SpaView::moveShower(const engine::Vec2&) {
    const WashSet& set = *washSetOf(selectedTool);
    CharacterEyeClose();
    showerParticle->setPosition(touchPoint.x + kSprayAtMove.x, touchPoint.y + kSprayAtMove.y * POSY());
    showerProbe->setPosition(touchPoint + kProbeAtMove);
    if (mask[static_cast<std::size_t>(set.maskIndex)]->isVisible()) {
        return;
    }
    // Showering the bare face wets it too, and unlocks the towel.
    const engine::Vec2 shower = toolSprite[static_cast<std::size_t>(set.showerTool)]->getPosition();
    if (shower.y >= kShowerLowestY * POSY() && shower.x > kBareFaceLeftX) {
        Show_Water_Drops();
        toolIcon[static_cast<std::size_t>(set.towelTool)]->setOpacity(kUsable);
    }
}

// Looks for the set whose shower is held high enough with its probe over the mask's hit box. If
// none matches, the frame changes nothing.
void SpaView::update(float) {
    for (const WashSet& set : kWashSets) {
        engine::Sprite* shower = toolSprite[static_cast<std::size_t>(set.showerTool)];
        engine::Sprite* m = mask[static_cast<std::size_t>(set.maskIndex)];
        if (selectedTool != set.showerTool ||
            !showerProbe->getBoundingBox().intersectsRect(
                maskHit[static_cast<std::size_t>(set.maskIndex)]->getBoundingBox()) ||
            shower->getPositionY() < kShowerLowestY * POSY()) {
            continue;
        }
        if (!inState(m, MaskState::On)) return;
        engine::Sprite* dirtSprite = set.dirtIndex ? dirt[static_cast<std::size_t>(set.dirtIndex)] : nullptr;
        // Dirt fades with its mask only once the mask was completed, and only until it is gone for good.
        const bool dirtFades = dirtSprite && this->*set.maskDone == 1 && this->*set.dirtFaded == 0;
        if (m->getOpacity() != 0) {
            // The opacity stops at 0 instead of wrapping round: with a step of 5, an opacity of 3
            // becomes 0, not 254. The test for 0 below relies on this.
            m->setOpacity(lowered(m->getOpacity(), kWashStep));
            setState(revealTexture, PhotoState::Due);
            if (dirtFades) dirtSprite->setOpacity(lowered(dirtSprite->getOpacity(), kWashStep));
        }
        if (m->getOpacity() != 0) return;
        // Only a mask that moveMask saw completed earns the reward, and showerDone limits it to
        // once per set. A half-brushed mask is washed off without it.
        if (maskOnFace == 1) {
            maskOnFace = 0;
            if (this->*set.showerDone == 0) {
                if (set.hidesDirt4) dirt4->setVisible(false);
                this->*set.showerDone = 1;
                smallBurst(set.burstAt, kSmallBurstDelay);
                RandomVocal();
                CharacterEyeblink();
                speak(set.washedVoice);
            }
        }
        setState(m, MaskState::Off);
        m->setVisible(false);
        m->setOpacity(0);
        // Dirt that was more opaque than its mask may not have reached 0 yet, so it is forced
        // there. dirtFaded then keeps later washes from touching it.
        if (dirtFades) {
            dirtSprite->setOpacity(0);
            this->*set.dirtFaded = 1;
        }
        CharacterEyeClose();
        Show_Water_Drops();
        toolIcon[static_cast<std::size_t>(set.towelTool)]->setOpacity(kUsable);
        // Takes the shower from the finger in mid-touch; with selectedTool at 0, the following
        // frames match no set.
        toolEnd(set.showerTool, true);
        return;
    }
}

void SpaView::Towel_Tool() {
    const engine::Rect wipe(touchPoint.x, touchPoint.y + kWipeRise * POSY(), kWipeSide * POSX(), kWipeSide * POSY());
    // The background serves as a timer: while its delay runs, runsNoAction is false, so the
    // rubbing sound starts at most once per kRubSoundRest.
    if (wipe.intersectsRect(mask[kFaceMask]->getBoundingBox()) && runsNoAction(background)) {
        toolSoundId = playOnce(kTowelSound);
        background->stopAllActions();
        background->runAction(engine::DelayTime::create(kRubSoundRest));
    }
    for (engine::Sprite* drop : waterDrop) {
        if (inState(drop, DropState::Showing) && drop->getBoundingBox().intersectsRect(wipe)) {
            setState(drop, DropState::Wiped);
            drop->setOpacity(0);
            drop->setVisible(false);
        }
    }
}

void SpaView::moveTowel(const engine::Vec2&) {
    const WashSet& set = *washSetOf(selectedTool);
    CharacterEyeClose();
    Towel_Tool();
    for (engine::Sprite* drop : waterDrop) {
        // An idle drop also ends the check here, so rubbing a dry face never completes the towel.
        if (!inState(drop, DropState::Wiped)) return;
    }
    // Back to Idle, or Show_Water_Drops would skip these drops at the next wash.
    for (engine::Sprite* drop : waterDrop) setState(drop, DropState::Idle);
    int32_t& done = this->*set.towelDone;
    // Wiping after showering a bare face still ends the towel, but the burst needs this set's mask
    // and shower to be done first.
    if (done == 0 && this->*set.maskDone == 1 && this->*set.showerDone == 1) {
        done = 1;
        smallBurst(set.burstAt, kSmallBurstDelay);
    }
    CharacterEyeblink();
    toolEnd(set.towelTool, true);
    // Locked again until the shower has wet the face once more.
    toolIcon[static_cast<std::size_t>(set.towelTool)]->setOpacity(kLocked);
    RandomVocal();
}
