// The hue slider's value rules, the celebration once per visit and the compliments.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/scene/ControlSlider.h"
#include "game/allclasses/SpriteWithHue.h"
#include "makeup_fixture.h"

namespace {

constexpr const char* kThanksVoice = "WOW I LOOK SO BEAUTIFUL THANK YOU FOR THE HELP .mp3";

using namespace makeuptest;
using Kind = engine::AudioEngine::Call::Kind;

// Where a point along the slider (0 = its minimum end, 1 = its maximum end) shows on the canvas.
engine::Vec2 alongSlider(float t) {
    const engine::Size size = slider1->getContentSize();
    return slider1->convertToWorldSpace(engine::Vec2(t * size.width, size.height / 2));
}

// A value the program sets always reaches the handler, unchanged values too, clamped to 0..6.8; a drag stores
// 0.2 at the top end and 6.5 at the bottom end, never 0 or 6.8. With an untinted category open nothing is tinted.
TEST(MakeUpSlider, ProgramValuesAndDragsFollowTheirRanges) {
    Settled f;
    MakeUp& m = f.m();
    openCategory(f, 2);
    const int changes = f.h.logCount("Slide Method Value St");
    slider1->setValue(9.0f);
    EXPECT_FLOAT_EQ(HairFlagcolor, 6.8f);
    EXPECT_FLOAT_EQ(m.hairSprite->getHue(), 6.8f);
    slider1->setValue(6.8f);
    slider1->setValue(0.0f);
    EXPECT_FLOAT_EQ(HairFlagcolor, 0.0f);
    EXPECT_EQ(f.h.logCount("Slide Method Value St"), changes + 3);

    // The minimum end is at the top: the slider stands upright.
    EXPECT_GT(alongSlider(0.0f).y, alongSlider(1.0f).y);
    f.h.drag(alongSlider(0.5f), alongSlider(1.3f));
    EXPECT_FLOAT_EQ(HairFlagcolor, 6.5f);
    EXPECT_FLOAT_EQ(m.hairSprite->getHue(), 6.5f);
    f.h.drag(alongSlider(0.5f), alongSlider(-0.3f));
    EXPECT_FLOAT_EQ(HairFlagcolor, 0.2f);
    EXPECT_EQ(m.selectedCategory, 2) << "the drag reached the slider alone";

    openCategory(f, 4);
    slider1->setValue(3.0f);
    EXPECT_FLOAT_EQ(HairFlagcolor, 0.2f);
    EXPECT_FLOAT_EQ(m.hairSprite->getHue(), 0.2f);
}

// The hint hand runs once per visit: shown, twice along the slider in 6 s, hidden; a second call shows nothing.
TEST(MakeUpSlider, TheHintRunsOncePerVisit) {
    Settled f;
    MakeUp& m = f.m();
    m.sliderIndication();
    EXPECT_EQ(m.handHint->getTag(), 10);
    f.h.advance(1.5);
    EXPECT_TRUE(m.handHint->isVisible());
    EXPECT_NEAR(m.handHint->getPositionY(), 304.0f, 10.0f);
    f.h.advance(4.6);
    EXPECT_FALSE(m.handHint->isVisible());
    EXPECT_NEAR(m.handHint->getPositionY(), 742.0f, 1e-3f);
    m.sliderIndication();
    EXPECT_EQ(m.handHint->getNumberOfRunningActions(), 0u);
}

int voicesOf(const std::vector<const char*>& lines) {
    int n = 0;
    for (const char* line : lines) n += static_cast<int>(effectPlays(line).size());
    return n;
}

// The six compliments, by the number drawn.
const std::vector<const char*> kComplimentLines = {"AMAZING .mp3", "BEAUTIFUL .mp3", "NICE 1.mp3",
                                                   "PERFECT.mp3",  "WONDERFUL .mp3", "WOW .mp3"};

// Eight categories never celebrate, however often; the first item of the ninth does on the next frame, once:
// the big burst takes the item's pending burst, the thanks plays over the compliment the tap brought, the next
// button pulses; taking items off afterwards repeats nothing.
TEST(MakeUpCelebration, ComesOnceAllNineCategoriesWereUsed) {
    Settled f([] { NecklessFlag = 2; });
    MakeUp& m = f.m();
    for (int c = 1; c <= 8; ++c) {
        openCategory(f, c);
        tapItem(f, c, 1);
        tapItem(f, c, 1);
    }
    f.h.advance(1.0);
    EXPECT_EQ(m.celebrated, 0);
    EXPECT_TRUE(effectPlays("particle.mp3").empty());
    openCategory(f, 9);
    const std::size_t small = effectPlays("particle 1.mp3").size();
    const int compliments = voicesOf(kComplimentLines);
    // Necklace item 1 goes on: a compliment is due at 1.0 s.
    f.tap(thumb(m, 9, 1));
    EXPECT_EQ(m.celebrated, 1);
    EXPECT_EQ(effectPlays(kThanksVoice).size(), 1u);
    f.h.advance(0.4);
    EXPECT_EQ(effectPlays("particle.mp3").size(), 1u);
    EXPECT_EQ(effectPlays("particle 1.mp3").size(), small);
    f.h.advance(0.7);
    EXPECT_EQ(voicesOf(kComplimentLines), compliments + 1);
    for (const auto& call : f.h.audioCalls()) {
        if (call.kind == Kind::STOP) {
            EXPECT_NE(call.id, effectPlays(kThanksVoice).front().id);
        }
    }
    EXPECT_FALSE(m.isScheduled("CheckPArticle"));
    float low = 1.0f, high = 0.0f;
    for (int i = 0; i < 60; ++i) {
        f.h.frames(1);
        low = std::min(low, m.nextButton->getScaleX());
        high = std::max(high, m.nextButton->getScaleX());
    }
    EXPECT_NEAR(low, 0.9f, 0.01f);
    EXPECT_NEAR(high, 1.0f, 0.01f);
    tapItem(f, 9, 1);
    EXPECT_FALSE(m.isScheduled("CheckPArticle")) << "a celebrated visit checks no more";
    f.h.advance(1.0);
    EXPECT_EQ(effectPlays(kThanksVoice).size(), 1u);
    EXPECT_EQ(effectPlays("particle.mp3").size(), 1u);
}

// Items already in the look count for nothing; a new visit starts again from no category used.
TEST(MakeUpCelebration, CountsOnlyThisVisitsTaps) {
    Settled f([] {
        SkinFlag = 1;
        HairFlag = 1;
        EyeBallFlag = 1;
        LipFlag = 1;
        EyeShadowFlag = 1;
        BlushFlag = 1;
        EyeLashFlag = 1;
        EaringFlag = 1;
        NecklessFlag = 1;
    });
    f.h.tap(300.0f, 600.0f);
    f.h.advance(0.5);
    EXPECT_EQ(f.m().celebrated, 0);
    EXPECT_TRUE(f.m().isScheduled("CheckPArticle"));
}

// A compliment stops the voice line before it (here the opening voice), and a category prompt stops a compliment.
TEST(MakeUpCompliments, StopTheVoiceBeforeThem) {
    Settled f;
    MakeUp& m = f.m();
    const uint32_t opening = m.vocalId;
    tapItem(f, 1, 1);
    f.h.advance(0.5);
    bool stoppedOpening = false;
    for (const auto& call : f.h.audioCalls()) stoppedOpening |= call.kind == Kind::STOP && call.id == opening;
    EXPECT_TRUE(stoppedOpening);
    ASSERT_EQ(voicesOf(kComplimentLines), 1);
    const uint32_t compliment = m.vocalId;
    EXPECT_NE(compliment, opening);
    openCategory(f, 2);
    bool stoppedCompliment = false;
    for (const auto& call : f.h.audioCalls()) stoppedCompliment |= call.kind == Kind::STOP && call.id == compliment;
    EXPECT_TRUE(stoppedCompliment);
}

}  // namespace
