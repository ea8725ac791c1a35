#pragma once
#include <cfloat>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

// Tolerance within which an action or timer counts as having reached its end in a frame.
constexpr double TIME_EPSILON = 1e-4;

// Base of every action: something that changes a target node over time.
class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy, not started.
    virtual Action* clone() const = 0;
    // Binds the action to its target and captures start values.
    virtual void startWithTarget(Node* target);
    // Called when the action is stopped or finished.
    virtual void stop();
    // True once the action has run to its end.
    virtual bool isDone() const;
    // Advances by dt seconds (the first step after start is called with 0).
    virtual void step(float dt);
    // Applies progress t in 0..1.
    virtual void update(float t);

    Node* getTarget() const { return target_; }
    Node* getOriginalTarget() const { return originalTarget_; }
    void setTarget(Node* t) { target_ = t; }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

protected:
    Node* target_ = nullptr;
    Node* originalTarget_ = nullptr;
    int tag_ = INVALID_TAG;
};

// An action with a known duration.
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration_; }
    void setDuration(float d) { duration_ = d; }
    // Brings the action to `seconds` after its start: containers use it to drive their members in exact time.
    // The default maps to update(clamp(seconds / duration, 0, 1)), and to update(1) within TIME_EPSILON of the end.
    virtual void updateTime(double seconds);

protected:
    float duration_ = 0;
};

// An action that runs over a duration; elapsed time is kept in double so that 0.5 s is exactly 30 frames.
class ActionInterval : public FiniteTimeAction {
public:
    // Sets the duration; 0 becomes the smallest positive float, which completes on the first step.
    virtual bool initWithDuration(float d);
    void startWithTarget(Node* target) override;
    bool isDone() const override;
    void step(float dt) override;
    // Seconds run so far.
    double getElapsed() const { return elapsed_; }
    // Time beyond the end in the step that finished the action (carried into the next sequence member).
    double getOvershoot() const;

protected:
    // Moves the clock by a step; the first step after the start counts 0.
    void advanceClock(float dt);

    double elapsed_ = 0;
    bool firstTick_ = true;
};

// An action that happens at once.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    void step(float dt) override;

protected:
    bool done_ = false;
};

// Runs every node's actions once per tick, in the order they were run on each node.
class ActionManager {
public:
    static ActionManager& instance();
    // Adds an action for a target (retains it); paused when the target is not running.
    void addAction(Action* action, Node* target, bool paused);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(Node* target);
    void removeActionByTag(int tag, Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t getNumberOfRunningActionsInTarget(const Node* target) const;
    void pauseTarget(Node* target);
    void resumeTarget(Node* target);
    bool isTargetPaused(const Node* target) const;
    // The pass: steps every action of every unpaused target.
    void update(float dt);
    // Total running actions (benchmarks).
    std::size_t totalActions() const;
    // Stops and drops every action of every target (end of the director, test teardown).
    void removeAllActions();

private:
    // One registered action; dead entries are swept after the pass.
    struct Entry {
        Action* action = nullptr;  // retained
        bool dead = false;
        uint64_t lastPass = 0;  // the pass that last stepped it
    };
    // A target's actions in the order they were run; the target is retained while it has an entry.
    struct TargetEntry {
        Node* target = nullptr;
        std::vector<Entry> actions;
        bool paused = false;
    };

    TargetEntry* find(const Node* target) const;
    // Marks an entry dead and stops its action (once).
    void kill(Entry& e);
    // Drops dead entries and empty targets, then releases them; a no-op inside the pass.
    void sweep();
    // One walk over every target, stepping entries not yet stepped in this pass.
    void stepPending(float dt);

    std::vector<std::unique_ptr<TargetEntry>> targets_;
    std::unordered_map<const Node*, TargetEntry*> byTarget_;
    uint64_t pass_ = 0;
    bool inPass_ = false;
    bool sweeping_ = false;
    bool addedDuringPass_ = false;
    bool dirty_ = false;  // some entry is dead
};

}  // namespace engine
