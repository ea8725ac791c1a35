/*
 * Gives a target one immediate effect per action, placed in update, which ignores its progress
 * argument. A lone action gets there through ActionInstant::step, which marks it done first; a
 * Sequence gets there through updateTime, where the zero duration maps to update(1). The create
 * functions return autoreleased objects.
 */
#include "engine/actions/ActionInstant.h"

#include <utility>

#include "engine/scene/Node.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> fn) {
    auto* a = new CallFunc();
    a->fn_ = std::move(fn);
    return autoreleased(a);
}

// Copying the function copies its captured values, but captured pointers still lead to the same
// objects.
CallFunc* CallFunc::clone() const { return create(fn_); }

void CallFunc::update(float) {
    if (fn_) fn_();
}

CallFuncN* CallFuncN::create(std::function<void(Node*)> fn) {
    auto* a = new CallFuncN();
    a->fn_ = std::move(fn);
    return autoreleased(a);
}

CallFuncN* CallFuncN::clone() const { return create(fn_); }

void CallFuncN::update(float) {
    if (fn_ && target_) fn_(target_);
}

Place* Place::create(const Vec2& position) {
    auto* a = new Place();
    a->position_ = position;
    return autoreleased(a);
}

Place* Place::clone() const { return create(position_); }

void Place::update(float) {
    if (target_) target_->setPosition(position_);
}

Show* Show::create() { return autoreleased(new Show()); }

Show* Show::clone() const { return create(); }

void Show::update(float) {
    if (target_) target_->setVisible(true);
}

Hide* Hide::create() { return autoreleased(new Hide()); }

Hide* Hide::clone() const { return create(); }

void Hide::update(float) {
    if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return autoreleased(new ToggleVisibility()); }

ToggleVisibility* ToggleVisibility::clone() const { return create(); }

void ToggleVisibility::update(float) {
    // Relative to the state at that moment, so running it twice brings the first visibility back.
    if (target_) target_->setVisible(!target_->isVisible());
}

RemoveSelf* RemoveSelf::create() { return autoreleased(new RemoveSelf()); }

RemoveSelf* RemoveSelf::clone() const { return create(); }

void RemoveSelf::update(float) {
    if (target_) target_->removeFromParentAndCleanup(true);
}

}  // namespace engine
