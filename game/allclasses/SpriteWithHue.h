#pragma once
#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

namespace engine {
class SpriteFrame;
class Texture2D;
struct Uniform;
}  // namespace engine

// A sprite drawn through the shared hue-rotation program: one picture serves for every colour of a tintable item.
class SpriteWithHue : public engine::Sprite {
public:
    // A hue sprite of a picture, untinted, autoreleased; null when the picture cannot be loaded.
    static SpriteWithHue* create(const std::string& file);
    static SpriteWithHue* create(const std::string& file, const engine::Rect& rect);
    static SpriteWithHue* createWithTexture(engine::Texture2D* texture);
    static SpriteWithHue* createWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated = false);
    static SpriteWithHue* createWithSpriteFrame(engine::SpriteFrame* frame);
    // Null (after the engine's "Invalid spriteFrameName" line) when the frame cache lacks the name.
    static SpriteWithHue* createWithSpriteFrameName(const std::string& name);

    // The engine's colour refresh, then the matrix and the alpha uniform.
    void updateColor() override;
    bool initWithTexture(engine::Texture2D* texture) override;
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect) override;
    // Every initialisation ends here: the engine sprite's own, then the hue defaults and the program.
    bool initWithTexture(engine::Texture2D* texture, const engine::Rect& rect, bool rotated) override;
    bool initWithSpriteFrame(engine::SpriteFrame* frame) override;

    // Hue back to 0.
    void setupDefaultSettings();
    // Takes the shared program from the cache (building it once) and gives this sprite its own program state.
    void initShader();
    // The fragment source of the shared program.
    const char* shaderBody() const;
    // Draw-time upload of the colour matrix, nine floats in row order.
    void hueUniformCallback(engine::ProgramState* state, engine::Uniform* uniform);
    // Rebuilds the matrix from the hue and the displayed opacity and re-arms the upload.
    void updateColorMatrix();
    // The alpha uniform from the displayed opacity.
    void updateAlpha();
    // Displayed opacity as a fraction.
    float getAlpha() const;
    float getHue() const { return hue; }
    // Stores the angle (radians) and rebuilds the matrix at once.
    void setHue(float angle);
    // The current colour matrix, M[row][column] (tests).
    const float (&getColorMatrix() const)[3][3] { return colorMatrix; }

private:
    float hue = 0.0f;
    float colorMatrix[3][3] = {{0, 0, 0}, {0, 0, 0}, {0, 0, 0}};
};

// The fragment shader: the hue matrix times the texel's colour, the texel's alpha times u_alpha.
const char* colorRotationShaderBody();
// Overwrite the matrix with a rotation given by sine s and cosine c about the red, green or blue axis.
void xRotateMat(float mat[3][3], float s, float c);
void yRotateMat(float mat[3][3], float s, float c);
void zRotateMat(float mat[3][3], float s, float c);
// c = b x a (row-major); c may be b.
void matrixMult(float a[3][3], float b[3][3], float c[3][3]);
// A rotation of the colour about the grey axis by the angle in radians.
void hueMatrix(float mat[3][3], float angle);
// Every entry times alpha.
void premultiplyAlpha(float mat[3][3], float alpha);
