#include "engine/runtime/Director.h"

#include <malloc.h>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

// ---- GLView ----

namespace {
// A function-local static holds the attributes, so they can be set before any view exists.
GLView::ContextAttributes& contextAttributes() {
    static GLView::ContextAttributes attrs;
    return attrs;
}
}  // namespace

GLView* GLView::create(const std::string& name) {
    auto* v = new GLView();
    v->name_ = name;
    v->autorelease();
    return v;
}

void GLView::setDesignResolutionSize(float w, float h, ResolutionPolicy policy) {
    design_ = Size(w, h);
    policy_ = policy;
}

Vec2 GLView::frameToDesign(const Vec2& p) const {
    // Exact fit stretches each axis on its own.
    if (frame_.width <= 0 || frame_.height <= 0) return p;
    // With a 384 x 512 frame and a 768 x 1024 design, the point (100, 50) becomes (200, 100).
    return {p.x * design_.width / frame_.width, p.y * design_.height / frame_.height};
}

void GLView::setContextAttributes(const ContextAttributes& a) { contextAttributes() = a; }
GLView::ContextAttributes GLView::getContextAttributes() { return contextAttributes(); }

// ---- Director ----

Director::Director() {
    Scheduler::instance().setActionPass([](float dt) { ActionManager::instance().update(dt); });
}

Director* Director::getInstance() {
    static Director director;
    return &director;
}

void Director::setOpenGLView(GLView* view) { glView_ = view; }

Size Director::getWinSize() const { return glView_ ? glView_->getDesignResolutionSize() : Size(768, 1024); }

// Flipping y is its own inverse: at height 1024, 100 becomes 924 and 924 becomes 100.
Vec2 Director::convertToGL(const Vec2& view) const { return {view.x, getWinSize().height - view.y}; }
Vec2 Director::convertToUI(const Vec2& gl) const { return {gl.x, getWinSize().height - gl.y}; }

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        log("Director: runWithScene with a null scene ignored");
        return;
    }
    // The game's switch applies its own steps to the first scene; when it calls back here we start it ourselves.
    if (replaceHook_ && !inRunHook_) {
        // The flag stops endless recursion: a hook that calls runWithScene again falls through to
        // replaceScene.
        inRunHook_ = true;
        replaceHook_(scene);
        inRunHook_ = false;
        return;
    }
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        log("Director: replaceScene with a null scene ignored");
        return;
    }
    if (scene == next_) return;
    // Asking for the running scene matters only when another one is pending. With A running and B
    // pending, a request for A drops B and queues A, and swapScene then finds both pointers equal
    // and lets A stay.
    if (scene == running_ && !next_) return;
    dropNext();
    scene->retain();
    next_ = scene;
}

void Director::callReplaceHook(Scene* scene) {
    if (replaceHook_)
        replaceHook_(scene);
    else
        replaceScene(scene);
}

void Director::endScene(Scene* scene) {
    // Must be set before the exit calls, so that a transition leaving for good takes its incoming
    // scene along.
    if (scene->isTransition()) static_cast<TransitionScene*>(scene)->setEndsIncoming(true);
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
}

void Director::swapScene() {
    Scene* in = next_;
    next_ = nullptr;
    Scene* out = running_;
    if (in == out) {
        in->release();  // the pending reference; the scene simply stays
        return;
    }
    if (out && out->isTransition() && static_cast<TransitionScene*>(out)->getInScene() == in) {
        // The transition hands over to its incoming scene, which entered when the transition started.
        out->onExitTransitionDidStart();
        out->onExit();
        out->cleanup();
        running_ = in;
        out->release();
        sceneLeft_ = true;
    } else if (in->isTransition()) {
        // The outgoing scene keeps running inside the transition, which picks it up as it enters.
        if (out && out->isTransition()) {
            endScene(out);
            running_ = nullptr;
            out->release();
            out = nullptr;
            sceneLeft_ = true;
        }
        in->onEnter();
        running_ = in;
        if (out) out->release();
        in->onEnterTransitionDidFinish();
    } else {
        if (out) {
            endScene(out);
            running_ = nullptr;
            out->release();
            sceneLeft_ = true;
        }
        running_ = in;
        in->onEnter();
        in->onEnterTransitionDidFinish();
    }
    if (sceneObserver_) sceneObserver_(running_);
}

void Director::pause() { paused_ = true; }
void Director::resume() { paused_ = false; }

void Director::mainLoop() {
    ++frames_;
    if (frameStart_) frameStart_();
    EventDispatcher& input = EventDispatcher::instance();
    auto handInput = [&] {
        if (running_ && running_->isTransition())
            input.dropQueued();
        else
            input.deliverQueued();
    };
    // Before the first scene there is nobody to hear input: what came waits for the scene that enters this frame.
    const bool firstSceneComing = !running_ && next_;
    if (!firstSceneComing) handInput();
    if (!paused_) {
        Scheduler::instance().update(FRAME_DT);
        AudioEngine::getInstance().tick(FRAME_DT);
    }
    if (!paused_ && next_) swapScene();
    if (firstSceneComing && running_) handInput();
    if (renderer_ && drawing_ && !paused_ && running_) {
        renderer_->beginFrame();
        running_->visit(*renderer_, AffineTransform::IDENTITY);
        renderer_->endFrame();
    }
    if (frameEnd_) frameEnd_();
    AutoreleasePool::instance().drain();
    if (sceneLeft_) {
        // The pictures only the scene just gone showed would otherwise stay in the cache for the rest of the run;
        // once the pool has let go of this frame's objects, what nothing but the cache holds goes.
        sceneLeft_ = false;
        TextureCache::getInstance().removeUnusedTextures();
        // What the scene gone and its pictures freed lies scattered through the heap; give its pages back.
        malloc_trim(0);
    }
}

void Director::dropNext() {
    if (!next_) return;
    Scene* dropped = next_;
    next_ = nullptr;
    // A pending scene may have entered already, as a transition's incoming scene does, and then
    // needs the full exit sequence; otherwise clean-up is enough.
    if (dropped->isRunning())
        endScene(dropped);
    else
        dropped->cleanup();
    dropped->release();
}

void Director::reset() {
    dropNext();
    if (running_) {
        Scene* out = running_;
        endScene(out);
        running_ = nullptr;
        out->release();
    }
    paused_ = false;
    drawing_ = true;
    frames_ = 0;
    inRunHook_ = false;
    sceneLeft_ = false;
    Scheduler::instance().setActionPass([](float dt) { ActionManager::instance().update(dt); });
    AutoreleasePool::instance().drain();
}

}  // namespace engine
