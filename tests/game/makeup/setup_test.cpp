// The make-up table's build: the face from the look, the layout, the opening timers and the back key.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "engine/platform/AudioEngine.h"
#include "engine/scene/ControlSlider.h"
#include "game/allclasses/HintAnimation.h"
#include "game/allclasses/ParticleSetup.h"
#include "game/allclasses/SpriteWithHue.h"
#include "game/shell/SwitchScene.h"
#include "makeup_fixture.h"

namespace {

using namespace makeuptest;
using Kind = engine::AudioEngine::Call::Kind;

constexpr const char* kOpeningVoice = "i need some good makeup for the  party can you help me.mp3";

struct LookCase {
    const char* name;
    std::function<void()> look;
    // The picture of each face layer, in the face table's order, and the three hues (necklace, hair, earrings).
    std::vector<std::string> pictures;
    float necklaceHue, hairHue, earringHue;
};

const std::vector<LookCase>& lookCases() {
    static const std::vector<LookCase> cases = {
        {"fresh",
         [] {},
         {"HairSapWhite.png", "MUpBallUse0.png", "HairSpaCharacter_0.png", "MUpBlusUse0.png", "MkLipsUse0.png",
          "MkShadow0.png", "SV_Char1Part5.png", "MUpLashUse0.png", "MUpBrowUse.png", "MkNecklesUse0.png",
          "MkHairUse0.png", "MUpEaringUse0.png"},
         0.0f,
         0.0f,
         0.0f},
        {"tinted hair",
         [] {
             HairFlag = 4;
             HairFlagcolor = 2.0f;
         },
         {"HairSapWhite.png", "MUpBallUse0.png", "HairSpaCharacter_0.png", "MUpBlusUse0.png", "MkLipsUse0.png",
          "MkShadow0.png", "SV_Char1Part5.png", "MUpLashUse0.png", "MUpBrowUse.png", "MkNecklesUse0.png",
          "MkHairUse4.png", "MUpEaringUse0.png"},
         0.0f,
         2.0f,
         0.0f},
        {"every layer",
         [] {
             SkinFlag = 7;
             EyeBallFlag = 10;
             BlushFlag = 3;
             LipFlag = 9;
             EyeShadowFlag = 15;
             EyeLashFlag = 11;
             NecklessFlag = 12;
             NecklessFlagColor = 6.5f;
             HairFlag = 1;
             EaringFlag = 15;
             EaringFlagColor = 0.2f;
         },
         {"HairSapWhite.png", "MUpBallUse10.png", "HairSpaCharacter_7.png", "MUpBlusUse3.png", "MkLipsUse9.png",
          "MkShadow15.png", "SV_Char1Part5.png", "MUpLashUse11.png", "MUpBrowUse.png", "MkNecklesUse12.png",
          "MkHairUse1.png", "MUpEaringUse15.png"},
         6.5f,
         0.0f,
         0.2f},
    };
    return cases;
}

// The face shows the look: one picture per layer, all visible, tinted only where a hue is stored, the earrings over
// the hair over the necklace; items already in the look are marked in their panels.
TEST(MakeUpFace, IsBuiltFromTheLook) {
    for (const LookCase& c : lookCases()) {
        SCOPED_TRACE(c.name);
        Fixture f(withLook(c.look));
        MakeUp& m = *f.screen;
        const auto& children = m.faceLayer->getChildren();
        ASSERT_EQ(children.size(), c.pictures.size());
        for (std::size_t k = 0; k < children.size(); ++k) {
            EXPECT_EQ(pictureOf(children[k]), c.pictures[k]) << k;
            EXPECT_TRUE(children[k]->isVisible()) << k;
            EXPECT_EQ(children[k], m.faceLayerSprite(k)) << k;
        }
        EXPECT_FLOAT_EQ(m.necklaceSprite->getHue(), c.necklaceHue);
        EXPECT_FLOAT_EQ(m.hairSprite->getHue(), c.hairHue);
        EXPECT_FLOAT_EQ(m.earringSprite->getHue(), c.earringHue);
        EXPECT_EQ(m.earringSprite->getLocalZOrder(), 1);
        EXPECT_FLOAT_EQ(m.faceLayer->getPositionY(), -130.0f);
        EXPECT_FLOAT_EQ(m.eyeRestPoint.x, 388.99f);
        EXPECT_FLOAT_EQ(m.eyeRestPoint.y, 558.92f);
    }
}

// The face's twelve layers as the design stacks them, in adding order: place, z and whether the layer takes a hue;
// the layer itself sits 130 lower with the tall layout.
TEST(MakeUpFace, EveryLayerStandsAsItsRowSays) {
    struct Row {
        engine::Vec2 at;
        int z;
        bool tinted;
    };
    const Row rows[] = {
        {{386, 561.92f}, 0, false},   {{388.99f, 558.92f}, 0, false}, {{387.99f, 474.06f}, 0, false},
        {{386, 482}, 0, false},       {{383, 435.13f}, 0, false},     {{386, 569.9f}, 0, false},
        {{386, 558.42f}, 0, false},   {{386, 568.91f}, 0, false},     {{387.99f, 608.84f}, 0, false},
        {{388.99f, 145.6f}, 0, true}, {{382, 384.19f}, 0, true},      {{387.99f, 397.19f}, 1, true},
    };
    Fixture f;
    MakeUp& m = *f.screen;
    EXPECT_EQ(m.faceLayer->getLocalZOrder(), 50);
    EXPECT_EQ(m.faceLayer->getPosition(), engine::Vec2(0, -130));
    const auto& layers = m.faceLayer->getChildren();
    ASSERT_EQ(layers.size(), std::size(rows));
    for (std::size_t k = 0; k < layers.size(); ++k) {
        SCOPED_TRACE(pictureOf(layers[k]));
        EXPECT_EQ(layers[k]->getPosition(), rows[k].at);
        EXPECT_EQ(layers[k]->getLocalZOrder(), rows[k].z);
        EXPECT_EQ(dynamic_cast<const SpriteWithHue*>(layers[k]) != nullptr, rows[k].tinted);
        EXPECT_TRUE(isScaledToCanvas(layers[k]));
        EXPECT_EQ(layers[k]->getOpacity(), 255);
    }
}

// The tall layout: the layer squeezed to 0.8, the background stretched back, the top row 120 higher and the hide
// toggle 120 lower in the layer, which brings them onto the screen.
TEST(MakeUpSetUp, LaysOutTheTopRowAndToggleForTheTallScreen) {
    Fixture f;
    MakeUp& m = *f.screen;
    EXPECT_FLOAT_EQ(m.yOffset, 120.0f);
    EXPECT_FLOAT_EQ(m.getScaleY(), 0.8f);
    EXPECT_FLOAT_EQ(m.background->getScaleY(), 1.25f);
    EXPECT_EQ(m.homeButton->getPosition(), engine::Vec2(60.0f, 1096.0f));
    EXPECT_EQ(m.nextButton->getPosition(), engine::Vec2(708.0f, 1096.0f));
    EXPECT_EQ(m.hidePanelButton->getPosition(), engine::Vec2(61.0f, 130.0f));
    EXPECT_EQ(pictureOf(m.hidePanelButton), "HidePnlBtn.png");
    for (const engine::Node* n : {static_cast<engine::Node*>(m.homeButton), static_cast<engine::Node*>(m.nextButton),
                                  static_cast<engine::Node*>(m.hidePanelButton)}) {
        const engine::Vec2 p = shownAt(n);
        EXPECT_GT(p.y, 0.0f);
        EXPECT_LT(p.y, 1024.0f);
    }
    EXPECT_NEAR(shownAt(m.homeButton).y, 512.0f + 0.8f * (1096.0f - 512.0f), 0.01f);
    EXPECT_FLOAT_EQ(PartObj5->getPositionY(), -120.0f);
    EXPECT_EQ(m.hidePanelButton->getLocalZOrder(), 120);
    EXPECT_EQ(PartObj5->getLocalZOrder(), 1000);
    // The pinch pictures are never built by the scene's own flows.
    for (const engine::Sprite* pinch : m.pinchButtons) EXPECT_EQ(pinch, nullptr);
}

// The nine item panels as the design lays them out: items, per page, the slot spacing, the first slot, the panel's z
// and the thumbnail pictures. Only skin tone's panel is on the canvas; the others wait 500 to the right.
TEST(MakeUpSetUp, EveryItemPanelStandsAsItsRowSays) {
    struct Row {
        int items;
        int perPage;
        float spacing;
        engine::Vec2 first;
        int z;
        const char* thumbnail;
    };
    const Row rows[] = {
        {7, 4, 135, {713, 751}, 90, "Skin_Tone_Color_Chenge_"}, {10, 2, 250, {713, 650}, 90, "MkEyeHairThum"},
        {10, 4, 135, {713, 751}, 100, "MUpBallThumb"},          {9, 3, 170, {715, 725}, 100, "MkLipsthumb"},
        {15, 3, 155, {720, 701}, 100, "MkShadowThumb"},         {10, 3, 155, {720, 701}, 100, "MUpBlusThumb"},
        {11, 4, 130, {715, 751}, 100, "MkEyeLashThum"},         {15, 3, 190, {715, 730}, 100, "MUpEaringThumb"},
        {12, 3, 170, {715, 721}, 100, "MkNecklesThumb"},
    };
    Fixture f;
    MakeUp& m = *f.screen;
    EXPECT_EQ(m.selectedCategory, 1);
    for (int c = 1; c <= 9; ++c) {
        SCOPED_TRACE(c);
        const Row& row = rows[c - 1];
        const std::size_t k = static_cast<std::size_t>(c - 1);
        EXPECT_EQ(m.panelLayers[k]->getPosition(), engine::Vec2(c == 1 ? 0.0f : 500.0f, 0.0f));
        EXPECT_EQ(m.panelLayers[k]->getLocalZOrder(), row.z);
        EXPECT_EQ(m.itemCount[k], row.items);
        EXPECT_EQ(m.pageEnd[k], row.perPage);
        const struct {
            const engine::Sprite* sprite;
            const char* picture;
            engine::Vec2 at;
            int z;
            int opacity;
        } fixed[] = {{m.sidePanels[k], "Side_Panel.png", {692, 547}, 1, 255},
                     {m.downArrows[k], "RightDown.png", {715, 217}, 2, 255},
                     {m.upArrows[k], "RightUp.png", {712, 867}, 2, 150}};
        for (const auto& s : fixed) {
            EXPECT_EQ(pictureOf(s.sprite), s.picture);
            EXPECT_EQ(s.sprite->getParent(), m.panelLayers[k]);
            EXPECT_EQ(s.sprite->getPosition(), s.at) << s.picture;
            EXPECT_EQ(s.sprite->getLocalZOrder(), s.z) << s.picture;
            EXPECT_EQ(s.sprite->getOpacity(), s.opacity) << s.picture;
            EXPECT_TRUE(isScaledToCanvas(s.sprite)) << s.picture;
        }
        for (int n = 1; n <= row.items; ++n) {
            const engine::Sprite* t = thumb(m, c, n);
            EXPECT_EQ(pictureOf(t), row.thumbnail + std::to_string(n) + ".png");
            EXPECT_EQ(t->getParent(), m.panelLayers[k]);
            EXPECT_EQ(t->getPosition(), row.first - engine::Vec2(0, row.spacing * float((n - 1) % row.perPage)))
                << "item " << n;
            EXPECT_EQ(t->getLocalZOrder(), 1);
            EXPECT_EQ(isScaledToCanvas(t), n <= row.perPage) << "item " << n;
        }
    }
}

// The category bar as the design lays it out on its layer (every y 120 lower): the strip, the two arrows, then the
// nine category pictures with their shadows; only skin tone's picture shows, without its shadow.
TEST(MakeUpSetUp, TheCategoryBarStandsAsItsTableSays) {
    struct Picture {
        engine::Vec2 at;
        engine::Vec2 shadowShift;
    };
    const Picture pictures[] = {{{384, -24}, {0, 5}}, {{260, -10}, {-5, 0}}, {{510, -10}, {-15, -5}},
                                {{270, 9}, {0, -5}},  {{500, -10}, {0, -5}}, {{270, -10}, {0, -5}},
                                {{500, 7}, {0, -5}},  {{270, 5}, {0, 0}},    {{500, 12}, {0, 0}}};
    Fixture f;
    MakeUp& m = *f.screen;
    EXPECT_EQ(m.bottomBarLayer->getLocalZOrder(), 90);
    const std::vector<engine::Node*> order(m.bottomBarLayer->getChildren().begin(),
                                           m.bottomBarLayer->getChildren().end());
    ASSERT_EQ(order.size(), 12u);
    const struct {
        const engine::Sprite* sprite;
        const char* picture;
        engine::Vec2 at;
        int opacity;
    } fixed[] = {{m.downPanel, "DownPenal.png", {384, -20}, 255},
                 {m.nextBtn, "nextBtn.png", {708, -27}, 255},
                 {m.prevBtn, "PrevBtn.png", {60, -27}, 150}};
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(order[k], fixed[k].sprite) << "added in this order";
        EXPECT_EQ(pictureOf(fixed[k].sprite), fixed[k].picture);
        EXPECT_EQ(fixed[k].sprite->getPosition(), fixed[k].at) << fixed[k].picture;
        EXPECT_EQ(fixed[k].sprite->getOpacity(), fixed[k].opacity) << fixed[k].picture;
        EXPECT_TRUE(isScaledToCanvas(fixed[k].sprite)) << fixed[k].picture;
    }
    for (std::size_t i = 0; i < 9; ++i) {
        SCOPED_TRACE(i);
        const engine::Sprite* p = m.barThumbs[i];
        const engine::Sprite* shadow = m.barThumbShadows[i];
        EXPECT_EQ(order[3 + i], p);
        EXPECT_EQ(pictureOf(p), "DownPnlThum" + std::to_string(i) + ".png");
        EXPECT_EQ(p->getPosition(), pictures[i].at);
        EXPECT_EQ(i == 0 ? isScaledToCanvas(p) : isScaledAway(p), true);
        EXPECT_EQ(pictureOf(shadow), "tool_Shadow.png");
        EXPECT_EQ(shadow->getParent(), p);
        EXPECT_EQ(shadow->getLocalZOrder(), -1);
        EXPECT_EQ(shadow->getPosition(), engine::Vec2(p->getContentSize().width / 2, 30) + pictures[i].shadowShift);
        EXPECT_EQ(shadow->getScaleX(), 1.0f);
        EXPECT_EQ(shadow->getScaleY(), 1.0f);
        EXPECT_EQ(shadow->isVisible(), i != 0) << "the open category's picture has no shadow";
    }
}

// The build's reports and promotion calls, the opening voice at 1.0 s, the cross-promotion hidden every frame and
// input back at 3.05 s.
TEST(MakeUpSetUp, OpensWithItsReportVoiceAndEntryLock) {
    Fixture f;
    EXPECT_EQ(f.h.javaCount("AnalyticsBridge.sendScreen"), 1);
    // Twice at the build, then once a frame.
    EXPECT_GE(f.h.javaCount("HostActivity.hideMore"), 2);
    EXPECT_EQ(f.h.javaCount("HostActivity.mainScreenFalse"), 1);
    f.untilFrame(60);
    EXPECT_TRUE(effectPlays(kOpeningVoice).empty());
    f.at(1.0);
    ASSERT_EQ(effectPlays(kOpeningVoice).size(), 1u);
    EXPECT_EQ(f.screen->vocalId, effectPlays(kOpeningVoice).front().id);
    const int hides = f.h.javaCount("HostActivity.hideMore");
    f.h.frames(10);
    EXPECT_EQ(f.h.javaCount("HostActivity.hideMore"), hides + 10);
    ASSERT_FALSE(f.h.inputSwitches().empty());
    EXPECT_FALSE(f.h.inputSwitches().back().second);
    f.at(3.05);
    EXPECT_TRUE(f.h.inputSwitches().back().second);
    EXPECT_EQ(f.h.inputSwitches().back().first, f.entered + 1 + 183);
}

// The back key does nothing before its listener (3.0 s), nothing for other keys, and then leaves for the map with
// a 1.0 s fade, stopping every effect.
TEST(MakeUpBackKey, LeavesForTheMapOnceItsListenerIsInstalled) {
    Fixture f;
    // Before 3.0 s input is off anyway; switch it on to show the listener itself is missing.
    f.untilFrame(120);
    f.screen->Touch_Enable();
    f.h.back();
    EXPECT_EQ(f.h.screen(), "MakeUp");
    f.ready();
    f.h.keyReleased(4);
    EXPECT_EQ(f.h.screen(), "MakeUp");
    engine::AudioEngine::getInstance().clearCalls();
    f.h.back();
    bool stoppedAll = false;
    for (const auto& call : engine::AudioEngine::getInstance().calls()) stoppedAll |= call.kind == Kind::STOP_ALL;
    EXPECT_TRUE(stoppedAll);
    EXPECT_FALSE(f.h.inputSwitches().back().second);
    EXPECT_EQ(f.h.screen(), "RoundFadeTransition");
    f.h.advance(1.1);
    EXPECT_EQ(f.h.screen(), "Level_Screen");
}

// A touch lock holds the back key off too.
TEST(MakeUpBackKey, IsNotDeliveredDuringATouchLock) {
    Settled f;
    f.tap(f.m().nextBtn);
    f.h.back();
    EXPECT_EQ(f.h.screen(), "MakeUp");
}

// The eyes move 0.0085 of the finger's distance from their rest point, and back at once when it lifts.
TEST(MakeUpFace, EyesFollowTheFingerAndReturnWhenItLifts) {
    Settled f;
    MakeUp& m = f.m();
    const engine::Vec2 rest = m.eyeRestPoint;
    f.h.touchDown(100.0f, 500.0f);
    EXPECT_EQ(m.eyeBallSprite->getPosition(), rest);
    for (const engine::Vec2 finger :
         {engine::Vec2(788.99f, 558.92f), engine::Vec2(0.0f, 0.0f), engine::Vec2(388.99f, 1000.0f)}) {
        // The finger in the layer's own space: the canvas point under the 0.8 squeeze.
        const engine::Vec2 canvas(finger.x, 512.0f + 0.8f * (finger.y - 512.0f));
        f.h.touchMove(canvas.x, canvas.y);
        const engine::Vec2 want = rest + (finger - rest) * 0.0085f;
        EXPECT_NEAR(m.eyeBallSprite->getPositionX(), want.x, 1e-3f);
        EXPECT_NEAR(m.eyeBallSprite->getPositionY(), want.y, 1e-3f);
    }
    f.h.touchUp(0.0f, 0.0f);
    EXPECT_EQ(m.eyeBallSprite->getPosition(), rest);
}

}  // namespace

namespace {

using namespace makeuptest;

// Coming back builds everything again: new toolkit objects and slider, every category unused, the look kept.
TEST(MakeUpSetUp, ASecondVisitStartsAfreshFromTheLook) {
    Settled f;
    openCategory(f, 1);
    tapItem(f, 1, 3);
    const HintAnimation* hint = HintObj5;
    const engine::ControlSlider* slider = slider1;
    f.tap(f.m().homeButton);
    f.h.advance(1.5);
    switchScene(MakeUp::createScene());
    f.h.frames(2);
    MakeUp* again = harness::runningScreen<MakeUp>(f.h);
    ASSERT_NE(again, nullptr);
    EXPECT_NE(HintObj5, hint);
    EXPECT_NE(slider1, slider);
    EXPECT_EQ(again->categoryUsed[0], 0);
    EXPECT_EQ(again->celebrated, 0);
    EXPECT_EQ(pictureOf(again->faceSprite), "HairSpaCharacter_3.png");
    EXPECT_TRUE(wobbles(f.h, thumb(*again, 1, 3)));
}

}  // namespace
