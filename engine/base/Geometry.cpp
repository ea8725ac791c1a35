/*
 * Tests rectangles for containment and overlap, and composes, inverts and applies affine maps.
 * Nothing here keeps state: each method works out a new value from its object and its argument. A
 * map that cannot be inverted comes back with NaN entries, which spread into the points it is
 * applied to, and containsPoint() then answers false.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <limits>

namespace engine {

const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const AffineTransform AffineTransform::IDENTITY{};

bool Rect::containsPoint(const Vec2& p) const {
    if (isEmpty()) return false;
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
}

bool Rect::intersectsRect(const Rect& r) const {
    if (isEmpty() || r.isEmpty()) return false;
    return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() || r.getMaxY() < getMinY());
}

AffineTransform AffineTransform::concat(const AffineTransform& n) const {
    AffineTransform t;
    t.a = a * n.a + c * n.b;
    t.b = b * n.a + d * n.b;
    t.c = a * n.c + c * n.d;
    t.d = b * n.c + d * n.d;
    // The inner offset goes through this map's linear part before this offset is added: scaling by
    // 2 after a move by 3 gives tx = 6.
    t.tx = a * n.tx + c * n.ty + tx;
    t.ty = b * n.tx + d * n.ty + ty;
    return t;
}

AffineTransform AffineTransform::inverse() const {
    const double det = double(a) * d - double(b) * c;
    AffineTransform t;
    if (det == 0 || !std::isfinite(det)) {
        const float nan = std::numeric_limits<float>::quiet_NaN();
        return {nan, nan, nan, nan, nan, nan};
    }
    const double inv = 1.0 / det;
    t.a = float(d * inv);
    t.b = float(-b * inv);
    t.c = float(-c * inv);
    t.d = float(a * inv);
    // Scale 2 with tx 10 inverts to scale 0.5 with tx -5.
    t.tx = float((double(c) * ty - double(d) * tx) * inv);
    t.ty = float((double(b) * tx - double(a) * ty) * inv);
    return t;
}

Rect AffineTransform::applyRect(const Rect& r) const {
    // Turning can make any corner the extreme one, so all four are mapped: a quarter turn takes
    // {0, 0, 2, 1} to {-1, 0, 1, 2}.
    const Vec2 p[4] = {apply({r.getMinX(), r.getMinY()}), apply({r.getMaxX(), r.getMinY()}),
                       apply({r.getMinX(), r.getMaxY()}), apply({r.getMaxX(), r.getMaxY()})};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Vec2& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
