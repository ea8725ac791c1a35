// Each cutting tool and the hair oil on a strand that is a stub, shaved (hidden), short or long: what is left of it
// and what piece falls. A piece is the part the tool removed; nothing removed drops nothing, and no tool lengthens
// a strand it cuts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools_fixture.h"

namespace {

using SalonFixture = salontest::ToolFixture;

enum class State { Stub, Hidden, Short, Long, NearlyFull };

struct Case {
    const char* name;
    int tool;
    int page;
    State state;
    // Afterwards: width, length, visibility, and the length of the piece that fell (0: none).
    float width, length;
    bool visible;
    float piece;
};

std::ostream& operator<<(std::ostream& os, const Case& c) { return os << c.name; }

const std::vector<Case> kCases = {
    {"scissor_stub", HairSalon::kScissor, 3, State::Stub, 0.04f, 0.04f, true, 0},
    {"scissor_hidden", HairSalon::kScissor, 3, State::Hidden, 1, 0.15f, false, 0},
    {"scissor_short", HairSalon::kScissor, 3, State::Short, 1, 0.15f, true, 0},
    {"scissor_long", HairSalon::kScissor, 3, State::Long, 1, 0.1f, true, 0.9f},
    {"trimmer_stub", HairSalon::kTrimmer, 3, State::Stub, 0.04f, 0.04f, true, 0},
    {"trimmer_hidden", HairSalon::kTrimmer, 3, State::Hidden, 1, 0.15f, false, 0},
    {"trimmer_short", HairSalon::kTrimmer, 3, State::Short, 0.04f, 0.04f, true, 0.11f},
    {"trimmer_long", HairSalon::kTrimmer, 3, State::Long, 1, 0.1f, true, 0.9f},
    {"razor_stub", HairSalon::kRazor, 3, State::Stub, 0.04f, 0.04f, false, 0.04f},
    {"razor_hidden", HairSalon::kRazor, 3, State::Hidden, 1, 0.15f, false, 0},
    {"razor_short", HairSalon::kRazor, 3, State::Short, 1, 0.15f, false, 0.15f},
    {"razor_long", HairSalon::kRazor, 3, State::Long, 1, 0.1f, true, 0.9f},
    {"oil_stub", HairSalon::kHairOil, 2, State::Stub, 1, 0.14f, true, 0},
    {"oil_hidden", HairSalon::kHairOil, 2, State::Hidden, 1, 0.25f, true, 0},
    {"oil_short", HairSalon::kHairOil, 2, State::Short, 1, 0.25f, true, 0},
    {"oil_long", HairSalon::kHairOil, 2, State::Long, 1, 1.0f, true, 0},
    {"oil_nearly_full", HairSalon::kHairOil, 2, State::NearlyFull, 1, 1.05f, true, 0},
};

class HairSalonCutStates : public testing::TestWithParam<Case> {};

TEST_P(HairSalonCutStates, WhatIsLeftAndWhatFalls) {
    const Case& c = GetParam();
    SalonFixture f;
    f.takeTool(c.tool, c.page);
    f.clearStrands();
    const engine::Vec2 root(300, 450);
    engine::Sprite* s = f.arrange(true, 2, root, 1.0f);
    // A stub is too small to cut higher up; everything else is met 48 units above its root (a cut there is 0.1).
    engine::Vec2 at(300, 498);
    switch (c.state) {
    case State::Stub:
        s->setScale(0.04f);
        at = engine::Vec2(300, 455);
        break;
    case State::Hidden:
        s->setScaleY(0.15f);
        s->setVisible(false);
        break;
    case State::Short:
        s->setScaleY(0.15f);
        break;
    case State::Long:
        break;
    case State::NearlyFull:
        s->setScaleY(0.95f);
        break;
    }
    const engine::Color3B tint = s->getColor();
    f.h.touchDown(at.x - 30, at.y);
    f.h.touchMove(at.x, at.y);
    if (c.state == State::NearlyFull) {
        EXPECT_FLOAT_EQ(s->getScaleY(), 1.05f);
        f.h.touchMove(at.x - 15, at.y);
        f.h.touchMove(at.x, at.y);  // full length now: left alone
    }
    const std::vector<engine::Sprite*> pieces = f.pieces();
    f.h.touchUp(at.x, at.y);

    EXPECT_FLOAT_EQ(s->getScaleX(), c.width);
    EXPECT_FLOAT_EQ(s->getScaleY(), c.length);
    EXPECT_EQ(s->isVisible(), c.visible);
    if (c.piece == 0.0f) {
        EXPECT_TRUE(pieces.empty()) << "nothing removed, nothing falls";
    } else {
        ASSERT_EQ(pieces.size(), 1u);
        EXPECT_NEAR(pieces[0]->getScaleY(), c.piece, 1e-5f);
        // It falls from the finger: the touch's end frame moved it one step of its 100-unit fall in 0.5 s.
        EXPECT_EQ(pieces[0]->getPositionX(), at.x);
        EXPECT_NEAR(pieces[0]->getPositionY(), at.y - 100.0f / 30.0f, 1e-3f);
        EXPECT_EQ(pieces[0]->getColor().r, tint.r);
    }
}

INSTANTIATE_TEST_SUITE_P(EachCuttingTool, HairSalonCutStates, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Trimming a stub again keeps it a stub; the razor finds it with its probe and shaves it; shaved, nothing but the
// oil reaches it, by its root.
TEST(HairSalonCutStates, AStubThroughTrimmerRazorAndOil) {
    SalonFixture f;
    f.takeTool(HairSalon::kTrimmer, 3);
    f.clearStrands();
    engine::Sprite* s = f.arrange(true, 2, {300, 450}, 0.15f);
    auto stroke = [&](const engine::Vec2& at) {
        f.h.touchDown(at.x - 30, at.y);
        f.h.touchMove(at.x, at.y);
        f.h.touchUp(at.x, at.y);
    };
    stroke({300, 498});
    ASSERT_FLOAT_EQ(s->getScaleY(), 0.04f);
    stroke({300, 455});
    EXPECT_FLOAT_EQ(s->getScaleX(), 0.04f);
    EXPECT_FLOAT_EQ(s->getScaleY(), 0.04f);
    f.tapNode(f.salon->tools[HairSalon::kRazor]);
    stroke({320, 470});  // off the stub's picture, within the probe at three times the dot
    EXPECT_FALSE(s->isVisible());
    f.h.advance(0.6);
    stroke({300, 455});
    EXPECT_TRUE(f.pieces().empty()) << "a shaved strand is not shaved again";
    f.toPage(2);
    f.takeTool(HairSalon::kHairOil, 2);
    for (int i = 0; i < 10; ++i) stroke({i % 2 ? 300.0f : 304.0f, 452});
    EXPECT_TRUE(s->isVisible());
    EXPECT_FLOAT_EQ(s->getScaleX(), 1.0f);
    EXPECT_GT(s->getScaleY(), 0.9f) << "step by step back to full length";
}

}  // namespace
