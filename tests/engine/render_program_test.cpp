// Programs and program states: a hue-like GLSL ES 1.00 program with a mat3 uniform set by a callback at draw time,
// checked against the CPU equation (nine floats uploaded in row order, transpose false, read by GL column-wise).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/Program.h"
#include "engine/scene/Sprite.h"
#include "fixtures/render/PixelSupport.h"

using namespace engine;
using pixels::at;
using pixels::near;

namespace {

const char* kHueLike = R"(#ifdef GL_ES
precision mediump float;
#endif
varying vec2 v_texCoord;
uniform sampler2D u_texture;
uniform mat3 u_hue;
uniform float u_alpha;
void main() {
    vec4 c = texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(clamp(u_hue * c.rgb, 0.0, 1.0), c.a * u_alpha);
}
)";

// out.rgb = U . rgb with U read column by column from the uploaded floats; out.a = a . u_alpha.
Color4B cpuEquation(const float m[9], Color4B texel, float alpha) {
    const float in[3] = {texel.r / 255.f, texel.g / 255.f, texel.b / 255.f};
    uint8_t out[3];
    for (int r = 0; r < 3; ++r) {
        float v = 0;
        for (int c = 0; c < 3; ++c) v += m[c * 3 + r] * in[c];  // column-major U[r][c]
        out[r] = uint8_t(std::lround(std::clamp(v, 0.f, 1.f) * 255));
    }
    return Color4B(out[0], out[1], out[2], uint8_t(std::lround(texel.a * alpha)));
}

GLProgram* hueProgram() {
    GLProgram* p = ProgramCache::getInstance().getProgram("hue_program");
    if (!p) {
        p = GLProgram::createWithByteArrays(GLProgram::standardVertexSource(), kHueLike);
        ProgramCache::getInstance().addProgram(p, "hue_program");
    }
    return p;
}

Color4B drawOne(GLRenderer& r, Sprite* s) {
    r.beginFrame();
    s->visit(r, AffineTransform::IDENTITY);
    r.endFrame();
    return at(r.readPixels(), 16, 16);
}

}  // namespace

class RenderProgram : public pixels::RenderTest {};

TEST_F(RenderProgram, UniformCallbackRunsEachDrawAndGlReadsTheFloatsColumnWise) {
    auto r = GLRenderer::createHeadless(32, 32);
    ASSERT_TRUE(r);
    ASSERT_TRUE(hueProgram()->compile());
    EXPECT_EQ(ProgramCache::getInstance().getProgram("hue_program"), hueProgram());

    const Color4B texel(200, 100, 50, 255);
    RefPtr<Sprite> s = Sprite::createWithTexture(Texture2D::createWithImage(pixels::solid(4, 4, texel), "t"));
    s->setScale(8);
    s->setPosition(16, 16);
    s->setColor(Color3B(0, 0, 0));  // the vertex colour is ignored by the program
    ProgramState* state = ProgramState::create(hueProgram());
    s->setProgramState(state);

    // Not symmetric, so a transposed upload shows.
    const float matrices[][9] = {
        {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {0.2f, 0.5f, 0.1f, 0.7f, 0.1f, 0.3f, 0.0f, 0.4f, 0.9f},
        {0, 1, 0, 0, 0, 1, 1, 0, 0},
    };
    int calls = 0;
    const float* current = matrices[0];
    state->setUniformCallback("u_hue", [&](ProgramState* ps, Uniform* u) {
        EXPECT_EQ(ps, state);
        EXPECT_EQ(u->name, "u_hue");
        ++calls;
        u->setMat3(current);
    });
    state->setUniformFloat("u_alpha", 1.0f);
    r->setClearColor(Color4F(0, 0, 0, 1));
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        current = matrices[i];
        EXPECT_TRUE(near(drawOne(*r, s), cpuEquation(matrices[i], texel, 1.0f)));
        EXPECT_EQ(calls, i + 1);
    }
    EXPECT_EQ(state->getUniform("u_hue")->uploads, 3u);

    // u_alpha scales the alpha; over a clear target the premultiplied blend keeps the shader's output.
    state->setUniformFloat("u_alpha", 0.5f);
    r->setClearColor(Color4F(0, 0, 0, 0));
    current = matrices[1];
    EXPECT_TRUE(near(drawOne(*r, s), cpuEquation(matrices[1], texel, 0.5f)));
}

TEST_F(RenderProgram, ProgramsThatDoNotCompileLogOnceAndDrawWithTheDefaultProgram) {
    auto r = GLRenderer::createHeadless(32, 32);
    ASSERT_TRUE(r);
    LogRecord::clear();
    GLProgram* bad = GLProgram::createWithByteArrays(GLProgram::standardVertexSource(), "void main() { oops; }");
    EXPECT_FALSE(bad->compile());
    EXPECT_FALSE(bad->compile());
    EXPECT_EQ(LogRecord::count("GLProgram"), 1);
    RefPtr<Sprite> s =
        Sprite::createWithTexture(Texture2D::createWithImage(pixels::solid(4, 4, Color4B(0, 255, 0, 255)), "g"));
    s->setScale(8);
    s->setPosition(16, 16);
    s->setProgramState(ProgramState::create(bad));
    EXPECT_TRUE(near(drawOne(*r, s), Color4B(0, 255, 0, 255)));
    EXPECT_EQ(LogRecord::count("GLProgram"), 1);
}
