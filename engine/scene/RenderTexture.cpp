/*
 * Keeps an offscreen picture by pairing a texture with a private renderer that draws into it, and
 * shows that texture as an ordinary node. After a successful init exactly one of gl_ and fallback_
 * is set, and the other methods branch on gl_. Nodes visited between begin() and end() queue their
 * drawing in that renderer, and end() flushes it into the texture. Reading back or saving takes
 * the pixels from the same renderer.
 */
#include "engine/scene/RenderTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/PngImage.h"

namespace engine {

// The format and depth arguments are ignored. The caller gets an autoreleased object and must
// retain it to keep it.
RenderTexture* RenderTexture::create(int width, int height, PixelFormat, unsigned) {
    auto* rt = new RenderTexture;
    if (!rt->initWithWidthAndHeight(width, height)) {
        rt->release();
        return nullptr;
    }
    rt->autorelease();
    return rt;
}

// Defined here because unique_ptr needs the complete GLRenderer type to delete it, and the header
// only forward-declares it.
RenderTexture::~RenderTexture() = default;

bool RenderTexture::initWithWidthAndHeight(int width, int height) {
    if (width <= 0 || height <= 0) {
        log("RenderTexture: bad size %dx%d", width, height);
        return false;
    }
    if (!Node::init()) return false;
    width_ = width;
    height_ = height;
    texture_ = Texture2D::createRenderTarget(width, height, "RenderTexture");
    gl_ = GLRenderer::createHeadless(width, height);
    if (gl_) {
        texture_->setGLName(gl_->releaseColourTexture());
    } else {
        log("RenderTexture: no GL context; its captures stay transparent");
        fallback_ = std::make_unique<NullRenderer>();
    }
    setContentSize(Size(float(width), float(height)));
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Renderer& RenderTexture::getRenderer() {
    if (gl_) return *gl_;
    return *fallback_;
}

void RenderTexture::clear(float r, float g, float b, float a) {
    if (!gl_) return;
    const float ca = std::clamp(a, 0.0f, 1.0f);
    // Colour is multiplied by the clamped alpha: (1, 0.5, 0, 0.5) is stored as (0.5, 0.25, 0,
    // 0.5).
    gl_->clearTarget(
        Color4F(std::clamp(r, 0.0f, 1.0f) * ca, std::clamp(g, 0.0f, 1.0f) * ca, std::clamp(b, 0.0f, 1.0f) * ca, ca));
}

void RenderTexture::begin() {
    // Whatever the screen renderer holds was issued first and must land first.
    GLRenderer::flushAll();
    drawing_ = true;
}

void RenderTexture::end() {
    drawing_ = false;
    if (gl_) gl_->flush();
}

void RenderTexture::visitNode(Node* node) {
    if (node) node->visit(getRenderer(), AffineTransform::IDENTITY);
}

Image RenderTexture::newImage(bool flipUpright) {
    Image img;
    if (gl_) {
        img = gl_->readPixels();
    } else {
        img.width = width_;
        img.height = height_;
        // Widened before multiplying so that a large picture cannot overflow int.
        img.pixels.assign(std::size_t(width_) * std::size_t(height_) * 4, 0);
    }
    if (!flipUpright) {
        const std::size_t row = std::size_t(img.width) * 4;
        // Swaps rows from both ends inwards; with height 5, rows 0 and 4 then 1 and 3 trade
        // places, and row 2 stays.
        for (int y = 0; y < img.height / 2; ++y)
            std::swap_ranges(img.pixels.begin() + std::ptrdiff_t(y * row),
                             img.pixels.begin() + std::ptrdiff_t((y + 1) * row),
                             img.pixels.begin() + std::ptrdiff_t((img.height - 1 - y) * row));
    }
    return img;
}

bool RenderTexture::saveToFile(const std::string& path, bool isRGBA) {
    return PngImage::write(path, newImage(true), isRGBA);
}

bool RenderTexture::saveToFile(const std::string& path, ImageFormat, bool isRGBA) { return saveToFile(path, isRGBA); }

void RenderTexture::draw(Renderer& renderer, const AffineTransform& transform) {
    if (drawing_ && &renderer == gl_.get()) return;  // a texture cannot sample itself while drawn into
    const float w = float(width_), h = float(height_);
    const unsigned a = getDisplayedOpacity();
    const Quad q = Quad::whole(transform, w, h, premultiplied(getDisplayedColor(), a));
    renderer.record(this, texture_ ? texture_->getName() : std::string(), transform, uint8_t(a));
    renderer.drawQuads(texture_.get(), &q, 1, blend_, nullptr);
}

}  // namespace engine
