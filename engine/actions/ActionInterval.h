#pragma once
#include <cstdint>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// Waits; counts as running until its time is up.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float d);
    DelayTime* clone() const override;
    void update(float t) override {}
};

// Members one after another. A step that crosses boundaries completes, starts and completes the members in order
// within that step and hands the leftover time to the next one; zero-length members take no time.
class Sequence : public ActionInterval {
public:
    // Sequence::create(a, b, c): null members are skipped (a trailing null is tolerated).
    template <typename... Rest>
    static Sequence* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    Sequence* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Progress from an ease; clamped to 0..1 (only single actions and spawns overshoot).
    void update(float t) override;
    void updateTime(double seconds) override;

private:
    // Brings the members up to sequence time T.
    void advance(double T);

    std::vector<RefPtr<FiniteTimeAction>> members_;
    std::vector<double> ends_;  // member i ends at ends_[i] seconds into the sequence
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

// Members side by side, all started together; each ends at its own end, the spawn at the longest.
class Spawn : public ActionInterval {
public:
    template <typename... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest... rest) {
        return create(std::vector<FiniteTimeAction*>{first, static_cast<FiniteTimeAction*>(rest)...});
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    Spawn* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    // Progress from an ease: the longest members get t unclamped, so an overshooting ease overshoots them too.
    void update(float t) override;
    void updateTime(double seconds) override;

private:
    std::vector<RefPtr<FiniteTimeAction>> members_;
    std::vector<bool> finished_;
};

// Runs an action a number of times, counting completions (times = REPEAT_FOREVER never ends).
class Repeat : public ActionInterval {
public:
    static constexpr uint32_t FOREVER = 4294967295u;
    static Repeat* create(FiniteTimeAction* action, uint32_t times);
    bool initWithAction(FiniteTimeAction* action, uint32_t times);
    Repeat* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    void update(float t) override;
    void updateTime(double seconds) override;
    FiniteTimeAction* getInnerAction() const { return inner_.get(); }

private:
    void advance(double T);

    RefPtr<FiniteTimeAction> inner_;
    uint32_t times_ = 0;
    uint32_t completed_ = 0;
};

// Restarts its action whenever it ends, carrying the overshoot into the next round so the rhythm never drifts.
class RepeatForever : public ActionInterval {
public:
    static RepeatForever* create(ActionInterval* action);
    bool initWithAction(ActionInterval* action);
    RepeatForever* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    void step(float dt) override;
    // Has no meaning for an endless action; ignored.
    void update(float t) override {}
    ActionInterval* getInnerAction() const { return inner_.get(); }

private:
    RefPtr<ActionInterval> inner_;
    double cycleStart_ = 0;  // elapsed time at which the current round began
};

// Scales to absolute factors from the scale the node has at start.
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float d, float s);
    static ScaleTo* create(float d, float sx, float sy);
    bool initWithDuration(float d, float sx, float sy);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    float startX_ = 0, startY_ = 0;
    float endX_ = 0, endY_ = 0;
};

// Multiplies the scale the node has at start.
class ScaleBy : public ScaleTo {
public:
    static ScaleBy* create(float d, float s);
    static ScaleBy* create(float d, float sx, float sy);
    ScaleBy* clone() const override;
    void startWithTarget(Node* target) override;

private:
    float byX_ = 1, byY_ = 1;
};

// Moves by a vector. Stackable: each step adds the change since its previous step, so direct setPosition calls
// and overlapping moves add up.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float d, const Vec2& delta);
    bool initWithDuration(float d, const Vec2& delta);
    MoveBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    // Where the path stands at progress t, from its start: a straight line here, hops in JumpBy.
    virtual Vec2 offsetAt(float t) const { return delta_ * t; }
    // Takes the vector to a point from the start position and lands on the point at the end (the To forms).
    void aimAt(const Vec2& position);

    Vec2 delta_;
    Vec2 origin_;    // position at start
    Vec2 start_;     // origin plus every outside change seen so far
    Vec2 previous_;  // what this action wrote last
    bool exactEnd_ = false;
    Vec2 end_;  // the To forms' target
};

// Moves to a point: the vector is taken at start, then it moves as MoveBy does (stackable) and lands on the point
// when nothing else moved the node.
class MoveTo : public MoveBy {
public:
    static MoveTo* create(float d, const Vec2& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 position_;
};

// Turns to an absolute angle by the shorter way from the start angle taken mod 360 (sign kept).
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float d, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float dstAngle_ = 0;
    float start_ = 0;
    float diff_ = 0;
    float end_ = 0;  // the angle written at t = 1: the target, moved by a whole turn when the path wraps
};

// Turns by an angle; stackable like MoveBy.
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float d, float degrees);
    RotateBy* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float angle_ = 0;
    float start_ = 0;
    float previous_ = 0;
};

// Hops n times with the given height while moving by delta: y += h * 4f(1 - f), f = frac(t * n); stackable.
class JumpBy : public MoveBy {
public:
    static JumpBy* create(float d, const Vec2& delta, float height, int jumps);
    bool initWithDuration(float d, const Vec2& delta, float height, int jumps);
    JumpBy* clone() const override;

protected:
    Vec2 offsetAt(float t) const override;

    float height_ = 0;
    int jumps_ = 1;
};

// Hops to a point (the vector is taken at start).
class JumpTo : public JumpBy {
public:
    static JumpTo* create(float d, const Vec2& position, float height, int jumps);
    JumpTo* clone() const override;
    void startWithTarget(Node* target) override;

private:
    Vec2 position_;
};

// Fades to an opacity: trunc(from + (to - from) * t).
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float d, uint8_t opacity);
    bool initWithDuration(float d, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

protected:
    uint8_t to_ = 0;
    uint8_t from_ = 0;
};

// FadeTo 255 from the current opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float d);
    FadeIn* clone() const override;
};

// FadeTo 0 from the current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float d);
    FadeOut* clone() const override;
};

// Tints to a colour, channel by channel as FadeTo does.
class TintTo : public ActionInterval {
public:
    static TintTo* create(float d, uint8_t r, uint8_t g, uint8_t b);
    static TintTo* create(float d, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Color3B to_;
    Color3B from_;
};

// Blinks n times: visible iff fmod(t, 1/n) > 1/(2n); the starting visibility comes back at the end and on stop.
class Blink : public ActionInterval {
public:
    static Blink* create(float d, int blinks);
    Blink* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;

private:
    int blinks_ = 1;
    bool originalVisible_ = false;
};

}  // namespace engine
