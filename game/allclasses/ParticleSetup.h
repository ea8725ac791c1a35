#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Layer.h"

// An overlay layer that plays a celebration some time after it is asked: a small burst at a point, or a big burst
// from the top centre of the window, each with its sound.
class ParticleSetup : public engine::Layer {
public:
    // A new, idle celebration layer, autoreleased; null when the layer's set-up fails.
    static ParticleSetup* create();

    bool init() override;
    // Asks for one burst after delay seconds (0: on the next tick). A call while a burst is pending changes what
    // it will play, not when.
    void ResetParticle(bool big, const engine::Vec2& position, float delay);
    // Drops every burst still waiting, with its sound (the screen that holds the layer is leaving).
    void dropPending();
    // Plays the pending burst (the timer's callback).
    void ResetTimer();
    // Asks for a burst with a timer of its own, beside the one ResetParticle holds pending (whose kind, place and
    // time stay as they are); a second call while this one is pending changes only what it will play.
    void ResetParticleBeside(bool big, const engine::Vec2& position, float delay);

    bool getIsBigBurst() const { return isBigBurst; }
    const engine::Vec2& getBurstPosition() const { return burstPosition; }

private:
    // The sound and the particle system of one burst of a kind.
    void playBurst(bool big, const engine::Vec2& position);

    bool isBigBurst = false;
    engine::Vec2 burstPosition;
    // What the burst asked for beside the pending one will play.
    bool besideBig = false;
    engine::Vec2 besidePosition;
};
