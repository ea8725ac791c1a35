/*
 * Recolours a picture by multiplying each texel's colour by a 3 x 3 matrix that turns it about the
 * grey axis. The compiled program is shared through the cache, while each sprite has its own
 * program state, matrix and alpha. Initialisation resets the hue, attaches the program and then
 * refreshes the colours; after that, setHue and updateColor rebuild the matrix. Opacity is folded
 * into the matrix as well as sent as u_alpha, so colour and alpha fade together.
 */
#include "game/allclasses/SpriteWithHue.h"

#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/Program.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "game/allclasses/MakeNode.h"

namespace {

constexpr const char* kHueProgramKey = "hue_program";

}  // namespace

const char* colorRotationShaderBody() {
    // The colour already gets the sprite's opacity from u_hue, so only the alpha is multiplied by
    // u_alpha; scaling the colour by it too would fade it twice. The names u_hue and u_alpha must
    // match those used in updateColorMatrix and updateAlpha.
    return "#ifdef GL_ES\n"
           "precision mediump float;\n"
           "#endif\n"
           "varying vec2 v_texCoord;\n"
           "uniform sampler2D u_texture;\n"
           "uniform mat3 u_hue;\n"
           "uniform float u_alpha;\n"
           "void main()\n"
           "{\n"
           "    vec4 p = texture2D(u_texture, v_texCoord);\n"
           "    gl_FragColor = vec4(u_hue * p.rgb, p.a * u_alpha);\n"
           "}\n";
}

void xRotateMat(float mat[3][3], float s, float c) {
    mat[0][0] = 1.0f;
    mat[0][1] = 0.0f;
    mat[0][2] = 0.0f;
    mat[1][0] = 0.0f;
    mat[1][1] = c;
    mat[1][2] = s;
    mat[2][0] = 0.0f;
    mat[2][1] = -s;
    mat[2][2] = c;
}

void yRotateMat(float mat[3][3], float s, float c) {
    mat[0][0] = c;
    mat[0][1] = 0.0f;
    mat[0][2] = -s;
    mat[1][0] = 0.0f;
    mat[1][1] = 1.0f;
    mat[1][2] = 0.0f;
    mat[2][0] = s;
    mat[2][1] = 0.0f;
    mat[2][2] = c;
}

void zRotateMat(float mat[3][3], float s, float c) {
    mat[0][0] = c;
    mat[0][1] = s;
    mat[0][2] = 0.0f;
    mat[1][0] = -s;
    mat[1][1] = c;
    mat[1][2] = 0.0f;
    mat[2][0] = 0.0f;
    mat[2][1] = 0.0f;
    mat[2][2] = 1.0f;
}

// For a colour written as a row vector, the result applies b first and then a, so hueMatrix adds
// each new step by passing it as a.
void matrixMult(float a[3][3], float b[3][3], float c[3][3]) {
    float t[3][3];
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            t[y][x] = b[y][0] * a[0][x] + b[y][1] * a[1][x] + b[y][2] * a[2][x];
        }
    }
    // The product is built in t because hueMatrix passes the same array as b and c; writing
    // straight into c would overwrite entries still to be read.
    std::memcpy(c, t, sizeof t);
}

// Five rotations are multiplied together: two bring grey onto the blue axis, one turns by the
// angle, and two undo the first pair. Angle 0 gives the identity apart from rounding, and an angle
// of 2π/3 gives a first row of about 0, 1, 0.
void hueMatrix(float mat[3][3], float angle) {
    float t[3][3];
    // Turn the grey axis onto the blue axis.
    float mag = std::sqrt(2.0f);
    // Sine and cosine of 45 degrees: as a row vector, grey (1, 1, 1) becomes (1, 0, √2), with its
    // green part gone.
    const float xs = 1.0f / mag;
    const float xc = 1.0f / mag;
    xRotateMat(mat, xs, xc);
    mag = std::sqrt(3.0f);
    // This second turn takes (1, 0, √2) to (0, 0, √3), which lies wholly on the blue axis.
    const float ys = -1.0f / mag;
    const float yc = static_cast<float>(std::sqrt(2.0) / static_cast<double>(mag));
    yRotateMat(t, ys, yc);
    matrixMult(t, mat, mat);
    // Rotate the hue about it.
    const float zs = static_cast<float>(std::sin(static_cast<double>(angle)));
    const float zc = static_cast<float>(std::cos(static_cast<double>(angle)));
    zRotateMat(t, zs, zc);
    matrixMult(t, mat, mat);
    // And turn the grey axis back.
    yRotateMat(t, -ys, yc);
    // The turns are undone in reverse order, y before x, with the sines negated; another order
    // would not bring grey back to itself.
    matrixMult(t, mat, mat);
    xRotateMat(t, -xs, xc);
    matrixMult(t, mat, mat);
}

void premultiplyAlpha(float mat[3][3], float alpha) {
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            mat[y][x] *= alpha;
        }
    }
}

SpriteWithHue* SpriteWithHue::create(const std::string& file) {
    return makeNode<SpriteWithHue>([&](SpriteWithHue* s) { return s->initWithFile(file); });
}

SpriteWithHue* SpriteWithHue::create(const std::string& file, const engine::Rect& rect) {
    return makeNode<SpriteWithHue>([&](SpriteWithHue* s) { return s->initWithFile(file, rect); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(engine::Texture2D* texture) {
    // The texture test comes first, so a null texture fails the initialiser and makeNode releases
    // the new sprite and returns null.
    return makeNode<SpriteWithHue>([&](SpriteWithHue* s) { return texture && s->initWithTexture(texture); });
}

SpriteWithHue* SpriteWithHue::createWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    return makeNode<SpriteWithHue>(
        [&](SpriteWithHue* s) { return texture && s->initWithTexture(texture, rect, rotated); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrame(engine::SpriteFrame* frame) {
    return makeNode<SpriteWithHue>([&](SpriteWithHue* s) { return frame && s->initWithSpriteFrame(frame); });
}

SpriteWithHue* SpriteWithHue::createWithSpriteFrameName(const std::string& name) {
    engine::SpriteFrame* frame = engine::SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    if (!frame) {
        engine::log("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

// The matrix and the uniform both depend on the displayed opacity, so both are refreshed here;
// updating one alone would let colour and alpha drift apart.
void SpriteWithHue::updateColor() {
    engine::Sprite::updateColor();
    updateColorMatrix();
    updateAlpha();
}

bool SpriteWithHue::initWithTexture(engine::Texture2D* texture) {
    if (!texture) {
        return false;
    }
    const engine::Size size = texture->getContentSize();
    return initWithTexture(texture, engine::Rect(0, 0, size.width, size.height), false);
}

bool SpriteWithHue::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) {
    return initWithTexture(texture, rect, false);
}

bool SpriteWithHue::initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) {
    if (!engine::Sprite::initWithTexture(texture, rect, rotated)) {
        return false;
    }
    // The hue must be reset before initShader, which ends by building the matrix from it.
    // Initialising a sprite again therefore drops its earlier tint.
    setupDefaultSettings();
    initShader();
    return true;
}

bool SpriteWithHue::initWithSpriteFrame(engine::SpriteFrame* frame) {
    // The null test comes first because the other arguments are read from the frame.
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) {
        return false;
    }
    setSpriteFrame(frame);
    return true;
}

void SpriteWithHue::setupDefaultSettings() { hue = 0.0f; }

const char* SpriteWithHue::shaderBody() const { return colorRotationShaderBody(); }

void SpriteWithHue::initShader() {
    engine::ProgramCache& cache = engine::ProgramCache::getInstance();
    engine::GLProgram* program = cache.getProgram(kHueProgramKey);
    // The first hue sprite builds the program, and later ones find it under the same key, so a
    // change to the shader source affects them all.
    if (!program) {
        program = engine::GLProgram::createWithByteArrays(engine::GLProgram::standardVertexSource(), shaderBody());
        // The hue turn and the alpha scale both leave transparent black as it is.
        program->setKeepsClearTexelsClear(true);
        cache.addProgram(program, kHueProgramKey);
    }
    // The state must be set before updateColor, because the uniform setters skip their work while
    // there is none.
    setProgramState(engine::ProgramState::create(program));
    updateColor();
}

void SpriteWithHue::hueUniformCallback(engine::ProgramState*, engine::Uniform* uniform) {
    if (uniform) {
        uniform->setMat3(&colorMatrix[0][0]);
    }
}

void SpriteWithHue::updateColorMatrix() {
    // hueMatrix overwrites all nine entries, so the opacity is applied afresh each time and never
    // builds up. At hue 0 and opacity 128 the diagonal is about 0.502.
    hueMatrix(colorMatrix, hue);
    premultiplyAlpha(colorMatrix, getAlpha());
    // The engine runs colour updates while the sprite is still being set up, before it has a program state.
    if (engine::ProgramState* state = getProgramState()) {
        // The callback captures this and reads colorMatrix when it runs, so it uses the latest
        // values and needs the sprite to be still alive.
        state->setUniformCallback("u_hue",
                                  [this](engine::ProgramState* s, engine::Uniform* u) { hueUniformCallback(s, u); });
    }
}

void SpriteWithHue::updateAlpha() {
    if (engine::ProgramState* state = getProgramState()) {
        state->setUniformFloat("u_alpha", getAlpha());
    }
}

float SpriteWithHue::getAlpha() const { return static_cast<float>(getDisplayedOpacity()) / 255.0f; }

// The angle is stored as given, without wrapping; sine and cosine repeat every 2π, so larger or
// negative angles work too. The alpha uniform is left alone because the hue does not affect it.
void SpriteWithHue::setHue(float angle) {
    hue = angle;
    updateColorMatrix();
}
