#include "game/allclasses/TagChange.h"

#include "engine/scene/Node.h"

TagChange* TagChange::create(const uint32_t& tag) {
    auto* action = new TagChange();
    // Zero length: done on its first step, so behind a delay it fires exactly at the delay's end.
    action->initWithDuration(0.0f);
    action->init(tag);
    action->autorelease();
    return action;
}

bool TagChange::init(uint32_t tag) {
    tagToSet = tag;
    return true;
}

void TagChange::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (target) {
        target->setTag(static_cast<int>(tagToSet));
    }
}

TagChange* TagChange::clone() const { return create(tagToSet); }
