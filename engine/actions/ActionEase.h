#pragma once
#include "engine/actions/Action.h"
#include "engine/base/Ref.h"

namespace engine {

// Runs an interval action (a Spawn or Sequence too) through an easing curve f(t); f(0) = 0 and f(1) = 1.
class ActionEase : public ActionInterval {
public:
    bool initWithAction(ActionInterval* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    ActionInterval* getInnerAction() const { return inner_.get(); }
    // The curve.
    virtual float ease(float t) const = 0;

protected:
    RefPtr<ActionInterval> inner_;
};

// f = 1 - cos(t pi / 2).
class EaseSineIn : public ActionEase {
public:
    static EaseSineIn* create(ActionInterval* action);
    EaseSineIn* clone() const override;
    float ease(float t) const override;
};

// f = sin(t pi / 2).
class EaseSineOut : public ActionEase {
public:
    static EaseSineOut* create(ActionInterval* action);
    EaseSineOut* clone() const override;
    float ease(float t) const override;
};

// f = (1 - cos(t pi)) / 2.
class EaseSineInOut : public ActionEase {
public:
    static EaseSineInOut* create(ActionInterval* action);
    EaseSineInOut* clone() const override;
    float ease(float t) const override;
};

// f = t^rate.
class EaseIn : public ActionEase {
public:
    static EaseIn* create(ActionInterval* action, float rate);
    EaseIn* clone() const override;
    float ease(float t) const override;

private:
    float rate_ = 1;
};

// f = t^(1/rate).
class EaseOut : public ActionEase {
public:
    static EaseOut* create(ActionInterval* action, float rate);
    EaseOut* clone() const override;
    float ease(float t) const override;

private:
    float rate_ = 1;
};

// EaseIn over the first half, mirrored over the second.
class EaseInOut : public ActionEase {
public:
    static EaseInOut* create(ActionInterval* action, float rate);
    EaseInOut* clone() const override;
    float ease(float t) const override;

private:
    float rate_ = 1;
};

// Backs off below the start, then overshoots the end: o = 1.70158 x 1.525, u = 2t;
// u < 1: u^2((o+1)u - o)/2, else v = u - 2: v^2((o+1)v + o)/2 + 1.
class EaseBackInOut : public ActionEase {
public:
    static EaseBackInOut* create(ActionInterval* action);
    EaseBackInOut* clone() const override;
    float ease(float t) const override;
};

}  // namespace engine
