#pragma once
#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Node.h"

namespace engine {

class GLRenderer;

// An offscreen RGBA picture that nodes are drawn into, and a node that shows it (content size = its pixel size,
// anchor in the middle, upright, premultiplied blend). Texture pixel (x, y) is unit (x, y), origin bottom left.
// Drawing between begin() and end() goes over what it holds; only clear() erases. Works with or without a
// renderer attached to the director: a headless GL context is made on demand.
//
//     rt->begin();
//     node->visit(rt->getRenderer(), AffineTransform::IDENTITY);   // the node's own transform only
//     rt->end();                                                    // drawn at once
class RenderTexture : public Node {
public:
    enum class PixelFormat { RGBA8888 };
    enum class ImageFormat { PNG };
    // A transparent width x height texture (no depth buffer); null when the size is not positive.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::RGBA8888,
                                 unsigned depthStencilFormat = 0);
    ~RenderTexture() override;
    // Second-stage set-up: the GL target, content size and middle anchor; false for a size that is not positive.
    virtual bool initWithWidthAndHeight(int width, int height);

    // Fills the whole texture with a straight colour (0..1 each), stored premultiplied.
    void clear(float r, float g, float b, float a);
    // Starts drawing into the texture (what other renderers hold pending is drawn first).
    void begin();
    // Draws what the visits queued, at once.
    void end();
    // The renderer nodes visit between begin and end.
    Renderer& getRenderer();
    // Shorthand: visits a node with its own transform only (the parent chain is not applied).
    void visitNode(Node* node);

    // The pixels, premultiplied RGBA; upright (top row first) unless flipUpright is false.
    Image newImage(bool flipUpright = true);
    // Writes a PNG with or without alpha, synchronously, overwriting (a relative path is under the writable folder).
    bool saveToFile(const std::string& path, bool isRGBA = true);
    bool saveToFile(const std::string& path, ImageFormat format, bool isRGBA = true);

    // The texture that shows what was drawn (sprites may hold it).
    Texture2D* getTexture() const { return texture_.get(); }
    // Pixel size.
    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    // Blend used when the texture itself is drawn (premultiplied by default).
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }

    // Draws the texture as a quad of its pixel size with the node's colour and opacity.
    void draw(Renderer& renderer, const AffineTransform& transform) override;

private:
    int width_ = 0, height_ = 0;
    unsigned framebuffer_ = 0;
    RefPtr<Texture2D> texture_;
    std::unique_ptr<GLRenderer> gl_;
    std::unique_ptr<Renderer> fallback_;  // records only, when no GL context can be made
    BlendFunc blend_;
    bool drawing_ = false;
};

}  // namespace engine
