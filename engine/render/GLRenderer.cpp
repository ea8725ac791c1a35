#include "engine/render/GLRenderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLProgram.h"
#include "engine/render/ProgramState.h"

namespace engine {

namespace {

// The renderer whose batch is not drawn yet; drawing elsewhere first draws it, so GL sees draws in call order.
GLRenderer* g_pending = nullptr;

constexpr unsigned kMaxQuadsPerDraw = 16000;  // 4 x 16000 vertices fit 16-bit indices

// True when drawing the texture cannot change a pixel: every texel is transparent black, the shader keeps it so, and
// the blend keeps what is below wherever the source is transparent black (the destination factor is then 1).
bool changesNothing(const Texture2D* texture, BlendFunc blend, ProgramState* program) {
    if (!texture || !texture->isClear()) return false;
    if (program && !(program->getProgram() && program->getProgram()->keepsClearTexelsClear())) return false;
    return blend.dst == blend::ONE || blend.dst == blend::ONE_MINUS_SRC_ALPHA ||
        blend.dst == blend::ONE_MINUS_SRC_COLOR;
}

// True when no quad can cover a pixel of a w x h target: each is shrunk to one point (a sprite at scale 0, as a pop-in
// starts) or lies wholly beside the target (a button parked off the canvas). Its texture need not even be uploaded.
bool coversNoPixel(const Quad* quads, std::size_t count, const AffineTransform& m, float w, float h) {
    return std::all_of(quads, quads + count, [&](const Quad& q) {
        if (std::all_of(q.pos + 1, q.pos + 4, [&q](const Vec2& p) { return p.x == q.pos[0].x && p.y == q.pos[0].y; }))
            return true;
        float left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
        for (const Vec2& corner : q.pos) {
            const Vec2 p = m.apply(corner);
            left = std::min(left, p.x), right = std::max(right, p.x);
            bottom = std::min(bottom, p.y), top = std::max(top, p.y);
        }
        // A pixel is covered only where its centre is inside, and every centre lies within the target.
        return right <= 0 || left >= w || top <= 0 || bottom >= h;
    });
}

}  // namespace

// Returns null for an empty size, without a GL context, or when the framebuffer is incomplete. One
// design unit is one pixel here.
std::unique_ptr<GLRenderer> GLRenderer::createHeadless(int width, int height) {
    if (width <= 0 || height <= 0 || !GLContext::shared().ensure()) return nullptr;
    std::unique_ptr<GLRenderer> r(new GLRenderer);
    r->width_ = width;
    r->height_ = height;
    r->designW_ = float(width);
    r->designH_ = float(height);
    r->flipY_ = true;
    r->ownsFramebuffer_ = true;
    if (!r->initTarget()) return nullptr;
    return r;
}

// The host's context must already be current. Pixel size and design size are separate, so the same
// scene fills any window; the design sizes are divisors in drawQuads() and must not be zero.
std::unique_ptr<GLRenderer> GLRenderer::createForWindow(int drawableWidth, int drawableHeight, float designWidth,
                                                        float designHeight) {
    GLContext::shared().adoptCurrent();
    std::unique_ptr<GLRenderer> r(new GLRenderer);
    r->width_ = std::max(1, drawableWidth);
    r->height_ = std::max(1, drawableHeight);
    r->designW_ = designWidth;
    r->designH_ = designHeight;
    r->flipY_ = false;
    if (!r->initTarget()) return nullptr;
    return r;
}

// The framebuffer stays the caller's: the destructor does not delete it.
std::unique_ptr<GLRenderer> GLRenderer::createForFramebuffer(unsigned framebuffer, int width, int height) {
    if (width <= 0 || height <= 0 || !GLContext::shared().ensure()) return nullptr;
    std::unique_ptr<GLRenderer> r(new GLRenderer);
    r->framebuffer_ = framebuffer;
    r->width_ = width;
    r->height_ = height;
    r->designW_ = float(width);
    r->designH_ = float(height);
    r->flipY_ = true;
    if (!r->initTarget()) return nullptr;
    return r;
}

bool GLRenderer::initTarget() {
    GLuint vbo = 0;
    glGenBuffers(1, &vbo);
    vbo_ = vbo;
    if (!ownsFramebuffer_) return true;
    GLuint tex = 0, fbo = 0;
    glGenTextures(1, &tex);
    glBindTexture(GL_TEXTURE_2D, tex);
    // Linear and clamped: render textures are drawn scaled too.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glGenFramebuffers(1, &fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, tex, 0);
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    ownColour_ = tex;
    colour_ = tex;
    framebuffer_ = fbo;
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        log("GL: offscreen framebuffer incomplete (0x%x)", status);
        return false;
    }
    clearTarget(Color4F(0, 0, 0, 0));
    return true;
}

GLRenderer::~GLRenderer() {
    if (g_pending == this) {
        // Draws what is queued and lets go of the texture and program the batch retained.
        flush();
        g_pending = nullptr;
    }
    if (!GLContext::shared().isAlive()) return;
    if (vbo_) {
        GLuint b = vbo_;
        glDeleteBuffers(1, &b);
    }
    if (ownsFramebuffer_) {
        GLuint f = framebuffer_, t = ownColour_;
        if (f) glDeleteFramebuffers(1, &f);
        if (t) glDeleteTextures(1, &t);
    }
}

// Hands the colour texture to the caller, who must delete it; the destructor then removes only the
// framebuffer.
unsigned GLRenderer::releaseColourTexture() {
    const unsigned t = ownColour_;
    ownColour_ = 0;
    return t;
}

void GLRenderer::setDrawableSize(int width, int height) {
    // Quads already queued belong to the old viewport, so they are drawn before the size changes.
    // The design size stays, so later content is scaled to the new one.
    flush();
    width_ = std::max(1, width);
    height_ = std::max(1, height);
}

void GLRenderer::bindTarget() {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, width_, height_);
}

void GLRenderer::clearTarget(const Color4F& c) {
    flushAll();
    bindTarget();
    glDisable(GL_SCISSOR_TEST);
    glClearColor(c.r, c.g, c.b, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
    untouched_ = true;
    clearedToNothing_ = c.r == 0 && c.g == 0 && c.b == 0 && c.a == 0;
}

void GLRenderer::beginFrame() {
    drawCalls_ = 0;
    clearTarget(clear_);
}

void GLRenderer::endFrame() {
    flush();
    // Without a window nothing swaps, and the driver keeps every draw's vertex data queued until something ends the
    // frame. A flush alone leaves it to the driver when the queued data goes (some drivers hold it on); waiting for
    // the frame to finish, as a swap's frame pacing does, releases it on every driver, so memory stays flat.
    if (ownsFramebuffer_) glFinish();
}

void GLRenderer::flushAll() {
    if (g_pending) g_pending->flush();
}

unsigned GLRenderer::takeGLError() {
    if (!GLContext::shared().isAlive()) return 0;
    const GLenum first = glGetError();
    // GL may hold several error flags and returns one per call. Draining them makes the next call
    // report only newer errors.
    while (glGetError() != GL_NO_ERROR) {
    }
    return first;
}

void GLRenderer::finish() {
    flushAll();
    glFinish();
}

// Each entry is the full product of its ancestors, so the top alone is enough to place a quad.
// Quads already queued have been transformed and are not affected.
void GLRenderer::pushTransform(const AffineTransform& t) {
    stack_.push_back(stack_.empty() ? t : stack_.back().concat(t));
}

void GLRenderer::popTransform() {
    if (!stack_.empty()) stack_.pop_back();
}

// True means the texture can be sampled. A render target has its pixels on the GPU already, and a
// clean texture with a name is left as it is.
bool GLRenderer::uploadTexture(const Texture2D* texture) {
    if (!texture || texture->isRenderTarget()) return texture != nullptr;
    if (texture->glName() != 0 && !texture->isDirty()) return true;
    const Image& img = texture->getImage();
    // Pixels must be tightly packed RGBA: a 2 x 3 image needs exactly 24 bytes. A mismatch is
    // refused because glTexImage2D would read past a short buffer.
    if (img.width <= 0 || img.height <= 0 || img.pixels.size() != std::size_t(img.width) * std::size_t(img.height) * 4)
        return false;
    // The GL name and the dirty flag are upload bookkeeping, updated even though callers pass a
    // const texture.
    auto* t = const_cast<Texture2D*>(texture);
    GLuint name = t->glName();
    if (name == 0) {
        glGenTextures(1, &name);
        t->setGLName(name);
    }
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, img.width, img.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    t->setDirty(false);
    return true;
}

void GLRenderer::drawQuads(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend,
                           ProgramState* program) {
    if (!quads || count == 0) return;
    // Very long runs go out in pieces that fit 16-bit indices.
    while (count > kMaxQuadsPerDraw) {
        drawQuads(texture, quads, kMaxQuadsPerDraw, blend, program);
        quads += kMaxQuadsPerDraw;
        count -= kMaxQuadsPerDraw;
    }
    if (changesNothing(texture, blend, program) || coversNoPixel(quads, count, extraTransform(), designW_, designH_))
        return;
    if (coverWithPicture(texture, quads, count, blend, program)) return;
    untouched_ = false;
    if (g_pending && g_pending != this) g_pending->flush();
    if (texture && (texture->isDirty() || (texture->glName() == 0 && !texture->isRenderTarget()))) {
        // Re-uploading a texture the pending batch samples would change quads already queued.
        if (!vertices_.empty() && batchTexture_ == texture) flush();
        if (!uploadTexture(texture)) texture = nullptr;
    }
    const unsigned glName = texture ? texture->glName() : GLContext::shared().whiteTexture();
    // Opaque texels under the default blend replace what is below; not blending saves the rasteriser a read.
    if (texture && !program && blend == BlendFunc::ALPHA_PREMULTIPLIED && texture->isOpaque() &&
        std::all_of(quads, quads + count, [](const Quad& q) { return q.color.a == 255; }))
        blend = BlendFunc::DISABLE;
    if (!vertices_.empty() &&
        (glName != batchGLName_ || !(blend == batchBlend_) || program != batchProgram_ ||
         vertices_.size() / 4 + count > kMaxQuadsPerDraw))
        flush();
    if (vertices_.empty()) {
        batchTexture_ = texture;
        batchGLName_ = glName;
        batchBlend_ = blend;
        batchProgram_ = program;
        if (texture) const_cast<Texture2D*>(texture)->retain();
        if (program) program->retain();
    }
    const bool extra = !stack_.empty();
    const AffineTransform& m = extraTransform();
    const float sx = 2.0f / designW_, sy = (flipY_ ? -2.0f : 2.0f) / designH_, oy = flipY_ ? 1.0f : -1.0f;
    for (std::size_t q = 0; q < count; ++q) {
        const Quad& quad = quads[q];
        for (int i = 0; i < 4; ++i) {
            const Vec2 p = extra ? m.apply(quad.pos[i]) : quad.pos[i];
            vertices_.push_back(Vertex{p.x * sx - 1.0f, p.y * sy + oy, quad.uv[i].x, quad.uv[i].y, quad.color.r,
                                       quad.color.g, quad.color.b, quad.color.a});
        }
    }
    g_pending = this;
}

bool GLRenderer::coverWithPicture(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend,
                                  ProgramState* program) {
    if (!untouched_ || !colour_ || !flipY_ || count != 1 || !texture || program) return false;
    // Drawn over what the clear left, these give the picture's own texels: opaque ones under the default blend, any
    // under no blending, and any under the default blend over transparent black.
    const bool replaces = blend == BlendFunc::DISABLE ||
        (blend == BlendFunc::ALPHA_PREMULTIPLIED && (texture->isOpaque() || clearedToNothing_));
    if (!replaces || texture->getPixelsWide() != width_ || texture->getPixelsHigh() != height_ ||
        designW_ != float(width_) || designH_ != float(height_))
        return false;
    const Quad& q = quads[0];
    if (q.color.r != 255 || q.color.g != 255 || q.color.b != 255 || q.color.a != 255) return false;
    const AffineTransform& m = extraTransform();
    const Quad whole = Quad::whole(AffineTransform::IDENTITY, designW_, designH_, q.color);
    // Corners within a thousandth of a pixel of the target's: the rasteriser snaps corners to a grid of a 256th of a
    // pixel or coarser, so such a quad covers and samples exactly as the exact one (float rounding of a layout puts
    // a centred background a few millionths off).
    constexpr float kSnap = 1.0f / 1024;
    for (int i = 0; i < 4; ++i) {
        const Vec2 p = m.apply(q.pos[i]);
        if (std::fabs(p.x - whole.pos[i].x) > kSnap || std::fabs(p.y - whole.pos[i].y) > kSnap ||
            q.uv[i].x != whole.uv[i].x || q.uv[i].y != whole.uv[i].y)
            return false;
    }
    // Texel i lands on pixel i, and an offscreen target holds its rows as a picture or another such target does.
    if (texture->isRenderTarget()) {
        if (texture->glName() == 0 || texture->glName() == colour_) return false;
        flushAll();
        GLuint source = 0;
        glGenFramebuffers(1, &source);
        glBindFramebuffer(GL_FRAMEBUFFER, source);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture->glName(), 0);
        const bool readable = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        if (readable) {
            glBindTexture(GL_TEXTURE_2D, colour_);
            glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, width_, height_);
        }
        glDeleteFramebuffers(1, &source);
        bindTarget();
        if (!readable) return false;
    } else {
        if (texture->getImage().pixels.size() != std::size_t(width_) * std::size_t(height_) * 4) return false;
        flushAll();
        glBindTexture(GL_TEXTURE_2D, colour_);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE,
                        texture->getImage().pixels.data());
    }
    untouched_ = false;
    return true;
}

void GLRenderer::flush() {
    if (vertices_.empty()) {
        if (g_pending == this) g_pending = nullptr;
        return;
    }
    // Cleared before drawing, so a flushAll() reached from a program callback does not enter this
    // batch again.
    g_pending = nullptr;
    GLContext& ctx = GLContext::shared();
    GLProgram* prog = batchProgram_ ? batchProgram_->getProgram() : nullptr;
    // A custom program that fails to build is replaced by the plain sprite program, so its quads
    // still appear.
    if (!prog || !prog->compile()) prog = ctx.defaultProgram();
    if (prog->compile()) {
        bindTarget();
        // glUniform calls act on the program in use, so this must come before the uniforms are
        // set.
        glUseProgram(prog->glName());
        if (batchProgram_) {
            // Callbacks run at draw time, not when quads are queued, and before the loop so that
            // changes they make to the uniforms go into this draw.
            batchProgram_->runCallbacks();
            for (Uniform& u : batchProgram_->uniforms()) {
                const int loc = prog->uniformLocation(u.name);
                // The program, perhaps the fallback, does not use this uniform; it is skipped and
                // not counted as uploaded.
                if (loc < 0) continue;
                if (u.type == Uniform::Type::FLOAT) {
                    glUniform1f(loc, u.values[0]);
                    ++u.uploads;
                } else if (u.type == Uniform::Type::MAT3) {
                    glUniformMatrix3fv(loc, 1, GL_FALSE, u.values);
                    ++u.uploads;
                }
            }
        }
        const int sampler = prog->uniformLocation("u_texture");
        if (sampler >= 0) glUniform1i(sampler, 0);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, batchGLName_);
        if (batchBlend_ == BlendFunc::DISABLE) {
            glDisable(GL_BLEND);
        } else {
            glEnable(GL_BLEND);
            glBlendFunc(batchBlend_.src, batchBlend_.dst);
        }
        glBindBuffer(GL_ARRAY_BUFFER, vbo_);
        // Replacing the whole storage each time lets the driver keep the old data for draws still
        // in progress.
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(Vertex)), vertices_.data(), GL_STREAM_DRAW);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glEnableVertexAttribArray(2);
        // The layout is two floats of position, two of texture coordinates from byte 8, then four
        // colour bytes from byte 16. Normalising turns a colour byte of 255 into 1.0.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(0));
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<void*>(2 * sizeof(float)));
        glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              reinterpret_cast<void*>(4 * sizeof(float)));
        const unsigned quadCount = unsigned(vertices_.size() / 4);
        // Asking for the full capacity every time means the index buffer is built once and then
        // reused.
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ctx.quadIndexBuffer(kMaxQuadsPerDraw));
        // Four vertices make six indices: 3 quads are 12 vertices and 18 indices.
        glDrawElements(GL_TRIANGLES, GLsizei(quadCount * 6), GL_UNSIGNED_SHORT, nullptr);
        ++drawCalls_;
    }
    // Also reached when no program could be built: the batch is dropped, so it cannot grow without
    // end, and its references are released.
    vertices_.clear();
    if (batchTexture_) const_cast<Texture2D*>(batchTexture_)->release();
    if (batchProgram_) batchProgram_->release();
    batchTexture_ = nullptr;
    batchProgram_ = nullptr;
}

// Returns RGBA rows from the top down for every kind of target. Queued quads are drawn first,
// whichever renderer holds them, so the image includes them.
Image GLRenderer::readPixels() {
    flushAll();
    Image img;
    img.width = width_;
    img.height = height_;
    img.pixels.resize(std::size_t(width_) * std::size_t(height_) * 4);
    bindTarget();
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, img.pixels.data());
    if (!flipY_) {
        // The window's framebuffer holds the bottom row first.
        const std::size_t row = std::size_t(width_) * 4;
        std::vector<uint8_t> tmp(row);
        // Swaps rows from the outside in. With 5 rows, 0 trades with 4 and 1 with 3, while the
        // middle row stays.
        for (int y = 0; y < height_ / 2; ++y) {
            uint8_t* a = img.pixels.data() + std::size_t(y) * row;
            uint8_t* b = img.pixels.data() + std::size_t(height_ - 1 - y) * row;
            std::memcpy(tmp.data(), a, row);
            std::memcpy(a, b, row);
            std::memcpy(b, tmp.data(), row);
        }
    }
    return img;
}

}  // namespace engine
