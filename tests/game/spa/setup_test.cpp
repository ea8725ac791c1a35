// A fresh spa: its state, the panel's first page popping in, the hidden masks and the empty photograph, the drops'
// own drip waits, the entry lock and the opening voice.
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>

#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/RenderTexture.h"
#include "spa_fixture.h"

namespace {

using spatest::plays;
using spatest::SpaFixture;

// Everything here is read from the new fixture before any frame is stepped, so these are the
// values set-up itself leaves behind, not the result of a timer or an action.
TEST(SpaViewSetUp, AFreshSpaStartsAtTheBeginningOfTheTreatment) {
    SpaFixture f;
    SpaView& s = f.spa();
    for (const int32_t flag : {s.mask1Done, s.towel1Done, s.shower1Done, s.mask2Done, s.towel2Done, s.shower2Done,
                               s.steamDone, s.pimplesDone, s.eyebrowsDone, s.mask3Done, s.towel3Done, s.shower3Done,
                               s.cucumbersWashed, s.darkCirclesDone, s.spongeDone, s.powderDone}) {
        EXPECT_EQ(flag, 0);
    }
    // One sum covers six counters. As long as none of them goes below 0, the total is 0 only when
    // each is 0; a failure shows the total, not which counter moved.
    EXPECT_EQ(s.dotCounter + s.maskOnFace + s.spongeCount + s.powderCount + s.eyeCover1 + s.eyeCover2, 0);
    EXPECT_EQ(s.toolPage, 1);
    EXPECT_EQ(s.selectedTool, 0);
    EXPECT_FLOAT_EQ(s.yOffset, 120.0f);
    // The view is squeezed to 0.8 in height. The background's own 1.25, checked in the button test
    // below, cancels that: 0.8 * 1.25 = 1, so the backdrop keeps its full height.
    EXPECT_FLOAT_EQ(s.getScaleY(), 0.8f);
    // 150 is the dimmed look of something that cannot be used now: page 1 has no page before it,
    // while the next button stays at full opacity.
    EXPECT_EQ(s.pagePrevButton->getOpacity(), 150);
    EXPECT_EQ(s.pageNextButton->getOpacity(), 255);
    // Masks and their hit areas are counted from 1, so slot 0 is left out. Tag 0 marks a mask not
    // yet begun; the mask tests read 10 on one that is being spread.
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(s.mask[k]->getTag(), 0);
        EXPECT_FALSE(s.mask[k]->isVisible());
        EXPECT_FALSE(s.maskHit[k]->isVisible());
        EXPECT_EQ(s.maskHit[k]->getPosition(), s.mask[k]->getPosition());
    }
    // Tag 10 is a point the brush has not reached yet, and counting it turns the tag to 20. A
    // point starting at any other value would upset the count of 36 that completes a mask.
    for (const engine::Sprite* p : s.checkPoint) {
        EXPECT_EQ(p->getTag(), 10);
        EXPECT_FALSE(p->isVisible());
    }
    EXPECT_EQ(s.checkPoint[0]->getPosition(), engine::Vec2(266, 597)) << "points 0..5 lowered by I5_Height";
    EXPECT_EQ(s.checkPoint[6]->getPosition(), engine::Vec2(521, 637));
    // The tag tells whether a photograph is held: 1 for none, 2 once a mask pick has taken one,
    // and 1 again after a wash.
    EXPECT_EQ(s.revealTexture->getTag(), 1);
    EXPECT_EQ(s.revealTexture->getPixelsWide(), 768);
    const engine::Image photo = s.revealTexture->newImage();
    bool empty = true;
    // Pixels are four bytes each with alpha last, so the walk starts at byte 3 and steps by 4. The
    // results are folded into one flag to give a single failure instead of one for every pixel.
    for (std::size_t i = 3; i < photo.pixels.size(); i += 4) empty = empty && photo.pixels[i] == 0;
    EXPECT_TRUE(empty) << "the photograph is taken at the first mask pick";
    // Availability: bowls 254, towels and the hidden tool 150, the rest usable.
    for (int t = 1; t <= SpaView::kToolCount; ++t) {
        // 254 looks the same as 255 on screen but compares as different, so the three bowls (1, 5,
        // 13) can be told from usable tools by opacity alone. Code that fades or restores an icon
        // has to put back the exact value.
        const int want = (t == 1 || t == 5 || t == 13) ? 254 : (t == 3 || t == 7 || t == 15 || t == 12) ? 150 : 255;
        EXPECT_EQ(f.icon(t)->getOpacity(), want) << "tool " << t;
    }
    EXPECT_EQ(harness::pictureOf(s.characterPart[4]), "SV_Char1Part4.png");
    // Of these three parts the closed lids (8) have the highest z with 20, then part 6 with 11,
    // then part 9 with 10. Lids at a lower z than the parts they close over would be hidden by
    // them.
    EXPECT_EQ(s.characterPart[9]->getLocalZOrder(), 10);
    EXPECT_EQ(s.characterPart[8]->getLocalZOrder(), 20);
    EXPECT_EQ(s.characterPart[6]->getLocalZOrder(), 11);
}

// The 27 tool icons as the design places them: page layer, picture, x, design y (placed 120 lower), z and opacity.
TEST(SpaViewSetUp, EveryToolIconStandsOnItsPageAsItsRowSays) {
    // The y here is the design's value before the shift, so a row can be compared with the design
    // directly; the loop below does the subtraction.
    struct Row {
        int tool;
        int page;
        const char* picture;
        float x, y;
        int z;
        int opacity;
    };
    // 100000 is a whole number that a float holds exactly, which is why the loop may compare it
    // with == to recognise a parked row.
    constexpr float kParked = 100000;
    const Row rows[] = {
        {1, 1, "SV_PTool1.png", 133, 95, 1, 254},     {2, 1, "SV_PExtra1.png", 126, 91, 1, 255},
        {3, 1, "SV_Towel.png", 392, 90, 1, 150},      {4, 1, "SV_Shower.png", 605, 127, 1, 255},
        {5, 2, "SV_PTool4.png", 152, 105, 1, 254},    {6, 2, "SV_PExtra2.png", 162, 105, 1, 255},
        {7, 2, "SV_Towel.png", 415, 90, 1, 150},      {8, 2, "SV_Shower.png", 607, 127, 1, 255},
        {27, 3, "SV_PTool13.png", 151, 84, 0, 255},   {21, 3, "SV_PTool17.png", 110, 89, 0, 255},
        {22, 3, "SV_PTool18.png", 190, 89, 0, 255},   {10, 3, "SV_PTool8.png", 380, 80, 1, 255},
        {11, 3, "SV_PTool9.png", 590, 80, 1, 255},    {12, 3, "SV_PTool20.png", kParked, kParked, -1, 150},
        {13, 4, "SV_PTool10.png", 150, 95, 1, 254},   {14, 4, "SV_PExtra3.png", 150, 95, 1, 255},
        {15, 4, "SV_Towel.png", 409, 90, 1, 150},     {16, 4, "SV_Shower.png", 607, 127, 1, 255},
        {9, 5, "SV_PTool7.png", 170, 124.5f, 1, 255}, {17, 5, "SV_PTool13.png", 391, 84, 0, 255},
        {18, 5, "SV_PExtra4.png", 350, 89, 0, 255},   {19, 5, "SV_PExtra7.png", 430, 89, 0, 255},
        {20, 5, "SV_Shower.png", 607, 127, 0, 255},   {23, 6, "SV_PTool15.png", 225, 150, 1, 255},
        {24, 6, "SV_PExtra5.png", 265, 90, 1, 255},   {25, 6, "SV_PTool16.png", 520, 140, 1, 255},
        {26, 6, "SV_PExtra6.png", 580, 90, 1, 255},
    };
    SpaFixture f;
    SpaView& s = f.spa();
    // Collects the tool numbers so that the size check after the loop proves the table names 27
    // different tools; a number entered twice would leave the set one short.
    std::set<int> tools;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "tool " << row.tool);
        tools.insert(row.tool);
        const engine::Sprite* icon = f.icon(row.tool);
        EXPECT_EQ(icon->getParent(), s.pageLayer[static_cast<std::size_t>(row.page)]);
        EXPECT_EQ(harness::pictureOf(icon), row.picture);
        EXPECT_FLOAT_EQ(icon->getPositionX(), row.x);
        // A parked icon is not shifted, the others are: tool 1 has 95 in its row and stands at 95
        // - 120 = -25, tool 9 has 124.5 and stands at 4.5, tool 12 stays at 100000.
        EXPECT_FLOAT_EQ(icon->getPositionY(), row.x == kParked ? kParked : row.y - 120);
        EXPECT_EQ(icon->getLocalZOrder(), row.z);
        EXPECT_EQ(icon->getOpacity(), row.opacity);
    }
    EXPECT_EQ(tools.size(), 27u);
    EXPECT_TRUE(s.pageLayer[7]->getChildren().empty()) << "page layer 7 stays empty";
}

// The exit buttons, the background and the panel strip with its page buttons where set-up puts them (the panel 120
// lower, the top row 120 higher, for the squeezed tall layout).
TEST(SpaViewSetUp, TheButtonsBackgroundAndPanelStandAtTheirPlaces) {
    SpaFixture f;
    SpaView& s = f.spa();
    // These positions are final, with the 120 already applied, unlike the icon rows above: the
    // panel's -20 is 100 - 120 and the top row's 1095 is 975 + 120.
    const struct {
        const engine::Sprite* sprite;
        const char* picture;
        engine::Vec2 at;
        int z;
    } rows[] = {
        {s.homeButton, "Setting_2_11.png", {68, 1095}, 500}, {s.nextButton, "Setting_next.png", {704, 1095}, 500},
        {s.background, "SV_bg.png", {384, 512}, 0},          {s.downPanel, "DownPenal.png", {384, -20}, 25},
        {s.pageNextButton, "nextBtn.png", {714, 150}, 25},   {s.pagePrevButton, "PrevBtn.png", {54, 150}, 25},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.picture);
        EXPECT_EQ(row.sprite->getParent(), &s);
        EXPECT_EQ(harness::pictureOf(row.sprite), row.picture);
        EXPECT_EQ(row.sprite->getPosition(), row.at);
        EXPECT_EQ(row.sprite->getLocalZOrder(), row.z);
    }
    EXPECT_FLOAT_EQ(s.background->getScaleY(), 1.25f);
    EXPECT_EQ(s.characterLayer->getLocalZOrder(), 10);
}

// The girl's ten face parts as the design places them in the character layer, with their final z; the closed lids
// (part 8) start unseen.
TEST(SpaViewSetUp, EveryFacePartStandsAsItsRowSays) {
    struct Row {
        engine::Vec2 at;
        int z;
    };
    // Row 0 belongs to part 1, because the view numbers its face parts from 1; the loop therefore
    // reads rows[part - 1].
    const Row rows[] = {{{393.98f, 526.98f}, 1}, {{315.11f, 526.98f}, 1},  {{471.86f, 526.98f}, 1},
                        {{394.98f, 441.12f}, 2}, {{393.98f, 524.98f}, 11}, {{392.98f, 535.96f}, 11},
                        {{393, 577}, 5},         {{394, 531}, 20},         {{378.01f, 661.76f}, 10},
                        {{390.98f, 404.18f}, 5}};
    SpaFixture f;
    SpaView& s = f.spa();
    for (std::size_t part = 1; part <= 10; ++part) {
        SCOPED_TRACE(testing::Message() << "part " << part);
        const engine::Sprite* p = s.characterPart[part];
        EXPECT_EQ(p->getParent(), s.characterLayer);
        EXPECT_EQ(harness::pictureOf(p), "SV_Char1Part" + std::to_string(part) + ".png");
        EXPECT_EQ(p->getPosition(), rows[part - 1].at);
        EXPECT_EQ(p->getLocalZOrder(), rows[part - 1].z);
        EXPECT_EQ(p->getOpacity(), part == 8 ? 0 : 255);
    }
}

// The eleven pimples, the eight stray eyebrow hairs and the ten water drops where the design puts them.
TEST(SpaViewSetUp, PimplesStrayHairsAndDropsStandWhereTheDesignPutsThem) {
    const engine::Vec2 pimples[] = {{329.09f, 619.82f}, {390.99f, 605.85f}, {440.91f, 614.83f}, {390.99f, 537.96f},
                                    {286.16f, 454.06f}, {474.85f, 464.08f}, {342.07f, 449.1f},  {447.89f, 439.12f},
                                    {337.08f, 381.21f}, {451.89f, 383.21f}, {499.81f, 438.12f}};
    const engine::Vec2 hairs[] = {{350.06f, 565.91f}, {338.08f, 578.89f}, {307.13f, 587.88f}, {284.16f, 592.87f},
                                  {521.77f, 588.87f}, {490.82f, 589.87f}, {467.86f, 584.88f}, {436.91f, 571.9f}};
    const engine::Vec2 drops[] = {{319.11f, 629.81f}, {357.04f, 616.83f}, {400.97f, 640.79f}, {450.89f, 629.81f},
                                  {281.17f, 476.06f}, {336.08f, 471.07f}, {333.08f, 385.21f}, {499.81f, 489.04f},
                                  {441.9f, 473.06f},  {435.91f, 386.21f}};
    SpaFixture f;
    SpaView& s = f.spa();
    // Pimples, hairs and drops are counted from 0, unlike tools, masks and face parts. The table
    // sets the length of the loop, so a row added here needs a matching sprite in the view.
    for (std::size_t n = 0; n < std::size(pimples); ++n) {
        EXPECT_EQ(harness::pictureOf(s.pimple[n]), "SV_Pimple.png") << n;
        EXPECT_EQ(s.pimple[n]->getPosition(), pimples[n]) << "pimple " << n;
        EXPECT_EQ(s.pimple[n]->getLocalZOrder(), 8) << n;
    }
    for (std::size_t i = 0; i < std::size(hairs); ++i) {
        const std::string picture =
            std::string(i < 4 ? "SV_LetftEyebrow1_" : "SV_RightEyebrow1_") + std::to_string(i % 4 + 1) + ".png";
        EXPECT_EQ(harness::pictureOf(s.eyebrowHair[i]), picture) << i;
        EXPECT_EQ(s.eyebrowHair[i]->getPosition(), hairs[i]) << "hair " << i;
        EXPECT_EQ(s.eyebrowHair[i]->getLocalZOrder(), 50) << i;
    }
    for (std::size_t i = 0; i < std::size(drops); ++i) {
        EXPECT_EQ(s.waterDrop[i]->getPosition(), drops[i]) << "drop " << i;
        EXPECT_EQ(s.waterDrop[i]->getLocalZOrder(), 16) << i;
        EXPECT_FALSE(s.waterDrop[i]->isVisible()) << i;
    }
}

// The dragged tool pictures wait parked, each with the z, anchor and turn of its row; tools without one have none.
TEST(SpaViewSetUp, EveryDraggedPictureWaitsParkedWithItsRowsZAnchorAndTurn) {
    struct Row {
        int tool;
        int z;
        engine::Vec2 anchor;
        float rotation;
    };
    const engine::Vec2 centre(0.5f, 0.5f);
    // The anchor decides which spot of the picture sits on its position. With {1, 0} that is the
    // bottom right corner, so the picture reaches up and to the left of the point it is dragged
    // to.
    const Row rows[] = {
        {2, 30, {1, 0}, 0},       {3, 30, centre, 0},       {7, 30, centre, 0},        {15, 30, centre, 0},
        {4, 30, {0.9f, 0.1f}, 0}, {8, 30, {0.9f, 0.1f}, 0}, {16, 30, {0.9f, 0.1f}, 0}, {20, 30, {0.9f, 0.1f}, 0},
        {6, 30, {1, 0}, 45},      {9, 30, {0.5f, 0.2f}, 0}, {10, 30, {1, 0}, 20},      {11, 30, {1, 0}, 40},
        {14, 30, {0, 0}, 0},      {18, 28, centre, 0},      {19, 28, centre, 0},       {21, 28, centre, 0},
        {22, 28, centre, 0},      {24, 30, centre, 0},      {26, 30, centre, 0},
    };
    SpaFixture f;
    SpaView& s = f.spa();
    std::set<int> dragged;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "tool " << row.tool);
        dragged.insert(row.tool);
        const engine::Sprite* p = f.picture(row.tool);
        // Stops the test here when a picture is missing, since the lines below read through the
        // pointer.
        ASSERT_NE(p, nullptr);
        // The parent is the view and not a page layer, so a dragged picture does not depend on the
        // page its icon stands on.
        EXPECT_EQ(p->getParent(), &s);
        EXPECT_EQ(p->getPosition(), engine::Vec2(100000, 100000));
        EXPECT_EQ(p->getLocalZOrder(), row.z);
        EXPECT_EQ(p->getAnchorPoint(), row.anchor);
        EXPECT_FLOAT_EQ(p->getRotation(), row.rotation);
    }
    // The table has 19 rows, so this pass covers the other eight: 1, 5, 12, 13, 17, 23, 25 and 27.
    // Giving one of them a picture means adding a row above.
    for (int t = 1; t <= 27; ++t) {
        if (!dragged.count(t)) {
            EXPECT_EQ(f.picture(t), nullptr) << "tool " << t << " has no dragged picture";
        }
    }
}

// Each icon's shadow sits under it at half its width, 25 up, lowered by its row's drop and scaled by its row: the
// shadows of what lies on a bowl or plate are scaled to nothing.
TEST(SpaViewSetUp, EveryIconShadowTakesItsRowsScaleAndDrop) {
    struct Row {
        float sx, sy, drop;
    };
    // Tool t is entry t - 1, seven to a line. Tools 17 and 27 show the same picture and so share
    // the drop of -15.
    const Row rows[] = {{1.2f, 1, 0}, {0, 0, 0},   {1, 1, 0},   {1, 1, 0},   {1.2f, 1, 0}, {0, 0, 0},  {1, 1, 0},
                        {1, 1, 0},    {1, 1, 0},   {1, 1, -10}, {1, 1, -10}, {1, 1, 0},    {1, 1, 0},  {0, 0, 0},
                        {1, 1, 0},    {1, 1, 0},   {1, 1, -15}, {0, 0, 0},   {0, 0, 0},    {1, 1, 0},  {0, 0, 0},
                        {0, 0, 0},    {1, 1, -10}, {0, 0, 0},   {1, 1, -10}, {0, 0, 0},    {1, 1, -15}};
    SpaFixture f;
    SpaView& s = f.spa();
    for (std::size_t t = 1; t <= 27; ++t) {
        SCOPED_TRACE(testing::Message() << "tool " << t);
        const engine::Sprite* shadow = s.toolShadow[t];
        // As a child of its icon the shadow moves and scales with it, and its position counts in
        // the icon's own units. That is why half the content width is the middle even while the
        // icon is still scaled to 0.
        EXPECT_EQ(shadow->getParent(), f.icon(int(t)));
        EXPECT_EQ(harness::pictureOf(shadow), "tool_Shadow.png");
        EXPECT_EQ(shadow->getLocalZOrder(), -1);
        EXPECT_FLOAT_EQ(shadow->getPositionX(), f.icon(int(t))->getContentSize().width / 2);
        // The drop is negative to go down: the remover, tool 10, gets 25 - 10 = 15.
        EXPECT_FLOAT_EQ(shadow->getPositionY(), 25 + rows[t - 1].drop);
        EXPECT_FLOAT_EQ(shadow->getScaleX(), rows[t - 1].sx);
        EXPECT_FLOAT_EQ(shadow->getScaleY(), rows[t - 1].sy);
    }
}

TEST(SpaViewSetUp, PageOnePopsInAfterOneSecondAndEveryOtherIconStaysHidden) {
    SpaFixture f;
    f.untilFrame(60);
    for (int t = 1; t <= SpaView::kToolCount; ++t) EXPECT_FLOAT_EQ(f.icon(t)->getScale(), 0.0f) << t;
    f.at(1.1);
    // 1.1 s is halfway through the growth. Only the open range between 0 and 1 is checked, so the
    // test does not depend on the curve the growth follows.
    EXPECT_GT(f.icon(2)->getScale(), 0.0f);
    EXPECT_LT(f.icon(2)->getScale(), 1.0f) << "growing over 0.2 s";
    f.at(1.2);
    for (int t = 1; t <= SpaView::kToolCount; ++t) {
        // Tools 1 to 4 are the whole of page 1; the icons of the other pages must still be at 0,
        // or they would show through before their page is opened.
        EXPECT_FLOAT_EQ(f.icon(t)->getScale(), t <= 4 ? 1.0f : 0.0f) << t;
    }
    // Shadows: the brushes' and the slices' are never seen, the bowls' are wider, the remover's lower.
    EXPECT_FLOAT_EQ(f.spa().toolShadow[2]->getScaleX(), 0.0f);
    EXPECT_FLOAT_EQ(f.spa().toolShadow[18]->getScaleY(), 0.0f);
    EXPECT_FLOAT_EQ(f.spa().toolShadow[1]->getScaleX(), 1.2f);
    EXPECT_FLOAT_EQ(f.spa().toolShadow[10]->getPositionY(), 15.0f);
}

TEST(SpaViewSetUp, EveryDropWaitsItsOwnTimeBeforeItsFirstDrip) {
    SpaFixture f;
    // Holds two kinds of number at once: a drop that has started, as its index + 100, and the
    // frame it started on. Frames end at 95 and drops begin at 100, so they cannot be confused.
    // Drop 3 starting in frame 72 adds 103 and 72.
    std::set<int> firstSwell;
    for (int frame = 1; frame <= 95; ++frame) {
        f.untilFrame(static_cast<uint64_t>(frame));
        for (std::size_t i = 0; i < SpaView::kDropCount; ++i) {
            // A scale below 1 is the first sign of a drip and can be read while the drop is
            // invisible. The lookup lets each drop count once, at its first start.
            if (f.spa().waterDrop[i]->getScale() < 1.0f && !firstSwell.count(int(i) + 100)) {
                firstSwell.insert(int(i) + 100);
                firstSwell.insert(frame);
                EXPECT_GE(frame, 60) << "no drop drips before 1.0 s";
            }
        }
    }
    // Ten entries are the drops themselves, so 15 asks for at least five different starting frames
    // among them. Drops that all shared one wait would give only 11.
    EXPECT_GE(firstSwell.size(), 10u + 5u) << "the ten drops start on several different frames";
}

TEST(SpaViewSetUp, InputOpensAtTheEndOfTheEntryFadeAndTheOpeningVoiceComesOneSecondIn) {
    SpaFixture f({.fade = 1.5f});
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    // The two readings stand on either side of the voice's start: still silent after frame 60,
    // played once at 1.0 s. Together they fix the moment and not just the fact that it plays.
    f.untilFrame(60);
    EXPECT_EQ(plays("IT'S TIME FOR THE SPA TREATMENT.mp3"), 0u);
    f.at(1.0);
    EXPECT_EQ(plays("IT'S TIME FOR THE SPA TREATMENT.mp3"), 1u);
    EXPECT_EQ(plays("Tool Entry & Exit 1.mp3"), 1u);
    // The view has to keep the id of this very play, since the id is its handle on the voice that
    // is sounding.
    EXPECT_EQ(f.spa().vocalId, spatest::effectPlays("IT'S TIME FOR THE SPA TREATMENT.mp3")[0].id);
    f.arrive();
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled()) << "the fade switches input on";
    // The fade of 1.5 s is 90 frames at 60 a second; the limit leaves three more for the scene
    // change. Input is thus on long before the 3.5 s entry release.
    EXPECT_LE(f.arrived, f.entered + 93);
}

TEST(SpaViewSetUp, EnteredWithoutAFadeTheSpaWaitsThreeAndAHalfSecondsForInput) {
    SpaFixture f;
    // 3.49 s and 3.5 s lie either side of frame 210. Even counted from the voice's start at 1.0 s,
    // its request would run out at 2.67 s, so input still being off here shows that the shorter
    // request did not replace the longer one.
    f.at(3.49);
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled()) << "the voice's 1.67 s request keeps the 3.5 s";
    f.at(3.5);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
}

}  // namespace
