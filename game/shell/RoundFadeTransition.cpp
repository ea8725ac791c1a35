/*
 * Covers a scene change with one picture whose action sequence also drives the base transition,
 * calling hideOutShowIn at the midpoint and finish at the end.
 */
#include "game/shell/RoundFadeTransition.h"

#include "engine/actions/Actions.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/MakeNode.h"

RoundFadeTransition* RoundFadeTransition::create(float duration, engine::Scene* scene) {
    if (!scene) return nullptr;
    return makeNode<RoundFadeTransition>([&](RoundFadeTransition* t) { return t->initWithDuration(duration, scene); });
}

void RoundFadeTransition::onEnter() {
    engine::TransitionScene::onEnter();
    const engine::Size win = engine::Director::getInstance()->getWinSize();
    engine::Sprite* iris = engine::Sprite::create("RoundFade.png");
    iris->setPosition(win.width / 2, win.height / 2);
    iris->setScale(kOpenScale);
    // Kept hidden until hideOutShowIn, or the incoming scene could show while the iris is still
    // closing.
    getInScene()->setVisible(false);
    addChild(iris, 2, kIrisTag);
    // A transition of 1.5 s closes for 0.75 s and opens for 0.75 s.
    const float half = getDuration() / 2;
    iris->runAction(engine::Sequence::create(
        engine::ScaleTo::create(half, 1.0f), engine::CallFunc::create([this] { hideOutShowIn(); }),
        engine::ScaleTo::create(half, kOpenScale), engine::CallFunc::create([this] { finish(); })));
}

void RoundFadeTransition::onExit() {
    engine::TransitionScene::onExit();
    removeChildByTag(kIrisTag, false);
}
