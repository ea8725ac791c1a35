// The default hairstyle that every visit starts with: each strand's direction, length, style, picture, tint and
// remembered rotation; the shape of the style as a whole; and layout tables shorter or longer than the style.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <set>
#include <string>

#include "config_writer.h"
#include "engine/platform/FileUtils.h"
#include "game/hair_salon/HairSalonTables.h"
#include "setup_fixture.h"

namespace {

using salontest::SalonFixture;
using salontest::shows;

const char* pictureOf(int32_t style) { return style == 3 ? "HV_Soft_Curl_Hair_1.png" : "HV_Straight_Hair_1.png"; }

// Spot rows of the style as it was designed, the extremes among them.
TEST(HairSalonDefault, TheShortestAndTheOuterMostStrandsAreWhereTheStyleWantsThem) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    struct Case {
        bool front;
        std::size_t index;
        float rotation;
        float length;
        const char* picture;
    };
    const Case cases[] = {
        {true, 20, 155.487900f, 0.271468f, "HV_Straight_Hair_1.png"},  // the shortest front strand
        {true, 30, 151.862915f, 0.692521f, "HV_Straight_Hair_1.png"},  // the most to the right
        {true, 47, 207.120331f, 0.770083f, "HV_Straight_Hair_1.png"},  // the most to the left
        {true, 4, 205.496979f, 0.722992f, "HV_Soft_Curl_Hair_1.png"},
        {true, 5, 205.516388f, 0.772853f, "HV_Straight_Hair_1.png"},
        {true, 78, 204.069412f, 1.0f, "HV_Straight_Hair_1.png"},
        {false, 7, 207.748825f, 0.800554f, "HV_Straight_Hair_1.png"},
        {false, 25, 151.281891f, 0.706371f, "HV_Straight_Hair_1.png"},
        {false, 43, 179.359116f, 0.465374f, "HV_Soft_Curl_Hair_1.png"},  // the shortest back strand
        {false, 53, 183.047058f, 0.509695f, "HV_Soft_Curl_Hair_1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.front ? "front " : "back ") << c.index);
        const engine::Sprite* strand = c.front ? s.FrontHair[c.index] : s.BackHair[c.index];
        EXPECT_FLOAT_EQ(strand->getRotation(), c.rotation);
        EXPECT_FLOAT_EQ(strand->getScaleY(), c.length);
        EXPECT_FLOAT_EQ(strand->getScaleX(), 1.0f);
        EXPECT_TRUE(shows(strand, c.picture));
    }
}

// Every strand against its row, with what set-up adds: the brown tint, the picture of its style and its rotation
// remembered as its resting direction. The style's shape is counted independently of the rows.
TEST(HairSalonDefault, EveryStrandTakesItsRowItsBrownTintAndRemembersItsDirection) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    ASSERT_EQ(s.frontHairCount, 79);
    ASSERT_EQ(s.backHairCount, 54);
    std::set<std::size_t> curls[2], full[2];
    float shortest[2] = {2, 2};
    for (int side = 0; side < 2; ++side) {
        const bool front = side == 0;
        const std::size_t count = front ? hairsalon::kDefaultFrontCount : hairsalon::kDefaultBackCount;
        for (std::size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << (front ? "front " : "back ") << i);
            const hairsalon::DefaultStrand& row = front ? hairsalon::kDefaultFront[i] : hairsalon::kDefaultBack[i];
            const engine::Sprite* strand = front ? s.FrontHair[i] : s.BackHair[i];
            const int32_t style = front ? s.isFrontHairStraight[i] : s.isBackHairStraight[i];
            EXPECT_EQ(strand->getRotation(), row.rotation);
            EXPECT_EQ(strand->getScaleY(), row.length);
            EXPECT_EQ(style, row.style);
            EXPECT_TRUE(shows(strand, pictureOf(style)));
            EXPECT_EQ(strand->getColor(), engine::Color3B(129, 60, 40));
            EXPECT_EQ(front ? s.prevRotationFront[i] : s.prevRotationBack[i], strand->getRotation());
            EXPECT_GE(row.rotation, 151.28f);
            EXPECT_LE(row.rotation, 207.75f);
            if (style == 3) curls[side].insert(i);
            if (row.length == 1.0f) full[side].insert(i);
            shortest[side] = std::min(shortest[side], row.length);
        }
    }
    auto run = [](std::size_t a, std::size_t b, std::set<std::size_t> into = {}) {
        for (std::size_t i = a; i <= b; ++i) into.insert(i);
        return into;
    };
    EXPECT_EQ(curls[0], run(24, 27, run(0, 4, {49})));
    EXPECT_EQ(full[0], (std::set<std::size_t>{8, 43, 44, 52, 53, 54, 77, 78}));
    EXPECT_EQ(curls[1], run(28, 53, run(0, 4)));
    EXPECT_EQ(full[1], run(10, 13, {21}));
    EXPECT_FLOAT_EQ(shortest[0], 0.271468f);
    EXPECT_FLOAT_EQ(shortest[1], 0.465374f);
}

// A table shorter than the style dresses the strands it has and no others; one longer leaves the extra strands at
// full length and straight, turned away from the dryer that set-up blew once, tinted and remembered like the rest.
TEST(HairSalonDefault, TheStyleTouchesOnlyStrandsThatExistAndLeavesExtraOnesUpright) {
    struct Case {
        int32_t front, back;
    };
    // The direction set-up's dryer at (283, 1003) gives a strand rooted at p.
    auto awayFromDryer = [](engine::Vec2 p) { return 270.0f - std::atan2(1003.0f - p.y, 283.0f - p.x) * 57.29578f; };
    for (const Case c : {Case{10, 5}, Case{81, 56}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.front << " front, " << c.back << " back strands");
        SalonFixture f([&] {
            const std::string path = engine::FileUtils::getInstance().getWritablePath() + "layout.plist";
            salontest::writeLayoutTable(
                path, c.front, c.back, [](int side, int32_t i) { return engine::Vec2(100 + 5.0f * i, 700.0f - side); });
            HairSalonViewConfig::LoadFile(path);
        });
        HairSalon& s = *f.salon;
        ASSERT_EQ(s.frontHairCount, c.front);
        ASSERT_EQ(s.backHairCount, c.back);
        EXPECT_EQ(s.FrontHair[std::size_t(c.front)], nullptr);
        EXPECT_EQ(s.BackHair[std::size_t(c.back)], nullptr);
        for (int32_t i = 0; i < c.front; ++i) {
            const engine::Sprite* strand = s.FrontHair[std::size_t(i)];
            const bool styled = std::size_t(i) < hairsalon::kDefaultFrontCount;
            EXPECT_FLOAT_EQ(strand->getRotation(),
                            styled ? hairsalon::kDefaultFront[std::size_t(i)].rotation
                                   : awayFromDryer(strand->getPosition()))
                << i;
            EXPECT_EQ(strand->getScaleY(), styled ? hairsalon::kDefaultFront[std::size_t(i)].length : 1.0f) << i;
            EXPECT_EQ(strand->getColor(), engine::Color3B(129, 60, 40)) << i;
            EXPECT_EQ(s.prevRotationFront[std::size_t(i)], strand->getRotation()) << i;
        }
        for (int32_t i = 0; i < c.back; ++i) {
            const engine::Sprite* strand = s.BackHair[std::size_t(i)];
            const bool styled = std::size_t(i) < hairsalon::kDefaultBackCount;
            EXPECT_FLOAT_EQ(strand->getRotation(),
                            styled ? hairsalon::kDefaultBack[std::size_t(i)].rotation
                                   : awayFromDryer(strand->getPosition()))
                << i;
            EXPECT_EQ(s.isBackHairStraight[std::size_t(i)], styled ? hairsalon::kDefaultBack[std::size_t(i)].style : 1);
            EXPECT_EQ(s.prevRotationBack[std::size_t(i)], strand->getRotation()) << i;
        }
        // The salon runs on with the odd table: its timers tick and the back key still leads out.
        f.settle();
        f.h.back();
        f.h.advance(1.2);
        EXPECT_EQ(f.h.screen(), "Level_Screen");
    }
}

}  // namespace
