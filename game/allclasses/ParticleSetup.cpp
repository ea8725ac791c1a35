/*
 * Two independent requests can wait here, each with its own named timer and its own stored kind
 * and position. The timers read those stored values when they fire, not when they are set, and
 * both end in playBurst, which starts the sound and adds the particles to this layer.
 */
#include "game/allclasses/ParticleSetup.h"

#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "game/allclasses/Canvas.h"
#include "game/allclasses/MakeNode.h"

namespace {

// The higher z draws a small burst over a big one when both are playing.
constexpr int kSmallBurstZ = 10000;
constexpr int kBigBurstZ = 9990;

}  // namespace

ParticleSetup* ParticleSetup::create() { return makeNode<ParticleSetup>(); }

bool ParticleSetup::init() { return engine::Layer::init(); }

void ParticleSetup::ResetParticle(bool big, const engine::Vec2& position, float delay) {
    isBigBurst = big;
    burstPosition = position;
    // One timer per layer: asking again keeps the pending countdown.
    scheduleOnce([this](float) { ResetTimer(); }, delay, "ResetTimer");
}

void ParticleSetup::dropPending() {
    // These keys must match the names given to scheduleOnce, or the timers would keep running.
    unschedule("ResetTimer");
    unschedule("ResetParticleBeside");
}

// A direct call plays the stored burst at once and leaves a waiting timer in place.
void ParticleSetup::ResetTimer() { playBurst(isBigBurst, burstPosition); }

void ParticleSetup::ResetParticleBeside(bool big, const engine::Vec2& position, float delay) {
    besideBig = big;
    besidePosition = position;
    scheduleOnce([this](float) { playBurst(besideBig, besidePosition); }, delay, "ResetParticleBeside");
}

void ParticleSetup::playBurst(bool big, const engine::Vec2& position) {
    engine::AudioEngine::getInstance().playEffect(big ? "particle.mp3" : "particle 1.mp3", false, 1.0f, 0.0f, 1.0f);
    engine::ParticleSystem* burst =
        engine::ParticleSystem::create(big ? "PhaseCompleteParticle.plist" : "eventPartical1.plist");
    burst->setScaleX(POSX());
    burst->setScaleY(POSY());
    if (big) {
        // The big burst ignores position: in a 768 x 1024 window it starts at (384, 1024).
        const engine::Size win = engine::Director::getInstance()->getWinSize();
        burst->setPosition(engine::Vec2(win.width / 2, win.height));
        addChild(burst, kBigBurstZ);
    } else {
        burst->setPosition(position);
        addChild(burst, kSmallBurstZ);
    }
}
