#include "engine/skeleton/Curve.h"

#include <algorithm>

namespace engine {

namespace {

// One coordinate of the cubic bezier with end points 0 and 1.
float cubic(float t, float p1, float p2) {
    const float u = 1.0f - t;
    return 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t;
}

}  // namespace

Curve Curve::stepped() {
    Curve c;
    c.type_ = Type::STEPPED;
    return c;
}

Curve Curve::bezier(float cx1, float cy1, float cx2, float cy2) {
    Curve c;
    c.type_ = Type::BEZIER;
    c.cx1_ = std::clamp(cx1, 0.0f, 1.0f);
    c.cy1_ = cy1;
    c.cx2_ = std::clamp(cx2, 0.0f, 1.0f);
    c.cy2_ = cy2;
    return c;
}

float Curve::apply(float percent) const {
    percent = std::clamp(percent, 0.0f, 1.0f);
    switch (type_) {
    case Type::LINEAR:
        return percent;
    case Type::STEPPED:
        return percent >= 1.0f ? 1.0f : 0.0f;
    case Type::BEZIER:
        break;
    }
    // x(t) rises monotonically with clamped control x values: bisect for the t that gives this x.
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 40; ++i) {
        const float mid = 0.5f * (lo + hi);
        if (cubic(mid, cx1_, cx2_) < percent)
            lo = mid;
        else
            hi = mid;
    }
    return cubic(0.5f * (lo + hi), cy1_, cy2_);
}

}  // namespace engine
