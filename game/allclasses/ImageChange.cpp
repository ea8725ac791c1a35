/*
 * Changes a node's picture after a wait by handing the target a second action. The wait exists
 * twice: once as this action's own length, which a surrounding sequence sees, and once as the
 * delay in front of the one-frame animation.
 */
#include "game/allclasses/ImageChange.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

ImageChange* ImageChange::create(const std::string& file, float duration) {
    auto* action = new ImageChange();
    action->init(file, duration);
    action->autorelease();
    return action;
}

ImageChange* ImageChange::create(const std::string& file) {
    auto* action = new ImageChange();
    action->init(file);
    action->autorelease();
    return action;
}

bool ImageChange::init(const std::string& file, float duration) {
    initWithDuration(duration);
    fileName = file;
    return true;
}

bool ImageChange::init(const std::string& file) { return init(file, 0.0f); }

ImageChange* ImageChange::clone() const { return create(getFileName(), getDuration()); }

void ImageChange::startWithTarget(engine::Node* target) {
    engine::ActionInterval::startWithTarget(target);
    if (!target) {
        return;
    }
    engine::Animation* animation = engine::Animation::create();
    // The frame's display time makes the separate action a tenth of a second longer than this one:
    // a wait of 0.5 seconds runs 0.6 in all.
    animation->setDelayPerUnit(0.1f);
    animation->addSpriteFrameWithFile(fileName);
    // Run on the target itself, so stopping this action leaves a scheduled swap in place.
    target->runAction(
        engine::Sequence::create(engine::DelayTime::create(getDuration()), engine::Animate::create(animation)));
}

void ImageChange::stop() { engine::ActionInterval::stop(); }
