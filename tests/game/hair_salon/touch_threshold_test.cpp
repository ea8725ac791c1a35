// The move threshold: a move is acted on only when it ends 10 units or more from the point of the last move that
// was acted on (the straight line, not the path). The shampoo hand shows where the last acted-on move was.
#include <gtest/gtest.h>

#include <vector>

#include "tools_fixture.h"

namespace {

using SalonFixture = salontest::ToolFixture;

struct Step {
    engine::Vec2 to;
    bool acts;
};

TEST(HairSalonTouchThreshold, CountsFromTheLastActedOnPoint) {
    SalonFixture f;
    ASSERT_TRUE(f.salon->isShampoo);
    const float lift = 40.0f;  // the tall-screen layout lifts the hand
    const engine::Vec2 start(300, 600);
    const std::vector<Step> steps = {
        {{309.9f, 600}, false},                       // 9.9 from the start
        {{300, 609}, false},    {{306, 607}, false},  // a long path, but still 9.2 from the start
        {{310, 600}, true},                           // exactly 10
        {{301, 600}, false},                          // 1 from the start, 9 from the acted-on point
        {{310, 609.9f}, false}, {{320, 600}, true},
    };
    f.h.touchDown(start.x, start.y);
    engine::Vec2 acted = f.salon->shampooHand->getPosition();
    bool anyActed = false;
    for (const Step& s : steps) {
        f.h.touchMove(s.to.x, s.to.y);
        if (s.acts) acted = engine::Vec2(s.to.x, s.to.y + lift);
        anyActed = anyActed || s.acts;
        EXPECT_EQ(f.salon->shampooHand->getPosition().x, acted.x) << "after the move to " << s.to.x << "," << s.to.y;
        EXPECT_EQ(f.salon->shampooHand->getPosition().y, acted.y) << "after the move to " << s.to.x << "," << s.to.y;
        EXPECT_EQ(f.salon->toolInUse, anyActed);
        // The exits are hidden from the first acted-on move on.
        EXPECT_EQ(f.salon->homeButton->isVisible(), !anyActed);
    }
    f.h.touchUp(320, 600);
    EXPECT_TRUE(f.salon->homeButton->isVisible());
    EXPECT_FALSE(f.salon->toolInUse);
}

// Small moves before the first acted-on one play nothing: the voice comes with the move that acts.
TEST(HairSalonTouchThreshold, IgnoredMovesPlayNothing) {
    SalonFixture f;
    const std::size_t m = f.mark();
    f.h.touchDown(300, 600);
    for (int i = 1; i <= 9; ++i) f.h.touchMove(300.0f + float(i), 600);
    EXPECT_TRUE(f.soundsSince(m).empty());
    EXPECT_TRUE(f.salon->hintEnabled);
    f.h.touchMove(310, 600);
    EXPECT_EQ(f.playsSince(m, "SHAMPOO TIME .mp3"), 1);
    EXPECT_FALSE(f.salon->hintEnabled) << "a tool that acts sends the hint hand away";
    f.h.touchUp(310, 600);
}

}  // namespace
