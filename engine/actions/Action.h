#pragma once
#include <cfloat>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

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
    // The pass: steps every action of every unpaused target.
    void update(float dt);
    // Total running actions (benchmarks).
    std::size_t totalActions() const;
};

// Tolerance within which an action or timer counts as having reached its end in a frame.
constexpr double TIME_EPSILON = 1e-4;

}  // namespace engine
