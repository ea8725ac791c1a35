#include <algorithm>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ActionManager& ActionManager::instance() {
    // Never destroyed: actions and nodes it still holds at exit would otherwise be released after the
    // services they talk to have gone.
    static ActionManager* manager = new ActionManager();
    return *manager;
}

ActionManager::TargetEntry* ActionManager::find(const Node* target) const {
    auto it = byTarget_.find(target);
    return it == byTarget_.end() ? nullptr : it->second;
}

// Node::runAction calls only this: it registers the action (it counts as running from here on) and then
// starts it with the target, so start values are captured at runAction. The first step (elapsed 0) comes at
// the next action pass, or later in the pass in progress when run from an action's callback.
void ActionManager::addAction(Action* action, Node* target, bool paused) {
    if (!action || !target) {
        log("ActionManager: addAction without %s ignored", action ? "a target" : "an action");
        return;
    }
    TargetEntry* te = find(target);
    if (!te) {
        auto owned = std::make_unique<TargetEntry>();
        te = owned.get();
        te->target = target;
        te->paused = paused;
        target->retain();
        targets_.push_back(std::move(owned));
        byTarget_[target] = te;
    }
    for (const Entry& e : te->actions) {
        if (e.action == action && !e.dead) {
            log("ActionManager: action already running on this target, ignored");
            return;
        }
    }
    action->retain();
    te->actions.push_back(Entry{action, false, 0});
    if (inPass_) addedDuringPass_ = true;
    action->startWithTarget(target);
}

void ActionManager::kill(Entry& e) {
    if (e.dead) return;
    e.dead = true;
    dirty_ = true;
    e.action->stop();
}

void ActionManager::removeAction(Action* action) {
    if (!action) return;
    auto killIn = [&](TargetEntry* te) {
        if (!te) return false;
        for (std::size_t i = 0; i < te->actions.size(); ++i) {
            if (te->actions[i].action == action && !te->actions[i].dead) {
                kill(te->actions[i]);
                return true;
            }
        }
        return false;
    };
    if (!killIn(find(action->getOriginalTarget()))) {
        for (std::size_t t = 0; t < targets_.size(); ++t) {
            if (killIn(targets_[t].get())) break;
        }
    }
    sweep();
}

void ActionManager::removeAllActionsFromTarget(Node* target) {
    TargetEntry* te = find(target);
    if (!te) return;
    // By index: a stop() may run more actions on this target, which are then removed too.
    for (std::size_t i = 0; i < te->actions.size(); ++i) kill(te->actions[i]);
    sweep();
}

void ActionManager::removeActionByTag(int tag, Node* target) {
    if (tag == Action::INVALID_TAG) {
        log("ActionManager: removeActionByTag with the invalid tag ignored");
        return;
    }
    TargetEntry* te = find(target);
    if (!te) return;
    for (std::size_t i = 0; i < te->actions.size(); ++i) {
        if (!te->actions[i].dead && te->actions[i].action->getTag() == tag) {
            kill(te->actions[i]);
            break;
        }
    }
    sweep();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    if (tag == Action::INVALID_TAG) return nullptr;
    const TargetEntry* te = find(target);
    if (!te) return nullptr;
    for (const Entry& e : te->actions) {
        if (!e.dead && e.action->getTag() == tag) return e.action;
    }
    return nullptr;
}

std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    const TargetEntry* te = find(target);
    if (!te) return 0;
    return static_cast<std::size_t>(
        std::count_if(te->actions.begin(), te->actions.end(), [](const Entry& e) { return !e.dead; }));
}

void ActionManager::pauseTarget(Node* target) {
    if (TargetEntry* te = find(target)) te->paused = true;
}

void ActionManager::resumeTarget(Node* target) {
    TargetEntry* te = find(target);
    if (!te) return;
    if (inPass_ && te->paused) {
        // Entering during the pass: actions that already ran go on in the next pass, whatever the target's place
        // in the order; actions never stepped yet take their first step in this pass, as if run just now.
        for (Entry& e : te->actions) {
            if (e.lastPass == 0)
                addedDuringPass_ = true;
            else
                e.lastPass = pass_;
        }
    }
    te->paused = false;
}

bool ActionManager::isTargetPaused(const Node* target) const {
    const TargetEntry* te = find(target);
    return te && te->paused;
}

void ActionManager::stepPending(float dt) {
    // Indices, not iterators: callbacks add targets and actions while we walk.
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        TargetEntry* te = targets_[t].get();
        for (std::size_t i = 0; i < te->actions.size(); ++i) {
            if (te->paused) break;
            Entry& e = te->actions[i];
            if (e.dead || e.lastPass == pass_) continue;
            e.lastPass = pass_;
            Action* a = e.action;
            a->step(dt);
            // The entry may have moved (the vector grew during the step); find it again by index.
            Entry& after = te->actions[i];
            if (!after.dead && a->isDone()) kill(after);
        }
    }
}

void ActionManager::update(float dt) {
    if (inPass_) return;  // a nested pass would step actions twice
    inPass_ = true;
    ++pass_;
    addedDuringPass_ = false;
    stepPending(dt);
    // Actions run from callbacks on targets already walked get their first step in this pass too.
    while (addedDuringPass_) {
        addedDuringPass_ = false;
        stepPending(dt);
    }
    inPass_ = false;
    sweep();
}

void ActionManager::sweep() {
    if (inPass_ || sweeping_) return;
    sweeping_ = true;
    // Releasing may destroy nodes whose clean-up comes back here; the structures are consistent before each
    // release, and anything killed meanwhile is collected by the next round.
    while (dirty_) {
        dirty_ = false;
        std::vector<Ref*> toRelease;
        for (auto& te : targets_) {
            auto& v = te->actions;
            for (const Entry& e : v) {
                if (e.dead) toRelease.push_back(e.action);
            }
            v.erase(std::remove_if(v.begin(), v.end(), [](const Entry& e) { return e.dead; }), v.end());
        }
        for (std::size_t t = 0; t < targets_.size();) {
            if (targets_[t]->actions.empty()) {
                toRelease.push_back(targets_[t]->target);
                byTarget_.erase(targets_[t]->target);
                targets_.erase(targets_.begin() + static_cast<std::ptrdiff_t>(t));
            } else {
                ++t;
            }
        }
        for (Ref* r : toRelease) r->release();
    }
    sweeping_ = false;
}

std::size_t ActionManager::totalActions() const {
    std::size_t n = 0;
    for (const auto& te : targets_) {
        for (const Entry& e : te->actions) n += e.dead ? 0 : 1;
    }
    return n;
}

void ActionManager::removeAllActions() {
    for (std::size_t t = 0; t < targets_.size(); ++t) {
        for (std::size_t i = 0; i < targets_[t]->actions.size(); ++i) kill(targets_[t]->actions[i]);
    }
    sweep();
}

}  // namespace engine
