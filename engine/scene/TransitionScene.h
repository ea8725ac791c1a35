#pragma once
#include "engine/scene/Scene.h"

namespace engine {

// A scene that holds the outgoing and the incoming scene while it runs: input is off from its enter to its exit,
// both scenes draw inside its own transform (outgoing first), then its own children over them.
class TransitionScene : public Scene {
public:
    // A transition of d seconds to inScene (autoreleased); null when inScene is null.
    static TransitionScene* create(float duration, Scene* inScene);
    ~TransitionScene() override;

    // Keeps the incoming scene and the duration; the outgoing scene is the running scene when this enters.
    virtual bool initWithDuration(float duration, Scene* inScene);
    Scene* getInScene() const { return in_; }
    Scene* getOutScene() const { return out_; }
    float getDuration() const { return duration_; }
    bool isTransition() const override { return true; }

    // The incoming scene becomes visible and the outgoing one hidden.
    void hideOutShowIn();
    // Resets both scenes' transforms, shows the incoming one and, on the next tick, hands it to the replace hook.
    void finish();

    // Enters, switches input off, enters the incoming scene and tells the outgoing one that its exit began.
    void onEnter() override;
    // Switches input on, exits the outgoing scene and tells the incoming one that its entry is complete.
    void onExit() override;
    // Cleans up this node and the outgoing scene (and the incoming one when the transition was cut short).
    void cleanup() override;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

    // Set by the director when this is replaced by anything but its incoming scene: both scenes end with it.
    void setEndsIncoming(bool on) { endsIncoming_ = on; }

protected:
    Scene* in_ = nullptr;   // retained
    Scene* out_ = nullptr;  // retained
    float duration_ = 0;
    bool endsIncoming_ = false;
    uint64_t finishFrame_ = 0;
};

}  // namespace engine
