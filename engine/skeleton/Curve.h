#pragma once

namespace engine {

// How a keyframe eases into the next one: straight, held until the next key, or a cubic bezier through (0,0),
// (cx1,cy1), (cx2,cy2), (1,1) in units of the key interval.
class Curve {
public:
    enum class Type { LINEAR, STEPPED, BEZIER };

    Curve() = default;
    static Curve linear() { return Curve(); }
    static Curve stepped();
    // Control x values are clamped to [0, 1] so that time keeps moving forward.
    static Curve bezier(float cx1, float cy1, float cx2, float cy2);

    // The eased fraction of the way to the next key at a fraction of the interval (0..1).
    float apply(float percent) const;
    Type getType() const { return type_; }

private:
    Type type_ = Type::LINEAR;
    float cx1_ = 0, cy1_ = 0, cx2_ = 1, cy2_ = 1;
};

}  // namespace engine
