// A fresh spa: its state, the panel's first page popping in, the hidden masks and the empty photograph, the drops'
// own drip waits, the entry lock and the opening voice.
#include <gtest/gtest.h>

#include <set>

#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/RenderTexture.h"
#include "spa_fixture.h"

namespace {

using spatest::plays;
using spatest::SpaFixture;

TEST(SpaViewSetUp, AFreshSpaStartsAtTheBeginningOfTheTreatment) {
    SpaFixture f;
    SpaView& s = f.spa();
    for (const int32_t flag : {s.mask1Done, s.towel1Done, s.shower1Done, s.mask2Done, s.towel2Done, s.shower2Done,
                               s.steamDone, s.pimplesDone, s.eyebrowsDone, s.mask3Done, s.towel3Done, s.shower3Done,
                               s.cucumbersWashed, s.darkCirclesDone, s.spongeDone, s.powderDone}) {
        EXPECT_EQ(flag, 0);
    }
    EXPECT_EQ(s.dotCounter + s.maskOnFace + s.spongeCount + s.powderCount + s.eyeCover1 + s.eyeCover2, 0);
    EXPECT_EQ(s.toolPage, 1);
    EXPECT_EQ(s.selectedTool, 0);
    EXPECT_FLOAT_EQ(s.yOffset, 120.0f);
    EXPECT_FLOAT_EQ(s.getScaleY(), 0.8f);
    EXPECT_EQ(s.pagePrevButton->getOpacity(), 150);
    EXPECT_EQ(s.pageNextButton->getOpacity(), 255);
    for (std::size_t k = 1; k <= 3; ++k) {
        EXPECT_EQ(s.mask[k]->getTag(), 0);
        EXPECT_FALSE(s.mask[k]->isVisible());
        EXPECT_FALSE(s.maskHit[k]->isVisible());
        EXPECT_EQ(s.maskHit[k]->getPosition(), s.mask[k]->getPosition());
    }
    for (const engine::Sprite* p : s.checkPoint) {
        EXPECT_EQ(p->getTag(), 10);
        EXPECT_FALSE(p->isVisible());
    }
    EXPECT_EQ(s.checkPoint[0]->getPosition(), engine::Vec2(266, 597)) << "points 0..5 lowered by I5_Height";
    EXPECT_EQ(s.checkPoint[6]->getPosition(), engine::Vec2(521, 637));
    EXPECT_EQ(s.revealTexture->getTag(), 1);
    EXPECT_EQ(s.revealTexture->getPixelsWide(), 768);
    const engine::Image photo = s.revealTexture->newImage();
    bool empty = true;
    for (std::size_t i = 3; i < photo.pixels.size(); i += 4) empty = empty && photo.pixels[i] == 0;
    EXPECT_TRUE(empty) << "the photograph is taken at the first mask pick";
    // Availability: bowls 254, towels and the hidden tool 150, the rest usable.
    for (int t = 1; t <= SpaView::kToolCount; ++t) {
        const int want = (t == 1 || t == 5 || t == 13) ? 254 : (t == 3 || t == 7 || t == 15 || t == 12) ? 150 : 255;
        EXPECT_EQ(f.icon(t)->getOpacity(), want) << "tool " << t;
    }
    EXPECT_EQ(harness::pictureOf(s.characterPart[4]), "SV_Char1Part4.png");
    EXPECT_EQ(s.characterPart[9]->getLocalZOrder(), 10);
    EXPECT_EQ(s.characterPart[8]->getLocalZOrder(), 20);
    EXPECT_EQ(s.characterPart[6]->getLocalZOrder(), 11);
}

// The 27 tool icons as the design places them: page layer, picture, x, design y (placed 120 lower), z and opacity.
TEST(SpaViewSetUp, EveryToolIconStandsOnItsPageAsItsRowSays) {
    struct Row {
        int tool;
        int page;
        const char* picture;
        float x, y;
        int z;
        int opacity;
    };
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
    std::set<int> tools;
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "tool " << row.tool);
        tools.insert(row.tool);
        const engine::Sprite* icon = f.icon(row.tool);
        EXPECT_EQ(icon->getParent(), s.pageLayer[static_cast<std::size_t>(row.page)]);
        EXPECT_EQ(harness::pictureOf(icon), row.picture);
        EXPECT_FLOAT_EQ(icon->getPositionX(), row.x);
        EXPECT_FLOAT_EQ(icon->getPositionY(), row.x == kParked ? kParked : row.y - 120);
        EXPECT_EQ(icon->getLocalZOrder(), row.z);
        EXPECT_EQ(icon->getOpacity(), row.opacity);
    }
    EXPECT_EQ(tools.size(), 27u);
    EXPECT_TRUE(s.pageLayer[7]->getChildren().empty()) << "page layer 7 stays empty";
}

TEST(SpaViewSetUp, PageOnePopsInAfterOneSecondAndEveryOtherIconStaysHidden) {
    SpaFixture f;
    f.untilFrame(60);
    for (int t = 1; t <= SpaView::kToolCount; ++t) EXPECT_FLOAT_EQ(f.icon(t)->getScale(), 0.0f) << t;
    f.at(1.1);
    EXPECT_GT(f.icon(2)->getScale(), 0.0f);
    EXPECT_LT(f.icon(2)->getScale(), 1.0f) << "growing over 0.2 s";
    f.at(1.2);
    for (int t = 1; t <= SpaView::kToolCount; ++t) {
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
    std::set<int> firstSwell;
    for (int frame = 1; frame <= 95; ++frame) {
        f.untilFrame(static_cast<uint64_t>(frame));
        for (std::size_t i = 0; i < SpaView::kDropCount; ++i) {
            if (f.spa().waterDrop[i]->getScale() < 1.0f && !firstSwell.count(int(i) + 100)) {
                firstSwell.insert(int(i) + 100);
                firstSwell.insert(frame);
                EXPECT_GE(frame, 60) << "no drop drips before 1.0 s";
            }
        }
    }
    EXPECT_GE(firstSwell.size(), 10u + 5u) << "the ten drops start on several different frames";
}

TEST(SpaViewSetUp, InputOpensAtTheEndOfTheEntryFadeAndTheOpeningVoiceComesOneSecondIn) {
    SpaFixture f({.fade = 1.5f});
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled());
    f.untilFrame(60);
    EXPECT_EQ(plays("IT'S TIME FOR THE SPA TREATMENT.mp3"), 0u);
    f.at(1.0);
    EXPECT_EQ(plays("IT'S TIME FOR THE SPA TREATMENT.mp3"), 1u);
    EXPECT_EQ(plays("Tool Entry & Exit 1.mp3"), 1u);
    EXPECT_EQ(f.spa().vocalId, spatest::effectPlays("IT'S TIME FOR THE SPA TREATMENT.mp3")[0].id);
    f.arrive();
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled()) << "the fade switches input on";
    EXPECT_LE(f.arrived, f.entered + 93);
}

TEST(SpaViewSetUp, EnteredWithoutAFadeTheSpaWaitsThreeAndAHalfSecondsForInput) {
    SpaFixture f;
    f.at(3.49);
    EXPECT_FALSE(engine::EventDispatcher::instance().isEnabled()) << "the voice's 1.67 s request keeps the 3.5 s";
    f.at(3.5);
    EXPECT_TRUE(engine::EventDispatcher::instance().isEnabled());
}

}  // namespace
