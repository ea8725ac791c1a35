#pragma once
#include <functional>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Scene;
class Renderer;

// The GL view's settings: its name, frame size and design resolution (exact fit stretches each axis on its own).
class GLView : public Ref {
public:
    static GLView* create(const std::string& name);
    const std::string& getViewName() const { return name_; }
    void setFrameSize(float w, float h) { frame_ = Size(w, h); }
    const Size& getFrameSize() const { return frame_; }
    enum class ResolutionPolicy { EXACT_FIT, NO_BORDER, SHOW_ALL };
    void setDesignResolutionSize(float w, float h, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return design_; }
    ResolutionPolicy getResolutionPolicy() const { return policy_; }
    // View (frame) point to design view point (y still down).
    Vec2 frameToDesign(const Vec2& framePoint) const;

    struct ContextAttributes {
        int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8;
    };
    static void setContextAttributes(const ContextAttributes& a);
    static ContextAttributes getContextAttributes();

private:
    std::string name_;
    Size frame_{768, 1024};
    Size design_{768, 1024};
    ResolutionPolicy policy_ = ResolutionPolicy::EXACT_FIT;
};

// The single director: running scene, one pending scene, the frame loop, pause and resume.
class Director {
public:
    static Director* getInstance();

    GLView* getOpenGLView() const { return glView_; }
    void setOpenGLView(GLView* view);
    // Window size in design units (768 x 1024 once the design resolution is set).
    Size getWinSize() const;
    Size getVisibleSize() const { return getWinSize(); }
    Vec2 getVisibleOrigin() const { return Vec2(0, 0); }
    // View point (y down) to GL point (y up): y = winH - y.
    Vec2 convertToGL(const Vec2& view) const;
    Vec2 convertToUI(const Vec2& gl) const;

    void setDisplayStats(bool on) { displayStats_ = on; }
    bool isDisplayStats() const { return displayStats_; }
    void setAnimationInterval(double seconds) { interval_ = seconds; }
    double getAnimationInterval() const { return interval_; }

    // Starts the first scene (through the replace hook).
    void runWithScene(Scene* scene);
    // The engine's own replace: at most one pending scene; replacing with the pending one does nothing; a dropped
    // pending scene exits if it entered and is cleaned up; null logs one line and changes nothing. At the end of the
    // frame whose swap lets a scene go, the texture cache lets go of the pictures that nothing else holds.
    void replaceScene(Scene* scene);
    // The switch the game installs (its scene change); transitions call it at their finish. Defaults to replaceScene.
    void setReplaceHook(std::function<void(Scene*)> hook) { replaceHook_ = std::move(hook); }
    // Calls the replace hook (or replaceScene without one).
    void callReplaceHook(Scene* scene);
    Scene* getRunningScene() const { return running_; }
    Scene* getNextScene() const { return next_; }

    void pause();
    void resume();
    bool isPaused() const { return paused_; }

    // One frame of exactly 1/60 s: Java callbacks, input, scheduler (actions, updates, timers), scene swap, draw,
    // autorelease pool.
    void mainLoop();
    // Frames run since start.
    uint64_t getTotalFrames() const { return frames_; }
    // Seconds of game time (frames x 1/60).
    double getTotalTime() const { return double(frames_) / 60.0; }

    // The renderer used to draw each frame (null = nothing is drawn).
    void setRenderer(Renderer* r) { renderer_ = r; }
    Renderer* getRenderer() const { return renderer_; }
    // Whether frames draw the running scene (default on). Off, the renderer stays attached for what draws during
    // the update (render textures, captures); only the frame's own draw is skipped.
    void setDrawing(bool on) { drawing_ = on; }
    // Hooks run at the start of each frame (the Java callback queue) and after the draw (host captures).
    void setFrameStartHook(std::function<void()> fn) { frameStart_ = std::move(fn); }
    void setFrameEndHook(std::function<void()> fn) { frameEnd_ = std::move(fn); }
    // Observer of every newly running scene (the trace).
    void setSceneObserver(std::function<void(Scene*)> fn) { sceneObserver_ = std::move(fn); }

    // Ends the running scene and forgets every scene (between tests and at host exit).
    void reset();

private:
    Director();
    void swapScene();
    // Lets the pending scene go without it ever running (only one scene waits at a time).
    void dropNext();
    // Ends a scene that leaves for good: exit notices, onExit, clean-up (a transition takes both its scenes along).
    static void endScene(Scene* scene);

    RefPtr<GLView> glView_;
    Scene* running_ = nullptr;  // retained
    Scene* next_ = nullptr;     // retained
    bool paused_ = false;
    bool displayStats_ = true;
    double interval_ = 1.0 / 60.0;
    uint64_t frames_ = 0;
    Renderer* renderer_ = nullptr;
    bool drawing_ = true;
    std::function<void(Scene*)> replaceHook_;
    std::function<void()> frameStart_, frameEnd_;
    std::function<void(Scene*)> sceneObserver_;
    bool inRunHook_ = false;
    // A scene that ran was let go this frame: the texture cache and the heap are trimmed when the frame ends.
    bool sceneLeft_ = false;
};

// Fixed step of every frame.
constexpr float FRAME_DT = 1.0f / 60.0f;

}  // namespace engine
