// Building the salon: the corrections of the strand roots, the drawing order (back hair, face, front hair, the
// panel above), the tall-screen scales, the Java and analytics calls, the reset look record, the held shampoo and
// the bottle tints.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/scene/Layer.h"
#include "game/state/MakeoverLook.h"
#include "setup_fixture.h"

namespace {

using salontest::fixture;
using salontest::SalonFixture;

// Roots of the fixture table "roots.plist" (x = 10 i, y 560 except the listed strands) after set-up.
TEST(HairSalonSetUp, StrandRootsRiseOverTheForeheadAndFollowTheSqueezedFaceOnTallScreens) {
    // One strand and the position it must have in each layout. The two layouts are listed apart
    // because the tall one adds more steps on top of the flat result.
    struct Case {
        bool front;
        int index;
        engine::Vec2 tall;
        engine::Vec2 flat;
    };
    // The rows sit on the edges of the rules. For front 21 the flat y is 576; on a tall screen
    // that is above 570, so it drops 47 to 529 and comes back up 10 to 539. Front 5 ends at
    // exactly 570 when flat, skips the drop, and still gets the 10, giving 580. Back strands can
    // drop but get no way back up: 571 becomes 524, while 570 stays.
    const Case cases[] = {
        {true, 0, {0, 534}, {0, 571}},       // 571 drops by 47 to 524, then 0..25 come back up by 10
        {true, 5, {50, 580}, {50, 570}},     // 565 + 5 = 570 is not above 570: no drop
        {true, 7, {70, 544}, {70, 581}},     // 7..20 rise by 10 before the drop
        {true, 21, {210, 539}, {210, 576}},  // 21 rises by 5
        {true, 26, {260, 524}, {260, 571}},  // 26 and 27 do not come back up
        {true, 27, {270, 560}, {270, 560}}, {true, 28, {280, 534}, {280, 571}},
        {true, 30, {303, 570}, {300, 560}},  // its x moves only on tall screens
        {true, 31, {315, 570}, {315, 560}}, {true, 46, {455, 570}, {455, 560}},
        {true, 68, {680, 524}, {680, 571}},  // past 67: no way back up
        {false, 0, {0, 524}, {0, 571}},     {false, 1, {10, 570}, {10, 570}},
    };
    for (const bool tall : {true, false}) {
        SCOPED_TRACE(tall ? "tall screen" : "flat screen");
        // The table and the layout flag must both be in place before the salon is built, because
        // the roots are corrected during set-up; setting them on a finished salon would be too
        // late. A new fixture for each layout keeps one pass from correcting roots that another
        // has already moved.
        SalonFixture f([tall] {
            HairSalonViewConfig::LoadFile(fixture("roots.plist"));
            isIphone5 = tall;
        });
        // The rows reach front 68 and back 1, so the counts are asserted before a strand is looked
        // up by index.
        ASSERT_EQ(f.salon->frontHairCount, 69);
        ASSERT_EQ(f.salon->backHairCount, 2);
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << (c.front ? "front " : "back ") << c.index);
            const engine::Sprite* strand =
                c.front ? f.salon->FrontHair[std::size_t(c.index)] : f.salon->BackHair[std::size_t(c.index)];
            EXPECT_EQ(strand->getPosition(), tall ? c.tall : c.flat);
            // The anchor depends on front or back alone; the layout changes the position but not
            // the anchor.
            EXPECT_EQ(strand->getAnchorPoint(), c.front ? engine::Vec2(0.5f, 0.05f) : engine::Vec2(0.5f, 0.04f));
        }
    }
}

TEST(HairSalonSetUp, BackHairIsDrawnBehindTheFaceFrontHairOverItAndThePanelOverBoth) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    const std::vector<engine::Node*> order = s.sortedChildren();
    // Gives a node's place in the drawing order, where a larger number is drawn later and so on
    // top. A node that is not a child gives order.size().
    auto at = [&](const engine::Node* n) {
        return std::size_t(std::find(order.begin(), order.end(), n) - order.begin());
    };
    const std::size_t face = at(s.characterLayer);
    // Asserted first because the strand checks compare with this place: a missing face would give
    // order.size(), and every "behind the face" check would then pass for nothing.
    ASSERT_LT(face, order.size());
    EXPECT_EQ(order.front(), s.touchDot) << "the probe is drawn under everything";
    EXPECT_LT(at(s.busySprite), face);
    for (int32_t i = 0; i < s.backHairCount; ++i) {
        EXPECT_LT(at(s.BackHair[std::size_t(i)]), face) << "back " << i;
    }
    // The dryer blown at set-up from above the left of the head orders the front strands by their distance to it.
    const engine::Vec2 dryer(283, 1003);
    // The strict comparison below keeps the earlier strand when two are equally far from the
    // dryer.
    const engine::Sprite* nearest = nullptr;
    for (int32_t i = 0; i < s.frontHairCount; ++i) {
        const engine::Sprite* strand = s.FrontHair[std::size_t(i)];
        EXPECT_GT(at(strand), face) << "front " << i;
        const float d = strand->getPosition().distance(dryer);
        // Nearer strands get a higher z. The fraction is cut off, not rounded: a strand 500.4 away
        // has 1800 - 500.4 = 1299.6 and gets 1299.
        EXPECT_EQ(strand->getLocalZOrder(), int(1800.0f - d)) << "front " << i;
        if (!nearest || d < nearest->getPosition().distance(dryer)) {
            nearest = strand;
        }
    }
    // Strands less than one unit apart in distance can share a z after the cut, so the nearest
    // one's place in the drawing order is checked as well as its z.
    for (int32_t i = 0; i < s.frontHairCount; ++i) {
        if (s.FrontHair[std::size_t(i)] != nearest) {
            EXPECT_LT(at(s.FrontHair[std::size_t(i)]), at(nearest));
        }
    }
    // The loop above shows the nearest strand to be the topmost front strand, so being above it
    // means being above all the front hair.
    const std::size_t lastStrand = at(nearest);
    for (const engine::Node* above :
         {static_cast<engine::Node*>(s.dropBatch), static_cast<engine::Node*>(s.bubbleBatch),
          static_cast<engine::Node*>(s.toolPanel), static_cast<engine::Node*>(s.tools[1]),
          static_cast<engine::Node*>(s.pageNextButton), static_cast<engine::Node*>(s.hintHand)}) {
        EXPECT_GT(at(above), lastStrand);
    }
    EXPECT_LT(at(s.dropBatch), at(s.bubbleBatch)) << "foam over drops";
    EXPECT_LT(at(s.toolPanel), at(s.tools[1]));

    // The face parts, in the order that decides what covers what.
    const std::vector<engine::Node*> parts = s.characterLayer->sortedChildren();
    const std::vector<engine::Node*> expected = {s.characterEyeWhitePart, s.characterEyeLance1,   s.characterEyeLance2,
                                                 s.characterBody,         s.characterEyeBrow,     s.characterLips,
                                                 s.characterEyeLash,      s.characterEyeAnimation};
    // Comparing the whole list fixes the order and also rules out any further child in the
    // character layer.
    EXPECT_EQ(parts, expected);
    EXPECT_TRUE(salontest::shows(s.characterEyeLance2, "HV_Character_EyeLance.png"));
    EXPECT_EQ(s.characterEyeLance2->getPosition(), HairSalonViewConfig::PositionOfObject("Character_EyeLance2"));
}

TEST(HairSalonSetUp, OnTallScreensTheFaceToolsBottlesExitsAndHandAreSquashedButNotThePanel) {
    struct Case {
        const char* what;
        // Picks the node from the salon it is given, since each layout builds a new salon and a
        // stored pointer would not outlive the first pass.
        engine::Node* (*node)(HairSalon&);
        float scaleX, tallY, flatY;
    };
    // The scales are the nodes' own, without their parents'. The hand starts from 0.7, so its tall
    // y scale is 0.7 * 0.8 = 0.56. The mirrored lens keeps a y scale of 1 because it is a child of
    // the character layer, which already carries the 0.8.
    const Case cases[] = {
        {"character layer", [](HairSalon& s) -> engine::Node* { return s.characterLayer; }, 1, 0.8f, 1},
        {"shampoo", [](HairSalon& s) -> engine::Node* { return s.tools[1]; }, 1, 0.8f, 1},
        {"razor", [](HairSalon& s) -> engine::Node* { return s.tools[12]; }, 1, 0.8f, 1},
        {"bottle liquid", [](HairSalon& s) -> engine::Node* { return s.bottleColor[3]; }, 1, 0.8f, 1},
        {"bottle glass", [](HairSalon& s) -> engine::Node* { return s.bottleBody[12]; }, 1, 0.8f, 1},
        {"home", [](HairSalon& s) -> engine::Node* { return s.homeButton; }, 1, 0.8f, 1},
        {"next", [](HairSalon& s) -> engine::Node* { return s.nextButton; }, 1, 0.8f, 1},
        {"hint hand", [](HairSalon& s) -> engine::Node* { return s.hintHand; }, 0.7f, 0.56f, 0.7f},
        {"tool panel", [](HairSalon& s) -> engine::Node* { return s.toolPanel; }, 1, 1, 1},
        {"page arrow", [](HairSalon& s) -> engine::Node* { return s.pageNextButton; }, 1, 1, 1},
        {"background", [](HairSalon& s) -> engine::Node* { return s.busySprite; }, 1, 1, 1},
        {"second lens, mirrored", [](HairSalon& s) -> engine::Node* { return s.characterEyeLance2; }, -1, 1, 1},
    };
    for (const bool tall : {true, false}) {
        SCOPED_TRACE(tall ? "tall screen" : "flat screen");
        SalonFixture f([tall] { isIphone5 = tall; });
        EXPECT_FLOAT_EQ(f.salon->toolScale, tall ? 0.8f : 1.0f);
        EXPECT_FLOAT_EQ(f.salon->getScaleY(), 1.0f) << "the salon's own layer is never squeezed";
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            const engine::Node* n = c.node(*f.salon);
            EXPECT_FLOAT_EQ(n->getScaleX(), c.scaleX);
            EXPECT_FLOAT_EQ(n->getScaleY(), tall ? c.tallY : c.flatY);
        }
        for (std::size_t tool = 1; tool <= 12; ++tool) {
            EXPECT_FLOAT_EQ(f.salon->toolShadow[tool]->getScaleY(), -1.0f) << "shadows are flipped, not squashed";
        }
    }
}

TEST(HairSalonSetUp, EntryReportsSwitchesMultiTouchOffClearsTheLookAndHandsOverTheShampoo) {
    // These values differ from the ones expected after entry, so the checks below show that
    // building the salon resets them. The background goes back to 1, not 0.
    SalonFixture f([] {
        HairFlag = 4;
        DressFlagcolor = 2.5f;
        WhichBackground = 3;
    });
    HairSalon& s = *f.salon;
    std::vector<std::string> atBuild;
    for (const auto& call : f.h.javaCalls()) {
        // Start-up makes Java calls too; keeping those stamped with the build frame leaves the
        // salon's own.
        if (call.frame == int64_t(f.built)) {
            atBuild.push_back(call.className + "." + call.method + (call.args.empty() ? "" : " " + call.args[0]));
        }
    }
    const std::vector<std::string> expected = {"AnalyticsBridge.sendScreen Tessivane : HairSalon",
                                               "GameSurfaceView.multitouchoff", "HostActivity.mainScreenFalse"};
    // The full list is compared, so an extra call in the build frame fails as surely as a missing
    // or misplaced one.
    EXPECT_EQ(atBuild, expected) << "the salon leaves the cross-promotion button alone";
    EXPECT_EQ(HairFlag, 0);
    EXPECT_EQ(DressFlagcolor, 0.0f);
    EXPECT_EQ(WhichBackground, 1);

    const bool modes[] = {s.isShampoo,      s.isTowel,  s.isShower,     s.isHairOil, s.isScissor, s.isDryer, s.isComb,
                          s.isStraightener, s.isCurler, s.isSoftCurler, s.isTrimmer, s.isColor,   s.isRazor};
    // Exactly one mode is on, and the next check names it, so together they prove the other twelve
    // off.
    EXPECT_EQ(std::count(std::begin(modes), std::end(modes), true), 1);
    EXPECT_TRUE(s.isShampoo);
    EXPECT_GT(s.tools[1]->getNumberOfRunningActions(), 0u) << "the held shampoo rocks";
    EXPECT_EQ(s.tools[1]->getAnchorPoint(), engine::Vec2(0.5f, 0.3f));
    EXPECT_FALSE(s.toolShadow[1]->isVisible());
    EXPECT_TRUE(s.toolShadow[2]->isVisible() && s.toolShadow[3]->isVisible()) << "resting tools of page 1";
    // The held shampoo counts as visible along with the two resting tools; only its shadow is
    // hidden.
    for (std::size_t tool = 1; tool <= 12; ++tool) {
        EXPECT_EQ(s.tools[tool]->isVisible(), tool <= 3) << "tool " << tool;
    }
    EXPECT_EQ(s.tools[3]->getAnchorPoint(), engine::Vec2(0.7f, 0.85f));
    EXPECT_FALSE(s.pagePrevButton->isVisible());
    EXPECT_TRUE(s.pageNextButton->isVisible());
    EXPECT_EQ(s.toolPage, 1);
    // Each counter holds the tag its next bubble or drop will take, so the first bubble gets 5000
    // and moves the counter to 5001.
    EXPECT_EQ(s.bubbleTag, 5000);
    EXPECT_EQ(s.dropTag, 2000);
    EXPECT_TRUE(s.loopSoundArmed);
    EXPECT_TRUE(s.hintEnabled);

    // The bottles' liquids carry their tints; the glass keeps its own colour.
    const engine::Color3B tints[12] = {{135, 206, 250}, {184, 134, 111}, {138, 243, 26},  {218, 112, 214},
                                       {26, 159, 202},  {6, 68, 185},    {255, 0, 0},     {0, 255, 0},
                                       {0, 0, 255},     {0, 0, 0},       {255, 255, 255}, {166, 166, 166}};
    // Bottles count from 1 and the tints from 0, so bottle 7 takes tints[6], pure red.
    for (std::size_t b = 1; b <= 12; ++b) {
        EXPECT_EQ(s.bottleColor[b]->getColor(), tints[b - 1]) << "bottle " << b;
        EXPECT_EQ(s.bottleBody[b]->getColor(), engine::Color3B::WHITE) << "bottle " << b;
        EXPECT_FALSE(s.bottleColor[b]->isVisible());
    }
}

}  // namespace
