// Falling pieces, colour puffs and foam: where they appear, how they look, and when they go, also under the banner
// squeeze, where placements and distances use the layer point so that everything lands under the finger.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "tools_fixture.h"

namespace {

using SalonFixture = salontest::ToolFixture;

// A long strand cut at 0.4 of its picture drops the 0.6 beyond the cut: at the finger, upright, in the strand's
// tint and at its z; it falls 100, spins and fades over 0.5 s and is then gone.
TEST(HairSalonPieces, ACutDropsThePartBeyondTheCut) {
    SalonFixture f;
    f.takeTool(HairSalon::kScissor, 3);
    f.clearStrands();
    engine::Sprite* s = f.arrange(true, 1, {300, 400}, 1.0f);
    s->setColor(engine::Color3B(10, 20, 30));
    f.h.touchDown(270, 592);
    f.h.touchMove(300, 592);  // 192 above the root: 192 / 480 = 0.4
    EXPECT_FLOAT_EQ(s->getScaleY(), 0.4f);
    std::vector<engine::Sprite*> p = f.pieces();
    ASSERT_EQ(p.size(), 1u);
    engine::Sprite* piece = p[0];
    EXPECT_FLOAT_EQ(piece->getScaleY(), 0.6f);
    EXPECT_FLOAT_EQ(piece->getScaleX(), 1.0f);
    EXPECT_EQ(piece->getPosition(), engine::Vec2(300, 592));
    EXPECT_EQ(piece->getRotation(), 0.0f);
    EXPECT_EQ(piece->getLocalZOrder(), s->getLocalZOrder());
    EXPECT_EQ(piece->getColor().g, 20);
    f.h.touchUp(300, 592);
    f.h.advance(0.45);
    ASSERT_EQ(f.pieces().size(), 1u);
    EXPECT_NEAR(piece->getPositionY(), 592.0f - 100.0f * (28.0f / 60.0f) / 0.5f, 0.01f);
    EXPECT_LT(piece->getOpacity(), 140);
    f.h.advance(0.1);
    EXPECT_TRUE(f.pieces().empty());
}

// Under the banner squeeze the finger's layer point differs from its canvas point; the cut, the piece and the foam
// follow the layer point.
TEST(HairSalonPieces, UnderTheSqueezeCutsAndFoamLandUnderTheFinger) {
    SalonFixture f(89);
    ASSERT_FLOAT_EQ(f.h.runningScene()->getScaleY(), 0.9f);
    f.clearStrands();
    engine::Sprite* s = f.arrange(true, 1, {300, 308}, 1.0f);
    const engine::Vec2 layerPoint(300, 500);  // the squeeze hangs from the top: 52 units off here
    const engine::Vec2 finger = f.world(layerPoint);
    ASSERT_GT(std::abs(finger.y - layerPoint.y), 30.0f);

    // Shampoo first: the bubble sits under the finger, lifted 40 on the tall layout.
    f.h.touchDown(finger.x - 30, finger.y);
    f.h.touchMove(finger.x, finger.y);
    EXPECT_NEAR(f.salon->shampooHand->getPositionY(), layerPoint.y + 40.0f, 1e-3f);
    f.h.touchUp(finger.x, finger.y);
    engine::Node* bubble = f.salon->bubbleBatch->getChildByTag(HairSalon::kFirstBubbleTag);
    ASSERT_NE(bubble, nullptr);
    EXPECT_NEAR(bubble->getPositionX(), layerPoint.x, 1e-3f);
    EXPECT_NEAR(bubble->getPositionY(), layerPoint.y + 40.0f, 1e-3f);

    f.takeTool(HairSalon::kScissor, 3);
    f.h.touchDown(finger.x - 30, finger.y);
    f.h.touchMove(finger.x, finger.y);
    EXPECT_NEAR(s->getScaleY(), 0.4f, 1e-5f) << "cut where the finger is";
    std::vector<engine::Sprite*> p = f.pieces();
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0]->getPositionY(), layerPoint.y, 1e-3f);
    EXPECT_NEAR(p[0]->getScaleY(), 0.6f, 1e-5f);
    f.h.touchUp(finger.x, finger.y);
}

// A colour stroke makes one puff per tinted strand, at the finger, one above the strand's z, gone after 0.15 s.
TEST(HairSalonPieces, ColourPuffsOnePerStrandAndBriefly) {
    SalonFixture f;
    f.takeBottle(7);
    f.clearStrands();
    engine::Sprite* a = f.arrange(true, 1, {300, 450}, 1.0f);
    engine::Sprite* b = f.arrange(false, 1, {305, 450}, 1.0f);
    a->setColor(engine::Color3B(255, 0, 0));  // the bottle's own tint: still a puff
    auto puffs = [&] {
        std::vector<engine::Sprite*> out;
        for (engine::Node* n : f.salon->getChildren())
            if (auto* sp = dynamic_cast<engine::Sprite*>(n); sp && sp->getContentSize().width == 40.0f &&
                sp->getContentSize().height == 40.0f && sp != f.salon->touchDot)
                out.push_back(sp);
        return out;
    };
    f.h.touchDown(270, 520);
    f.h.touchMove(302, 520);
    std::vector<engine::Sprite*> p = puffs();
    ASSERT_EQ(p.size(), 2u);
    EXPECT_EQ(p[0]->getLocalZOrder(), a->getLocalZOrder() + 1);
    EXPECT_EQ(p[1]->getLocalZOrder(), b->getLocalZOrder() + 1);
    EXPECT_EQ(p[1]->getPosition(), engine::Vec2(302, 520));
    EXPECT_EQ(b->getColor().r, 255);
    EXPECT_EQ(b->getColor().g, 0);
    f.h.advance(0.15);
    EXPECT_TRUE(puffs().empty());
    f.h.touchUp(302, 520);
}

// The shampoo makes at most one bubble a move, over any front strand's picture left of x 600, hidden strands and
// stubs included; back strands get none. The hand follows the finger, lifted 40 on the tall layout, either way.
TEST(HairSalonPieces, ShampooFoamOnePerMoveOverAnyFrontPictureLeftOf600) {
    struct Case {
        const char* name;
        bool front;
        engine::Vec2 root;
        float width, length;
        bool visible;
        bool second;  // a second front strand beside the first
        engine::Vec2 finger;
        bool bubble;
    };
    const std::vector<Case> cases = {
        {"two strands under the finger", true, {300, 400}, 1, 1, true, true, {305, 430}, true},
        {"a hidden strand", true, {300, 400}, 1, 1, false, false, {300, 430}, true},
        {"a stub", true, {300, 400}, 0.04f, 0.04f, true, false, {300, 401}, true},
        {"x 600 or more", true, {620, 400}, 1, 1, true, false, {620, 430}, false},
        {"a back strand only", false, {300, 400}, 1, 1, true, false, {300, 430}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SalonFixture f;
        HairSalon& s = *f.salon;
        ASSERT_TRUE(s.isShampoo);
        f.clearStrands();
        engine::Sprite* st = f.arrange(c.front, 0, c.root, c.length);
        st->setScaleX(c.width);
        st->setVisible(c.visible);
        if (c.second) f.arrange(true, 1, c.root + engine::Vec2(10, 0), 1.0f);
        f.h.touchDown(c.finger.x - 30, c.finger.y);
        f.h.touchMove(c.finger.x, c.finger.y);
        const engine::Vec2 lifted = c.finger + engine::Vec2(0, 40);
        EXPECT_EQ(s.shampooHand->getPosition(), lifted);
        EXPECT_EQ(s.bubbleBatch->getChildrenCount(), c.bubble ? 1u : 0u);
        EXPECT_EQ(s.bubbleTag, HairSalon::kFirstBubbleTag + (c.bubble ? 1 : 0));
        if (engine::Node* bubble = s.bubbleBatch->getChildByTag(HairSalon::kFirstBubbleTag)) {
            EXPECT_EQ(bubble->getPosition(), lifted);
            f.h.frames(1);
            EXPECT_GT(bubble->getScaleX(), 0.0f) << "it grows from nothing";
            EXPECT_LT(bubble->getScaleX(), 0.9f);
        }
        f.h.touchUp(c.finger.x, c.finger.y);
    }
}

}  // namespace
