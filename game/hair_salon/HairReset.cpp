// ResetAllFlag: the salon's resting state between two tools. Wet strands start to settle just off straight down
// (so the shower can wet them again), the hint may run again, the working pictures are parked and every tool and
// bottle goes back to its place on the panel. Visibility is the page's business and is left alone.
#include "engine/actions/Actions.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairToolTables.h"
#include "game/state/AppFlags.h"

using namespace hairtools;

namespace {

// Wet strands turn this far off 180 over kSettleSeconds: front ones to 181, back ones to 179.
constexpr float kWetRotation = 180.0f;
constexpr float kSettleSeconds = 5.0f;

void settle(engine::Sprite* strand, float target) {
    // Only the shower leaves a strand at exactly 180.
    if (strand && strand->getRotation() == kWetRotation)
        strand->runAction(engine::RotateTo::create(kSettleSeconds, target));
}

}  // namespace

void HairSalon::ResetAllFlag() {
    for (int32_t i = 0; i < frontHairCount; ++i) settle(FrontHair[static_cast<std::size_t>(i)], 181.0f);
    for (int32_t i = 0; i < backHairCount; ++i) settle(BackHair[static_cast<std::size_t>(i)], 179.0f);

    if (hintHand) {
        hintHand->stopAllActions();
        hintHand->setPosition(kParkHintHand);
        hintHand->setOpacity(0);
    }
    hintEnabled = true;

    parkWorkingPictures();

    const float px = POSX(), py = POSY();
    for (int t = 1; t <= kToolCount; ++t) {
        engine::Sprite* tool = tools[static_cast<std::size_t>(t)];
        if (!tool) continue;
        tool->stopAllActions();
        tool->setRotation(0.0f);
    }
    for (int b = 1; b <= kBottleCount; ++b) {
        if (engine::Sprite* liquid = bottleColor[static_cast<std::size_t>(b)]) liquid->stopAllActions();
        if (engine::Sprite* glass = bottleBody[static_cast<std::size_t>(b)]) glass->stopAllActions();
    }
    for (int t = 1; t <= kToolCount; ++t) {
        engine::Sprite* tool = tools[static_cast<std::size_t>(t)];
        if (!tool) continue;
        const engine::Vec2 place = toolRestingPlace(t, isIphone5);
        tool->setPosition(place.x * px, place.y * py);
    }
    for (int b = 1; b <= kBottleCount; ++b) {
        engine::Sprite* liquid = bottleColor[static_cast<std::size_t>(b)];
        if (!liquid) continue;
        liquid->setPosition(bottleRestingX(b) * px, kBottleBaseY * py);
        liquid->setPositionY(liquid->getPositionY() + kBottleRaise * py);
        liquid->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        liquid->setRotation(0.0f);
        if (engine::Sprite* glass = bottleBody[static_cast<std::size_t>(b)]) {
            glass->setPosition(liquid->getPosition());
            glass->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            glass->setRotation(0.0f);
        }
        if (engine::Sprite* shadow = bottleShadow[static_cast<std::size_t>(b)]) {
            shadow->setScale(0.4f, 0.5f);
            shadow->setPosition(liquid->getPositionX(), (isIphone5 ? kBottleShadowYTall : kBottleShadowY) * py);
        }
    }
    for (int t = 1; t <= kToolCount; ++t) {
        engine::Sprite* tool = tools[static_cast<std::size_t>(t)];
        if (!tool || t == kShower) continue;
        tool->setRotation(0.0f);
        tool->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    }
    for (int t = 1; t <= kToolCount; ++t) {
        engine::Sprite* tool = tools[static_cast<std::size_t>(t)];
        engine::Sprite* shadow = toolShadow[static_cast<std::size_t>(t)];
        if (!tool || !shadow) continue;
        shadow->setPosition(tool->getPositionX(), (isIphone5 ? kToolShadowYTall : kToolShadowY) * py);
        shadow->setScaleX(toolShadowScaleX(t));
    }

    isShampoo = isTowel = isShower = isHairOil = isScissor = isDryer = isComb = false;
    isStraightener = isCurler = isSoftCurler = isTrimmer = isColor = isRazor = false;
    loopSoundArmed = true;
}
