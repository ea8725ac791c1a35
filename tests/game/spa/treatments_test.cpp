// The face treatments, each from its first pick to its step flag, with the cucumber and eye-patch cycles, their
// timers and input locks, and the mends: the cucumbers' delayed put-back never ends a tool picked since, and an
// interrupted touch puts the held tool back.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/runtime/EventDispatcher.h"
#include "spa_fixture.h"

namespace {

using spatest::plays;
using spatest::SpaFixture;

// Moves the finger to and fro around a point, n moves.
void rub(SpaFixture& f, const engine::Vec2& at, int n) {
    // The first move lands at x - 6 and the next at x + 6, so around 400 the finger swings between
    // 394 and 406, one frame a move.
    for (int i = 0; i < n; ++i) f.move({at.x + (i % 2 ? 6.0f : -6.0f), at.y});
}

// Completes by waiting, not by moving: the one move starts the 2 s timer and 120 frames at 60 a
// second run it out.
void steam(SpaFixture& f) {
    f.toPage(5);
    f.pick(9);
    f.move({400, 400});
    f.h.frames(120);
}

// The finger is offset opposite to the probe: for a pimple at (300, 500) it goes to (514, 345).
void removePimples(SpaFixture& f) {
    f.toPage(3);
    f.pick(10);
    // The remover's probe is 214 left of and 155 above the finger.
    for (std::size_t i = 0; i < SpaView::kPimpleCount; ++i) {
        const engine::Vec2 p = f.spa().pimplePos[i];
        f.move({p.x + 214, p.y - 155});
    }
}

void pluckHairs(SpaFixture& f) {
    f.toPage(3);
    f.pick(11);
    for (const engine::Sprite* hair : f.spa().eyebrowHair) {
        // Stops once the tweezers are no longer held: with their first, big probe a single move
        // can take every hair.
        if (f.spa().selectedTool != 11) break;
        f.move({hair->getPositionX() + 91, hair->getPositionY() - 120});
    }
}

// Lays both slices on the eyes (they sit 110 above the finger).
void slicesOnEyes(SpaFixture& f) {
    // The slices hang straight above the finger, so the two moves bring them to (315, 527) and
    // (472, 527).
    f.toPage(5);
    f.pick(18);
    f.move({315, 417});
    f.up();
    f.h.frames(2);
    f.pick(19);
    f.move({472, 417});
    f.up();
    f.h.frames(2);
}

// Takes two steps: 48 frames (0.8 s) over the covered eyes turn the slices' tags from 20 to 30,
// then a further move sets cucumbersWashed. Without that last one-unit move the flag stays 0.
void washCucumbers(SpaFixture& f) {
    slicesOnEyes(f);
    f.pick(20);
    // Its probe, 80 left of and 100 above the finger, over the right eye's column.
    f.move({555, 300});
    f.h.frames(48);
    f.move({556, 300});
}

// The fixture's helper leaves the finger down on the second patch, so it is lifted here; the 70
// frames outlast the second that the dark circles take to go.
void patchesOnEyes(SpaFixture& f) {
    f.patchBothEyes();
    f.up();
    f.h.frames(70);
}

// Exactly the 100 unbroken moves the sponge needs, so one move fewer would leave the step
// unfinished.
void sponge(SpaFixture& f) {
    f.toPage(7);
    f.pick(24);
    rub(f, {400, 400}, 100);
}

void powder(SpaFixture& f) {
    f.toPage(7);
    f.pick(26);
    rub(f, {400, 400}, 151);
}

TEST(SpaViewTreatments, EachTreatmentFromItsPickToItsStepFlag) {
    struct Case {
        const char* name;
        std::function<void(SpaFixture&)> run;
        // A pointer to member, so one loop can read a different step flag in each case.
        int32_t SpaView::*flag;
        // Null where no spoken line is checked.
        const char* line;
    };
    const std::vector<Case> cases = {
        {"steam", steam, &SpaView::steamDone, nullptr},
        {"pimples", removePimples, &SpaView::pimplesDone, "ALL THE PIMPLES ARE GONE NOW .mp3"},
        {"eyebrows", pluckHairs, &SpaView::eyebrowsDone, "MY EYE BROWS ARE IN SHAPE .mp3"},
        {"cucumbers", washCucumbers, &SpaView::cucumbersWashed, nullptr},
        {"patches", patchesOnEyes, &SpaView::darkCirclesDone, nullptr},
        {"sponge", sponge, &SpaView::spongeDone, "WONDERFUL .mp3"},
        {"powder", powder, &SpaView::powderDone, "BEAUTIFUL .mp3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh spa for each case, so no flag, lock or probe size carries over from the
        // treatment before.
        SpaFixture f;
        f.ready();
        // Cleared after the spa is ready, so the counts below start with this treatment.
        engine::AudioEngine::getInstance().clearCalls();
        c.run(f);
        EXPECT_EQ(f.spa().*c.flag, 1);
        if (c.line) {
            EXPECT_GE(plays(c.line), 1u);
        }
        f.h.frames(61);
        EXPECT_GE(plays("particle 1.mp3"), 1u) << "its small burst";
    }
}

TEST(SpaViewTreatments, TheSteamerMustStayInsideItsAreaForTwoSeconds) {
    SpaFixture f;
    f.ready();
    f.toPage(5);
    f.pick(9);
    EXPECT_EQ(plays("steam machine.mp3"), 1u);
    f.move({400, 400});
    f.h.frames(60);
    f.move({420, 380});
    // 60 frames, 1 for the second move and 58 more make 119 since the first move, one short of 2
    // s.
    f.h.frames(58);
    EXPECT_EQ(f.spa().steamDone, 0);
    f.h.frames(1);
    EXPECT_EQ(f.spa().steamDone, 1) << "2 s from the first move inside, not restarted by later ones";
    EXPECT_EQ(f.spa().selectedTool, 0);
    f.putDown();
    // Outside the area, or a lifted finger, cancels it.
    f.pick(9);
    f.move({400, 400});
    f.move({700, 400});
    // Longer than the 120 frames a completion takes, so the steamer still being held shows that
    // leaving the area stopped the timer.
    f.h.frames(150);
    EXPECT_EQ(f.spa().selectedTool, 9);
    f.move({400, 400});
    // Halfway through a new 2 s; the 120 frames after the lift run past the point where it would
    // have ended.
    f.h.frames(60);
    f.up();
    f.h.frames(120);
    EXPECT_EQ(plays("particle 1.mp3"), 1u) << "one burst: a second completion never came";
}

TEST(SpaViewTreatments, TheLastPimpleLocksTheRemoverAndTheTweezersProbeShrinksAfterIt) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.toPage(3);
    EXPECT_FLOAT_EQ(s.tweezerProbe->getScale(), 10.0f);
    removePimples(f);
    EXPECT_EQ(s.pimplesDone, 1);
    EXPECT_EQ(f.icon(10)->getOpacity(), 150);
    EXPECT_EQ(f.icon(12)->getOpacity(), 255);
    EXPECT_EQ(plays("pimple remove.mp3"), 11u);
    EXPECT_FLOAT_EQ(s.tweezerProbe->getScale(), 0.2f);
    f.putDown();
    f.pick(10);
    EXPECT_EQ(s.selectedTool, 0) << "locked for good";
    f.up();
    // With the small probe one hair a move.
    f.pick(11);
    f.move({s.eyebrowHair[0]->getPositionX() + 91, s.eyebrowHair[0]->getPositionY() - 120});
    int plucked = 0;
    // A plucked hair carries tag 10, and each comparison adds 0 or 1.
    for (const engine::Sprite* hair : s.eyebrowHair) plucked += hair->getTag() == 10;
    EXPECT_EQ(plucked, 1);
    EXPECT_EQ(plays("tweezer.mp3"), 1u);
}

TEST(SpaViewTreatments, BeforeThePimpleRemoverTheTweezersBigProbePlucksEveryHairAtOnce) {
    SpaFixture f;
    f.ready();
    f.toPage(3);
    f.pick(11);
    // The probe is 91 left of and 120 above the finger, here at (399, 580); at scale 10 it covers
    // all the hairs from there.
    f.move({490, 460});
    EXPECT_EQ(f.spa().eyebrowsDone, 1);
    EXPECT_EQ(plays("tweezer.mp3"), 1u) << "the pinch is not restarted while it runs";
}

TEST(SpaViewTreatments, SlicesOnBothEyesAreWashedOffTogetherAndPutBackWithInputOffTwoSeconds) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    slicesOnEyes(f);
    // The two covers add up to 4 with a slice on both eyes and to 0 when the slices are off.
    EXPECT_EQ(s.eyeCover1 + s.eyeCover2, 4);
    EXPECT_TRUE(s.eyesCoveredOnce);
    EXPECT_EQ(f.picture(18)->getTag(), 20);
    f.pick(20);
    f.move({555, 300});
    f.h.frames(47);
    EXPECT_EQ(f.picture(18)->getTag(), 20);
    f.h.frames(1);
    EXPECT_EQ(f.picture(18)->getTag(), 30) << "0.8 s over the eyes";
    EXPECT_EQ(s.eyeCover1 + s.eyeCover2, 0);
    f.move({556, 300});
    EXPECT_EQ(s.cucumbersWashed, 1);
    EXPECT_EQ(f.picture(18)->getTag(), 0);
    // The wait that follows is capped at 40 frames, so an input lock that never comes fails the
    // comparison instead of hanging the test.
    const uint64_t washed = f.h.frame();
    while (engine::EventDispatcher::instance().isEnabled() && f.h.frame() < washed + 40) f.h.frames(1);
    EXPECT_EQ(f.h.frame(), washed + 30) << "CucumberDelay 0.5 s after the slices slid off: input off";
    EXPECT_EQ(s.selectedTool, 0);
    f.h.frames(1);
    EXPECT_TRUE(BaseScreen::isParked(f.picture(18))) << "the slices go back at once";
    // Armed inside a timer, the 2.0 s lock counts from the next frame.
    const uint64_t off = f.h.frame() - 1;
    f.h.stepToFrame(off + 120);
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    f.h.frames(1);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled()) << "for 2.0 s";
}

TEST(SpaViewTreatments, OneSliceOnAnEyeSlidesOffButWashesNothing) {
    SpaFixture f;
    f.ready();
    f.toPage(5);
    f.pick(18);
    f.move({315, 417});
    f.up();
    f.pick(20);
    f.move({555, 300});
    // Two frames past the 0.8 s, so the slice has had its full time; the next move clears its tag
    // but sets no flag, as the other eye is bare.
    f.h.frames(50);
    f.move({556, 300});
    EXPECT_EQ(f.picture(18)->getTag(), 0);
    EXPECT_EQ(f.spa().cucumbersWashed, 0);
}

TEST(SpaViewTreatments, TheCucumbersDelayedPutBackLeavesALaterPickInTheFinger) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    slicesOnEyes(f);
    // Washed off, but no move catches the slices before they go back: the tags stay 30.
    f.pick(20);
    f.move({555, 300});
    f.h.frames(60);
    f.up();
    // Outlasts both the put-back and the 2 s input lock that follows it, so the next pick can
    // register.
    f.h.frames(150);
    ASSERT_TRUE(engine::EventDispatcher::instance().isEnabled());
    ASSERT_EQ(f.picture(18)->getTag(), 30);
    // The shower again: the first move completes the wash and arms the 1.0 s put-back.
    f.pick(20);
    f.move({555, 300});
    ASSERT_EQ(s.cucumbersWashed, 1);
    f.up();
    // The lift, these 35 frames and the pick make 37 since the put-back was armed; the 40 moves
    // below reach 77, so its 60th frame falls while the slice is held.
    f.h.frames(35);
    // A slice is picked and still held when the put-back comes.
    f.pick(18);
    ASSERT_EQ(s.selectedTool, 18);
    for (int i = 0; i < 40; ++i) f.move({200.0f + float(i), 250});
    EXPECT_EQ(s.selectedTool, 18) << "the held slice is not ended";
    EXPECT_FLOAT_EQ(f.picture(18)->getPositionX(), 239.0f) << "it follows the finger";
}

TEST(SpaViewTreatments, TheSlicesPutBackLeavesAToolPickedSinceTheShowerWasLifted) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    slicesOnEyes(f);
    f.pick(20);
    f.move({555, 300});
    const uint64_t armed = f.h.frame();
    f.up();
    // Lifting the shower does not stop the wash. The steamer is picked on frame 34 after arming,
    // before the slices come off at 48.
    f.h.frames(32);
    // The steamer, picked while the slices' removal is on its way, is held through their put-back.
    f.pick(9);
    ASSERT_EQ(s.selectedTool, 9);
    const uint32_t steam = s.toolSoundId;
    // 48 frames of washing, 30 of delay and 1 for the put-back itself.
    f.h.stepToFrame(armed + 48 + 31);
    ASSERT_FALSE(engine::EventDispatcher::instance().isEnabled()) << "the slices are back, input off";
    EXPECT_EQ(s.selectedTool, 9);
    EXPECT_EQ(s.toolSoundId, steam);
    for (const auto& c : engine::AudioEngine::getInstance().calls()) {
        EXPECT_FALSE(c.kind == engine::AudioEngine::Call::Kind::STOP && c.id == steam) << "its loop goes on";
    }
    f.h.frames(125);
    ASSERT_TRUE(engine::EventDispatcher::instance().isEnabled());
    f.move({400, 400});
    EXPECT_EQ(f.picture(9)->getPosition(), s.touchPoint) << "still in the finger";
}

TEST(SpaViewTreatments, PatchesOnBothEyesTakeTheDarkCirclesAwayOnce) {
    SpaFixture f;
    f.ready();
    SpaView& s = f.spa();
    f.toPage(3);
    f.pick(22);
    f.move({310, 392});
    EXPECT_FLOAT_EQ(f.picture(22)->getScaleX(), -1.0f) << "patch 22 on the left eye is mirrored";
    // On an eye the patch is a child of the character layer; after the treatment it belongs to the
    // spa again.
    EXPECT_EQ(f.picture(22)->getParent(), s.characterLayer);
    f.up();
    f.h.frames(2);
    f.pick(21);
    f.move({479, 393});
    EXPECT_FLOAT_EQ(f.picture(21)->getScaleX(), -1.0f) << "and patch 21 on the right one";
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled()) << "input off 3 s";
    // The first 60 of the 180 locked frames; the 120 further down complete the 3 s.
    f.h.frames(60);
    EXPECT_EQ(s.darkCirclesDone, 1);
    EXPECT_TRUE(BaseScreen::isParked(s.dirt[3]));
    EXPECT_EQ(f.picture(21)->getParent(), &s);
    f.h.frames(120);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
    // The patches no longer speak once the dark circles are gone.
    engine::AudioEngine::getInstance().clearCalls();
    f.h.frames(60);
    f.pick(21);
    EXPECT_EQ(plays("remove the dark circles.mp3"), 0u);
}

TEST(SpaViewTreatments, AnotherPageTakesTheSlicesOffTheEyesWithoutWashingThem) {
    SpaFixture f;
    f.ready();
    slicesOnEyes(f);
    // Changing page clears the slices' tags just as a finished wash does, so cucumbersWashed is
    // what tells the two endings apart.
    f.toPage(7);
    EXPECT_EQ(f.spa().eyeCover1 + f.spa().eyeCover2, 0);
    EXPECT_EQ(f.picture(18)->getTag(), 0);
    EXPECT_EQ(f.spa().cucumbersWashed, 0);
    EXPECT_TRUE(BaseScreen::isParked(f.picture(18)));
}

TEST(SpaViewTreatments, TheSpongeNeedsAHundredMovesOverTheFaceInARow) {
    SpaFixture f;
    f.ready();
    f.toPage(7);
    f.pick(24);
    rub(f, {400, 400}, 99);
    f.move({700, 100});
    EXPECT_EQ(f.spa().spongeCount, 0) << "one move off the face starts again";
    // By the end of this run 198 moves have touched the face, but no 100 in a row, so the flag
    // must still be 0.
    rub(f, {400, 400}, 99);
    EXPECT_EQ(f.spa().spongeDone, 0);
    rub(f, {400, 400}, 1);
    EXPECT_EQ(f.spa().spongeDone, 1);
}

TEST(SpaViewTouchCancel, AnInterruptedTouchPutsTheHeldToolBack) {
    SpaFixture f;
    f.ready();
    f.pick(4);
    ASSERT_EQ(f.spa().selectedTool, 4);
    // Read while the shower is held, so that the search below looks for the stop of this very
    // loop.
    const uint32_t loop = f.spa().toolSoundId;
    f.move({500, 600});
    f.h.touchCancel(500, 600);
    EXPECT_EQ(f.spa().selectedTool, 0);
    EXPECT_TRUE(f.spa().homeButton->isVisible());
    bool stopped = false;
    for (const auto& c : engine::AudioEngine::getInstance().calls())
        stopped = stopped || (c.kind == engine::AudioEngine::Call::Kind::STOP && c.id == loop);
    EXPECT_TRUE(stopped) << "the shower's loop stops";
    f.h.frames(31);
    EXPECT_FLOAT_EQ(f.icon(4)->getScale(), 1.0f) << "back on its icon";
}

}  // namespace
