// Completion: all fifteen steps and not fourteen, the pulsing arrow, both celebrations of the last step and the
// large one of completion, the glowing-face line; the exits, the back key and the praise lines.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/base/Random.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "spa_fixture.h"

namespace {

using spatest::plays;
using spatest::SpaFixture;

// Every required step but the sponge, as if done.
void allButTheSponge(SpaView& s) {
    // Pointers to members let one loop set fourteen different fields. darkCirclesDone and
    // spongeDone are the two step flags left at 0. Completion later arrives with darkCirclesDone
    // still 0, so the eye patches do not count towards the fifteen.
    for (int32_t SpaView::*flag :
         {&SpaView::mask1Done, &SpaView::towel1Done, &SpaView::shower1Done, &SpaView::mask2Done, &SpaView::towel2Done,
          &SpaView::shower2Done, &SpaView::steamDone, &SpaView::pimplesDone, &SpaView::eyebrowsDone,
          &SpaView::mask3Done, &SpaView::towel3Done, &SpaView::shower3Done, &SpaView::cucumbersWashed,
          &SpaView::powderDone}) {
        s.*flag = 1;
    }
}

TEST(SpaViewCompletion, FourteenStepsDoNothingAndTheFifteenthBringsBothCelebrations) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    allButTheSponge(s);
    f.h.frames(300);
    EXPECT_EQ(s.nextButton->getNumberOfRunningActions(), 0u) << "fourteen: nothing, however long";
    EXPECT_EQ(plays("WOW MY FACE IS GLOWING .mp3"), 0u);
    // The last step played: the sponge's hundredth move.
    f.toPage(7);
    f.pick(24);
    // The finger swings between x 394 and 406 so that every move changes its place. Ninety-nine
    // moves stop one short of the hundred, which leaves the finishing move alone after the records
    // are cleared.
    for (int i = 0; i < 99; ++i) f.move({400.0f + (i % 2 ? 6.0f : -6.0f), 400});
    engine::AudioEngine::getInstance().clearCalls();
    engine::ParticleRecord::clear();
    f.move({400, 400});
    ASSERT_EQ(s.spongeDone, 1);
    const uint64_t last = f.h.frame();
    EXPECT_EQ(plays("WOW MY FACE IS GLOWING .mp3"), 1u) << "noticed in the same frame";
    EXPECT_EQ(s.vocalId, spatest::effectPlays("WOW MY FACE IS GLOWING .mp3")[0].id);
    f.up();
    // At 60 frames a second 0.1 s is 6 frames. Stepping to an absolute frame keeps the count tied
    // to the finishing move, whatever time lifting the finger takes.
    f.h.stepToFrame(last + 6);
    EXPECT_EQ(plays("particle 1.mp3"), 1u) << "the step's small burst, 0.1 s after";
    // Asked for by the per-frame check, the large burst counts from the next frame.
    f.h.stepToFrame(last + 30);
    EXPECT_EQ(plays("particle.mp3"), 0u);
    f.h.stepToFrame(last + 31);
    EXPECT_EQ(plays("particle.mp3"), 1u) << "and completion's large one 0.5 s after";
    EXPECT_EQ(engine::ParticleRecord::forFile("PhaseCompleteParticle.plist").size(), 1u);
    EXPECT_TRUE(s.nextButton->isVisible());
    EXPECT_EQ(s.nextButton->getNumberOfRunningActions(), 1u) << "the arrow pulses";
    f.h.frames(15);
    EXPECT_GT(s.nextButton->getScaleX(), 1.0f);
    // Ten more seconds with all fifteen flags still set: the per-frame check has to remember that
    // it has celebrated, or the line would start again.
    f.h.frames(600);
    EXPECT_EQ(plays("WOW MY FACE IS GLOWING .mp3"), 1u) << "once";
}

TEST(SpaViewCompletion, HomeLeavesForTheMapAndNextForMakeUpHalfASecondAfterTheTap) {
    struct Case {
        const char* name;
        bool home;
        const char* arrives;
    };
    for (const Case c : {Case{"home", true, "Level_Screen"}, Case{"next", false, "MakeUp"}}) {
        SCOPED_TRACE(c.name);
        SpaFixture f;
        f.ready();
        engine::Sprite* button = c.home ? f.spa().homeButton : f.spa().nextButton;
        engine::AudioEngine::getInstance().clearCalls();
        // Down and up are sent apart so that `tapped` is the frame of the press. The sound and the
        // target are checked before the finger lifts, so the button answers to the press itself.
        f.h.touchDown(harness::onCanvas(button).x, harness::onCanvas(button).y);
        const uint64_t tapped = f.h.frame();
        EXPECT_EQ(plays("Other button.mp3"), 1u);
        EXPECT_EQ(f.spa().navigateTarget, c.home ? 1 : 2);
        f.h.touchUp(harness::onCanvas(button).x, harness::onCanvas(button).y);
        // A second tap while the first one works is ignored.
        f.h.tap(harness::onCanvas(button));
        EXPECT_EQ(plays("Other button.mp3"), 1u);
        // Half a second is 30 frames from the first press. The spa still shows at frame 29 and the
        // fade runs at frame 30, so the ignored second tap neither shortened the delay nor started
        // it again.
        f.h.stepToFrame(tapped + 29);
        EXPECT_EQ(f.h.screen(), "SpaView");
        f.h.frames(1);
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        // The new screen stands 62 frames after the fade began, at `tapped` + 92, the same length
        // as after the back key.
        f.h.stepToFrame(tapped + 30 + 61);
        EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
        f.h.frames(1);
        EXPECT_EQ(f.h.screen(), c.arrives) << "a 1.0 s fade";
    }
}

TEST(SpaViewCompletion, TheBackKeyWaitsThreeSecondsThenLeavesEvenWithAToolHeld) {
    SpaFixture f;
    f.at(3.5);
    ASSERT_TRUE(engine::EventDispatcher::instance().isEnabled());
    SpaFixture g;
    g.untilFrame(179);
    g.h.back();
    // The press falls just before 3 s and these five frames cross that mark, so an early press is
    // not kept for later.
    g.h.frames(5);
    EXPECT_EQ(g.h.screen(), "SpaView") << "no listener before 3 s";
    g.ready();
    g.pick(4);
    ASSERT_EQ(g.spa().selectedTool, 4);
    g.h.back();
    const uint64_t pressed = g.h.frame();
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    // The back key starts the fade at once, without the half second that the two buttons wait.
    EXPECT_EQ(g.h.screen(), "RoundFadeTransition");
    g.h.stepToFrame(pressed + 62);
    EXPECT_EQ(g.h.screen(), "Level_Screen");
}

TEST(SpaViewCompletion, PraiseIsOneOfThreeLinesWithWowHalfTheTime) {
    SpaFixture f;
    std::map<std::string, int> lines;
    engine::AudioEngine::getInstance().clearCalls();
    for (int i = 0; i < 400; ++i) f.spa().RandomVocal();
    for (const auto& c : engine::AudioEngine::getInstance().calls()) {
        if (c.kind == engine::AudioEngine::Call::Kind::PLAY) ++lines[c.file];
    }
    // Checked before the lookups below, since indexing a std::map adds a missing name with a count
    // of 0.
    ASSERT_EQ(lines.size(), 3u);
    // With 400 draws at one half the mean is 200 and the standard deviation 10, so 40 is four
    // deviations. At one quarter they are 100 and about 8.7, and 30 is nearly three and a half.
    EXPECT_NEAR(lines["WOW .mp3"], 200, 40);
    EXPECT_NEAR(lines["BEAUTIFUL .mp3"], 100, 30);
    EXPECT_NEAR(lines["WONDERFUL .mp3"], 100, 30);
}

TEST(SpaViewCompletion, AnInstructionVoiceSpeaksOnTheFirstPickAndOnAboutHalfTheLaterOnes) {
    SpaFixture f;
    f.ready();
    f.pick(3);
    EXPECT_EQ(plays("WIPE IT PROPERLTY.mp3"), 0u) << "the towel is locked";
    f.up();
    int picks = 0;
    for (int i = 0; i < 60; ++i) {
        f.pick(4);
        if (f.spa().selectedTool == 4) ++picks;
        f.up();
        // Gives the tool time to glide back onto its icon; a pick during the glide could fail and
        // spoil the count of 60.
        f.h.frames(32);
    }
    EXPECT_EQ(picks, 60);
    const std::size_t spoken = plays("SHOWER TIME .mp3");
    // One sure line and 59 at about one half give roughly 30, with a deviation just under 4, so
    // both bounds leave wide room for chance.
    EXPECT_GE(spoken, 15u);
    EXPECT_LE(spoken, 45u);
    EXPECT_TRUE(f.spa().voicePlayed[3]);
}

}  // namespace
