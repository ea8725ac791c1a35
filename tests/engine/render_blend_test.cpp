// Blend functions and batching of the GL renderer, checked on read-back pixels.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "engine/render/GLProgram.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/ProgramState.h"
#include "engine/render/Texture2D.h"
#include "fixtures/render/PixelSupport.h"

using namespace engine;

namespace {

// Corners go bottom left, bottom right, top left, top right with y up. The v coordinate is 1 at
// the bottom and 0 at the top, so the picture's row 0 lands on the upper edge. The colour is
// premultiplied, as the half-opacity quad further down shows.
Quad rectQuad(float x, float y, float w, float h, Color4B colour = Color4B(255, 255, 255, 255)) {
    Quad q;
    q.pos[0] = {x, y}, q.pos[1] = {x + w, y}, q.pos[2] = {x, y + h}, q.pos[3] = {x + w, y + h};
    q.uv[0] = {0, 1}, q.uv[1] = {1, 1}, q.uv[2] = {0, 0}, q.uv[3] = {1, 0};
    q.color = colour;
    return q;
}

// Works on one channel at a time: sc and dc are that channel of source and destination, sa and da
// their alphas, all in 0..1. For the alpha channel itself the caller passes the alpha twice. A
// value without a case of its own falls to one minus the destination channel, so a new factor
// needs its own case.
float factor(unsigned f, float sc, float sa, float dc, float da) {
    switch (f) {
    case blend::ZERO:
        return 0;
    case blend::ONE:
        return 1;
    case blend::SRC_COLOR:
        return sc;
    case blend::ONE_MINUS_SRC_COLOR:
        return 1 - sc;
    case blend::SRC_ALPHA:
        return sa;
    case blend::ONE_MINUS_SRC_ALPHA:
        return 1 - sa;
    case blend::DST_ALPHA:
        return da;
    case blend::ONE_MINUS_DST_ALPHA:
        return 1 - da;
    case blend::DST_COLOR:
        return dc;
    default:
        return 1 - dc;
    }
}

// The GL blend equation on all four channels, in 0..255.
Color4B expectedBlend(Color4B s, Color4B d, BlendFunc b) {
    const float sv[4] = {s.r / 255.f, s.g / 255.f, s.b / 255.f, s.a / 255.f};
    const float dv[4] = {d.r / 255.f, d.g / 255.f, d.b / 255.f, d.a / 255.f};
    uint8_t out[4];
    for (int i = 0; i < 4; ++i) {
        // For 64 with alpha 128 over 200, premultiplied: 64 + 200 * (1 - 128/255) = 163.6, which
        // rounds to 164.
        const float v =
            sv[i] * factor(b.src, sv[i], sv[3], dv[i], dv[3]) + dv[i] * factor(b.dst, sv[i], sv[3], dv[i], dv[3]);
        // An additive draw over an opaque target pushes alpha past 1. Without the clamp the sum
        // would wrap around when narrowed to a byte, while GL saturates it.
        out[i] = uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    }
    return Color4B(out[0], out[1], out[2], out[3]);
}

// Draws over the whole target without changing a pixel (transparent black through a program the renderer knows
// nothing of), so that the next draw is not the target's first.
void touchWithoutChanging(GLRenderer& r, float w, float h) {
    // The shader sources are the standard ones. What matters is that setKeepsClearTexelsClear is
    // not called on this program: with that promise, or with no program state at all, the renderer
    // would leave the all-clear picture out and the next draw would still be the first.
    RefPtr<GLProgram> program =
        GLProgram::createWithByteArrays(GLProgram::standardVertexSource(), GLProgram::standardFragmentSource());
    RefPtr<ProgramState> state = ProgramState::create(program);
    RefPtr<Texture2D> nothing = Texture2D::createWithImage(pixels::solid(1, 1, Color4B(0, 0, 0, 0)), "nothing");
    const Quad all = rectQuad(0, 0, w, h);
    // With a source of 0 and alpha 0, premultiplied blending gives 0 + d * (1 - 0) = d for every
    // channel, so the target keeps its clear colour.
    r.drawQuads(nothing, &all, 1, BlendFunc::ALPHA_PREMULTIPLIED, state);
}

// One frame on a fresh w x h target cleared to `clear`: `draws`, first in the frame or after a draw that changes no
// pixel (so that none of them is the target's first). Its pixels and its draw calls.
struct Frame {
    Image pixels;
    // Read after endFrame. A picture left out or copied to the target adds nothing here, while the
    // extra draw made when `first` is false adds one.
    unsigned calls = 0;
};
// Two calls that differ just in `first` compare the renderer's shortcut for a frame's first
// picture with ordinary drawing of the same quads. The renderer is new each time, so no state
// carries over between the two.
Frame drawFrame(int w, int h, const Color4F& clear, bool first, const std::function<void(GLRenderer&)>& draws) {
    auto r = GLRenderer::createHeadless(w, h);
    r->setClearColor(clear);
    r->beginFrame();
    if (!first) touchWithoutChanging(*r, float(w), float(h));
    draws(*r);
    r->endFrame();
    return Frame{r->readPixels(), r->drawCalls()};
}

}  // namespace

class RenderBlend : public pixels::RenderTest {};

// Each case lets GL blend one flat quad over a cleared target and compares the pixel with the same
// equation worked out on the CPU by expectedBlend.
TEST_F(RenderBlend, EachBlendFunctionAppliesToAllFourChannels) {
    struct Case {
        const char* what;
        Color4B dst, src;
        BlendFunc blend;
    };
    // In the first erase case the factor is 1 - 192/255 = 63/255, so (200, 100, 50, 255) becomes
    // about (49, 25, 12, 63), whatever colour the source has.
    const Case cases[] = {
        {"premultiplied over opaque", {200, 40, 10, 255}, {64, 0, 128, 128}, BlendFunc::ALPHA_PREMULTIPLIED},
        {"premultiplied over transparent", {0, 0, 0, 0}, {60, 90, 120, 160}, BlendFunc::ALPHA_PREMULTIPLIED},
        {"erase keeps dst scaled by 1-alpha",
         {200, 100, 50, 255},
         {255, 255, 255, 192},
         {blend::ZERO, blend::ONE_MINUS_SRC_ALPHA}},
        {"erase ignores source colour", {120, 120, 120, 200}, {0, 0, 0, 64}, {blend::ZERO, blend::ONE_MINUS_SRC_ALPHA}},
        {"additive", {40, 40, 40, 255}, {100, 50, 0, 128}, BlendFunc::ADDITIVE},
        {"disabled replaces", {1, 2, 3, 255}, {90, 80, 70, 100}, BlendFunc::DISABLE},
        {"straight alpha", {0, 0, 255, 255}, {255, 0, 0, 128}, BlendFunc::ALPHA_NON_PREMULTIPLIED},
    };
    // One renderer serves all the cases, so a blend function left over from the case before would
    // also show up as a failure.
    auto r = GLRenderer::createHeadless(64, 32);
    ASSERT_TRUE(r);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The clear supplies the destination pixel, alpha included, so no earlier draw can disturb
        // the case. It has to be set before beginFrame for this frame to start from it.
        r->setClearColor(Color4F(c.dst.r / 255.f, c.dst.g / 255.f, c.dst.b / 255.f, c.dst.a / 255.f));
        r->beginFrame();
        RefPtr<Texture2D> tex = Texture2D::createWithImage(pixels::solid(4, 4, c.src), "src");
        // Covers x 8..40 and y 8..24: the probe at (20, 16) lies inside it, the one at (2, 2)
        // outside.
        const Quad q = rectQuad(8, 8, 32, 16);
        r->drawQuads(tex, &q, 1, c.blend, nullptr);
        r->endFrame();
        const Image img = r->readPixels();
        EXPECT_TRUE(pixels::near(pixels::at(img, 20, 16), expectedBlend(c.src, c.dst, c.blend)));
        EXPECT_TRUE(pixels::near(pixels::at(img, 2, 2), c.dst));  // outside the quad nothing changes
    }
}

// The half-opacity quad scales a texel of 255 to 128 and its alpha to 128. Over opaque black that
// leaves 128 in the colour, and alpha comes back to 128 + 255 * 127/255 = 255.
TEST_F(RenderBlend, VertexColourMultipliesTexelsAndReadBackIsUpright) {
    auto r = GLRenderer::createHeadless(32, 32);
    ASSERT_TRUE(r);
    r->setClearColor(Color4F(0, 0, 0, 1));
    r->beginFrame();
    // Top half red, bottom half green in the picture (row 0 is the top row).
    Image img = pixels::solid(2, 2, Color4B(255, 0, 0, 255));
    // A row is 2 texels of 4 bytes, so bytes 8 to 15 are the second row. Red goes to 0 and green
    // to 255, while alpha stays at 255.
    for (int i = 8; i < 16; i += 4) img.pixels[i] = 0, img.pixels[i + 1] = 255;
    RefPtr<Texture2D> tex = Texture2D::createWithImage(img, "halves");
    const Quad q = rectQuad(0, 0, 32, 32, Color4B(128, 128, 128, 128));  // premultiplied half opacity
    r->drawQuads(tex, &q, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    // Read before endFrame: the read-back has to include quads drawn so far in a frame that is
    // still open.
    const Image out = r->readPixels();
    // pixels::at counts y from the bottom, unlike the rows of the image, so y 28 of 32 probes the
    // upper half and y 3 the lower one.
    EXPECT_TRUE(pixels::near(pixels::at(out, 16, 28), Color4B(128, 0, 0, 255)));
    EXPECT_TRUE(pixels::near(pixels::at(out, 16, 3), Color4B(0, 128, 0, 255)));
    // Row 0 of the read-back is the top of the target.
    EXPECT_EQ(out.pixels[0], pixels::at(out, 0, 31).r);
}

// A run of quads ends where the texture or the blend function changes. The four draws here make
// the runs a + a, b, and b additive, hence three calls.
TEST_F(RenderBlend, QuadsOfOneTextureAndBlendShareADrawCall) {
    auto r = GLRenderer::createHeadless(64, 64);
    ASSERT_TRUE(r);
    RefPtr<Texture2D> a = Texture2D::createWithImage(pixels::solid(2, 2, Color4B(255, 0, 0, 255)), "a");
    RefPtr<Texture2D> b = Texture2D::createWithImage(pixels::solid(2, 2, Color4B(0, 0, 255, 255)), "b");
    r->beginFrame();
    const Quad q1 = rectQuad(0, 0, 20, 20), q2 = rectQuad(20, 0, 20, 20), q3 = rectQuad(10, 10, 20, 20);
    r->drawQuads(a, &q1, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    r->drawQuads(a, &q2, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    r->drawQuads(b, &q3, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);  // later and on top
    r->drawQuads(b, &q1, 1, BlendFunc::ADDITIVE, nullptr);
    r->endFrame();
    EXPECT_EQ(r->drawCalls(), 3u);
    const Image out = r->readPixels();
    // This point lies under both q1 draws and q3. The added blue saturates at 255, so blue alone
    // remains, provided that q3 came after the red quads. The point (25, 5) lies in q2 alone, as
    // q3 starts at y 10.
    EXPECT_TRUE(pixels::near(pixels::at(out, 15, 15), Color4B(0, 0, 255, 255)));  // blue drawn over red
    EXPECT_TRUE(pixels::near(pixels::at(out, 5, 5), Color4B(255, 0, 255, 255)));  // red, then blue added
    EXPECT_TRUE(pixels::near(pixels::at(out, 25, 5), Color4B(255, 0, 0, 255)));
}

// The probes tell the possible mistakes apart. Scaled and then shifted, x 0..40 becomes 0..20 and
// then 32..52. The other order would give 16..36 and miss x 42, no shift would light x 10, and no
// scaling would reach x 55.
TEST_F(RenderBlend, TransformStackMapsQuadsAndChangedPixelsUploadAgain) {
    auto r = GLRenderer::createHeadless(64, 64);
    ASSERT_TRUE(r);
    RefPtr<Texture2D> tex = Texture2D::createWithImage(pixels::solid(2, 2, Color4B(255, 0, 0, 255)), "t");
    r->beginFrame();
    AffineTransform shift;
    shift.tx = 32;
    r->pushTransform(shift);
    AffineTransform half;
    half.a = half.d = 0.5f;
    r->pushTransform(half);  // applied first, then the shift
    const Quad q = rectQuad(0, 0, 40, 40);
    r->drawQuads(tex, &q, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    // Both transforms must be gone before q2, which is probed at (5, 45) in plain target
    // coordinates.
    r->popTransform();
    r->popTransform();
    // The first quad was handed over while the texture was red and must stay red, so the renderer
    // may not let the new pixels reach quads drawn before the change. The second quad, with the
    // same texture and blend, must then show the green ones.
    tex->setImage(pixels::solid(2, 2, Color4B(0, 255, 0, 255)));
    const Quad q2 = rectQuad(0, 40, 10, 10);
    r->drawQuads(tex, &q2, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    const Image out = r->readPixels();
    EXPECT_TRUE(pixels::near(pixels::at(out, 42, 10), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(pixels::near(pixels::at(out, 10, 10), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(pixels::near(pixels::at(out, 55, 10), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(pixels::near(pixels::at(out, 5, 45), Color4B(0, 255, 0, 255)));
}

TEST_F(RenderBlend, RunsLongerThanOneDrawCallHoldsAreAllDrawn) {
    auto r = GLRenderer::createHeadless(200, 200);
    ASSERT_TRUE(r);
    RefPtr<Texture2D> tex = Texture2D::createWithImage(pixels::solid(1, 1, Color4B(255, 0, 0, 255)), "dot");
    std::vector<Quad> dots;
    // One quad for each pixel of the target, 200 * 200 = 40000 in all, row by row, so a single
    // lost quad leaves its own pixel unlit.
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 200; ++x) dots.push_back(rectQuad(float(x), float(y), 1, 1));
    r->beginFrame();
    r->drawQuads(tex, dots.data(), 20000, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);  // more than one call holds
    r->drawQuads(tex, dots.data() + 20000, 20000, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    r->endFrame();
    const Image img = r->readPixels();
    int unlit = 0;
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) unlit += img.pixels[i] != 255;
    EXPECT_EQ(unlit, 0);
    // A lower bound only: the test does not fix where the renderer cuts the 40000 quads, just that
    // two calls are not enough for them.
    EXPECT_GE(r->drawCalls(), 3u);
}

// An all-zero picture is left out when both the blend function and the program turn a zero source
// into no change. If either might change the target, or a single byte of the picture is not zero,
// it is drawn. The pixels must come out right in both situations.
TEST_F(RenderBlend, ATransparentBlackPictureIsLeftOutOnlyWhereDrawingItCouldChangeAPixel) {
    RefPtr<GLProgram> declared =
        GLProgram::createWithByteArrays(GLProgram::standardVertexSource(), GLProgram::standardFragmentSource());
    // A promise about the shader: a transparent black texel comes out transparent black. The two
    // programs share their sources, so this flag is the one thing that sets their cases apart.
    declared->setKeepsClearTexelsClear(true);
    RefPtr<GLProgram> undeclared =
        GLProgram::createWithByteArrays(GLProgram::standardVertexSource(), GLProgram::standardFragmentSource());
    RefPtr<ProgramState> keeps = ProgramState::create(declared);
    RefPtr<ProgramState> unknown = ProgramState::create(undeclared);
    Image faint = pixels::solid(2, 2, Color4B(0, 0, 0, 0));
    // Byte 6 is the blue of the second texel. Its alpha is still 0, so looking at alpha alone
    // would wrongly take this picture for a clear one.
    faint.pixels[6] = 1;  // one texel not quite black: a picture like any other
    const struct {
        const char* what;
        bool clear;
        BlendFunc blend;
        // Not owned: `keeps` and `unknown` hold the states for as long as the table is used. Null
        // means no program state is given.
        ProgramState* program;
        bool drawn;
        Color4B after;
    } cases[] = {
        {"premultiplied alpha", true, BlendFunc::ALPHA_PREMULTIPLIED, nullptr, false, Color4B(255, 0, 0, 255)},
        {"additive", true, BlendFunc::ADDITIVE, nullptr, false, Color4B(255, 0, 0, 255)},
        {"a program that keeps it clear", true, BlendFunc::ALPHA_PREMULTIPLIED, keeps, false, Color4B(255, 0, 0, 255)},
        {"a program not known to", true, BlendFunc::ALPHA_PREMULTIPLIED, unknown, true, Color4B(255, 0, 0, 255)},
        {"no blending", true, BlendFunc::DISABLE, nullptr, true, Color4B(0, 0, 0, 0)},
        {"a multiply", true, BlendFunc{blend::DST_COLOR, blend::ZERO}, nullptr, true, Color4B(0, 0, 0, 0)},
        {"one texel not black", false, BlendFunc::DISABLE, nullptr, true, Color4B(0, 0, 0, 0)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto r = GLRenderer::createHeadless(32, 32);
        ASSERT_TRUE(r);
        RefPtr<Texture2D> red = Texture2D::createWithImage(pixels::solid(2, 2, Color4B(255, 0, 0, 255)), "red");
        RefPtr<Texture2D> picture =
            Texture2D::createWithImage(c.clear ? pixels::solid(2, 2, Color4B(0, 0, 0, 0)) : faint, "layer");
        EXPECT_EQ(picture->isClear(), c.clear);
        r->beginFrame();
        // The red picture is 2 x 2 on a 32 x 32 target, so it is drawn and not copied, and
        // accounts for one call in every case. The picture under test covers the left half only,
        // leaving the right half as a control.
        const Quad all = rectQuad(0, 0, 32, 32), left = rectQuad(0, 0, 16, 32);
        r->drawQuads(red, &all, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
        r->drawQuads(picture, &left, 1, c.blend, c.program);
        r->endFrame();
        EXPECT_EQ(r->drawCalls(), c.drawn ? 2u : 1u);
        const Image out = r->readPixels();
        // Without blending, zeros replace the red. The multiply gives 0 * d + d * 0 = 0, so it
        // wipes the red as well. Leaving the picture out in those two cases would keep the red.
        EXPECT_TRUE(pixels::near(pixels::at(out, 4, 16), c.after));
        EXPECT_TRUE(pixels::near(pixels::at(out, 28, 16), Color4B(255, 0, 0, 255)));
    }
}

TEST_F(RenderBlend, AQuadThatCanCoverNoPixelIsNotDrawnNorItsPictureUploaded) {
    auto r = GLRenderer::createHeadless(32, 32);
    ASSERT_TRUE(r);
    RefPtr<Texture2D> tex = Texture2D::createWithImage(pixels::solid(2, 2, Color4B(255, 0, 0, 255)), "popup");
    r->beginFrame();
    const Quad point = rectQuad(16, 16, 0, 0), line = rectQuad(0, 16, 32, 0);
    // Each square shares an edge with the target without overlapping it: the left one spans x
    // -8..0, the right one 32..40. Merely touching the border therefore counts as outside.
    const Quad beside[] = {rectQuad(-8, 4, 8, 8), rectQuad(32, 4, 8, 8), rectQuad(4, -8, 8, 8), rectQuad(4, 32, 8, 8)};
    r->drawQuads(tex, &point, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    r->drawQuads(tex, beside, 4, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    // Moved beside the target by the renderer's own transform too.
    AffineTransform away;
    // The quad at x 4..12 would be visible by itself and lands at 44..52, beyond the width of 32.
    // The test for covering no pixel must therefore look at transformed corners.
    away.tx = 40;
    r->pushTransform(away);
    const Quad inside = rectQuad(4, 4, 8, 8);
    r->drawQuads(tex, &inside, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    r->popTransform();
    r->endFrame();
    EXPECT_EQ(r->drawCalls(), 0u);
    // GL name 0 stands for no texture: the upload waits for a draw that needs it, so a picture
    // that stays out of sight costs no texture memory.
    EXPECT_EQ(tex->glName(), 0u);
    const Image untouched = r->readPixels();
    EXPECT_TRUE(pixels::near(pixels::at(untouched, 0, 10), Color4B(0, 0, 0, 255)));
    EXPECT_TRUE(pixels::near(pixels::at(untouched, 31, 10), Color4B(0, 0, 0, 255)));
    // A quad with some extent still goes to GL, even one with no area, as a row of quads may hold both kinds.
    r->beginFrame();
    const Quad both[] = {point, line};
    r->drawQuads(tex, both, 2, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    r->endFrame();
    EXPECT_EQ(r->drawCalls(), 1u);
    EXPECT_NE(tex->glName(), 0u);
}

// An opaque, untinted picture of exactly the target's size hides the clear completely, so as the
// first draw of a frame it can be put there without a draw call. The cases at the end each break
// one of these conditions.
TEST_F(RenderBlend, AFirstOpaquePictureOverTheWholeTargetGivesTheSamePixelsAsDrawingIt) {
    constexpr int w = 96, h = 64;
    // A fixed seed gives the same noise on each run. Noise makes a flipped, shifted or filtered
    // copy visible, which a flat colour would hide.
    std::mt19937 random(11);
    Image noisy = pixels::solid(w, h, Color4B(0, 0, 0, 255));
    for (std::size_t i = 0; i < noisy.pixels.size(); i += 4)
        for (int c = 0; c < 3; ++c) noisy.pixels[i + std::size_t(c)] = uint8_t(random());
    RefPtr<Texture2D> picture = Texture2D::createWithImage(noisy, "background");
    RefPtr<Texture2D> dot = Texture2D::createWithImage(pixels::solid(1, 1, Color4B(0, 96, 0, 128)), "dot");
    // A few millionths of a pixel off, as a centred background comes out of a layout's float arithmetic.
    AffineTransform rounding;
    // The renderer has to accept this tiny offset as covering the target, while the whole pixel of
    // byAPixel further down must be refused.
    rounding.ty = -7.62939453e-06f;
    const Quad whole = Quad::whole(rounding, w, h, Color4B(255, 255, 255, 255));
    const Quad over = rectQuad(10, 10, 40, 30);
    // The same frame drawn twice: once with the picture first, once after a draw that changes no pixel.
    const Color4F black(0, 0, 0, 1);
    const auto pictureThenDot = [&](GLRenderer& r) {
        r.drawQuads(picture, &whole, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
        r.drawQuads(dot, &over, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    };
    const Frame first = drawFrame(w, h, black, true, pictureThenDot);
    const Frame drawn = drawFrame(w, h, black, false, pictureThenDot);
    EXPECT_EQ(first.calls, 1u);  // the half-clear square on top only
    // The extra first draw, the picture and the dot.
    EXPECT_EQ(drawn.calls, 3u);
    // Compared byte for byte and not with pixels::near, as the copy may not differ from the
    // drawing even by a rounding step.
    EXPECT_TRUE(first.pixels.pixels == drawn.pixels.pixels);
    // The top row, untouched by the dot.
    EXPECT_EQ(std::memcmp(first.pixels.pixels.data(), noisy.pixels.data(), 4 * w), 0);

    // Anything else is drawn as usual.
    Image holed = noisy;
    // Byte 3 is the alpha of the first texel; one texel at 254 is enough to stop the picture from
    // counting as opaque.
    holed.pixels[3] = 254;
    RefPtr<Texture2D> notOpaque = Texture2D::createWithImage(holed, "not opaque");
    // Half as wide as the target but stretched over all of it by the same quad, so only the
    // texture's size differs from the copied case.
    RefPtr<Texture2D> smaller = Texture2D::createWithImage(pixels::solid(w / 2, h, Color4B(9, 9, 9, 255)), "smaller");
    const Quad tinted = Quad::whole(AffineTransform::IDENTITY, w, h, Color4B(200, 200, 200, 200));
    AffineTransform byAPixel;
    byAPixel.tx = 1;
    const Quad shifted = Quad::whole(byAPixel, w, h, Color4B(255, 255, 255, 255));
    const struct {
        const char* what;
        Texture2D* texture;
        const Quad& quad;
        BlendFunc blend;
    } drawnAsUsual[] = {
        {"a picture with a texel not opaque", notOpaque, whole, BlendFunc::ALPHA_PREMULTIPLIED},
        {"a picture of another size", smaller, whole, BlendFunc::ALPHA_PREMULTIPLIED},
        {"a tinted picture", picture, tinted, BlendFunc::ALPHA_PREMULTIPLIED},
        {"a picture off by a pixel", picture, shifted, BlendFunc::ALPHA_PREMULTIPLIED},
        {"an additive picture", picture, whole, BlendFunc::ADDITIVE},
    };
    for (const auto& c : drawnAsUsual) {
        SCOPED_TRACE(c.what);
        const auto one = [&c](GLRenderer& r) { r.drawQuads(c.texture, &c.quad, 1, c.blend, nullptr); };
        // Each is the first draw of its frame, so a count of 0 would mean that it had been copied
        // by mistake.
        EXPECT_EQ(drawFrame(w, h, black, true, one).calls, 1u);
    }
}

// Over a clear of all zeros, premultiplied blending gives s + 0 * (1 - a) = s. Copying the picture
// is then exact even where it is partly transparent, which the opaque clear of the test above does
// not allow.
TEST_F(RenderBlend, ARenderTextureOrAPartlyClearPictureOverATransparentClearIsCopiedAsDrawingItWould) {
    constexpr int w = 80, h = 48;
    std::mt19937 random(5);
    Image partly = pixels::solid(w, h, Color4B(0, 0, 0, 0));
    for (std::size_t i = 0; i < partly.pixels.size(); i += 4) {
        const uint8_t a = uint8_t(random());
        // The remainder lies in 0..a, so no colour exceeds its alpha, as premultiplied texels
        // require. Adding 1 also keeps the divisor from being 0: with a = 0 the colour is random()
        // % 1 = 0.
        for (int c = 0; c < 3; ++c) partly.pixels[i + std::size_t(c)] = uint8_t(random() % (a + 1u));
        partly.pixels[i + 3] = a;
    }
    RefPtr<Texture2D> picture = Texture2D::createWithImage(partly, "partly clear");
    // A render texture's colour buffer holding that picture drawn over a dot, as a capture holds a layer.
    auto source = GLRenderer::createHeadless(w, h);
    ASSERT_TRUE(source);
    source->setClearColor(Color4F(0, 0, 0, 0));
    source->beginFrame();
    RefPtr<Texture2D> dot = Texture2D::createWithImage(pixels::solid(1, 1, Color4B(0, 0, 200, 255)), "dot");
    const Quad spot = rectQuad(5, 5, 20, 20);
    const Quad whole = Quad::whole(AffineTransform::IDENTITY, w, h, Color4B(255, 255, 255, 255));
    source->drawQuads(dot, &spot, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    source->drawQuads(picture, &whole, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    source->endFrame();
    RefPtr<Texture2D> target = Texture2D::createRenderTarget(w, h, "layer");
    // Taken after endFrame, when both draws are in the colour buffer. The target texture has no
    // picture of its own to upload and shows the buffer through this GL name.
    target->setGLName(source->releaseColourTexture());

    for (Texture2D* texture : {picture.get(), target.get()}) {
        SCOPED_TRACE(texture->getName());
        const auto itself = [&](GLRenderer& r) {
            r.drawQuads(texture, &whole, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
        };
        const Color4F nothing(0, 0, 0, 0);
        const Frame copied = drawFrame(w, h, nothing, true, itself);
        const Frame drawn = drawFrame(w, h, nothing, false, itself);
        EXPECT_EQ(copied.calls, 0u);
        // The extra first draw and the texture itself, which is now blended by GL and not copied.
        EXPECT_EQ(drawn.calls, 2u);
        EXPECT_TRUE(copied.pixels.pixels == drawn.pixels.pixels);
    }
    // Over an opaque clear, a partly clear picture blends with what the clear left, so it is drawn.
    const auto partlyClear = [&](GLRenderer& r) {
        r.drawQuads(picture, &whole, 1, BlendFunc::ALPHA_PREMULTIPLIED, nullptr);
    };
    // Drawn over opaque black, a texel with alpha 100 ends with alpha 100 + 255 * 155/255 = 255,
    // where a copy would leave 100.
    EXPECT_EQ(drawFrame(w, h, Color4F(0, 0, 0, 1), true, partlyClear).calls, 1u);
}
