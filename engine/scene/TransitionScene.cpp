/*
 * Runs a scene change as a scene of its own, holding a reference to both sides until it is
 * destroyed. Entering captures the outgoing scene, finish schedules the hand-over, and leaving
 * completes the life-cycle calls of both. The outgoing scene may be absent, so it is null-checked
 * throughout, while the incoming one is required from initialisation on.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/base/Log.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"

namespace engine {

namespace {
const char* const kFinishKey = "TransitionScene::finish";

void resetTransform(Scene* s) {
    if (!s) return;
    s->setPosition(Vec2(0, 0));
    s->setScale(1.0f);
    s->setRotation(0);
}
}  // namespace

TransitionScene* TransitionScene::create(float duration, Scene* inScene) {
    auto* t = new TransitionScene();
    if (!t->initWithDuration(duration, inScene)) {
        t->release();
        return nullptr;
    }
    t->autorelease();
    return t;
}

TransitionScene::~TransitionScene() {
    if (in_) in_->release();
    if (out_) out_->release();
}

bool TransitionScene::initWithDuration(float duration, Scene* inScene) {
    if (!inScene) {
        log("TransitionScene: no incoming scene");
        return false;
    }
    if (!Scene::init()) return false;
    duration_ = duration;
    // Retained before the old one is released, so passing the same scene again cannot destroy it.
    inScene->retain();
    if (in_) in_->release();
    in_ = inScene;
    return true;
}

void TransitionScene::hideOutShowIn() {
    in_->setVisible(true);
    if (out_) out_->setVisible(false);
}

void TransitionScene::finish() {
    resetTransform(in_);
    resetTransform(out_);
    in_->setVisible(true);
    if (out_) out_->setVisible(false);
    // The replacement happens on the next tick, never inside the tick that finished.
    finishFrame_ = Director::getInstance()->getTotalFrames();
    // With interval 0 the callback runs on each tick and waits for the frame counter to move on:
    // finished in frame 100, it returns early while the count is still 100 and acts at 101.
    schedule(
        [this](float) {
            if (Director::getInstance()->getTotalFrames() <= finishFrame_) return;
            unschedule(kFinishKey);
            Director::getInstance()->callReplaceHook(in_);
        },
        0.0f, kFinishKey);
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    Scene* running = Director::getInstance()->getRunningScene();
    // This transition or its incoming scene may already be the running scene; neither can be the
    // outgoing one, so out_ then stays as it was.
    if (running && running != this && running != in_) {
        running->retain();
        if (out_) out_->release();
        out_ = running;
    }
    EventDispatcher::instance().setEnabled(false);
    in_->onEnter();
    if (out_) out_->onExitTransitionDidStart();
}

void TransitionScene::onExit() {
    EventDispatcher::instance().setEnabled(true);
    // The outgoing scene may have stopped running already, and must not exit twice.
    if (out_ && out_->isRunning()) out_->onExit();
    if (endsIncoming_) {
        // Cut short by another scene: the incoming scene leaves with the transition.
        if (in_->isRunning()) {
            in_->onExitTransitionDidStart();
            in_->onExit();
        }
    } else {
        in_->onEnterTransitionDidFinish();
    }
    Scene::onExit();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (out_) out_->cleanup();
    if (endsIncoming_) in_->cleanup();
}

// Both scenes are members, not children, so the inherited traversal would not reach them.
void TransitionScene::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    if (!visible_) return;
    const AffineTransform world = parentTransform.concat(getNodeToParentTransform());
    if (out_) out_->visit(renderer, world);
    in_->visit(renderer, world);
    for (Node* child : drawOrder()) child->visit(renderer, world);
}

}  // namespace engine
