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
        if (!strand || !strand->isVisible() || !pictureTest(strand, world)) return;
        if (strand->getScaleY() > kShortLength * POSY()) cutStrand(strand, point, cutFraction(strand, point));
    };
    for (int32_t i = 0; i < frontHairCount; ++i) cut(FrontHair[static_cast<std::size_t>(i)]);
    for (int32_t i = 0; i < backHairCount; ++i) cut(BackHair[static_cast<std::size_t>(i)]);
}

void HairSalon::TrimmerMethod(const engine::Vec2& point) {
    const engine::Vec2 world = convertToWorldSpace(point);
    const float s = canvasMeanScale();
    auto trim = [&](engine::Sprite* strand) {
        if (!strand || !strand->isVisible() || !pictureTest(strand, world)) return;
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
    for (int32_t i = 0; i < frontHairCount; ++i) trim(FrontHair[static_cast<std::size_t>(i)]);
    for (int32_t i = 0; i < backHairCount; ++i) trim(BackHair[static_cast<std::size_t>(i)]);
}

void HairSalon::RazorMethod(const engine::Vec2& point) {
    const engine::Vec2 world = convertToWorldSpace(point);
    const float s = canvasMeanScale();
    if (touchDot) touchDot->setPosition(point);
    auto shave = [&](engine::Sprite* strand) {
        if (!strand || !strand->isVisible()) return;
        bool hit = false;
        if (strand->getScaleX() >= s) {
            hit = pictureTest(strand, world);
        } else if (touchDot) {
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
    for (int32_t i = 0; i < frontHairCount; ++i) shave(FrontHair[static_cast<std::size_t>(i)]);
    for (int32_t i = 0; i < backHairCount; ++i) shave(BackHair[static_cast<std::size_t>(i)]);
}

void HairSalon::HairOilMethod(const engine::Vec2& point) {
    const float s = canvasMeanScale();
    if (magicEmitter) magicEmitter->setPosition(point);
    if (touchDot) touchDot->setPosition(point);
    const engine::Vec2 world = convertToWorldSpace(point);
    const engine::Rect dot = touchDot ? touchDot->getBoundingBox() : engine::Rect();
    auto regrow = [&](engine::Sprite* strand) {
        if (!strand) return;
        // Stubs and shaved strands count: a stub is reached mostly through its root.
        if (!pictureTest(strand, world) && !dot.containsPoint(strand->getPosition())) return;
        if (!(strand->getScaleY() < s)) return;
        strand->setScaleX(POSX());
        strand->setScaleY(strand->getScaleY() + 0.1f * s);
        strand->setVisible(true);
    };
    for (int32_t i = 0; i < frontHairCount; ++i) regrow(FrontHair[static_cast<std::size_t>(i)]);
    for (int32_t i = 0; i < backHairCount; ++i) regrow(BackHair[static_cast<std::size_t>(i)]);
}

void HairSalon::CombMethod(const engine::Vec2& point) {
    const engine::Vec2 world = convertToWorldSpace(point);
    for (int32_t i = 0; i < frontHairCount; ++i) {
        engine::Sprite* strand = FrontHair[static_cast<std::size_t>(i)];
        if (isPresent(strand) && pictureTest(strand, world)) dragTurn(strand, true, i, point);
    }
    for (int32_t i = 0; i < backHairCount; ++i) {
        engine::Sprite* strand = BackHair[static_cast<std::size_t>(i)];
        if (isPresent(strand) && pictureTest(strand, world)) dragTurn(strand, false, i, point);
    }
}
