#pragma once
#include <memory>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Draws quads with GL ES 2: into an offscreen framebuffer (headless, render textures) or the window's default
// framebuffer. Consecutive quads of one texture, blend function and program state go out as one draw call.
// World (design) units map to the whole target, origin bottom left.
class GLRenderer : public Renderer {
public:
    // Headless: a width x height RGBA framebuffer in the process's GL context (made when missing); null on failure.
    static std::unique_ptr<GLRenderer> createHeadless(int width = 768, int height = 1024);
    // The host's window: draws into the default framebuffer of the context current now (adopted as the process's
    // context), design size 768 x 1024 stretched over the drawable.
    static std::unique_ptr<GLRenderer> createForWindow(int drawableWidth, int drawableHeight, float designWidth = 768,
                                                       float designHeight = 1024);
    // Draws into an existing framebuffer object of width x height pixels, one design unit a pixel (render textures).
    static std::unique_ptr<GLRenderer> createForFramebuffer(unsigned framebuffer, int width, int height);
    ~GLRenderer() override;

    // The window's drawable changed size.
    void setDrawableSize(int width, int height);
    // Colour beginFrame clears to (opaque black by default).
    void setClearColor(const Color4F& c) { clear_ = c; }
    // Binds the target and clears it to the clear colour.
    void beginFrame() override;
    // Draws what is still batched.
    void endFrame() override;
    // Queues quads; a change of texture, blend or program state first draws the batch so far.
    void drawQuads(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend,
                   ProgramState* program) override;
    // Draws this renderer's batch now.
    void flush() override;
    // Draws what any GL renderer has pending (before another target is drawn or read).
    static void flushAll();
    // Flushes and waits until GL has finished every command (benchmarks time the whole draw).
    void finish();
    // Clears the target to a colour now (render textures).
    void clearTarget(const Color4F& c);
    // The target's pixels, upright (row 0 at the top), premultiplied RGBA.
    Image readPixels();
    // Maps applied in front of every quad's own transform; each push composes with the one below it.
    void pushTransform(const AffineTransform& t) override;
    void popTransform() override;

    // Target size in pixels.
    int targetWidth() const { return width_; }
    int targetHeight() const { return height_; }
    // Draw calls issued since beginFrame (batching checks and benchmarks).
    unsigned drawCalls() const { return drawCalls_; }
    // Hands the offscreen colour texture to the caller (a render texture's Texture2D then deletes it).
    unsigned releaseColourTexture();
    // The first GL error raised since the last call (0 when none); tests check that drawing raised none.
    static unsigned takeGLError();
    // Uploads a texture now if it has not been uploaded or has changed; false when it cannot.
    static bool uploadTexture(const Texture2D* texture);

private:
    // One corner as GL reads it: clip-space position, texture coordinate, premultiplied colour.
    struct Vertex {
        float x = 0, y = 0, u = 0, v = 0;
        uint8_t r = 0, g = 0, b = 0, a = 0;
    };
    GLRenderer() = default;
    bool initTarget();
    // The map pushed in front of every world transform, identity when none is.
    const AffineTransform& extraTransform() const { return stack_.empty() ? AffineTransform::IDENTITY : stack_.back(); }
    // Puts the picture's pixels in the whole target when drawing it would give exactly those: the target's first
    // draw since it was cleared, one untinted picture (or render texture) of the target's own size over all of it,
    // unscaled, that replaces what the clear left.
    bool coverWithPicture(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend,
                          ProgramState* program);
    void bindTarget();

    unsigned framebuffer_ = 0;       // 0 = default framebuffer
    unsigned ownColour_ = 0;         // colour texture of a framebuffer this renderer made
    unsigned colour_ = 0;            // that texture, still known once handed over to a render texture
    bool untouched_ = false;         // nothing drawn since the whole target was cleared
    bool clearedToNothing_ = false;  // and that clear was to transparent black
    bool ownsFramebuffer_ = false;
    bool flipY_ = false;          // offscreen targets store the top row first, so reads come out upright
    int width_ = 0, height_ = 0;  // target pixels
    float designW_ = 0, designH_ = 0;
    Color4F clear_{0, 0, 0, 1};
    unsigned vbo_ = 0;
    std::vector<Vertex> vertices_;
    const Texture2D* batchTexture_ = nullptr;
    unsigned batchGLName_ = 0;
    BlendFunc batchBlend_;
    ProgramState* batchProgram_ = nullptr;
    unsigned drawCalls_ = 0;
};

}  // namespace engine
