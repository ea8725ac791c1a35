#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// A repeat count meaning "without end".
constexpr uint32_t REPEAT_FOREVER = 4294967295u;

// Per-target timers and per-frame updates. One timer per (target, key): asking again while it exists only changes
// its interval and keeps its countdown. Timers of a target that is not running stay paused and count nothing.
class Scheduler {
public:
    using Callback = std::function<void(float)>;

    // The director's scheduler.
    static Scheduler& instance();

    // A repeating timer (interval 0 = every tick). repeat is the number of extra calls after the first
    // (REPEAT_FOREVER = endless); delay is the wait before the first call (interval when negative).
    void schedule(Callback cb, Ref* target, const std::string& key, float interval, uint32_t repeat = REPEAT_FOREVER,
                  float delay = -1.0f, bool paused = false);
    // Removes the timer of (target, key); a no-op when there is none. Safe from inside its own call.
    void unschedule(Ref* target, const std::string& key);
    // Removes every timer and the per-frame update of the target.
    void unscheduleAll(Ref* target);
    // Removes the target's one-shot timers still pending (repeating ones and the update go on). Safe from a call.
    void unscheduleOnce(Ref* target);
    // True when (target, key) has a live timer.
    bool isScheduled(Ref* target, const std::string& key) const;

    // Registers target's per-frame update (a second call while registered does nothing).
    void scheduleUpdate(Ref* target, Callback cb, bool paused);
    // Removes the target's per-frame update.
    void unscheduleUpdate(Ref* target);

    // Pauses or resumes every timer and the update of a target.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(Ref* target) const;

    // Hook run first in every tick (the action manager's pass).
    void setActionPass(std::function<void(float)> pass) { actionPass_ = std::move(pass); }

    // One tick: actions, per-frame updates, then timers.
    void update(float dt);

    // Number of live timers (tests and benchmarks).
    std::size_t timerCount() const;
    // Forgets every timer and update (between tests).
    void reset();

private:
    struct Timer {
        std::string key;
        Callback cb;
        double interval = 0;
        double elapsed = 0;
        double firstDelay = -1;  // wait before the first call; negative = one interval
        uint32_t repeat = REPEAT_FOREVER;
        uint32_t timesFired = 0;
        bool firstTick = true;  // the first tick after scheduling or resuming counts 0
        bool dead = false;
        bool fresh = false;  // scheduled during this tick's timer pass: counted from the next tick
    };
    struct TargetTimers {
        Ref* target = nullptr;
        std::vector<std::unique_ptr<Timer>> timers;
        bool paused = false;
        bool dead = false;
    };
    struct Update {
        Ref* target = nullptr;
        Callback cb;
        bool paused = false;
        bool dead = false;
        bool fresh = false;
    };
    TargetTimers* find(Ref* target);
    const TargetTimers* find(Ref* target) const;
    Timer* findTimer(TargetTimers* t, const std::string& key);
    Update* findUpdate(Ref* target);
    void runTimers(float dt);
    void runUpdates(float dt);
    void sweep();

    // Targets in the order they registered their first timer.
    std::vector<std::unique_ptr<TargetTimers>> targets_;
    std::unordered_map<Ref*, TargetTimers*> byTarget_;
    std::vector<std::unique_ptr<Update>> updates_;
    std::function<void(float)> actionPass_;
    int depth_ = 0;  // > 0 inside update(): removals are marked and swept afterwards
    bool inTimerPass_ = false;
    bool inUpdatePass_ = false;
};

}  // namespace engine
