// What the tools leave behind: the piece of hair that falls off a cut strand, and the removal of foam bubbles and
// water drops from their batches.
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"

void HairSalon::ParticleGenerator(engine::Sprite* strand, const engine::Vec2& point, float fraction) {
    if (!strand) return;
    // The piece is the part the cut takes away; a cut that takes nothing drops nothing.
    const float removed = strand->getScaleY() - canvasMeanScale() * fraction;
    if (!(removed > 0.0f)) return;
    engine::Sprite* piece = engine::Sprite::createWithTexture(strand->getTexture());
    if (!piece) return;
    piece->setPosition(point);
    piece->setScale(strand->getScaleX(), removed);
    piece->setColor(strand->getColor());
    addChild(piece, strand->getLocalZOrder());
    const float spin = static_cast<float>(engine::random32() % 360);
    piece->runAction(engine::FadeOut::create(0.5f));
    piece->runAction(engine::MoveTo::create(0.5f, engine::Vec2(point.x, point.y - 100.0f * POSY())));
    piece->runAction(engine::RotateTo::create(0.5f, spin));
    piece->runAction(engine::Sequence::create(engine::DelayTime::create(0.5f),
                                              engine::CallFunc::create([this, piece] { RemoveChildSeq(piece); })));
}

float HairSalon::changingAngleAccordingToCoordinateSystem(const engine::Vec2&, const engine::Vec2&, float angle) {
    return angle + 270.0f;
}

void HairSalon::RemoveChildSeq(engine::Node* node) {
    if (node && node->getParent() == this) removeChild(node, true);
}

void HairSalon::RemoveChildBubble(engine::Node* node) {
    if (node && node->getParent() == bubbleBatch) bubbleBatch->removeChild(node, true);
}

void HairSalon::RemoveChildDrop(engine::Node* node) {
    if (node && node->getParent() == dropBatch) dropBatch->removeChild(node, true);
}
