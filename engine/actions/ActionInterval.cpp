/*
 * Implements the timed actions: containers that share out time among members, and tweens that
 * write one property of the target. Containers pass exact seconds down through updateTime, so time
 * left over from one member or round reaches the next; under an ease they get a progress value
 * through update and turn it back into time. Tweens capture their start values in startWithTarget,
 * which must therefore come before any update. A callback may stop an action in the middle of its
 * own update, so the code tests target_ again after calls into members.
 */
#include "engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Non-null members, copied (clone) or as given.
std::vector<FiniteTimeAction*> nonNull(const std::vector<FiniteTimeAction*>& in, const char* what) {
    std::vector<FiniteTimeAction*> out;
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i]) {
            out.push_back(in[i]);
        } else if (i + 1 != in.size()) {
            // A null in last place merely ends the list and is dropped silently: {a, b, null} logs
            // nothing, {a, null, b} logs index 1.
            log("%s: null member %zu skipped", what, i);
        }
    }
    return out;
}

std::vector<FiniteTimeAction*> cloneAll(const std::vector<RefPtr<FiniteTimeAction>>& in) {
    std::vector<FiniteTimeAction*> out;
    out.reserve(in.size());
    for (const auto& a : in) out.push_back(static_cast<FiniteTimeAction*>(a->clone()));
    return out;
}

uint8_t lerpByte(uint8_t from, uint8_t to, float t) {
    // The difference is taken in float, so fading down doesn't wrap. At t = 1 the byte sums are
    // exact, so callers need no special case for the end; 0 to 255 at 0.5 gives 127.5, cut to 127.
    const float v = static_cast<float>(from) + (static_cast<float>(to) - static_cast<float>(from)) * t;
    // An overshooting ease can leave 0..255; clamp before the truncating cast.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 255.0f));
}

}  // namespace

// ---- DelayTime ----

DelayTime* DelayTime::create(float d) {
    auto* a = new DelayTime();
    a->initWithDuration(d);
    return autoreleased(a);
}

DelayTime* DelayTime::clone() const { return create(duration_); }

// ---- Sequence ----

Sequence* Sequence::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Sequence();
    a->initWithActions(actions);
    return autoreleased(a);
}

bool Sequence::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    members_.clear();
    ends_.clear();
    double total = 0;
    // ends_ holds each member's end on the sequence's clock: lengths 0.5, 0 and 1 give 0.5, 0.5
    // and 1.5. An instant member shares the end of the one before it.
    for (FiniteTimeAction* m : nonNull(actions, "Sequence")) {
        members_.emplace_back(m);
        total += m->getDuration();
        ends_.push_back(total);
    }
    return initWithDuration(static_cast<float>(total));
}

Sequence* Sequence::clone() const { return create(cloneAll(members_)); }

// Member 0 starts with the sequence, so its start values are captured at runAction as a lone action's are.
void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
    if (!members_.empty()) {
        currentStarted_ = true;
        members_[0]->startWithTarget(target);
    }
}

void Sequence::stop() {
    // Only the current member can be running: earlier ones were stopped as they ended and later
    // ones haven't started. The flag is cleared first so that a stop from inside the member's own
    // stop doesn't come back to it.
    if (target_ && currentStarted_ && current_ < members_.size()) {
        currentStarted_ = false;
        members_[current_]->stop();
    }
    ActionInterval::stop();
}

// Members that have ended are never revisited, so progress thrown outside 0..1 by an ease is
// clamped rather than played.
void Sequence::update(float t) { advance(static_cast<double>(std::clamp(t, 0.0f, 1.0f)) * duration_); }

void Sequence::updateTime(double seconds) { advance(seconds); }

// Ends every member whose time has passed, then places the current one. With lengths 0.5 and 1, T
// = 0.6 finishes the first, starts the second and brings it to 0.1 in the same call.
void Sequence::advance(double T) {
    // Reaching the total ends all the remaining members, even if rounding the sum to float left
    // duration_ a little below the last entry of ends_.
    const bool finishing = T >= static_cast<double>(duration_) - TIME_EPSILON;
    while (target_ && current_ < members_.size()) {
        FiniteTimeAction* m = members_[current_].get();
        if (!currentStarted_) {
            // Set before the start so that a stop made during it also stops this member.
            currentStarted_ = true;
            m->startWithTarget(target_);
            if (!target_) return;
        }
        const double start = current_ == 0 ? 0.0 : ends_[current_ - 1];
        const double local = T - start;
        if (!finishing && T < ends_[current_] - TIME_EPSILON) {
            m->updateTime(local);
            return;
        }
        // A member reached within the tolerance still gets its full length, and one passed by more
        // gets the larger time, which a nested container can use.
        m->updateTime(std::max(local, static_cast<double>(m->getDuration())));
        // A callback may have stopped the sequence (and with it this member).
        if (!target_) return;
        // The sequence moves on before stopping the member, so a stop of the sequence from inside
        // m->stop() finds nothing left to stop twice.
        currentStarted_ = false;
        ++current_;
        m->stop();
    }
}

// ---- Spawn ----

Spawn* Spawn::create(const std::vector<FiniteTimeAction*>& actions) {
    auto* a = new Spawn();
    a->initWithActions(actions);
    return autoreleased(a);
}

bool Spawn::initWithActions(const std::vector<FiniteTimeAction*>& actions) {
    members_.clear();
    float longest = 0;
    for (FiniteTimeAction* m : nonNull(actions, "Spawn")) {
        members_.emplace_back(m);
        // The spawn lasts as long as its longest member; an empty one gets the smallest positive
        // length.
        longest = std::max(longest, m->getDuration());
    }
    finished_.assign(members_.size(), false);
    return initWithDuration(longest);
}

Spawn* Spawn::clone() const { return create(cloneAll(members_)); }

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(members_.size(), false);
    for (std::size_t i = 0; i < members_.size() && target_; ++i) members_[i]->startWithTarget(target);
}

void Spawn::stop() {
    if (target_) {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            // Members that ended earlier were stopped then, and marking each before its stop keeps
            // it to one stop.
            if (!finished_[i]) {
                finished_[i] = true;
                members_[i]->stop();
            }
        }
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    // Under an ease, t can pass an end and come back, so no member is marked finished here. In a
    // spawn of 2 s, a 0.5 s member is half done at t = 0.125 and stays at 1 from t = 0.25. Below
    // zero it dips no further than t itself.
    const double T = static_cast<double>(t) * duration_;
    for (std::size_t i = 0; i < members_.size() && target_; ++i) {
        if (finished_[i]) continue;
        const float d = members_[i]->getDuration();
        // A member of full length gets t unchanged, so an ease's overshoot reaches it.
        if (d >= duration_) {
            members_[i]->update(t);
        } else {
            // A shorter member has ended once the spawn's time passes its length.
            members_[i]->update(static_cast<float>(std::clamp(T / d, std::min(0.0, static_cast<double>(t)), 1.0)));
        }
    }
}

void Spawn::updateTime(double seconds) {
    const bool finishing = seconds >= static_cast<double>(duration_) - TIME_EPSILON;
    for (std::size_t i = 0; i < members_.size() && target_; ++i) {
        // In exact time a member ends once, at its own length, and is left alone from then on, so
        // later frames don't write its end value again.
        if (finished_[i]) continue;
        FiniteTimeAction* m = members_[i].get();
        const double d = m->getDuration();
        if (!finishing && seconds < d - TIME_EPSILON) {
            m->updateTime(seconds);
            continue;
        }
        m->updateTime(std::max(seconds, d));
        if (!target_) return;
        finished_[i] = true;
        m->stop();
    }
}

// ---- Repeat ----

Repeat* Repeat::create(FiniteTimeAction* action, uint32_t times) {
    if (!action) {
        log("Repeat: no action to repeat");
        return nullptr;
    }
    auto* a = new Repeat();
    a->initWithAction(action, times);
    return autoreleased(a);
}

bool Repeat::initWithAction(FiniteTimeAction* action, uint32_t times) {
    inner_ = action;
    times_ = times;
    completed_ = 0;
    // Multiplied in double, so many short rounds lose little before the total is rounded to float.
    return initWithDuration(static_cast<float>(static_cast<double>(action->getDuration()) * times));
}

Repeat* Repeat::clone() const { return create(static_cast<FiniteTimeAction*>(inner_->clone()), times_); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    completed_ = 0;
    // With zero times the inner action is never started, and the test in stop keeps it from being
    // stopped.
    if (times_ > 0) inner_->startWithTarget(target);
}

void Repeat::stop() {
    if (target_ && completed_ < times_) {
        // Counting all rounds as completed also makes a stopped repeat report done.
        completed_ = times_;
        inner_->stop();
    }
    ActionInterval::stop();
}

// Rounds decide, not the clock, so zero times is done at once.
bool Repeat::isDone() const { return completed_ >= times_; }

void Repeat::update(float t) { advance(static_cast<double>(std::clamp(t, 0.0f, 1.0f)) * duration_); }

void Repeat::updateTime(double seconds) { advance(seconds); }

void Repeat::advance(double T) {
    const double d = inner_->getDuration();
    // An endless repeat has no total to reach. For a counted repeat of an instant action the total
    // is within the tolerance already at time 0, so all its rounds run in the first step.
    const bool finishing = times_ != FOREVER && T >= static_cast<double>(duration_) - TIME_EPSILON;
    // A round shorter than the tolerance completes once per step, or an endless repeat would never return.
    const bool tiny = d <= TIME_EPSILON;
    while (target_ && completed_ < times_) {
        // Time within the current round: with rounds of 0.5, T = 1.2 completes two and leaves 0.2
        // for the third.
        const double local = T - static_cast<double>(completed_) * d;
        if (!finishing && (tiny ? false : local < d - TIME_EPSILON)) {
            inner_->updateTime(local);
            return;
        }
        inner_->updateTime(std::max(local, d));
        if (!target_) return;
        ++completed_;
        inner_->stop();
        // Each restart captures fresh start values, so a repeated MoveBy goes on from where the
        // last round ended. After the last round nothing is started.
        if (completed_ < times_ && target_) inner_->startWithTarget(target_);
        if (tiny && !finishing) return;
    }
}

// ---- RepeatForever ----

RepeatForever* RepeatForever::create(ActionInterval* action) {
    if (!action) {
        log("RepeatForever: no action to repeat");
        return nullptr;
    }
    auto* a = new RepeatForever();
    a->initWithAction(action);
    return autoreleased(a);
}

bool RepeatForever::initWithAction(ActionInterval* action) {
    inner_ = action;
    return initWithDuration(0);
}

RepeatForever* RepeatForever::clone() const { return create(static_cast<ActionInterval*>(inner_->clone())); }

void RepeatForever::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    cycleStart_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    if (target_) inner_->stop();
    ActionInterval::stop();
}

void RepeatForever::step(float dt) {
    advanceClock(dt);
    const double d = inner_->getDuration();
    // Rounds shorter than the tolerance end once per step; the cap only guards against a pathological length.
    const bool tiny = d <= TIME_EPSILON;
    for (int rounds = 0; target_ && rounds < 100000; ++rounds) {
        // Whole round lengths are taken off, not the time at which a round was noticed to end, so
        // the rhythm doesn't drift: with rounds of 0.5 and the clock at 0.51, the next round
        // begins at 0.01. A long frame plays several rounds.
        const double local = elapsed_ - cycleStart_;
        if (!tiny && local < d - TIME_EPSILON) {
            inner_->updateTime(local);
            return;
        }
        inner_->updateTime(std::max(local, d));
        if (!target_) return;
        inner_->stop();
        if (!target_) return;
        cycleStart_ += d;
        inner_->startWithTarget(target_);
        if (tiny) {
            // Moves the round's start up to the clock, so no backlog of tiny rounds builds up.
            cycleStart_ = elapsed_;
            return;
        }
    }
}

// ---- ScaleTo / ScaleBy ----

ScaleTo* ScaleTo::create(float d, float s) { return create(d, s, s); }

ScaleTo* ScaleTo::create(float d, float sx, float sy) {
    auto* a = new ScaleTo();
    a->initWithDuration(d, sx, sy);
    return autoreleased(a);
}

bool ScaleTo::initWithDuration(float d, float sx, float sy) {
    endX_ = sx;
    endY_ = sy;
    return ActionInterval::initWithDuration(d);
}

ScaleTo* ScaleTo::clone() const { return create(duration_, endX_, endY_); }

void ScaleTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    startX_ = target->getScaleX();
    startY_ = target->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target_) return;
    // Writes the stored end value, since start plus difference can miss it by a rounding error.
    // Other progress isn't clamped, so an ease can overshoot.
    if (t == 1.0f) {
        target_->setScaleX(endX_);
        target_->setScaleY(endY_);
        return;
    }
    target_->setScaleX(startX_ + (endX_ - startX_) * t);
    target_->setScaleY(startY_ + (endY_ - startY_) * t);
}

ScaleBy* ScaleBy::create(float d, float s) { return create(d, s, s); }

ScaleBy* ScaleBy::create(float d, float sx, float sy) {
    auto* a = new ScaleBy();
    a->ActionInterval::initWithDuration(d);
    a->byX_ = sx;
    a->byY_ = sy;
    return autoreleased(a);
}

ScaleBy* ScaleBy::clone() const { return create(duration_, byX_, byY_); }

void ScaleBy::startWithTarget(Node* target) {
    // The base must capture the current scale first, as the end is worked out from it: a scale of
    // 2 by 1.5 ends at 3. A restart multiplies again.
    ScaleTo::startWithTarget(target);
    endX_ = startX_ * byX_;
    endY_ = startY_ * byY_;
}

// ---- MoveBy / MoveTo ----

MoveBy* MoveBy::create(float d, const Vec2& delta) {
    auto* a = new MoveBy();
    a->initWithDuration(d, delta);
    return autoreleased(a);
}

bool MoveBy::initWithDuration(float d, const Vec2& delta) {
    delta_ = delta;
    return ActionInterval::initWithDuration(d);
}

MoveBy* MoveBy::clone() const { return create(duration_, delta_); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // origin_ stays where the action began, start_ shifts with outside moves, and previous_ is the
    // position last written.
    origin_ = start_ = previous_ = target->getPosition();
}

void MoveBy::update(float t) {
    if (!target_) return;
    // Whatever moved the node since our last write shifts our path by the same amount.
    start_ += target_->getPosition() - previous_;
    Vec2 p;
    // The exact end shifts as well: a MoveTo to x = 100 that something else pushed by 5 lands at
    // 105.
    if (t == 1.0f && exactEnd_) {
        p = end_ + (start_ - origin_);
    } else {
        p = start_ + offsetAt(t);
    }
    target_->setPosition(p);
    // Without this the next update would take our own move for an outside one and add it again.
    previous_ = p;
}

void MoveBy::aimAt(const Vec2& position) {
    // Needs origin_, so it must follow MoveBy::startWithTarget. The delta is worked out afresh at
    // each start.
    delta_ = position - origin_;
    exactEnd_ = true;
    end_ = position;
}

MoveTo* MoveTo::create(float d, const Vec2& position) {
    auto* a = new MoveTo();
    a->ActionInterval::initWithDuration(d);
    a->position_ = position;
    return autoreleased(a);
}

MoveTo* MoveTo::clone() const { return create(duration_, position_); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    aimAt(position_);
}

// ---- RotateTo / RotateBy ----

RotateTo* RotateTo::create(float d, float degrees) {
    auto* a = new RotateTo();
    a->initWithDuration(d);
    a->dstAngle_ = degrees;
    return autoreleased(a);
}

RotateTo* RotateTo::clone() const { return create(duration_, dstAngle_); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);  // keeps the sign: -370 -> -10
    // From 350 to 10 the difference is -340, which becomes 20 with the end at 370: the node turns
    // on by 20 degrees and keeps 370 as its rotation.
    diff_ = dstAngle_ - start_;
    end_ = dstAngle_;
    // The shorter way round; exactly half a turn keeps its direction.
    if (diff_ > 180.0f) {
        diff_ -= 360.0f;
        end_ -= 360.0f;
    }
    if (diff_ < -180.0f) {
        diff_ += 360.0f;
        end_ += 360.0f;
    }
}

void RotateTo::update(float t) {
    if (!target_) return;
    target_->setRotation(t == 1.0f ? end_ : start_ + diff_ * t);
}

RotateBy* RotateBy::create(float d, float degrees) {
    auto* a = new RotateBy();
    a->initWithDuration(d);
    a->angle_ = degrees;
    return autoreleased(a);
}

RotateBy* RotateBy::clone() const { return create(duration_, angle_); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = previous_ = target->getRotation();
}

void RotateBy::update(float t) {
    if (!target_) return;
    // Outside turns are added in, as in MoveBy: a turn by 90 during which something else adds 10
    // ends 100 degrees from the start.
    start_ += target_->getRotation() - previous_;
    const float r = start_ + angle_ * t;
    target_->setRotation(r);
    previous_ = r;
}

// ---- JumpBy / JumpTo ----

JumpBy* JumpBy::create(float d, const Vec2& delta, float height, int jumps) {
    auto* a = new JumpBy();
    a->initWithDuration(d, delta, height, jumps);
    return autoreleased(a);
}

bool JumpBy::initWithDuration(float d, const Vec2& delta, float height, int jumps) {
    height_ = height;
    jumps_ = jumps;
    return MoveBy::initWithDuration(d, delta);
}

JumpBy* JumpBy::clone() const { return create(duration_, delta_, height_, jumps_); }

Vec2 JumpBy::offsetAt(float t) const {
    // f is the progress within the current hop, and 4f(1 - f) is a parabola with its peak of 1 at
    // f = 0.5. Two jumps of height 50 reach 50 at t = 0.25 and are back down at t = 0.5 and t = 1.
    const float f = std::fmod(t * static_cast<float>(jumps_), 1.0f);
    const float hop = height_ * 4.0f * f * (1.0f - f);
    return Vec2(delta_.x * t, delta_.y * t + hop);
}

JumpTo* JumpTo::create(float d, const Vec2& position, float height, int jumps) {
    auto* a = new JumpTo();
    // The zero delta only holds the place until aimAt works out the real one at the start.
    a->initWithDuration(d, Vec2(), height, jumps);
    a->position_ = position;
    return autoreleased(a);
}

JumpTo* JumpTo::clone() const { return create(duration_, position_, height_, jumps_); }

void JumpTo::startWithTarget(Node* target) {
    JumpBy::startWithTarget(target);
    aimAt(position_);
}

// ---- FadeTo / FadeIn / FadeOut ----

FadeTo* FadeTo::create(float d, uint8_t opacity) {
    auto* a = new FadeTo();
    a->initWithDuration(d, opacity);
    return autoreleased(a);
}

bool FadeTo::initWithDuration(float d, uint8_t opacity) {
    to_ = opacity;
    return ActionInterval::initWithDuration(d);
}

FadeTo* FadeTo::clone() const { return create(duration_, to_); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (target_) target_->setOpacity(lerpByte(from_, to_, t));
}

FadeIn* FadeIn::create(float d) {
    auto* a = new FadeIn();
    // The fade runs from the opacity the node has at the start, so a node already at 255 shows no
    // change.
    a->initWithDuration(d, 255);
    return autoreleased(a);
}

FadeIn* FadeIn::clone() const { return create(duration_); }

FadeOut* FadeOut::create(float d) {
    auto* a = new FadeOut();
    // Only the opacity reaches 0; the node's visible flag is left as it was.
    a->initWithDuration(d, 0);
    return autoreleased(a);
}

FadeOut* FadeOut::clone() const { return create(duration_); }

// ---- TintTo ----

TintTo* TintTo::create(float d, uint8_t r, uint8_t g, uint8_t b) { return create(d, Color3B(r, g, b)); }

TintTo* TintTo::create(float d, const Color3B& color) {
    auto* a = new TintTo();
    a->initWithDuration(d);
    a->to_ = color;
    return autoreleased(a);
}

TintTo* TintTo::clone() const { return create(duration_, to_); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    from_ = target->getColor();
}

void TintTo::update(float t) {
    if (!target_) return;
    target_->setColor(Color3B(lerpByte(from_.r, to_.r, t), lerpByte(from_.g, to_.g, t), lerpByte(from_.b, to_.b, t)));
}

// ---- Blink ----

Blink* Blink::create(float d, int blinks) {
    auto* a = new Blink();
    a->initWithDuration(d);
    // At least one blink, because update divides by the count.
    a->blinks_ = blinks > 0 ? blinks : 1;
    return autoreleased(a);
}

Blink* Blink::clone() const { return create(duration_, blinks_); }

void Blink::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    originalVisible_ = target->isVisible();
}

void Blink::stop() {
    // A stop halfway through a blink must not leave the node hidden. This comes before the base
    // stop, which clears target_.
    if (target_) target_->setVisible(originalVisible_);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target_) return;
    if (t >= 1.0f) {
        target_->setVisible(originalVisible_);
        return;
    }
    // Each slice is hidden for its first half and shown for its second: two blinks hide the node
    // up to t = 0.25, show it up to 0.5, then do the same again.
    const float slice = 1.0f / static_cast<float>(blinks_);
    target_->setVisible(std::fmod(t, slice) > slice / 2.0f);
}

}  // namespace engine
