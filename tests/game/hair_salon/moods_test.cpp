// The girl's moods every 3 s from a scripted random sequence, her eyes, praise with its 10 s unlock, and the hint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "engine/scene/ParticleSystem.h"
#include "tools_fixture.h"

namespace {

using SalonFixture = salontest::ToolFixture;

engine::Texture2D* picture(const char* file) { return engine::TextureCache::getInstance().addImage(file); }

// Steps until the shared random source is drawn from (a mood tick); false after limit frames.
bool untilDraw(SalonFixture& f, int limit = 400) {
    const std::size_t before = f.random.drawFrames.size();
    for (int i = 0; i < limit; ++i) {
        f.h.frames(1);
        if (f.random.drawFrames.size() != before) return true;
    }
    return false;
}

struct MoodTick {
    // What the tick draws: the tick's own number, then the mood's voice draw where it makes one.
    std::vector<uint32_t> draws;
    const char* eyebrows;
    const char* lips;
    // The sound it plays (null: none).
    const char* sound;
};

TEST(HairSalonMoods, ASeededSequenceOfMoodsEvery3Seconds) {
    SalonFixture f;
    const std::vector<MoodTick> ticks = {
        {{0, 1}, "HV_Eyebrow_Happy.png", "HV_Lips_Happy.png", "G2.mp3"},   // happy, k = 2: voiced
        {{1, 1}, "HV_Eyebrow_Angry.png", "HV_Lips_Angry.png", nullptr},    // k = 2, but within 3 s of the last
        {{10, 4}, "HV_Eyebrow_Happy.png", "HV_Lips_Happy.png", "G2.mp3"},  // 10 % 10 = 0, k = 2, unlocked again
        {{2}, "HV_Eyebrow_Sad.png", "HV_Lips_Angry.png", nullptr},         // sad: the angry lips, never voiced
        {{21, 0}, "HV_Eyebrow_Angry.png", "HV_Lips_Angry.png", nullptr},   // angry, k = 1: silent
    };
    for (const MoodTick& t : ticks) f.random.script.insert(f.random.script.end(), t.draws.begin(), t.draws.end());
    HairSalon& s = *f.salon;
    uint64_t last = 0;
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        SCOPED_TRACE("tick " + std::to_string(i));
        const std::size_t m = f.mark();
        ASSERT_TRUE(untilDraw(f));
        if (i > 0) {
            EXPECT_EQ(f.h.frame() - last, 180u) << "every 3 s";
        }
        last = f.h.frame();
        EXPECT_EQ(s.characterEyeBrow->getTexture(), picture(ticks[i].eyebrows));
        EXPECT_EQ(s.characterLips->getTexture(), picture(ticks[i].lips));
        const std::vector<std::string> sounds = f.soundsSince(m);
        if (ticks[i].sound) {
            EXPECT_EQ(sounds, std::vector<std::string>{std::string("play ") + ticks[i].sound});
        } else {
            EXPECT_TRUE(sounds.empty());
        }
        // Run from the timer, the return's delay first steps on the next frame.
        f.h.advance(1.0 - 1.0 / 60.0);
        EXPECT_NE(s.characterEyeBrow->getTexture(), picture("HV_Eyebrow_Normal.png"));
        f.h.frames(2);
        EXPECT_EQ(s.characterEyeBrow->getTexture(), picture("HV_Eyebrow_Normal.png")) << "normal 1 s later";
        EXPECT_EQ(s.characterLips->getTexture(), picture("HV_Lips_Normal.png"));
    }
    // Then (the script spent) a blink: the lashes go for 0.15 s and the eyes close in the middle frame.
    ASSERT_TRUE(untilDraw(f));
    EXPECT_TRUE(s.characterEyeLash->isVisible());
    f.h.advance(0.2);
    EXPECT_FALSE(s.characterEyeLash->isVisible());
    EXPECT_EQ(s.characterEyeAnimation->getTexture(), picture("HV_Character_closeEye.png"));
    f.h.advance(0.3);
    EXPECT_TRUE(s.characterEyeLash->isVisible());
    EXPECT_EQ(s.characterEyeAnimation->getTexture(), picture("HV_Character_openEye.png"));
}

// While the shampoo rubs, the eyes stay shut through blinks and moods; the touch's end opens them and keeps the
// mood timer's phase.
TEST(HairSalonMoods, ShampooKeepsTheEyesClosedUntilTheTouchEnds) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    ASSERT_TRUE(untilDraw(f));
    const uint64_t tick = f.h.frame();
    f.random.script = {0, 0};  // the next tick: happy, silent
    // Right of x 600 the shampoo makes no foam, so the moods are the only random draws.
    f.h.touchDown(650, 600);
    f.h.touchMove(670, 600);
    EXPECT_FALSE(s.characterEyeLash->isVisible());
    for (int i = 0; i < 200; ++i) {
        f.h.touchMove(i % 2 ? 670.0f : 650.0f, 600);
        ASSERT_FALSE(s.characterEyeLash->isVisible()) << i;
        ASSERT_EQ(s.characterEyeAnimation->getTexture(), picture("HV_Character_closeEye.png")) << i;
    }
    EXPECT_GE(f.random.drawFrames.size(), 2u);
    EXPECT_EQ(f.random.drawFrames.at(1), tick + 180) << "moods go on";
    EXPECT_EQ(s.characterEyeBrow->getTexture(), picture("HV_Eyebrow_Happy.png")) << "moods still change the face";
    f.h.touchUp(650, 600);
    EXPECT_TRUE(s.characterEyeLash->isVisible());
    EXPECT_EQ(s.characterEyeAnimation->getTexture(), picture("HV_Character_openEye.png"));
    const std::size_t draws = f.random.drawFrames.size();
    while (f.random.drawFrames.size() == draws) f.h.frames(1);
    EXPECT_EQ((f.h.frame() - tick) % 180, 0u) << "the timer keeps its phase";
}

// Praise: no line for 10 s after a first-use voice; then RandomEnable picks the line the next acted-on move plays,
// and praise locks again for 10 s. A second first-use voice does not push the pending unlock back.
TEST(HairSalonMoods, PraiseUnlocksTenSecondsAfterTheFirstVoice) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    f.random.after = 3;  // blinks; RandomEnable: 3 % 7 + 1 = 4, "PERFECT.mp3"
    f.tapNode(s.tools[HairSalon::kTowel]);
    const std::size_t m = f.mark();
    f.h.touchDown(200, 600);
    f.h.touchMove(220, 600);
    const uint64_t voiced = f.h.frame();
    EXPECT_TRUE(s.praiseLocked);
    EXPECT_EQ(s.praiseIndex, 8u);
    // 5 s on, the comb's first voice: it locks, but the pending unlock keeps its time.
    f.h.advance(5.0);
    f.h.touchUp(220, 600);
    f.toPage(2);
    f.takeTool(HairSalon::kComb, 2);
    f.h.touchDown(200, 600);
    f.h.touchMove(220, 600);
    EXPECT_EQ(f.playsSince(m, "COMB IT PROPERLY .mp3"), 1);
    bool moved = false;
    while (s.praiseLocked) {
        f.h.touchMove(moved ? 220.0f : 240.0f, 600);
        moved = !moved;
    }
    EXPECT_EQ(f.h.frame() - voiced, 600u) << "unlocked 10 s after the first voice";
    EXPECT_EQ(s.praiseIndex, 4u);
    EXPECT_EQ(f.playsSince(m, "PERFECT.mp3"), 0);
    f.h.touchMove(moved ? 220.0f : 240.0f, 600);
    EXPECT_EQ(f.playsSince(m, "PERFECT.mp3"), 1) << "the move that found praise unlocked plays its line";
    EXPECT_TRUE(s.praiseLocked);
    f.h.touchUp(220, 600);
    for (const char* line :
         {"AMAZING .mp3", "BEAUTIFUL .mp3", "WOW .mp3", "WONDERFUL .mp3", "NICE 1.mp3", "I LOVE THIS .mp3"})
        EXPECT_EQ(f.playsSince(m, line), 0) << line;
}

// The colour's first voice neither locks praise nor starts the unlock; the next move then locks with index 8,
// playing nothing.
TEST(HairSalonMoods, TheColourVoiceLeavesPraiseOpen) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    f.takeBottle(2);
    const std::size_t m = f.mark();
    f.h.touchDown(200, 600);
    f.h.touchMove(220, 600);
    EXPECT_EQ(f.playsSince(m, "apply the hair color .mp3"), 1);
    EXPECT_FALSE(s.praiseLocked);
    EXPECT_EQ(s.praiseIndex, 8u);
    f.h.touchMove(240, 600);
    EXPECT_TRUE(s.praiseLocked);
    EXPECT_EQ(f.soundsSince(m).size(), 3u) << "stop all, the voice, the spray: no praise line";
    f.h.touchUp(240, 600);
}

// The hint: two tap bursts per gesture, after the blink and after the drag, each removed once finished; once a tool
// has acted the hand stays away through later ticks until the next pick.
TEST(HairSalonMoods, TheHintHandTapsTwiceAndItsBurstsGo) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    auto bursts = [&] {
        std::vector<engine::ParticleSystem*> out;
        for (engine::Node* n : s.getChildren())
            if (auto* p = dynamic_cast<engine::ParticleSystem*>(n); p && p->getFileName() == "TapPartical.plist")
                out.push_back(p);
        return out;
    };
    // Wait for a gesture to begin (the hand fades in at its start point).
    int guard = 0;
    while (s.hintHand->getOpacity() == 0 && guard++ < 700) f.h.frames(1);
    ASSERT_EQ(s.hintHand->getOpacity(), 255);
    f.h.advance(0.85);
    std::vector<engine::ParticleSystem*> b = bursts();
    ASSERT_EQ(b.size(), 1u);
    EXPECT_EQ(b[0]->getPosition(), engine::Vec2(152, 549));
    EXPECT_EQ(b[0]->getLocalZOrder(), 6011);
    f.h.advance(1.0);
    b = bursts();
    ASSERT_FALSE(b.empty());
    EXPECT_EQ(b.back()->getPosition(), engine::Vec2(639, 722));
    EXPECT_EQ(s.hintHand->getOpacity(), 0);
    f.h.advance(2.0);
    EXPECT_TRUE(bursts().empty()) << "finished bursts are removed";

    f.h.drag(engine::Vec2(300, 600), engine::Vec2(400, 600), 5);
    const engine::Vec2 parked = s.hintHand->getPosition();
    f.h.advance(13.0);
    EXPECT_EQ(s.hintHand->getPosition(), parked);
    EXPECT_TRUE(bursts().empty());
    f.tapNode(s.tools[HairSalon::kTowel]);
    f.h.advance(6.1);
    EXPECT_NE(s.hintHand->getPosition(), parked) << "the hint runs again after a pick";
}

}  // namespace
