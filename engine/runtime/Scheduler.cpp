/*
 * Runs the timed callbacks of a tick in three passes: the action hook, the per-frame updates, then
 * the timers grouped by target. Timers sit in per-target entries that share one pause flag, and a
 * map of raw pointers finds the entry for a target. While a tick runs, removals only set a dead
 * flag, because the passes walk the same vectors by index; the sweep erases what is dead once the
 * outermost tick ends, or at once outside a tick. Targets are held as plain pointers and retained
 * only around their callbacks, so a target has to be unscheduled before it is destroyed.
 */
#include "engine/runtime/Scheduler.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"

namespace engine {

Scheduler& Scheduler::instance() {
    static Scheduler scheduler;
    return scheduler;
}

Scheduler::TargetTimers* Scheduler::find(Ref* target) {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() || it->second->dead ? nullptr : it->second;
}

const Scheduler::TargetTimers* Scheduler::find(Ref* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() || it->second->dead ? nullptr : it->second;
}

// Accepts null, so the result of find() can be passed straight in. Dead timers are skipped, which
// lets a key removed during a tick be scheduled again before the sweep.
Scheduler::Timer* Scheduler::findTimer(TargetTimers* t, const std::string& key) {
    if (!t) return nullptr;
    for (auto& timer : t->timers)
        if (!timer->dead && timer->key == key) return timer.get();
    return nullptr;
}

Scheduler::Update* Scheduler::findUpdate(Ref* target) {
    for (auto& u : updates_)
        if (!u->dead && u->target == target) return u.get();
    return nullptr;
}

// The paused argument counts only when the target has no entry yet; otherwise the new timer
// follows the entry's current pause state. A negative interval becomes 0.
void Scheduler::schedule(Callback cb, Ref* target, const std::string& key, float interval, uint32_t repeat, float delay,
                         bool paused) {
    if (!target || !cb) return;
    TargetTimers* t = find(target);
    if (Timer* existing = findTimer(t, key)) {
        // One timer per (target, key): only the interval changes; countdown and phase stay.
        existing->interval = std::max(0.0f, interval);
        return;
    }
    if (!t) {
        auto entry = std::make_unique<TargetTimers>();
        entry->target = target;
        entry->paused = paused;
        t = entry.get();
        targets_.push_back(std::move(entry));
        byTarget_[target] = t;
    }
    auto timer = std::make_unique<Timer>();
    timer->key = key;
    timer->cb = std::move(cb);
    timer->interval = std::max(0.0f, interval);
    timer->firstDelay = delay;
    timer->repeat = repeat;
    // A target later in the pass has its timer count read after this push, so the count alone
    // would not hold the new timer back until the next tick.
    timer->fresh = inTimerPass_;
    t->timers.push_back(std::move(timer));
}

void Scheduler::unschedule(Ref* target, const std::string& key) {
    TargetTimers* t = find(target);
    Timer* timer = findTimer(t, key);
    if (!timer) return;
    timer->dead = true;
    // Inside a tick the callback being removed may be the one now running, so destroying it has to
    // wait.
    if (depth_ == 0) sweep();
}

void Scheduler::unscheduleAll(Ref* target) {
    if (TargetTimers* t = find(target))
        for (auto& timer : t->timers) timer->dead = true;
    unscheduleUpdate(target);
    if (depth_ == 0) sweep();
}

void Scheduler::unscheduleOnce(Ref* target) {
    if (TargetTimers* t = find(target))
        for (auto& timer : t->timers)
            if (timer->repeat == 0) timer->dead = true;
    if (depth_ == 0) sweep();
}

bool Scheduler::isScheduled(Ref* target, const std::string& key) const {
    const TargetTimers* t = find(target);
    if (!t) return false;
    for (const auto& timer : t->timers)
        if (!timer->dead && timer->key == key) return true;
    return false;
}

void Scheduler::scheduleUpdate(Ref* target, Callback cb, bool paused) {
    if (!target || !cb || findUpdate(target)) return;
    auto u = std::make_unique<Update>();
    u->target = target;
    u->cb = std::move(cb);
    u->paused = paused;
    u->fresh = inUpdatePass_;
    updates_.push_back(std::move(u));
}

void Scheduler::unscheduleUpdate(Ref* target) {
    Update* u = findUpdate(target);
    if (!u) return;
    u->dead = true;
    if (depth_ == 0) sweep();
}

void Scheduler::pauseTarget(Ref* target) {
    if (TargetTimers* t = find(target)) t->paused = true;
    if (Update* u = findUpdate(target)) u->paused = true;
}

// Elapsed time survives a pause. Resuming a target that is already running must not set firstTick
// again, or its timers would lose a tick.
void Scheduler::resumeTarget(Ref* target) {
    if (TargetTimers* t = find(target)) {
        if (t->paused)
            for (auto& timer : t->timers) timer->firstTick = true;
        t->paused = false;
    }
    if (Update* u = findUpdate(target)) u->paused = false;
}

// The timers' flag decides when the target has timers; the update's flag is read only without
// them. An unknown target counts as not paused.
bool Scheduler::isTargetPaused(Ref* target) const {
    if (const TargetTimers* t = find(target)) return t->paused;
    for (const auto& u : updates_)
        if (!u->dead && u->target == target) return u->paused;
    return false;
}

void Scheduler::update(float dt) {
    ++depth_;
    if (actionPass_) actionPass_(dt);
    runUpdates(dt);
    runTimers(dt);
    --depth_;
    if (depth_ == 0) sweep();
}

void Scheduler::runUpdates(float dt) {
    inUpdatePass_ = true;
    // Index loop: callbacks may register further updates (they wait for the next tick).
    const std::size_t n = updates_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Update* u = updates_[i].get();
        if (u->dead || u->paused || u->fresh) continue;
        // Keep the target alive while its own callback removes it from the scene.
        Ref* target = u->target;
        target->retain();
        u->cb(dt);
        target->release();
    }
    for (auto& u : updates_) u->fresh = false;
    inUpdatePass_ = false;
}

void Scheduler::runTimers(float dt) {
    inTimerPass_ = true;
    const std::size_t targetCount = targets_.size();
    for (std::size_t ti = 0; ti < targetCount; ++ti) {
        TargetTimers* t = targets_[ti].get();
        if (t->dead || t->paused) continue;
        Ref* target = t->target;
        target->retain();
        const std::size_t timerCount = t->timers.size();
        // The pause flag is read again before each timer, so a callback that pauses its own target
        // also stops the timers after it in this tick.
        for (std::size_t i = 0; i < timerCount && !t->paused; ++i) {
            Timer* timer = t->timers[i].get();  // stable: timers live behind unique_ptr
            if (timer->dead || timer->fresh) continue;
            if (timer->firstTick)
                timer->firstTick = false;
            else
                timer->elapsed += dt;
            // A delay of 0 with an interval of 2 fires on the first tick, then waits 2 seconds.
            const double due = timer->timesFired == 0 && timer->firstDelay >= 0 ? timer->firstDelay : timer->interval;
            if (timer->elapsed + TIME_EPSILON < due) continue;
            const float passed = timer->interval == 0 ? dt : float(timer->elapsed);
            // The overshoot carries into the next period. With interval 0.1 and 0.25 elapsed, the
            // callback gets 0.25, 0.15 is left, and the remainder step below cuts that to 0.05.
            timer->elapsed -= due;
            // No catch-up: at most one call per tick, whatever the leftover.
            if (timer->interval > 0 && timer->elapsed + TIME_EPSILON >= timer->interval)
                timer->elapsed = std::fmod(timer->elapsed, timer->interval);
            else if (timer->interval == 0)
                timer->elapsed = 0;
            ++timer->timesFired;
            // With repeat 2 the third call is the last. Marking the timer dead before that call
            // lets the callback schedule the same key as a new timer.
            if (timer->repeat != REPEAT_FOREVER && timer->timesFired > timer->repeat) timer->dead = true;
            timer->cb(passed);
        }
        target->release();
    }
    for (auto& t : targets_)
        for (auto& timer : t->timers) timer->fresh = false;
    inTimerPass_ = false;
}

// Must run only at depth 0. The map entry goes before its owner is erased, so no lookup meets a
// dangling pointer.
void Scheduler::sweep() {
    for (auto& t : targets_) {
        std::erase_if(t->timers, [](const std::unique_ptr<Timer>& timer) { return timer->dead; });
        if (t->timers.empty() && !t->dead) {
            t->dead = true;
            auto it = byTarget_.find(t->target);
            if (it != byTarget_.end() && it->second == t.get()) byTarget_.erase(it);
        }
    }
    std::erase_if(targets_, [](const std::unique_ptr<TargetTimers>& t) { return t->dead; });
    std::erase_if(updates_, [](const std::unique_ptr<Update>& u) { return u->dead; });
}

std::size_t Scheduler::timerCount() const {
    std::size_t n = 0;
    for (const auto& t : targets_)
        for (const auto& timer : t->timers)
            if (!timer->dead) ++n;
    return n;
}

// During a tick the vectors are being walked, so everything is only marked and the sweep ending
// the tick clears it. The action hook stays installed.
void Scheduler::reset() {
    if (depth_ > 0) {
        for (auto& t : targets_)
            for (auto& timer : t->timers) timer->dead = true;
        for (auto& u : updates_) u->dead = true;
        return;
    }
    targets_.clear();
    byTarget_.clear();
    updates_.clear();
}

}  // namespace engine
