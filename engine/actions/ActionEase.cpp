/*
 * Bends the progress of a wrapped interval action through a curve while keeping its length. The
 * ease owns the clock: stepping it yields a linear t, the curve turns that into an eased value,
 * and the wrapped action gets it straight through update, so its own clock never advances. Start
 * and stop are passed on to the wrapped action. Clones copy the wrapped action too, so a copy
 * shares no running state with its source.
 */
#include "engine/actions/ActionEase.h"

#include <cmath>
#include <numbers>

#include "engine/base/Log.h"

namespace engine {

namespace {

template <typename T>
T* makeEase(ActionInterval* inner, const char* name) {
    // A null action gives a logged null result, which is why the create functions with a rate test
    // the pointer before setting it.
    if (!inner) {
        log("%s: no action to ease", name);
        return nullptr;
    }
    auto* a = new T();
    a->initWithAction(inner);
    a->autorelease();
    return a;
}

ActionInterval* cloneInner(const RefPtr<ActionInterval>& inner) { return static_cast<ActionInterval*>(inner->clone()); }

}  // namespace

bool ActionEase::initWithAction(ActionInterval* action) {
    inner_ = action;
    // The length is copied once here, so a later change to the wrapped action's duration has no
    // effect on the ease.
    return initWithDuration(action->getDuration());
}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void ActionEase::stop() {
    // Once stopped, target_ is null, so a second stop doesn't reach the wrapped action again.
    if (target_) inner_->stop();
    ActionInterval::stop();
}

// t = 1 is passed through untouched so that *To actions land exactly.
void ActionEase::update(float t) { inner_->update(t == 1.0f ? 1.0f : ease(t)); }

EaseSineIn* EaseSineIn::create(ActionInterval* action) { return makeEase<EaseSineIn>(action, "EaseSineIn"); }
EaseSineIn* EaseSineIn::clone() const { return create(cloneInner(inner_)); }
float EaseSineIn::ease(float t) const { return static_cast<float>(1.0 - std::cos(t * std::numbers::pi / 2.0)); }

EaseSineOut* EaseSineOut::create(ActionInterval* action) { return makeEase<EaseSineOut>(action, "EaseSineOut"); }
EaseSineOut* EaseSineOut::clone() const { return create(cloneInner(inner_)); }
float EaseSineOut::ease(float t) const { return static_cast<float>(std::sin(t * std::numbers::pi / 2.0)); }

EaseSineInOut* EaseSineInOut::create(ActionInterval* action) {
    return makeEase<EaseSineInOut>(action, "EaseSineInOut");
}
EaseSineInOut* EaseSineInOut::clone() const { return create(cloneInner(inner_)); }
float EaseSineInOut::ease(float t) const { return static_cast<float>(-0.5 * (std::cos(std::numbers::pi * t) - 1.0)); }

EaseIn* EaseIn::create(ActionInterval* action, float rate) {
    EaseIn* a = makeEase<EaseIn>(action, "EaseIn");
    if (a) a->rate_ = rate;
    return a;
}
EaseIn* EaseIn::clone() const { return create(cloneInner(inner_), rate_); }
float EaseIn::ease(float t) const { return std::pow(t, rate_); }

EaseOut* EaseOut::create(ActionInterval* action, float rate) {
    EaseOut* a = makeEase<EaseOut>(action, "EaseOut");
    if (a) a->rate_ = rate;
    return a;
}
EaseOut* EaseOut::clone() const { return create(cloneInner(inner_), rate_); }
float EaseOut::ease(float t) const { return std::pow(t, 1.0f / rate_); }

EaseInOut* EaseInOut::create(ActionInterval* action, float rate) {
    EaseInOut* a = makeEase<EaseInOut>(action, "EaseInOut");
    if (a) a->rate_ = rate;
    return a;
}
EaseInOut* EaseInOut::clone() const { return create(cloneInner(inner_), rate_); }
float EaseInOut::ease(float t) const {
    // With rate 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875; both halves meet at 0.5.
    const float u = t * 2.0f;
    if (u < 1.0f) return 0.5f * std::pow(u, rate_);
    return 1.0f - 0.5f * std::pow(2.0f - u, rate_);
}

EaseBackInOut* EaseBackInOut::create(ActionInterval* action) {
    return makeEase<EaseBackInOut>(action, "EaseBackInOut");
}
EaseBackInOut* EaseBackInOut::clone() const { return create(cloneInner(inner_)); }
float EaseBackInOut::ease(float t) const {
    const float o = 1.70158f * 1.525f;
    const float u = t * 2.0f;
    // The result leaves 0..1: t = 0.25 gives about -0.1 and t = 0.75 about 1.1, so wrapped actions
    // must cope with such progress.
    if (u < 1.0f) return (u * u * ((o + 1.0f) * u - o)) / 2.0f;
    const float v = u - 2.0f;
    return (v * v * ((o + 1.0f) * v + o)) / 2.0f + 1.0f;
}

}  // namespace engine
