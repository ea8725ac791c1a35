// The opening line, the category prompts with their random re-arming, and the eyes that follow the finger.
#include <gtest/gtest.h>

#include "dressup_fixture.h"
#include "harness/ScriptedRandom.h"

#include <string>
#include <utility>
#include <vector>

namespace {

using namespace dressuptest;

int prompts(int c) { return static_cast<int>(effectPlays(category(c).prompt).size()); }

TEST(DressupNewVoices, ASwitchStopsTheOpeningLineAndPromptsOnceUntilReArmed) {
    Settled f;
    DressupNew& d = f.d();
    const uint32_t opening = d.vocalId;
    ASSERT_NE(opening, 0u);
    f.open(1);
    EXPECT_EQ(prompts(1), 1);
    EXPECT_FALSE(engine::AudioEngine::getInstance().isEffectPlaying(opening));
    EXPECT_EQ(d.toolVocalId, effectPlays(category(1).prompt).back().id);
    // The skin-tone prompt plays on the first return to it, and never again: nothing re-arms it.
    for (int round = 0; round < 6; ++round) {
        f.open(10);
        f.open(2);
    }
    EXPECT_EQ(prompts(10), 1);
    EXPECT_FALSE(d.voicePlayed[0]);
}

TEST(DressupNewVoices, ReArmingDrawsAFreshBoundBeforeEveryPassAndNeverTouchesSkinTone) {
    Settled f;
    DressupNew& d = f.d();
    struct Case {
        std::vector<uint32_t> draws;  // bound, category, bound, category, ..., the bound that stops
        std::vector<int> reArmed;
    };
    const Case cases[] = {
        // Bounds 3, 8, 3, 3: three passes, the fourth bound stops.
        {{0, 0, 5, 1, 0, 8, 0}, {1, 2, 9}},
        // The largest draws stay positive: bound (2^32 - 1) mod 8 + 3 = 10, category (2^32 - 1) mod 9 + 1 = 4.
        {{0xFFFFFFFFu, 0xFFFFFFFFu, 0, 0, 0, 0, 0}, {1, 4}},
    };
    for (const Case& c : cases) {
        d.voicePlayed.fill(true);
        d.selectedCategory = 10;
        harness::ScriptedRandom draws(c.draws);
        d.ToolVocal();
        EXPECT_EQ(draws.used(), c.draws.size());
        std::vector<int> reArmed;
        for (int k = 1; k <= 10; ++k)
            if (!d.voicePlayed[static_cast<std::size_t>(k)]) reArmed.push_back(k);
        EXPECT_EQ(reArmed, c.reArmed);
    }
}

TEST(DressupNewVoices, ComplimentsComeFromTheSevenCasesDrawnUnsigned) {
    Settled f;
    for (const auto& [draw, line] : std::vector<std::pair<uint32_t, std::string>>{{0, "AMAZING .mp3"},
                                                                                  {4, "WONDERFUL .mp3"},
                                                                                  {5, "WONDERFUL .mp3"},
                                                                                  {6, "WOW .mp3"},
                                                                                  {0xFFFFFFFFu, "PERFECT.mp3"}}) {
        engine::AudioEngine::getInstance().clearCalls();
        harness::ScriptedRandom draws({draw});
        f.d().randum_Appreciation();
        ASSERT_EQ(effectPlays().size(), 1u);
        EXPECT_EQ(effectPlays().front().file, line);
    }
}

TEST(DressupNewEyes, TheEyesFollowTheFingerOutsideThePanelAndRestWhenItLifts) {
    Settled f;
    DressupNew& d = f.d();
    const engine::Vec2 rest = d.eyeRestPoint;
    // 400 units left of the eye, in the squeezed layer: on the canvas y = 512 + 0.8 (854.44 - 512).
    const float canvasY = 512.0f + 0.8f * (rest.y - 512.0f);
    f.h.touchDown(rest.x - 300.0f, canvasY);
    f.h.touchMove(rest.x - 400.0f, canvasY);
    EXPECT_NEAR(d.figure.eyeBallSprite->getPositionX(), rest.x - 2.0f, 1e-3f);
    EXPECT_NEAR(d.figure.eyeBallSprite->getPositionY(), rest.y, 1e-3f);
    // Over the side panel (x 615..765) they stay where they were.
    f.h.touchMove(700.0f, canvasY);
    EXPECT_NEAR(d.figure.eyeBallSprite->getPositionX(), rest.x - 2.0f, 1e-3f);
    f.h.touchUp(700.0f, canvasY);
    EXPECT_FLOAT_EQ(d.figure.eyeBallSprite->getPositionX(), rest.x);
    EXPECT_FLOAT_EQ(d.figure.eyeBallSprite->getPositionY(), rest.y);
}

}  // namespace
