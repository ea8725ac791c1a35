// ResetAllFlag at a pick or a flip: wet strands (at exactly 180) settle over 5 s, front ones to 181 and back ones to
// 179, until the end of a later touch stops them; every tool and bottle goes back to its place, hidden or not.
#include <gtest/gtest.h>

#include <vector>

#include "tools_fixture.h"

namespace {

using SalonFixture = salontest::ToolFixture;

// Where each tool (1 to 12) rests on the panel with the tall layout, and the x of each colour bottle (1 to 12).
const engine::Vec2 kToolRest[13] = {{},        {123, 160}, {350, 120}, {600, 233}, {385, 157}, {575, 140}, {200, 150},
                                    {200, 95}, {410, 115}, {385, 110}, {195, 120}, {570, 115}, {600, 133}};
constexpr float kBottleX[13] = {0, 130, 230, 330, 430, 530, 630, 130, 240, 350, 460, 570, 680};

struct SettleCase {
    bool front;
    float from;
    float after5s;
};

TEST(HairSalonReset, WetStrandsSettleJustOffStraightDown) {
    SalonFixture f;
    const std::vector<SettleCase> cases = {
        {true, 180.0f, 181.0f}, {false, 180.0f, 179.0f}, {true, 179.5f, 179.5f},
        {true, 181.0f, 181.0f}, {false, 181.0f, 181.0f}, {false, 179.0f, 179.0f},
    };
    std::vector<engine::Sprite*> strands;
    for (std::size_t k = 0; k < cases.size(); ++k) {
        engine::Sprite* s = (cases[k].front ? f.salon->FrontHair : f.salon->BackHair)[k];
        s->setRotation(cases[k].from);
        strands.push_back(s);
    }
    f.tapNode(f.salon->tools[HairSalon::kTowel]);
    f.h.advance(2.5);
    EXPECT_NEAR(strands[0]->getRotation(), 180.5f, 0.01f) << "half way";
    f.h.advance(2.5);
    for (std::size_t k = 0; k < cases.size(); ++k) {
        EXPECT_EQ(strands[k]->getRotation(), cases[k].after5s) << k;
        EXPECT_EQ(strands[k]->getNumberOfRunningActions(), 0u) << k;
    }
}

// A shower drag wets; a pick starts the settling; a touch ending 1 s later stops it near 180.2, where the shower can
// wet the strand again (with a new chance of a drop).
TEST(HairSalonReset, ATouchEndStopsTheSettlingAndTheShowerWetsAgain) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    f.clearStrands();
    engine::Sprite* front = f.arrange(true, 3, {300, 500}, 0.6f, 200.0f);
    engine::Sprite* back = f.arrange(false, 3, {330, 500}, 0.6f, 160.0f);
    f.tapNode(s.tools[HairSalon::kShower]);
    f.h.drag(engine::Vec2(420, 540), engine::Vec2(460, 540), 2);
    ASSERT_EQ(front->getRotation(), 180.0f);
    ASSERT_EQ(back->getRotation(), 180.0f);
    f.tapNode(s.tools[HairSalon::kTowel]);  // the pick's end starts the settling
    f.h.advance(1.0 - 2.0 / 60.0);
    f.h.tap(384, 700);  // its end, 1 s after the pick, stops every strand's actions
    EXPECT_NEAR(front->getRotation(), 180.2f, 0.01f);
    EXPECT_NEAR(back->getRotation(), 179.8f, 0.01f);
    EXPECT_EQ(front->getNumberOfRunningActions(), 0u);
    f.h.advance(1.0);
    EXPECT_NEAR(front->getRotation(), 180.2f, 0.01f) << "stopped where it was";

    f.tapNode(s.tools[HairSalon::kShower]);
    const int32_t drops = s.dropTag;
    f.random.after = 1;  // both wettings make a drop
    f.h.drag(engine::Vec2(420, 540), engine::Vec2(460, 540), 2);
    EXPECT_EQ(front->getRotation(), 180.0f);
    EXPECT_EQ(back->getRotation(), 180.0f);
    EXPECT_EQ(s.dropTag, drops + 2);
    // Front drops pulse and trickle for ever; back drops scale in once and stand still.
    EXPECT_EQ(s.dropBatch->getChildByTag(drops)->getNumberOfRunningActions(), 2u);
    EXPECT_EQ(s.dropBatch->getChildByTag(drops + 1)->getNumberOfRunningActions(), 1u);
    // A strand already at 180 is not wetted again: no further drop.
    f.h.drag(engine::Vec2(420, 540), engine::Vec2(460, 540), 2);
    EXPECT_EQ(s.dropTag, drops + 2);
    f.random.after = 5;
}

// Every tool and bottle goes to its resting place, hidden ones too; the shower keeps its anchor; shadows stand under
// the tools; the hint hand is hidden but allowed, and runs again at the next 6 s tick.
TEST(HairSalonReset, ToolsBottlesAndShadowsGoBackToTheirPlaces) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    for (int t = 1; t <= 12; ++t) {
        s.tools[std::size_t(t)]->setPosition(10, 10);
        s.tools[std::size_t(t)]->setAnchorPoint(engine::Vec2(0.2f, 0.2f));
    }
    for (int b = 1; b <= 12; ++b) s.bottleColor[std::size_t(b)]->setPosition(10, 10);
    f.h.drag(engine::Vec2(300, 600), engine::Vec2(400, 600), 5);  // the shampoo acts: the hint goes away
    ASSERT_FALSE(s.hintEnabled);
    s.tools[HairSalon::kTowel]->setPosition(kToolRest[HairSalon::kTowel]);
    s.tools[HairSalon::kTowel]->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    f.tapNode(s.tools[HairSalon::kTowel]);
    for (int t = 1; t <= 12; ++t) {
        SCOPED_TRACE("tool " + std::to_string(t));
        const engine::Vec2 want = kToolRest[t];
        if (t != HairSalon::kTowel) {
            EXPECT_EQ(s.tools[std::size_t(t)]->getPosition(), want);
            EXPECT_EQ(s.tools[std::size_t(t)]->getAnchorPoint(),
                      t == HairSalon::kShower ? engine::Vec2(0.2f, 0.2f) : engine::Vec2(0.5f, 0.5f));
        }
        EXPECT_EQ(s.toolShadow[std::size_t(t)]->getPositionX(), want.x);
        EXPECT_EQ(s.toolShadow[std::size_t(t)]->getPositionY(), 80.0f);
        EXPECT_FLOAT_EQ(s.toolShadow[std::size_t(t)]->getScaleX(), t == HairSalon::kHairOil ? 0.6f : 0.9f);
    }
    for (int b = 1; b <= 12; ++b) {
        SCOPED_TRACE("bottle " + std::to_string(b));
        EXPECT_EQ(s.bottleColor[std::size_t(b)]->getPosition(), engine::Vec2(kBottleX[b], 145));
        EXPECT_EQ(s.bottleBody[std::size_t(b)]->getPosition(), s.bottleColor[std::size_t(b)]->getPosition());
        EXPECT_EQ(s.bottleShadow[std::size_t(b)]->getPosition(), engine::Vec2(kBottleX[b], 55));
    }
    EXPECT_EQ(s.hintHand->getOpacity(), 0);
    EXPECT_TRUE(s.hintEnabled);
    EXPECT_FALSE(s.isShampoo);
    EXPECT_TRUE(s.isTowel);
}

}  // namespace
