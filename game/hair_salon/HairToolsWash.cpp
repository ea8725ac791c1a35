// The washing and drying tools: the shampoo's foam, the towel that wipes and turns, the shower that wets strands
// straight down and makes drops, and the dryer that turns every strand away from the finger.
#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/RandomFraction.h"
#include "game/hair_salon/HairSalon.h"
#include "game/hair_salon/HairToolTables.h"
#include "game/state/AppFlags.h"

namespace {

// 0.3 to 0.6 s, drawn once per foam bubble or drop step.
float pulseSeconds(float u) { return 0.3f + 0.3f * u; }

// A wet strand hangs straight down.
constexpr float kWet = 180.0f;

}  // namespace

// Moves the hand to the finger, then looks through the front strands for one under it. The first
// hit makes one bubble and ends the call, so overlapping strands never give more than one per
// call.
void HairSalon::Shampoo_Method(const engine::Vec2& point) {
    const float lift = isIphone5 ? hairsalon::kTallHandLift : 0.0f;
    const engine::Vec2 world = convertToWorldSpace(point);
    const engine::Vec2 at(point.x, point.y + lift * POSY());
    shampooHand->setPosition(at);
    if (!(point.x < hairsalon::kShampooReachX * POSX())) return;
    for (int32_t i = 0; i < frontHairCount; ++i) {
        // Hidden strands and stubs get foam too: only the picture counts.
        if (!pictureTest(FrontHair[static_cast<std::size_t>(i)], world, lift)) continue;
        makeBubble(at);
        return;
    }
}

// Adds one pulsing bubble to the batch. bubbleTag stays one past the last tag given out, the bound
// wipeFoam walks to, so it moves on only once a bubble has really been added.
void HairSalon::makeBubble(const engine::Vec2& at) {
    engine::Sprite* bubble = engine::Sprite::createWithTexture(bubbleBatch->getTexture());
    if (!bubble) return;
    bubble->setPosition(at);
    bubbleBatch->addChild(bubble, 0, bubbleTag);
    bubble->setScale(0.0f);
    const float s = canvasMeanScale();
    const float d1 = pulseSeconds(randomFraction());
    const float d2 = pulseSeconds(randomFraction());
    bubble->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(d1, 0.9f * s), engine::ScaleTo::create(d2, 0.7f * s))));
    ++bubbleTag;
}

void HairSalon::Towel_Method(const engine::Vec2& point) {
    towelOnFace->setPosition(point.x, point.y + (isIphone5 ? hairsalon::kTallHandLift * POSY() : 0.0f));
    CombMethod(point);  // the towel turns the strands it meets as the comb does
    // The box is read after the towel has moved, so foam and drops go where the towel now is,
    // which on a tall screen is above the finger point the strands are tested with.
    wipeFoam(towelOnFace->getBoundingBox(), true);
}

// Walks the tags given out so far. Wiped bubbles and drops leave gaps in the numbers, so a lookup
// that finds nothing is normal and is skipped.
void HairSalon::wipeFoam(const engine::Rect& box, bool withDrops) {
    for (int32_t tag = kFirstBubbleTag; tag < bubbleTag; ++tag) {
        engine::Node* bubble = bubbleBatch->getChildByTag(tag);
        if (bubble && bubble->getBoundingBox().intersectsRect(box)) RemoveChildBubble(bubble);
    }
    if (withDrops)
        for (int32_t tag = kFirstDropTag; tag < dropTag; ++tag) {
            engine::Node* drop = dropBatch->getChildByTag(tag);
            if (drop && drop->getBoundingBox().intersectsRect(box)) RemoveChildDrop(drop);
        }
}

void HairSalon::Shower_Method(const engine::Vec2& point) {
    const float s = canvasMeanScale();
    touchDot->setPosition(point.x + hairsalon::kShowerDotOffset.x * POSX(),
                          point.y + hairsalon::kShowerDotOffset.y * POSY());
    touchDot->setScale(hairsalon::kShowerDotScale * s);
    // The enlarged dot serves as the spray's hit box, so its position and scale must be set before
    // this read.
    const engine::Rect spray = touchDot->getBoundingBox();
    showerEmitter->setPosition(point.x + hairsalon::kShowerEmitterOffset.x * POSX(),
                               point.y + hairsalon::kShowerEmitterOffset.y * POSY());
    // The spray washes foam only; drops stay until the towel wipes them.
    wipeFoam(spray, false);
    forEachStrand([&](const Strand& strand) {
        // A strand already at 180 is skipped, so the one-in-three draw for a drop happens once per
        // wetting and not on every move.
        if (!isPresent(strand.sprite) || strand.sprite->getRotation() == kWet) return;
        if (!strand.sprite->getBoundingBox().intersectsRect(spray)) return;
        strand.sprite->setRotation(kWet);
        if (engine::random32() % 3 == 1) makeDrop(strand.sprite, strand.front);
    });
    // dragTurn adds the new drag angle minus the remembered rotation. With 180 remembered, a wet
    // strand dragged to angle 30 turns to 180 + 30 - 180 = 30; a stale memory of 150 would give
    // 60.
    SetPreviousRotation();
}

void HairSalon::makeDrop(const engine::Sprite* strand, bool front) {
    engine::Sprite* drop = engine::Sprite::createWithTexture(dropBatch->getTexture());
    if (!drop) return;
    const engine::Vec2 root = strand->getPosition();
    const float h = strand->getContentSize().height;
    const float s = canvasMeanScale();
    drop->setPosition(root.x, root.y - randomFractionBelowOne() * h);
    dropBatch->addChild(drop, 0, dropTag);
    drop->setScale(0.0f);
    const float d1 = pulseSeconds(randomFraction());
    const float d2 = pulseSeconds(randomFraction());
    const float r = randomFraction();
    auto* pulse = engine::Sequence::create(engine::ScaleTo::create(d1, 0.9f * s), engine::ScaleTo::create(d2, r * s));
    // A front drop pulses and trickles for good, jumping back to one restart point drawn here; a
    // back drop pulses once and stays at its last size. The move lasts d1 + d2, the length of one
    // pulse, so both loops keep step: 0.4 s and 0.5 s give 0.9 s each.
    if (front) {
        const float trickle = 2.0f + 3.0f * randomFraction();
        const engine::Vec2 restart(root.x, root.y - randomFractionBelowOne() * h);
        drop->runAction(engine::RepeatForever::create(pulse));
        drop->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(d1 + d2, engine::Vec2(0.0f, -trickle)), engine::Place::create(restart))));
    } else {
        drop->runAction(pulse);
    }
    ++dropTag;
}

void HairSalon::BlowerMethod(const engine::Vec2& point) {
    const float wide = 0.05f * canvasMeanScale();
    auto turnAway = [&](engine::Sprite* strand) {
        const engine::Vec2 root = strand->getPosition();
        const float a = std::atan2(point.y - root.y, point.x - root.x) * kDegreesPerRadian;
        strand->setRotation(changingAngleAccordingToCoordinateSystem(root, point, -a));
    };
    forEachStrand([&](const Strand& s) {
        if (s.sprite->isVisible() && s.sprite->getScaleX() > wide) turnAway(s.sprite);
        if (!s.front) return;
        // Nearer the dryer is drawn over; present or not.
        const float z = 1800.0f - s.sprite->getPosition().distance(point);
        // A front strand 300 units from the finger gets order 1500; one at 500 gets 1300 and lies
        // beneath it. Beyond 1799 units the order is left as it was.
        if (z >= 1.0f) reorderChild(s.sprite, static_cast<int>(z));
    });
}
