/*
 * The ring is one sprite built in init and reused: hiding it clears its opacity and moves it away
 * instead of removing it, so it can be shown again without loading the picture. Both hints are
 * endless action sequences that run until the actions of their node are stopped. The ring methods
 * use ringSprite unchecked, so init must have succeeded first.
 */
#include "game/allclasses/HintAnimation.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/MakeNode.h"

HintAnimation* HintAnimation::create() { return makeNode<HintAnimation>(); }

bool HintAnimation::init() {
    if (!engine::Layer::init()) {
        return false;
    }
    ringSprite = engine::Sprite::create("Indication2.png");
    ringSprite->setScale(canvasMeanScale());
    ringSprite->setPosition(engine::Vec2(kBuiltRingX, kBuiltRingY));
    addChild(ringSprite);
    ringSprite->setOpacity(0);
    return true;
}

void HintAnimation::RoundHint_small(const engine::Vec2& position, float delay) {
    const float mean = canvasMeanScale();
    ringSprite->setScale(mean * 0.5f);
    // Without this, a second call would leave the earlier pulse running against the new one.
    ringSprite->stopAllActions();
    ringSprite->setLocalZOrder(100000);
    // A ring hidden before the call stays unseen until the delay ends, although the pulse below
    // starts scaling it at once.
    ringSprite->runAction(engine::Sequence::create(engine::DelayTime::create(delay), engine::FadeTo::create(0.01f, 255),
                                                   engine::ScaleTo::create(0.0f, mean * 0.4f)));
    ringSprite->setRotation(static_cast<float>(ringRotation));
    ringSprite->runAction(engine::Show::create());
    ringSprite->setPosition(position);
    // One round lasts 0.5 + 0.01 + 0.5 + 0.01 = 1.02 seconds.
    ringSprite->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.5f, mean * 0.1f), engine::DelayTime::create(0.01f),
                                 engine::ScaleTo::create(0.5f, mean * 0.4f), engine::DelayTime::create(0.01f))));
}

void HintAnimation::HideRoundHint() {
    ringSprite->stopAllActions();
    ringSprite->setPosition(engine::Vec2(kHiddenRingX, kHiddenRingY));
    ringSprite->setOpacity(0);
}

void HintAnimation::setRotateEffect(engine::Node* node, float) {
    if (!node) {
        return;
    }
    rotatedNode = node;
    node->setRotation(0);
    node->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::RotateTo::create(0.4f, 5), engine::RotateTo::create(0.4f, -5))));
}

void HintAnimation::stopRotateEffect(engine::Node* node, float) {
    if (!node) {
        return;
    }
    node->stopAllActions();
    // The actions may have stopped at an angle between -5 and 5, so the node is straightened here.
    node->setRotation(0);
}
