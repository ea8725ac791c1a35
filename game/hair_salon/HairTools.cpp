// What every tool shares: the picture test, presence, the cut fraction and the drag-turn of the towel and comb.
// Tools get the touch as a layer point; under the banner squeeze the scene's scale makes the world point differ,
// so picture tests convert to world first while placements and distances stay in the layer.
#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"

bool HairSalon::pictureTest(const engine::Sprite* strand, const engine::Vec2& world, float liftY) {
    if (!strand) return false;
    engine::Vec2 local = strand->convertToNodeSpace(world);
    local.y += liftY;
    const engine::Size& size = strand->getContentSize();
    return engine::Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}

bool HairSalon::isPresent(const engine::Sprite* strand) {
    return strand && strand->isVisible() && strand->getScaleX() > 0.05f * canvasMeanScale();
}

float HairSalon::cutFraction(const engine::Sprite* strand, const engine::Vec2& point) {
    const float h = strand->getContentSize().height;
    if (!(h > 0.0f)) return 0.0f;
    return std::trunc(strand->getPosition().distance(point)) / h;
}

void HairSalon::dragTurn(engine::Sprite* strand, bool front, int32_t index, const engine::Vec2& point) {
    if (index < 0 || static_cast<std::size_t>(index) >= kMaxStrandsPerSide) return;
    const float a = std::atan2(point.x - touchBeganPoint.x, point.y - touchBeganPoint.y) * kDegreesPerRadian;
    const auto i = static_cast<std::size_t>(index);
    (front ? dragAngleFront : dragAngleBack)[i] = a;
    strand->setRotation(strand->getRotation() + a - (front ? prevRotationFront : prevRotationBack)[i]);
    SetPreviousRotation();
}

void HairSalon::SetPreviousRotation() {
    // Set-up caps each side at kMaxStrandsPerSide, the size of the rotation memory.
    forEachStrand([this](const Strand& s) {
        (s.front ? prevRotationFront : prevRotationBack)[static_cast<std::size_t>(s.index)] = s.sprite->getRotation();
    });
}
