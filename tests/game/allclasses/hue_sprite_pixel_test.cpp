/*
 * Draws SpriteWithHue into a small off-screen target and compares the pixels read back with
 * worked-out colours. quadrantTexture supplies the picture, HueScene puts it on a layer,
 * drawQuadrants renders a node and samples one pixel per quadrant, and expectPixels compares them
 * in the fixed order red, green, blue, grey. The tests change hue, opacity, tint or parent between
 * draws, so each draw shows the sprite's state at that moment. The last test looks at program
 * sharing and failed creation instead of pixels.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <numbers>

#include "ToolkitScene.h"
#include "engine/render/Program.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/RenderTexture.h"
#include "game/allclasses/SpriteWithHue.h"

namespace {

using Pixel = std::array<int, 4>;

// An 8 x 8 opaque picture: red, green (top), blue, grey 128 (bottom), one 4 x 4 quadrant each.
engine::Texture2D* quadrantTexture() {
    engine::Image image;
    image.width = 8;
    image.height = 8;
    image.pixels.resize(8 * 8 * 4);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Quadrants count along the top row, then the bottom one: x = 6, y = 1 gives 0 + 1 =
            // 1, green; x = 1, y = 6 gives 2 + 0 = 2, blue.
            const int q = (y < 4 ? 0 : 2) + (x < 4 ? 0 : 1);
            static const uint8_t colours[4][3] = {{255, 0, 0}, {0, 255, 0}, {0, 0, 255}, {128, 128, 128}};
            uint8_t* p = &image.pixels[static_cast<std::size_t>((y * 8 + x) * 4)];
            p[0] = colours[q][0];
            p[1] = colours[q][1];
            p[2] = colours[q][2];
            p[3] = 255;
        }
    }
    return engine::Texture2D::createWithImage(image, "hue-quadrants");
}

// Draws a node into a fresh 8 x 8 render texture and reads the four quadrant centres back (red, green, blue, grey).
std::array<Pixel, 4> drawQuadrants(engine::Node* node) {
    // A new target for each call keeps the pixels of an earlier draw out of the result.
    engine::RenderTexture* target = engine::RenderTexture::create(8, 8);
    target->begin();
    target->visitNode(node);
    target->end();
    const engine::Image image = target->newImage(true);
    std::array<Pixel, 4> out{};
    // Each point lies two pixels away from the seams between quadrants, so blending at a seam
    // cannot reach the sample.
    const int centres[4][2] = {{1, 1}, {6, 1}, {1, 6}, {6, 6}};  // (x, row from the top)
    for (int q = 0; q < 4; ++q) {
        const uint8_t* p = &image.pixels[static_cast<std::size_t>((centres[q][1] * 8 + centres[q][0]) * 4)];
        out[static_cast<std::size_t>(q)] = {p[0], p[1], p[2], p[3]};
    }
    return out;
}

void expectPixels(const std::array<Pixel, 4>& actual, const std::array<Pixel, 4>& expected, const char* what) {
    static const char* names[4] = {"red", "green", "blue", "grey"};
    for (std::size_t q = 0; q < 4; ++q) {
        for (std::size_t c = 0; c < 4; ++c) {
            // Two steps out of 255 are allowed for rounding in the shader, the blend and the 8-bit
            // target.
            EXPECT_LE(std::abs(actual[q][c] - expected[q][c]), 2)
                << what << ", " << names[q] << " channel " << c << ": " << actual[q][c] << " vs " << expected[q][c];
        }
    }
}

struct HueScene : ToolkitScene {
    SpriteWithHue* sprite = nullptr;
    HueScene() {
        sprite = SpriteWithHue::createWithTexture(quadrantTexture());
        // Centred on (4, 4), the 8 x 8 picture covers the 8 x 8 target exactly, so target pixels
        // and picture pixels line up.
        sprite->setPosition(engine::Vec2(4, 4));
        layer->addChild(sprite);
    }
};

// Expected pixels at hue 0, in the quadrant order of drawQuadrants; the alpha is 255 throughout.
const std::array<Pixel, 4> kUntinted = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {128, 128, 128, 255}}};
// A quarter turn: red towards green, green towards blue, blue towards red; negative parts clamp to 0.
const std::array<Pixel, 4> kQuarterTurn = {
    {{85, 232, 0, 255}, {0, 85, 232, 255}, {232, 0, 85, 255}, {128, 128, 128, 255}}};

}  // namespace

TEST(SpriteWithHue, DrawsItsPictureThroughTheHueRotation) {
    HueScene s;
    ASSERT_NE(s.sprite, nullptr);
    const double pi = std::numbers::pi;
    struct Case {
        float angle;
        std::array<Pixel, 4> expected;
        const char* what;
    };
    // At pi/2 the weights are 1/3, 0.91068 and -0.24402, so a full channel gives 85, 232 and a
    // negative value that clamps to 0. At pi a channel keeps -1/3 of itself, clamped to 0, and
    // gives 2/3, or 170, to each of the others.
    const Case cases[] = {
        {0.0f, kUntinted, "hue 0"},
        {float(2 * pi), kUntinted, "hue 2 pi"},
        {float(pi / 2), kQuarterTurn, "hue pi/2"},
        {float(-pi / 2),
         {{{85, 0, 232, 255}, {232, 85, 0, 255}, {0, 232, 85, 255}, {128, 128, 128, 255}}},
         "hue -pi/2"},
        {float(pi), {{{0, 170, 170, 255}, {170, 0, 170, 255}, {170, 170, 0, 255}, {128, 128, 128, 255}}}, "hue pi"},
    };
    for (const Case& c : cases) {
        s.sprite->setHue(c.angle);
        // The angle comes back exactly as set: 2 pi is not wrapped to 0, though it draws the same
        // picture.
        EXPECT_EQ(s.sprite->getHue(), c.angle);
        expectPixels(drawQuadrants(s.sprite), c.expected, c.what);
    }
}

TEST(SpriteWithHue, OpacityScalesColourAndAlphaAndKeepsTheHue) {
    HueScene s;
    s.sprite->setHue(float(std::numbers::pi / 2));
    s.sprite->setOpacity(128);
    // Colour is multiplied by alpha: 85 * 128 / 255 is about 43, and grey 128 becomes 64. An
    // unscaled colour would still read 85 here.
    expectPixels(drawQuadrants(s.sprite),
                 {{{43, 116, 0, 128}, {0, 43, 116, 128}, {116, 0, 43, 128}, {64, 64, 64, 128}}}, "opacity 128");
    s.sprite->setOpacity(255);
    // setHue is not called again, so this draw shows that the opacity changes left the angle in
    // place.
    expectPixels(drawQuadrants(s.sprite), kQuarterTurn, "opacity back to 255");
}

TEST(SpriteWithHue, AColourTintChangesNothingButACascadingParentFadeDoes) {
    HueScene s;
    s.sprite->setColor(engine::Color3B(0, 0, 255));
    expectPixels(drawQuadrants(s.sprite), kUntinted, "tinted blue");

    // A node has one parent at a time, so the sprite leaves the layer before it joins the new
    // node.
    s.sprite->removeFromParentAndCleanup(false);
    engine::Node* parent = engine::Node::create();
    // Without cascading, the parent's opacity would not reach the child.
    parent->setCascadeOpacityEnabled(true);
    parent->addChild(s.sprite);
    s.layer->addChild(parent);
    parent->setOpacity(128);
    EXPECT_EQ(s.sprite->getDisplayedOpacity(), 128);
    // The parent is drawn this time, and the sprite's own opacity was never set: the halved values
    // come from the parent alone.
    expectPixels(drawQuadrants(parent), {{{128, 0, 0, 128}, {0, 128, 0, 128}, {0, 0, 128, 128}, {64, 64, 64, 128}}},
                 "parent faded");
}

TEST(SpriteWithHue, SharesOneProgramAndAMissingPictureGivesNull) {
    ToolkitScene s;
    SpriteWithHue* a = SpriteWithHue::create("MS_tool1.png");
    SpriteWithHue* b = SpriteWithHue::create("MS_tool2.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(a->getProgramState(), nullptr);
    // Separate states let two sprites hold different hues at once, while the program behind them
    // is the same object.
    EXPECT_NE(a->getProgramState(), b->getProgramState());
    EXPECT_EQ(a->getProgramState()->getProgram(), b->getProgramState()->getProgram());
    // Both factories report failure by returning null, so callers have to check before they use
    // the sprite.
    EXPECT_EQ(SpriteWithHue::create("/nonexistent/folder/none.png"), nullptr);
    EXPECT_EQ(SpriteWithHue::createWithSpriteFrameName("no such frame"), nullptr);
    EXPECT_GE(s.h.logCount("Invalid spriteFrameName: no such frame"), 1);
}
