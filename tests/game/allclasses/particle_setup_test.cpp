/*
 * Drives ParticleSetup through its delayed bursts and checks what appears, where, when and with
 * which sound. BurstScene adds the node to a layer; the tests request a burst, advance frames,
 * then read systems() for the particle children and effectsPlayed() for the sounds. ResetParticle
 * replaces the content of a pending request, while ResetParticleBeside adds a burst next to it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ToolkitScene.h"
#include "engine/scene/ParticleSystem.h"
#include "game/allclasses/ParticleSetup.h"

namespace {

struct BurstScene : ToolkitScene {
    ParticleSetup* bursts = nullptr;
    BurstScene() {
        bursts = ParticleSetup::create();
        layer->addChild(bursts, 100);
        // One frame runs before any request, so that the node is already in the running scene when
        // a test starts counting.
        h.frames(1);
    }
    std::vector<engine::ParticleSystem*> systems() const {
        std::vector<engine::ParticleSystem*> out;
        for (engine::Node* child : bursts->getChildren()) {
            // Children of another type are skipped, so the counts in the tests are of particle
            // systems only.
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(child)) {
                out.push_back(p);
            }
        }
        return out;
    }
    std::vector<std::string> effectsPlayed() const {
        std::vector<std::string> out;
        for (const auto& call : h.audioCalls()) {
            // Volume, pause and other audio calls are left out; the names stay in the order of the
            // calls.
            if (call.kind == engine::AudioEngine::Call::Kind::PLAY) {
                out.push_back(call.file);
            }
        }
        return out;
    }
};

}  // namespace

TEST(ParticleSetup, EachKindPlaysItsSoundAndSystemWhereAndAboveWhatItShould) {
    struct Case {
        bool big;
        const char* sound;
        const char* definition;
        engine::Vec2 expectedAt;
        int z;
    };
    const Case cases[] = {
        {false, "particle 1.mp3", "eventPartical1.plist", {151, 528}, 10000},
        {true, "particle.mp3", "PhaseCompleteParticle.plist", {384, 1024}, 9990},  // the position is ignored
    };
    for (const Case& c : cases) {
        // A new scene for each case, so that one system and one sound are all there is to find.
        BurstScene s;
        s.bursts->ResetParticle(c.big, engine::Vec2(151, 528), 0.0f);
        EXPECT_TRUE(s.systems().empty()) << "a delay of 0 plays on the next tick, not inside the call";
        s.h.frames(1);
        const auto systems = s.systems();
        ASSERT_EQ(systems.size(), 1u) << c.definition;
        EXPECT_EQ(systems[0]->getFileName(), c.definition);
        EXPECT_EQ(systems[0]->getPosition(), c.expectedAt);
        EXPECT_EQ(systems[0]->getLocalZOrder(), c.z);
        // The system is not set to remove itself, so finished bursts stay as children.
        EXPECT_FALSE(systems[0]->isAutoRemoveOnFinish());
        EXPECT_EQ(s.effectsPlayed(), std::vector<std::string>{c.sound});
    }
}

TEST(ParticleSetup, ASecondRequestWhilePendingChangesWhatPlaysButNotWhen) {
    BurstScene s;
    s.bursts->ResetParticle(false, engine::Vec2(100, 100), 0.5f);
    s.h.frames(10);
    // Asked again with another delay: the pending countdown stays.
    s.bursts->ResetParticle(true, engine::Vec2(600, 600), 2.0f);
    // 10 + 20 = 30 frames since the first request, one short of its time.
    s.h.frames(20);
    EXPECT_TRUE(s.systems().empty());
    s.h.frames(1);  // the timer counted 0 on its first tick, so 0.5 s is its 31st
    auto systems = s.systems();
    ASSERT_EQ(systems.size(), 1u);
    // The big burst appears at the small one's time: the later request replaced the kind but not
    // the countdown.
    EXPECT_EQ(systems[0]->getFileName(), "PhaseCompleteParticle.plist");
    // Long enough to pass the 2.0 s of the second request, 120 frames, had it started a countdown
    // of its own.
    s.h.frames(150);
    EXPECT_EQ(s.systems().size(), 1u) << "only one burst for the two requests";
    EXPECT_EQ(s.effectsPlayed(), std::vector<std::string>{"particle.mp3"});
}

TEST(ParticleSetup, BurstsAccumulateAndASmallOneDrawsOverABigOne) {
    BurstScene s;
    s.bursts->ResetParticle(false, engine::Vec2(200, 300), 0.0f);
    s.h.frames(1);
    s.bursts->ResetParticle(true, engine::Vec2(0, 0), 0.0f);
    s.h.frames(1);
    s.bursts->ResetParticle(false, engine::Vec2(400, 300), 0.0f);
    s.h.frames(120);  // long after the bursts stopped emitting
    const auto sorted = s.bursts->sortedChildren();
    // All three are still children, though they have stopped emitting.
    ASSERT_EQ(sorted.size(), 3u);
    // The big burst was requested second but comes first in drawing order, because its z of 9990
    // is below the small ones' 10000.
    EXPECT_EQ(static_cast<engine::ParticleSystem*>(sorted[0])->getFileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(static_cast<engine::ParticleSystem*>(sorted[2])->getFileName(), "eventPartical1.plist");
}

TEST(ParticleSetup, ABurstAskedBesideThePendingOnePlaysToo) {
    BurstScene s;
    s.bursts->ResetParticle(false, engine::Vec2(100, 100), 0.1f);
    s.bursts->ResetParticleBeside(true, engine::Vec2(0, 0), 0.5f);
    // 0.1 s is 6 frames, plus the first tick that counts 0.
    s.h.frames(7);
    auto systems = s.systems();
    ASSERT_EQ(systems.size(), 1u) << "the pending small burst keeps its kind, place and time";
    EXPECT_EQ(systems[0]->getFileName(), "eventPartical1.plist");
    EXPECT_EQ(systems[0]->getPosition(), engine::Vec2(100, 100));
    // 7 + 24 = 31 ticks, which is 0.5 s for the second burst, counted from the same start.
    s.h.frames(24);
    systems = s.systems();
    ASSERT_EQ(systems.size(), 2u);
    EXPECT_EQ(systems[1]->getFileName(), "PhaseCompleteParticle.plist");
    EXPECT_EQ(s.effectsPlayed(), (std::vector<std::string>{"particle 1.mp3", "particle.mp3"}));
}
