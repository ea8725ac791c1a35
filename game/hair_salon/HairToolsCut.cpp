// The cutting, regrowing and combing tools. A cut never lengthens a strand, and the piece that falls is exactly
// what the cut took away.
#include "engine/base/Random.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"

namespace {

// Strands at or under this length (times POSY) are too short to cut: the trimmer stubs them, the razor shaves them.
constexpr float kShortLength = 0.2f;
// A stub's width and length, times S.
constexpr float kStubScale = 0.04f;

// Half the time: a fresh draw is odd.
bool halfTheTime() { return (engine::random32() & 1u) != 0; }

}  // namespace

bool HairSalon::cutStrand(engine::Sprite* strand, const engine::Vec2& point, float fraction) {
    const float cut = canvasMeanScale() * fraction;
    if (!(strand->getScaleY() > cut)) return false;
    if (halfTheTime()) ParticleGenerator(strand, point, fraction);
    strand->setScaleY(cut);
    return true;
}

void HairSalon::SccisorMethod(const engine::Vec2& point) {
    const engine::Vec2 world = convertToWorldSpace(point);
    auto cut = [&](engine::Sprite* strand) {
        if (!strand->isVisible() || !pictureTest(strand, world)) return;
        if (strand->getScaleY() > kShortLength * POSY()) cutStrand(strand, point, cutFraction(strand, point));
    };
    forEachStrand([&](const Strand& s) { cut(s.sprite); });
}

void HairSalon::TrimmerMethod(const engine::Vec2& point) {
    const engine::Vec2 world = convertToWorldSpace(point);
    const float s = canvasMeanScale();
    auto trim = [&](engine::Sprite* strand) {
        if (!strand->isVisible() || !pictureTest(strand, world)) return;
        const float c = cutFraction(strand, point);
        const float length = strand->getScaleY();
        if (length > kShortLength * POSY() && length > kShortLength) {
            // A long strand is cut at the finger; one the finger lies beyond keeps its length.
            cutStrand(strand, point, c);
            return;
        }
        // The piece is what the stub loses (none when it is a stub already).
        ParticleGenerator(strand, point, kStubScale);
        strand->setScale(kStubScale * s);
    };
    forEachStrand([&](const Strand& s) { trim(s.sprite); });
}

void HairSalon::RazorMethod(const engine::Vec2& point) {
    const engine::Vec2 world = convertToWorldSpace(point);
    const float s = canvasMeanScale();
    touchDot->setPosition(point);
    auto shave = [&](engine::Sprite* strand) {
        if (!strand->isVisible()) return;
        bool hit = false;
        if (strand->getScaleX() >= s) {
            hit = pictureTest(strand, world);
        } else {
            // A stub is too small to find by its picture: the dot, at three times its size, probes for it.
            touchDot->setScale(3.0f * s);
            touchDot->setPosition(point);
            hit = touchDot->getBoundingBox().intersectsRect(strand->getBoundingBox());
            touchDot->setScale(s);
        }
        if (!hit) return;
        if (strand->getScaleY() > kShortLength * POSY()) {
            cutStrand(strand, point, cutFraction(strand, point));
            return;
        }
        // Shaved off whole: the piece is the whole strand.
        ParticleGenerator(strand, point, 0.0f);
        strand->setVisible(false);
    };
    forEachStrand([&](const Strand& s) { shave(s.sprite); });
}

void HairSalon::HairOilMethod(const engine::Vec2& point) {
    const float s = canvasMeanScale();
    magicEmitter->setPosition(point);
    touchDot->setPosition(point);
    const engine::Vec2 world = convertToWorldSpace(point);
    const engine::Rect dot = touchDot->getBoundingBox();
    auto regrow = [&](engine::Sprite* strand) {
        // Stubs and shaved strands count: a stub is reached mostly through its root.
        if (!pictureTest(strand, world) && !dot.containsPoint(strand->getPosition())) return;
        if (!(strand->getScaleY() < s)) return;
        strand->setScaleX(POSX());
        strand->setScaleY(strand->getScaleY() + 0.1f * s);
        strand->setVisible(true);
    };
    forEachStrand([&](const Strand& s) { regrow(s.sprite); });
}

void HairSalon::CombMethod(const engine::Vec2& point) {
    const engine::Vec2 world = convertToWorldSpace(point);
    forEachStrand([&](const Strand& s) {
        if (isPresent(s.sprite) && pictureTest(s.sprite, world)) dragTurn(s.sprite, s.front, s.index, point);
    });
}
