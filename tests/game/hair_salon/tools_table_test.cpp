// One drag with each tool and with colour bottles across three known strands: a long front strand, a half-length
// front strand and a short back strand, standing upright side by side. Each row says what the drag does to their
// rotation, length, style and tint, and what sounded from the touch's beginning to just after its end.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "engine/render/TextureCache.h"
#include "tools_fixture.h"

namespace {

using SalonFixture = salontest::ToolFixture;

// Three roots side by side, and the height the tables drag at: 48 units above the roots, so that a cut there
// leaves 48 / 480 = 0.1 of a strand.
const std::array<engine::Vec2, 3> kRoots = {engine::Vec2(250, 450), engine::Vec2(350, 450), engine::Vec2(450, 450)};
constexpr float kDragY = 498.0f;

// Holds the row's item (its bottle, else its tool on its page) and moves every strand off the head.
template <class R>
void holdWithHeadCleared(SalonFixture& f, const R& row) {
    if (row.bottle)
        f.takeBottle(row.bottle);
    else
        f.takeTool(row.tool, row.page);
    f.clearStrands();
}

// Down at x 200, a move over each root and the lift on the last, all at kDragY and shifted by offset; returns
// where the finger lifted.
engine::Vec2 dragAcrossRoots(SalonFixture& f, engine::Vec2 offset) {
    f.h.touchDown(200 + offset.x, kDragY + offset.y);
    for (const engine::Vec2& r : kRoots) f.h.touchMove(r.x + offset.x, kDragY + offset.y);
    const engine::Vec2 last(kRoots[2].x + offset.x, kDragY + offset.y);
    f.h.touchUp(last.x, last.y);
    return last;
}

enum class Len { Same, Cut, Stub, Shaved, Regrown };
enum class Rot { Same, Drag, Wet, Away };

struct Row {
    const char* name;
    // Tool number (0 with a bottle) and its page.
    int tool;
    int page;
    // Colour bottle 1..12, or 0.
    int bottle;
    // Where the finger goes relative to each strand's cut point (the shower sprays 120 left of the finger).
    engine::Vec2 offset;
    // Lengths of the long, half and short strand afterwards.
    std::array<Len, 3> len;
    Rot rot;
    // Style code of all three afterwards (0: unchanged).
    int style;
    bool tint;
    // Falling pieces right after the stroke.
    int pieces;
    std::vector<std::string> sounds;
};

std::ostream& operator<<(std::ostream& os, const Row& r) { return os << r.name; }

const engine::Vec2 kNoOffset(0, 0);
const engine::Vec2 kShowerOffset(120, -11);

const std::vector<Row> kRows = {
    {"shampoo",
     HairSalon::kShampoo,
     1,
     0,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Same,
     0,
     false,
     0,
     {"stopall", "play SHAMPOO TIME .mp3", "loop shampoo rub.mp3", "stop shampoo rub.mp3"}},
    {"towel",
     HairSalon::kTowel,
     1,
     0,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Drag,
     0,
     false,
     0,
     {"stopall", "play WIPE IT PROPERLY .mp3", "loop towel RUB.mp3", "stop towel RUB.mp3"}},
    {"shower",
     HairSalon::kShower,
     1,
     0,
     kShowerOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Wet,
     0,
     false,
     0,
     {"stopall", "play COOL SHOWER .mp3", "loop Shower.mp3", "stop Shower.mp3"}},
    {"hair oil",
     HairSalon::kHairOil,
     2,
     0,
     kNoOffset,
     {Len::Same, Len::Regrown, Len::Regrown},
     Rot::Same,
     0,
     false,
     0,
     {"loop hair restoration.mp3", "play this will grow my hair.mp3", "stop hair restoration.mp3"}},
    {"comb",
     HairSalon::kComb,
     2,
     0,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Drag,
     0,
     false,
     0,
     {"stopall", "play COMB IT PROPERLY .mp3", "loop comb.mp3", "stop comb.mp3"}},
    {"dryer",
     HairSalon::kDryer,
     2,
     0,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Away,
     0,
     false,
     0,
     {"loop hair dryer.mp3", "play WOW HAIR DRYER .mp3", "stop hair dryer.mp3"}},
    {"scissor",
     HairSalon::kScissor,
     3,
     0,
     kNoOffset,
     {Len::Cut, Len::Cut, Len::Same},
     Rot::Same,
     0,
     false,
     2,
     {"stopall", "play THIS HAIR CUT LOOKS SO BEAUTIFUL .mp3", "loop scissor cut.mp3", "stop scissor cut.mp3"}},
    {"trimmer",
     HairSalon::kTrimmer,
     3,
     0,
     kNoOffset,
     {Len::Cut, Len::Cut, Len::Stub},
     Rot::Same,
     0,
     false,
     3,
     {"stopall", "play TRIM IT CAREFULLY .mp3", "loop hair trimmer.mp3", "stop hair trimmer.mp3"}},
    {"razor",
     HairSalon::kRazor,
     3,
     0,
     kNoOffset,
     {Len::Cut, Len::Cut, Len::Shaved},
     Rot::Same,
     0,
     false,
     3,
     {"stopall", "play use the razor.mp3", "loop laser.mp3", "stop laser.mp3"}},
    {"straightener",
     HairSalon::kStraightener,
     4,
     0,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Same,
     HairSalon::kStraight,
     false,
     0,
     {"stopall", "play STRAIGHT HAIR LOOKS SO COOL .mp3", "loop hair straightener.mp3", "stop hair straightener.mp3"}},
    {"curler",
     HairSalon::kCurler,
     4,
     0,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Same,
     HairSalon::kCurl,
     false,
     0,
     {"stopall", "play I LOVE CURLS .mp3", "loop hair curly machine sound.mp3", "stop hair curly machine sound.mp3"}},
    // No first-use voice, and praise before the first unlock has no line to play.
    {"soft curler",
     HairSalon::kSoftCurler,
     4,
     0,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Same,
     HairSalon::kSoftCurl,
     false,
     0,
     {"loop hair design machine sound.mp3", "stop hair design machine sound.mp3"}},
    {"bottle 1 (held by the flip)",
     0,
     5,
     1,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Same,
     0,
     true,
     0,
     {"stopall", "play apply the hair color .mp3", "loop spray.mp3", "stop spray.mp3"}},
    {"bottle 4 (tapped)",
     0,
     5,
     4,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Same,
     0,
     true,
     0,
     {"stopall", "play apply the hair color .mp3", "loop spray.mp3", "stop spray.mp3"}},
    {"bottle 10 (black)",
     0,
     6,
     10,
     kNoOffset,
     {Len::Same, Len::Same, Len::Same},
     Rot::Same,
     0,
     true,
     0,
     {"stopall", "play apply the hair color .mp3", "loop spray.mp3", "stop spray.mp3"}},
};

const char* stylePicture(int style) {
    switch (style) {
    case HairSalon::kCurl:
        return "HV_Curl_Hair_1.png";
    case HairSalon::kSoftCurl:
        return "HV_Soft_Curl_Hair_1.png";
    default:
        return "HV_Straight_Hair_1.png";
    }
}

class HairSalonToolTable : public testing::TestWithParam<Row> {};

TEST_P(HairSalonToolTable, DragAcrossKnownStrands) {
    const Row& row = GetParam();
    SalonFixture f;
    ASSERT_NE(f.salon, nullptr);
    holdWithHeadCleared(f, row);
    const auto& roots = kRoots;
    const std::array<float, 3> lengths = {1.0f, 0.5f, 0.15f};
    std::array<engine::Sprite*, 3> strand = {f.arrange(true, 0, roots[0], lengths[0]),
                                             f.arrange(true, 5, roots[1], lengths[1]),
                                             f.arrange(false, 0, roots[2], lengths[2])};
    const std::array<int32_t, 3> styleBefore = {f.salon->isFrontHairStraight[0], f.salon->isFrontHairStraight[5],
                                                f.salon->isBackHairStraight[0]};
    const engine::Color3B tintBefore = strand[0]->getColor();
    const engine::Color3B bottleTint =
        row.bottle ? f.salon->bottleColor[static_cast<std::size_t>(row.bottle)]->getColor() : engine::Color3B();

    const std::size_t m = f.mark();
    const engine::Vec2 last = dragAcrossRoots(f, row.offset);

    EXPECT_EQ(f.soundsSince(m), row.sounds);
    const std::vector<engine::Sprite*> pieces = f.pieces();
    EXPECT_EQ(static_cast<int>(pieces.size()), row.pieces);
    for (const engine::Sprite* p : pieces) EXPECT_GT(p->getScaleY(), 0.0f) << "a piece is what the cut removed";

    const std::array<int32_t, 3> styleAfter = {f.salon->isFrontHairStraight[0], f.salon->isFrontHairStraight[5],
                                               f.salon->isBackHairStraight[0]};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("strand " + std::to_string(k));
        engine::Sprite* s = strand[k];
        switch (row.len[k]) {
        case Len::Same:
            EXPECT_FLOAT_EQ(s->getScaleY(), lengths[k]);
            EXPECT_TRUE(s->isVisible());
            break;
        case Len::Cut:
            EXPECT_FLOAT_EQ(s->getScaleY(), 0.1f);
            break;
        case Len::Stub:
            EXPECT_FLOAT_EQ(s->getScaleX(), 0.04f);
            EXPECT_FLOAT_EQ(s->getScaleY(), 0.04f);
            break;
        case Len::Shaved:
            EXPECT_FALSE(s->isVisible());
            EXPECT_FLOAT_EQ(s->getScaleY(), lengths[k]);
            break;
        case Len::Regrown:
            EXPECT_FLOAT_EQ(s->getScaleY(), lengths[k] + 0.1f);
            EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
            break;
        }
        switch (row.rot) {
        case Rot::Same:
            EXPECT_FLOAT_EQ(s->getRotation(), 0.0f);
            break;
        case Rot::Drag:
            EXPECT_FLOAT_EQ(s->getRotation(), 90.0f) << "a drag to the right";
            break;
        case Rot::Wet:
            EXPECT_FLOAT_EQ(s->getRotation(), 180.0f);
            break;
        case Rot::Away: {
            const float a = std::atan2(last.y - roots[k].y, last.x - roots[k].x) * 57.29578f;
            EXPECT_NEAR(s->getRotation(), 270.0f - a, 1e-3f) << "points away from the dryer";
            break;
        }
        }
        if (row.style) {
            EXPECT_EQ(styleAfter[k], row.style);
            EXPECT_EQ(s->getTexture(), engine::TextureCache::getInstance().addImage(stylePicture(row.style)));
            EXPECT_FLOAT_EQ(s->getContentSize().height, 480.0f) << "a style swap keeps the rect";
        } else {
            EXPECT_EQ(styleAfter[k], styleBefore[k]);
        }
        const engine::Color3B want = row.tint ? bottleTint : tintBefore;
        EXPECT_EQ(s->getColor().r, want.r);
        EXPECT_EQ(s->getColor().g, want.g);
        EXPECT_EQ(s->getColor().b, want.b);
    }
    // The touch's end releases the tool: working pictures parked, nothing in use.
    EXPECT_FALSE(f.salon->toolInUse);
    EXPECT_TRUE(f.salon->loopSoundArmed);
}

INSTANTIATE_TEST_SUITE_P(EveryTool, HairSalonToolTable, testing::ValuesIn(kRows), [](const auto& info) {
    std::string n = info.param.name;
    for (char& c : n)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return n;
});

// The tools that test presence act on a strand 0.06 x S wide under the finger but skip one 0.05 x S wide and a
// hidden one, whatever they would do to it.
struct PresenceRow {
    const char* name;
    int tool;
    int page;
    int bottle;
    engine::Vec2 offset;
};

std::ostream& operator<<(std::ostream& os, const PresenceRow& r) { return os << r.name; }

const std::vector<PresenceRow> kPresenceRows = {
    {"towel", HairSalon::kTowel, 1, 0, kNoOffset},
    {"shower", HairSalon::kShower, 1, 0, kShowerOffset},
    {"comb", HairSalon::kComb, 2, 0, kNoOffset},
    {"straightener", HairSalon::kStraightener, 4, 0, kNoOffset},
    {"curler", HairSalon::kCurler, 4, 0, kNoOffset},
    {"soft curler", HairSalon::kSoftCurler, 4, 0, kNoOffset},
    {"colour", 0, 5, 1, kNoOffset},
};

class HairSalonPresenceTable : public testing::TestWithParam<PresenceRow> {};

TEST_P(HairSalonPresenceTable, SkipsNarrowAndHiddenStrands) {
    const PresenceRow& row = GetParam();
    SalonFixture f;
    ASSERT_NE(f.salon, nullptr);
    holdWithHeadCleared(f, row);
    const auto& roots = kRoots;
    std::array<engine::Sprite*, 3> strand = {f.arrange(true, 0, roots[0], 1.0f), f.arrange(true, 5, roots[1], 1.0f),
                                             f.arrange(false, 0, roots[2], 1.0f)};
    strand[0]->setScaleX(0.05f * salontest::S());
    strand[1]->setScaleX(0.06f * salontest::S());
    strand[2]->setVisible(false);
    // No style code and an odd tint, so that any restyle or colour shows.
    std::array<int32_t*, 3> style = {&f.salon->isFrontHairStraight[0], &f.salon->isFrontHairStraight[5],
                                     &f.salon->isBackHairStraight[0]};
    for (std::size_t k = 0; k < 3; ++k) {
        *style[k] = 0;
        strand[k]->setColor(engine::Color3B(1, 2, 3));
    }

    dragAcrossRoots(f, row.offset);

    const std::array<bool, 3> acts = {false, true, false};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE("strand " + std::to_string(k));
        const engine::Color3B c = strand[k]->getColor();
        const bool changed = strand[k]->getRotation() != 0.0f || *style[k] != 0 || c.r != 1 || c.g != 2 || c.b != 3;
        EXPECT_EQ(changed, acts[k]);
    }
}

INSTANTIATE_TEST_SUITE_P(ToolsThatTestPresence, HairSalonPresenceTable, testing::ValuesIn(kPresenceRows),
                         [](const auto& info) {
                             std::string n = info.param.name;
                             for (char& c : n)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return n;
                         });

// The dryer, from the finger's first frame, flutters every strand wider than 0.05 x S between the two pictures of
// its style, hidden or not; each acted-on move turns only present strands away from the finger, and reorders every
// front strand by its distance, present or not, unless 1800 minus that distance is below 1. Back strands keep z 0.
TEST(HairSalonToolTable, TheDryerFluttersByStyleTurnsPresentStrandsAndReordersEveryFrontOne) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    f.toPage(2);
    ASSERT_TRUE(s.isDryer);
    f.clearStrands();
    const engine::Vec2 finger(400, 800);
    struct Strand {
        engine::Vec2 root;
        int32_t style;
        float width;
        bool visible;
        bool flutters;
        bool turns;
        bool reordered;
    };
    const std::vector<Strand> fronts = {
        {{250, 450}, HairSalon::kStraight, 1.0f, true, true, true, true},
        {{300, 450}, HairSalon::kCurl, 1.0f, true, true, true, true},
        {{350, 450}, HairSalon::kSoftCurl, 1.0f, true, true, true, true},
        {{400, 450}, HairSalon::kStraight, 1.0f, false, true, false, true},   // hidden
        {{450, 450}, HairSalon::kStraight, 0.05f, true, false, false, true},  // too narrow
        {{500, 450}, HairSalon::kStraight, 0.06f, true, true, true, true},
        {{finger.x + 1799.5f, finger.y}, HairSalon::kStraight, 1.0f, true, true, true, false},
    };
    std::vector<int> zBefore;
    for (std::size_t i = 0; i < fronts.size(); ++i) {
        engine::Sprite* st = f.arrange(true, int(i), fronts[i].root, 1.0f);
        st->setScaleX(fronts[i].width * salontest::S());
        st->setVisible(fronts[i].visible);
        s.isFrontHairStraight[i] = fronts[i].style;
        zBefore.push_back(st->getLocalZOrder());
    }
    engine::Sprite* back = f.arrange(false, 0, {550, 450}, 1.0f);
    s.isBackHairStraight[0] = HairSalon::kCurl;

    f.h.touchDown(finger.x, finger.y - 10);
    std::vector<std::set<engine::Texture2D*>> shown(fronts.size());
    for (int k = 0; k < 12; ++k) {
        for (std::size_t i = 0; i < fronts.size(); ++i) shown[i].insert(s.FrontHair[i]->getTexture());
        f.h.frames(1);
    }
    auto& cache = engine::TextureCache::getInstance();
    auto pair = [&](const char* a, const char* b) {
        return std::set<engine::Texture2D*>{cache.addImage(a), cache.addImage(b)};
    };
    EXPECT_EQ(shown[0], pair("HV_Straight_Hair_1.png", "HV_Straight_Hair_2.png"));
    EXPECT_EQ(shown[1], pair("HV_Curl_Hair_1.png", "HV_Curl_Hair_2.png"));
    EXPECT_EQ(shown[2], pair("HV_Soft_Curl_Hair_1.png", "HV_Soft_Curl_Hair_2.png"));
    EXPECT_GT(back->getNumberOfRunningActions(), 0u);

    f.h.touchMove(finger.x, finger.y);
    for (std::size_t i = 0; i < fronts.size(); ++i) {
        SCOPED_TRACE("front " + std::to_string(i));
        const Strand& w = fronts[i];
        engine::Sprite* st = s.FrontHair[i];
        EXPECT_EQ(st->getNumberOfRunningActions() > 0, w.flutters);
        const float a = std::atan2(finger.y - w.root.y, finger.x - w.root.x) * 57.29578f;
        EXPECT_NEAR(st->getRotation(), w.turns ? 270.0f - a : 0.0f, 1e-3f);
        EXPECT_EQ(st->getLocalZOrder(), w.reordered ? int(1800.0f - w.root.distance(finger)) : zBefore[i]);
    }
    const float a = std::atan2(finger.y - 450.0f, finger.x - 550.0f) * 57.29578f;
    EXPECT_NEAR(back->getRotation(), 270.0f - a, 1e-3f);
    EXPECT_EQ(back->getLocalZOrder(), 0);
    f.h.touchUp(finger.x, finger.y);
}

// After the dryer turned the strands, the first strand the towel turns keeps the dryer's change on top of the drag
// angle; every later one ends exactly at the drag angle, the rotation memory being renewed after each turned strand.
TEST(HairSalonToolTable, AfterTheDryerOnlyTheFirstToweledStrandKeepsItsTurn) {
    SalonFixture f;
    HairSalon& s = *f.salon;
    f.clearStrands();
    engine::Sprite* first = f.arrange(true, 0, {300, 400}, 1.0f);
    engine::Sprite* second = f.arrange(true, 1, {310, 400}, 1.0f);
    engine::Sprite* backOne = f.arrange(false, 0, {305, 400}, 1.0f);
    f.toPage(2);
    f.h.drag(engine::Vec2(283, 1013), engine::Vec2(283, 1003), 1);
    const float dryerTurn = first->getRotation();
    ASSERT_NE(dryerTurn, 0.0f);
    ASSERT_NE(second->getRotation(), 0.0f);
    f.toPage(1);
    f.tapNode(s.tools[HairSalon::kTowel]);
    f.h.frames(1);
    ASSERT_TRUE(s.isTowel);
    f.h.touchDown(305, 800);
    f.h.touchMove(305, 300);  // straight down, over the hanging strands: the drag angle is 180
    EXPECT_NEAR(first->getRotation(), dryerTurn + 180.0f, 1e-3f);
    EXPECT_NEAR(second->getRotation(), 180.0f, 1e-3f);
    EXPECT_NEAR(backOne->getRotation(), 180.0f, 1e-3f);
    EXPECT_FLOAT_EQ(s.dragAngleFront[1], 180.0f);
    f.h.touchUp(305, 300);
}

}  // namespace
