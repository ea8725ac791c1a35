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

using namespace hairsalon;

namespace {

// Wet strands turn this far off 180 over kSettleSeconds: front ones to 181, back ones to 179.
constexpr float kWetRotation = 180.0f;
constexpr float kSettleSeconds = 5.0f;
constexpr float kFrontSettled = 181.0f;
constexpr float kBackSettled = 179.0f;
const engine::Vec2 kRestingAnchor{0.5f, 0.5f};

}  // namespace

void HairSalon::ResetAllFlag() {
    settleWetHair();
    resetHint();
    parkWorkingPictures();
    for (const ToolRow& row : kTools) {
        if (row.picture) restTool(row);
    }
    for (int bottle = 1; bottle <= kBottleCount; ++bottle) {
        restBottle(bottle);
    }
    for (const ToolRow& row : kTools) {
        this->*row.mode = false;
    }
    loopSoundArmed = true;
}

void HairSalon::settleWetHair() {
    forEachStrand([](const Strand& s) {
        // Only the shower leaves a strand at exactly 180.
        if (s.sprite->getRotation() == kWetRotation)
            s.sprite->runAction(engine::RotateTo::create(kSettleSeconds, s.front ? kFrontSettled : kBackSettled));
    });
}

void HairSalon::resetHint() {
    hintHand->stopAllActions();
    hintHand->setPosition(kParkHintHand);
    hintHand->setOpacity(0);
    hintEnabled = true;
}

void HairSalon::restTool(const ToolRow& row) {
    engine::Sprite* tool = tools[static_cast<std::size_t>(row.tool)];
    tool->stopAllActions();
    tool->setRotation(0.0f);
    const float py = POSY();
    const engine::Vec2 place = toolRestingPlace(row.tool, isIphone5);
    tool->setPosition(place.x * POSX(), place.y * py);
    // The shower hangs from its own point.
    if (!row.ownAnchor) tool->setAnchorPoint(kRestingAnchor);
    engine::Sprite* shadow = toolShadow[static_cast<std::size_t>(row.tool)];
    shadow->setPosition(tool->getPositionX(), (isIphone5 ? kToolShadowYTall : kToolShadowY) * py);
    shadow->setScaleX(row.shadowScaleX);
}

void HairSalon::restBottle(int bottle) {
    const auto b = static_cast<std::size_t>(bottle);
    const float py = POSY();
    engine::Sprite* liquid = bottleColor[b];
    engine::Sprite* glass = bottleBody[b];
    liquid->stopAllActions();
    glass->stopAllActions();
    liquid->setPosition(bottleRestingX(bottle) * POSX(), kBottleBaseY * py);
    liquid->setPositionY(liquid->getPositionY() + kBottleRaise * py);
    glass->setPosition(liquid->getPosition());
    for (engine::Sprite* part : {liquid, glass}) {
        part->setAnchorPoint(kRestingAnchor);
        part->setRotation(0.0f);
    }
    engine::Sprite* shadow = bottleShadow[b];
    shadow->setScale(kBottleShadowScale.x, kBottleShadowScale.y);
    shadow->setPosition(liquid->getPositionX(), (isIphone5 ? kBottleShadowYTall : kBottleShadowY) * py);
}
