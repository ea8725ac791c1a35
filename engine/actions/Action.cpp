#include "engine/actions/Action.h"

#include <algorithm>

namespace engine {

void Action::startWithTarget(Node* target) {
    originalTarget_ = target;
    target_ = target;
}

// A stopped action lets go of its target; containers test for that to notice a stop from inside a callback.
void Action::stop() { target_ = nullptr; }

bool Action::isDone() const { return true; }

void Action::step(float) {}

void Action::update(float) {}

void FiniteTimeAction::updateTime(double seconds) {
    const double d = duration_;
    if (d <= FLT_MIN || seconds >= d - TIME_EPSILON) {
        update(1.0f);
        return;
    }
    update(static_cast<float>(std::clamp(seconds / d, 0.0, 1.0)));
}

bool ActionInterval::initWithDuration(float d) {
    duration_ = d <= FLT_MIN ? FLT_MIN : d;
    elapsed_ = 0;
    firstTick_ = true;
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    firstTick_ = true;
}

bool ActionInterval::isDone() const { return elapsed_ >= static_cast<double>(duration_) - TIME_EPSILON; }

// The first step after the start counts 0, so an action run in a frame shows its start value in that frame.
void ActionInterval::step(float dt) {
    advanceClock(dt);
    updateTime(elapsed_);
}

void ActionInterval::advanceClock(float dt) {
    if (firstTick_) {
        firstTick_ = false;
        elapsed_ = 0;
    } else {
        elapsed_ += dt;
    }
}

double ActionInterval::getOvershoot() const { return isDone() ? std::max(0.0, elapsed_ - duration_) : 0.0; }

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    done_ = false;
}

void ActionInstant::step(float) {
    done_ = true;
    update(1.0f);
}

}  // namespace engine
