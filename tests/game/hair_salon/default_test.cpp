// The default hairstyle that every visit starts with: each strand's direction, length, style, picture, tint and
// remembered rotation; the shape of the style as a whole; and layout tables shorter or longer than the style.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <set>
#include <string>

#include "config_writer.h"
#include "engine/platform/FileUtils.h"
#include "setup_fixture.h"

namespace {

using salontest::SalonFixture;
using salontest::shows;

// The default hairstyle as it was designed, strand by strand in index order: rotation, length factor, style code
// (1 straight, 3 soft curl).
struct DefaultStrand {
    // Degrees, compared with the strand sprite's getRotation().
    float rotation;
    // Vertical scale of the strand sprite, where 1 is the full length; the rows run from 0.271468
    // to 1.
    float length;
    // Compared with the salon's style code and also used to choose the expected picture.
    int32_t style;
};
// The row number is the strand index, so inserting or removing a row shifts every strand after it
// and breaks the index sets checked further down. 79 rows, 0 to 78.
constexpr DefaultStrand kFront[] = {
    {201.524338f, 0.631579f, 3}, {202.402985f, 0.659280f, 3}, {203.294189f, 0.695291f, 3}, {204.380402f, 0.703601f, 3},
    {205.496979f, 0.722992f, 3}, {205.516388f, 0.772853f, 1}, {205.223053f, 0.842105f, 1}, {203.695099f, 0.900277f, 1},
    {201.688004f, 1.000000f, 1}, {199.928513f, 0.293629f, 1}, {197.421356f, 0.318560f, 1}, {193.976944f, 0.343490f, 1},
    {189.461182f, 0.368421f, 1}, {184.742783f, 0.393352f, 1}, {179.467255f, 0.418283f, 1}, {173.631943f, 0.407202f, 1},
    {168.440063f, 0.385042f, 1}, {164.020966f, 0.360111f, 1}, {160.483383f, 0.324100f, 1}, {158.039337f, 0.299169f, 1},
    {155.487900f, 0.271468f, 1}, {153.598206f, 0.717452f, 1}, {153.119019f, 0.662050f, 1}, {151.899048f, 0.584488f, 1},
    {153.084290f, 0.565097f, 3}, {154.375458f, 0.540166f, 3}, {155.497253f, 0.537396f, 3}, {156.584229f, 0.518006f, 3},
    {153.064697f, 0.612188f, 1}, {151.876038f, 0.639889f, 1}, {151.862915f, 0.692521f, 1}, {152.379852f, 0.745152f, 1},
    {153.622498f, 0.831025f, 1}, {155.256424f, 0.925208f, 1}, {158.017456f, 0.376731f, 1}, {161.483063f, 0.409972f, 1},
    {166.098083f, 0.432133f, 1}, {171.666321f, 0.451524f, 1}, {177.965775f, 0.468144f, 1}, {184.043701f, 0.445983f, 1},
    {189.782593f, 0.443213f, 1}, {194.744354f, 0.398892f, 1}, {198.829193f, 0.379501f, 1}, {201.973785f, 1.000000f, 1},
    {204.227509f, 1.000000f, 1}, {205.568665f, 0.955679f, 1}, {206.563889f, 0.886427f, 1}, {207.120331f, 0.770083f, 1},
    {206.262680f, 0.761773f, 1}, {205.408447f, 0.745152f, 3}, {206.833252f, 0.869806f, 1}, {206.564697f, 0.952909f, 1},
    {206.054321f, 1.000000f, 1}, {204.261505f, 1.000000f, 1}, {201.849243f, 1.000000f, 1}, {197.722107f, 0.440443f, 1},
    {193.104065f, 0.457064f, 1}, {187.956665f, 0.470914f, 1}, {181.574387f, 0.495845f, 1}, {175.262360f, 0.504155f, 1},
    {169.777939f, 0.490305f, 1}, {164.744888f, 0.473684f, 1}, {160.763962f, 0.457064f, 1}, {157.216675f, 0.429363f, 1},
    {154.092377f, 0.936288f, 1}, {152.713501f, 0.897507f, 1}, {152.171432f, 0.817174f, 1}, {152.319916f, 0.786704f, 1},
    {155.446289f, 0.437673f, 1}, {158.145920f, 0.462604f, 1}, {161.564484f, 0.501385f, 1}, {166.120987f, 0.523546f, 1},
    {171.823273f, 0.537396f, 1}, {178.262894f, 0.554017f, 1}, {185.505463f, 0.554017f, 1}, {191.634064f, 0.531856f, 1},
    {197.448578f, 0.493075f, 1}, {201.265472f, 1.000000f, 1}, {204.069412f, 1.000000f, 1},
};
// Indexed like the front rows, with 54 rows, 0 to 53. From row 28 on every strand is a soft curl.
constexpr DefaultStrand kBack[] = {
    {199.890411f, 0.673130f, 3}, {201.097473f, 0.684211f, 3}, {202.396042f, 0.695291f, 3}, {203.716705f, 0.700831f, 3},
    {204.998367f, 0.734072f, 3}, {206.039719f, 0.770083f, 1}, {206.882690f, 0.770083f, 1}, {207.748825f, 0.800554f, 1},
    {207.739487f, 0.853186f, 1}, {207.627213f, 0.925208f, 1}, {207.085327f, 1.000000f, 1}, {205.886612f, 1.000000f, 1},
    {204.102722f, 1.000000f, 1}, {200.734100f, 1.000000f, 1}, {195.226349f, 0.512465f, 1}, {188.665680f, 0.531856f, 1},
    {181.067169f, 0.554017f, 1}, {173.311615f, 0.554017f, 1}, {166.451874f, 0.534626f, 1}, {160.579071f, 0.512465f, 1},
    {156.502609f, 0.476454f, 1}, {154.367615f, 1.000000f, 1}, {152.678452f, 0.905817f, 1}, {151.549850f, 0.814404f, 1},
    {151.405487f, 0.761773f, 1}, {151.281891f, 0.706371f, 1}, {151.417450f, 0.653740f, 1}, {151.986786f, 0.620499f, 1},
    {153.074738f, 0.587258f, 3}, {154.120850f, 0.559557f, 3}, {155.265411f, 0.551247f, 3}, {156.450928f, 0.537396f, 3},
    {157.694092f, 0.523546f, 3}, {159.321167f, 0.537396f, 3}, {160.962341f, 0.562327f, 3}, {162.616150f, 0.559557f, 3},
    {164.649719f, 0.567867f, 3}, {166.820343f, 0.559557f, 3}, {169.053238f, 0.554017f, 3}, {171.004303f, 0.531856f, 3},
    {172.971680f, 0.509695f, 3}, {175.182053f, 0.490305f, 3}, {177.196960f, 0.468144f, 3}, {179.359116f, 0.465374f, 3},
    {181.076904f, 0.484765f, 3}, {198.268860f, 0.656510f, 3}, {196.625671f, 0.662050f, 3}, {195.114746f, 0.642659f, 3},
    {192.894882f, 0.639889f, 3}, {191.009430f, 0.628809f, 3}, {189.216614f, 0.603878f, 3}, {186.887970f, 0.581717f, 3},
    {184.754974f, 0.540166f, 3}, {183.047058f, 0.509695f, 3},
};

// Taken from the arrays, so the loops and the styled checks below follow the tables when rows are
// added or removed.
constexpr std::size_t kFrontCount = std::size(kFront);
constexpr std::size_t kBackCount = std::size(kBack);

// Code 3 gives the curl and every other value the straight picture; the tables hold only 1 and 3.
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
    // The numbers are typed out here instead of being read from kFront and kBack, so a slip in
    // those tables cannot hide itself. Front 4 and 5 are neighbours on either side of a change
    // from curl to straight, and front 78 and back 53 are the last rows of their sides.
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
        // The length factor stretches a strand along its height only; its width must stay
        // untouched.
        EXPECT_FLOAT_EQ(strand->getScaleX(), 1.0f);
        EXPECT_TRUE(shows(strand, c.picture));
    }
}

// Every strand against its row, with what set-up adds: the brown tint, the picture of its style and its rotation
// remembered as its resting direction. The style's shape is counted independently of the rows.
TEST(HairSalonDefault, EveryStrandTakesItsRowItsBrownTintAndRemembersItsDirection) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    // These stop the test at once on a mismatch, because the loops below index the salon's strands
    // by table row and would otherwise read strands that were never made.
    ASSERT_EQ(s.frontHairCount, 79);
    ASSERT_EQ(s.backHairCount, 54);
    // Slot 0 collects the front side and slot 1 the back: the indices of the curled strands and of
    // those at full length.
    std::set<std::size_t> curls[2], full[2];
    // Starts above the greatest length in the tables, which is 1, so the first strand of each side
    // replaces it.
    float shortest[2] = {2, 2};
    for (int side = 0; side < 2; ++side) {
        const bool front = side == 0;
        const std::size_t count = front ? kFrontCount : kBackCount;
        for (std::size_t i = 0; i < count; ++i) {
            SCOPED_TRACE(testing::Message() << (front ? "front " : "back ") << i);
            const DefaultStrand& row = front ? kFront[i] : kBack[i];
            const engine::Sprite* strand = front ? s.FrontHair[i] : s.BackHair[i];
            // Despite the name, the array holds the style code and not a yes or no: a soft curl is
            // stored as 3, which would count as true in a plain condition.
            const int32_t style = front ? s.isFrontHairStraight[i] : s.isBackHairStraight[i];
            // Rotation and length are compared exactly, so set-up has to store the row's own
            // float; even a small rounding step on the way would fail here.
            EXPECT_EQ(strand->getRotation(), row.rotation);
            EXPECT_EQ(strand->getScaleY(), row.length);
            EXPECT_EQ(style, row.style);
            EXPECT_TRUE(shows(strand, pictureOf(style)));
            EXPECT_EQ(strand->getColor(), engine::Color3B(129, 60, 40));
            EXPECT_EQ(front ? s.prevRotationFront[i] : s.prevRotationBack[i], strand->getRotation());
            // The limits enclose both tables tightly: back 25 has the least rotation, 151.281891,
            // and back 7 the greatest, 207.748825.
            EXPECT_GE(row.rotation, 151.28f);
            EXPECT_LE(row.rotation, 207.75f);
            if (style == 3) curls[side].insert(i);
            if (row.length == 1.0f) full[side].insert(i);
            shortest[side] = std::min(shortest[side], row.length);
        }
    }
    // Adds the indices a to b, both ends included, to a copy of the set passed in and returns it,
    // so calls can be nested to join several runs.
    auto run = [](std::size_t a, std::size_t b, std::set<std::size_t> into = {}) {
        for (std::size_t i = a; i <= b; ++i) into.insert(i);
        return into;
    };
    // The inner call gives 0 to 4 and 49, the outer one adds 24 to 27: ten curls among the 79
    // front strands.
    EXPECT_EQ(curls[0], run(24, 27, run(0, 4, {49})));
    EXPECT_EQ(full[0], (std::set<std::size_t>{8, 43, 44, 52, 53, 54, 77, 78}));
    // 0 to 4 and 28 to 53 make 31 curls among the 54 back strands.
    EXPECT_EQ(curls[1], run(28, 53, run(0, 4)));
    EXPECT_EQ(full[1], run(10, 13, {21}));
    // The shortest strands are front 20 and back 43.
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
    // The three tables are shorter than the style on both sides, two strands longer on both sides,
    // and empty.
    for (const Case c : {Case{10, 5}, Case{81, 56}, Case{0, 0}}) {
        SCOPED_TRACE(testing::Message() << c.front << " front, " << c.back << " back strands");
        SalonFixture f([&] {
            const std::string path = engine::FileUtils::getInstance().getWritablePath() + "layout.plist";
            // Roots step 5 to the right from x = 100, with the front row at y = 700 and the back
            // row at 699. The last of 81 front strands is therefore rooted at (500, 700), and no
            // two strands share a root.
            salontest::writeLayoutTable(
                path, c.front, c.back, [](int side, int32_t i) { return engine::Vec2(100 + 5.0f * i, 700.0f - side); });
            HairSalonViewConfig::LoadFile(path);
        });
        HairSalon& s = *f.salon;
        // The counts must be those of the table just written; if the salon had been set up from
        // the shipped one, they would be 79 and 54.
        ASSERT_EQ(s.frontHairCount, c.front);
        ASSERT_EQ(s.backHairCount, c.back);
        // The slot right after the last strand must be empty, which shows that no strand was made
        // beyond the table: with 10 front strands that is slot 10, with none it is slot 0.
        EXPECT_EQ(s.FrontHair[std::size_t(c.front)], nullptr);
        EXPECT_EQ(s.BackHair[std::size_t(c.back)], nullptr);
        for (int32_t i = 0; i < c.front; ++i) {
            const engine::Sprite* strand = s.FrontHair[std::size_t(i)];
            // With 81 front strands only 79 and 80 are unstyled. The flag also keeps the
            // conditionals below from reading past the end of kFront, since only the chosen branch
            // is evaluated.
            const bool styled = std::size_t(i) < kFrontCount;
            // An extra strand's angle is calculated, so a few units of rounding are allowed. For
            // front 79, at (495, 700), the offset to the dryer is (-212, 303), whose angle is
            // about 125 degrees, giving 270 - 125 = 145.
            EXPECT_FLOAT_EQ(strand->getRotation(),
                            styled ? kFront[std::size_t(i)].rotation : awayFromDryer(strand->getPosition()))
                << i;
            EXPECT_EQ(strand->getScaleY(), styled ? kFront[std::size_t(i)].length : 1.0f) << i;
            EXPECT_EQ(strand->getColor(), engine::Color3B(129, 60, 40)) << i;
            EXPECT_EQ(s.prevRotationFront[std::size_t(i)], strand->getRotation()) << i;
        }
        for (int32_t i = 0; i < c.back; ++i) {
            const engine::Sprite* strand = s.BackHair[std::size_t(i)];
            // Back strands 54 and 55 are the unstyled ones in the long table.
            const bool styled = std::size_t(i) < kBackCount;
            EXPECT_FLOAT_EQ(strand->getRotation(),
                            styled ? kBack[std::size_t(i)].rotation : awayFromDryer(strand->getPosition()))
                << i;
            // An extra back strand must carry code 1, the straight style, rather than 0 or a
            // leftover value.
            EXPECT_EQ(s.isBackHairStraight[std::size_t(i)], styled ? kBack[std::size_t(i)].style : 1);
            // The remembered rotation must match the one shown for extra strands too, although no
            // style row gave it to them.
            EXPECT_EQ(s.prevRotationBack[std::size_t(i)], strand->getRotation()) << i;
        }
        // The salon runs on with the odd table: its timers tick and the back key still leads out.
        f.ready();
        // The key counts only because ready() came first: the salon does not listen for it during
        // its first three seconds.
        f.h.back();
        // Leaves room for the one-second fade that the back key starts, so the next screen has
        // arrived when it is checked.
        f.h.advance(1.2);
        EXPECT_EQ(f.h.screen(), "Level_Screen");
    }
}

}  // namespace
