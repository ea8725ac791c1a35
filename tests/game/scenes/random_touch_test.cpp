// A seeded random player on every screen: strokes, taps, pauses and back keys over the canvas for a few thousand
// frames. Nothing may crash (the sanitizer build catches memory faults) and the invariants a player relies on hold
// on every frame, on the starting screen and on wherever the input leads.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ScreenTable.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/Canvas.h"
#include "game/hair_salon/HairSalon.h"
#include "game/shell/SwitchScene.h"
#include "harness/GameHarness.h"

namespace {

using scenestest::ScreenCase;

constexpr float kCanvasW = kDesignWidth;
constexpr float kCanvasH = kDesignHeight;
// Frames of input per case: enough to reach every screen's tools and exits a good many times.
constexpr uint64_t kRunFrames = 6000;
// Longest the dispatcher may stay off outside a transition: the screens' locks last a few seconds at most (the
// longest, dress-up's 5.5 s entry lock, is only felt when the screen comes in without its fade, as here).
constexpr int kMaxLockedFrames = 6 * 60;
// Nodes a screen may gain over its first count: popups, foam, drops and falling pieces come and go, a leak grows
// past this within the run.
constexpr std::size_t kNodeHeadroom = 500;
// Particle systems that may live at once: each burst ends and removes itself within a few seconds.
constexpr std::size_t kMaxLiveEmitters = 40;
// A screen the input led to gives way to the case's screen again after this long, so most of the run stays there.
constexpr int kAwayFrames = 3 * 60;

// Nodes of a subtree, its root included.
std::size_t nodeCount(const engine::Node* n) {
    std::size_t total = 1;
    for (const engine::Node* child : n->getChildren()) total += nodeCount(child);
    return total;
}

// The visible nodes of a subtree that a finger could aim at (those with a picture or a size).
void aimable(engine::Node* n, std::vector<engine::Node*>& out) {
    if (!n->isVisible()) return;
    const engine::Size s = n->getContentSize();
    if (n->getParent() && s.width > 0 && s.height > 0) out.push_back(n);
    for (engine::Node* child : n->getChildren()) aimable(child, out);
}

// The salon's strands keep finite, non-negative scales and finite rotations (turns add up, so any angle is a
// direction).
testing::AssertionResult strandsSound(const engine::Node* layer) {
    // By class name: the salon's type is only looked at, never cast to at run time.
    const auto* salon = static_cast<const HairSalon*>(layer);
    auto side = [&](const auto& strands, int32_t count, const char* name) -> testing::AssertionResult {
        for (int32_t i = 0; i < count; ++i) {
            const engine::Sprite* s = strands[static_cast<std::size_t>(i)];
            const float sx = s->getScaleX(), sy = s->getScaleY(), r = s->getRotation();
            if (!(std::isfinite(sx) && sx >= 0 && std::isfinite(sy) && sy >= 0 && std::isfinite(r)))
                return testing::AssertionFailure()
                    << name << " strand " << i << " has scale (" << sx << ", " << sy << ") rotation " << r;
        }
        return testing::AssertionSuccess();
    };
    if (auto r = side(salon->FrontHair, salon->frontHairCount, "front"); !r) return r;
    return side(salon->BackHair, salon->backHairCount, "back");
}

// What a screen of its own keeps true on every frame of the random run, beyond what every screen keeps; a screen
// joins by one row.
struct ScreenInvariant {
    const char* screenClass;
    testing::AssertionResult (*holds)(const engine::Node* layer);
};
const ScreenInvariant kScreenInvariants[] = {
    {"HairSalon", &strandsSound},
};

// A looping effect and the screen (its index in screensShown) that was running when it started.
struct Loop {
    uint32_t id = 0;
    std::size_t screenIndex = 0;
    uint64_t frame = 0;
    std::string file;
    bool stopped = false;
};

class RandomTouch : public testing::TestWithParam<ScreenCase> {
protected:
    void SetUp() override {
        engine::AudioEngine::getInstance().setCallObserver([this](const engine::AudioEngine::Call& c) {
            if (c.kind == engine::AudioEngine::Call::Kind::PLAY && c.loop)
                loops.push_back({c.id, h.screensShown().size() - 1, h.frame(), c.file, false});
        });
        const auto& cases = scenestest::screenCases();
        const auto index = static_cast<uint32_t>(
            std::find_if(cases.begin(), cases.end(), [](const ScreenCase& c) { return c.name == GetParam().name; }) -
            cases.begin());
        seed = 7100 + index;
        touches.seed(seed);
        engine::Random::shared().seed(seed);
    }
    void TearDown() override { engine::AudioEngine::getInstance().setCallObserver({}); }

    // Where and when, for every failure message.
    std::string at() const {
        std::ostringstream s;
        s << " [case " << GetParam().name << ", seed " << seed << ", frame " << h.frame() - start << ", screen "
          << h.screen() << "]";
        return s.str();
    }

    // Brings the case's screen in through the game's own switch; false when an exit the game had already
    // started won the race.
    bool enter() {
        switchScene(GetParam().createScene());
        for (int i = 0; i < 10 && h.screen() != GetParam().screenClass; ++i) h.frames(1);
        entries += h.screen() == GetParam().screenClass;
        return h.screen() == GetParam().screenClass;
    }

    // The running screen is idle: no transition, no scene waiting, input on and no busy lock.
    bool settled() const {
        engine::Scene* scene = h.runningScene();
        if (!scene || scene->isTransition() || engine::Director::getInstance()->getNextScene()) return false;
        const auto* screen = dynamic_cast<const BaseScreen*>(scenestest::screenLayer(scene));
        return engine::EventDispatcher::instance().isEnabled() && screen && !screen->isBusy();
    }

    // Every invariant, after each frame.
    testing::AssertionResult check() {
        engine::Scene* scene = h.runningScene();
        if (!scene) return testing::AssertionFailure() << "no running scene" << at();
        const bool transition = scene->isTransition();

        lockedFrames = engine::EventDispatcher::instance().isEnabled() || transition ? 0 : lockedFrames + 1;
        if (lockedFrames > kMaxLockedFrames)
            return testing::AssertionFailure() << "input has been off for " << lockedFrames << " frames" << at();

        const std::size_t shownIndex = h.screensShown().size() - 1;
        for (Loop& l : loops) {
            if (l.stopped) continue;
            if (!engine::AudioEngine::getInstance().isEffectPlaying(l.id)) {
                l.stopped = true;
            } else if (!transition && shownIndex > l.screenIndex) {
                return testing::AssertionFailure()
                    << "looping \"" << l.file << "\" (id " << l.id << ") started at frame " << l.frame - start << " on "
                    << h.screensShown()[l.screenIndex] << " still plays" << at();
            }
        }

        std::size_t emitters = 0;
        for (const engine::ParticleRecordEntry& e : engine::ParticleRecord::entries()) {
            if (!e.system) continue;
            ++emitters;
            if (e.system->getParticleCount() > static_cast<std::size_t>(std::max(0, e.system->getTotalParticles())))
                return testing::AssertionFailure() << e.file << " holds more particles than it may" << at();
        }
        peakEmitters = std::max(peakEmitters, emitters);
        if (emitters > kMaxLiveEmitters)
            return testing::AssertionFailure() << emitters << " particle systems alive at once" << at();

        if (engine::Node* layer = scenestest::screenLayer(scene)) {
            if (h.frame() % 30 == 0) {
                const std::size_t n = nodeCount(scene);
                std::size_t& peak = peakNodes[h.screen()];
                peak = std::max(peak, n);
                const std::size_t first = firstNodes.emplace(h.screen(), n).first->second;
                if (n > first + kNodeHeadroom)
                    return testing::AssertionFailure()
                        << n << " nodes, from " << first << " when the screen first counted" << at();
            }
            for (const ScreenInvariant& row : kScreenInvariants) {
                if (harness::Harness::className(layer) != row.screenClass) continue;
                if (auto r = row.holds(layer); !r) return r << at();
            }
        }
        return testing::AssertionSuccess();
    }

    engine::Vec2 anywhere() {
        return {std::uniform_real_distribution<float>(0, kCanvasW)(touches),
                std::uniform_real_distribution<float>(0, kCanvasH)(touches)};
    }

    // Half the strokes start on something the screen shows, the others anywhere.
    engine::Vec2 startPoint() {
        std::vector<engine::Node*> nodes;
        if (engine::Scene* scene = h.runningScene()) aimable(scene, nodes);
        if (nodes.empty() || touches() % 2 == 0) return anywhere();
        const engine::Node* n = nodes[touches() % nodes.size()];
        const engine::Vec2 p = harness::onCanvas(n);
        return {std::clamp(p.x, 0.0f, kCanvasW), std::clamp(p.y, 0.0f, kCanvasH)};
    }

    bool loopPlaying() const {
        return std::any_of(loops.begin(), loops.end(), [](const Loop& l) { return !l.stopped; });
    }

    harness::GameHarness h;
    std::mt19937 touches;
    uint32_t seed = 0;
    uint64_t start = 0;
    int lockedFrames = 0;
    int entries = 0;
    std::vector<Loop> loops;
    std::map<std::string, std::size_t> firstNodes;
    std::map<std::string, std::size_t> peakNodes;
    std::size_t peakEmitters = 0;
};

// Runs one player step (each harness input call is one frame) and checks the invariants after it.
#define STEP(call)                                                                                                     \
    do {                                                                                                               \
        call;                                                                                                          \
        ASSERT_TRUE(check());                                                                                          \
    } while (0)

TEST_P(RandomTouch, SeededRandomInputKeepsEveryInvariant) {
    ASSERT_TRUE(enter());
    start = h.frame();
    uint64_t settledAway = h.frame();
    while (h.frame() - start < kRunFrames) {
        const int pick = static_cast<int>(touches() % 100);
        if (pick < 55) {
            // A stroke: down, a wandering finger, up.
            engine::Vec2 p = startPoint();
            STEP(h.touchDown(p.x, p.y));
            const int moves = static_cast<int>(touches() % 30);
            std::uniform_real_distribution<float> step(-40.0f, 40.0f);
            for (int i = 0; i < moves; ++i) {
                p = {std::clamp(p.x + step(touches), 0.0f, kCanvasW), std::clamp(p.y + step(touches), 0.0f, kCanvasH)};
                STEP(h.touchMove(p.x, p.y));
                if (touches() % 10 == 0) STEP(h.frames(1));
            }
            STEP(h.touchUp(p.x, p.y));
        } else if (pick < 70) {
            const engine::Vec2 p = startPoint();
            STEP(h.touchDown(p.x, p.y));
            STEP(h.touchUp(p.x, p.y));
        } else if (pick < 96) {
            const int idle = 1 + static_cast<int>(touches() % 30);
            for (int i = 0; i < idle; ++i) STEP(h.frames(1));
        } else {
            STEP(h.back());
        }
        // Input that led elsewhere comes back to the case's screen once the other screen has settled; never
        // while input is off or a loop plays, which only the game's own exits may end.
        const bool home = h.screen() == GetParam().screenClass;
        if (home || !settled()) settledAway = h.frame();
        if (h.frame() - settledAway > kAwayFrames && !loopPlaying()) {
            enter();
            settledAway = h.frame();
        }
    }
    for (const auto& [screen, peak] : peakNodes) {
        RecordProperty("peak_nodes_" + screen, static_cast<int>(peak));
    }
    RecordProperty("entries", entries);
    RecordProperty("peak_emitters", static_cast<int>(peakEmitters));
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, RandomTouch, testing::ValuesIn(scenestest::screenCases()),
                         [](const testing::TestParamInfo<ScreenCase>& info) {
                             return scenestest::caseName(info.param);
                         });

}  // namespace
