/*
 * Obtains the process's GL context, either by adopting the host's or by building a surfaceless EGL
 * one, and keeps the few GL objects that all drawing shares. Whichever comes first wins: ready_ is
 * set once and later calls build on it. Both routes install the texture deleter and an exit
 * handler, after which isAlive() is false and GL deletions stop. The shared objects are made on
 * first request and need a current context at that moment.
 */
#include "engine/render/GLContext.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <GLES2/gl2.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/base/Log.h"
#include "engine/render/GLProgram.h"
#include "engine/render/Texture2D.h"

#ifndef EGL_PLATFORM_SURFACELESS_MESA
// Lets the code build with EGL headers that lack this token; whether the platform exists is
// checked at run time.
#define EGL_PLATFORM_SURFACELESS_MESA 0x31DD
#endif

namespace engine {

namespace {

void deleteTexture(unsigned name) {
    // Textures may be destroyed by static destructors during exit, when GL must no longer be
    // called.
    if (GLContext::shared().isAlive()) {
        GLuint n = name;
        glDeleteTextures(1, &n);
    }
}

// The context object is never destroyed, so this handler and later static destructors can still
// use it.
void atExit() { GLContext::shared().markExiting(); }

}  // namespace

GLContext& GLContext::shared() {
    // Kept for the whole process: textures in static caches outlive any function-local object.
    static GLContext* ctx = new GLContext;
    return *ctx;
}

void GLContext::adoptCurrent() {
    if (ready_) {
        // Objects already made live in the headless context and cannot be seen from the window's.
        if (headless_) log("GL: a window context came after the headless one; open the window before drawing");
        return;
    }
    // An earlier failed headless attempt does not matter here, because ensure() looks at ready_
    // before failed_.
    ready_ = true;
    headless_ = false;
    Texture2D::setDeleter(deleteTexture);
    std::atexit(atExit);
}

bool GLContext::ensure() {
    if (ready_) {
        // Other code may have switched contexts, so the headless one is made current again. An
        // adopted context is left alone: keeping it current is the host's job.
        if (headless_ && eglGetCurrentContext() != EGLContext(context_))
            eglMakeCurrent(EGLDisplay(display_), EGL_NO_SURFACE, EGL_NO_SURFACE, EGLContext(context_));
        return !exiting_;
    }
    if (failed_) return false;
    if (!createHeadless()) {
        // Remembered so that later calls return false without probing EGL or logging again.
        failed_ = true;
        return false;
    }
    ready_ = true;
    headless_ = true;
    Texture2D::setDeleter(deleteTexture);
    std::atexit(atExit);
    return true;
}

bool GLContext::createHeadless() {
    EGLDisplay dpy = EGL_NO_DISPLAY;
    // Asking without a display gives the client extensions, or null where EGL cannot list them.
    // The name must be looked up as well, because a non-null function pointer alone does not prove
    // support.
    const char* clientExt = eglQueryString(EGL_NO_DISPLAY, EGL_EXTENSIONS);
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (getPlatformDisplay && clientExt &&
        std::string_view(clientExt).find("EGL_MESA_platform_surfaceless") != std::string_view::npos)
        dpy = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (dpy == EGL_NO_DISPLAY) {
        log("GL: no surfaceless EGL display");
        return false;
    }
    EGLint major = 0, minor = 0;
    if (!eglInitialize(dpy, &major, &minor)) {
        log("GL: eglInitialize failed (0x%x)", eglGetError());
        return false;
    }
    eglBindAPI(EGL_OPENGL_ES_API);
    // The surface type is set to 0 because EGL otherwise asks for window support, which a
    // surfaceless driver may not offer.
    const EGLint configAttribs[] = {EGL_RENDERABLE_TYPE,
                                    EGL_OPENGL_ES2_BIT,
                                    EGL_RED_SIZE,
                                    8,
                                    EGL_GREEN_SIZE,
                                    8,
                                    EGL_BLUE_SIZE,
                                    8,
                                    EGL_ALPHA_SIZE,
                                    8,
                                    EGL_SURFACE_TYPE,
                                    0,
                                    EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    if (!eglChooseConfig(dpy, configAttribs, &config, 1, &count) || count < 1) {
        // Surfaceless contexts need no config at all where EGL_KHR_no_config_context is offered.
        config = EGL_NO_CONFIG_KHR;
    }
    const EGLint ctxAttribs[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    EGLContext ctx = eglCreateContext(dpy, config, EGL_NO_CONTEXT, ctxAttribs);
    if (ctx == EGL_NO_CONTEXT) {
        log("GL: eglCreateContext failed (0x%x)", eglGetError());
        return false;
    }
    if (!eglMakeCurrent(dpy, EGL_NO_SURFACE, EGL_NO_SURFACE, ctx)) {
        log("GL: surfaceless eglMakeCurrent failed (0x%x)", eglGetError());
        eglDestroyContext(dpy, ctx);
        return false;
    }
    // Stored only after full success, so ensure() never rebinds a half-made context.
    display_ = dpy;
    context_ = ctx;
    return true;
}

GLProgram* GLContext::defaultProgram() {
    if (!defaultProgram_) {
        defaultProgram_ =
            GLProgram::createWithByteArrays(GLProgram::standardVertexSource(), GLProgram::standardFragmentSource());
        // The factory returns an autoreleased program; this reference keeps it beyond the pool.
        defaultProgram_->retain();
    }
    return defaultProgram_;
}

unsigned GLContext::whiteTexture() {
    if (white_ == 0) {
        const uint8_t px[4] = {255, 255, 255, 255};
        GLuint t = 0;
        glGenTextures(1, &t);
        glBindTexture(GL_TEXTURE_2D, t);
        // The default minifying filter expects mipmaps, and with a single level the texture would
        // be incomplete and sample as black.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, px);
        white_ = t;
    }
    return white_;
}

// The buffer only grows, keeping its GL name, and a smaller request reuses it. Indices are 16-bit,
// so maxQuads must not exceed 16384, whose last quad ends at vertex 65535. Quad 1 starts at vertex
// 4 and gets 4, 5, 6, 6, 5, 7.
unsigned GLContext::quadIndexBuffer(unsigned maxQuads) {
    if (indices_ != 0 && indexCapacity_ >= maxQuads) return indices_;
    std::vector<GLushort> idx(std::size_t(maxQuads) * 6);
    for (unsigned q = 0; q < maxQuads; ++q) {
        const GLushort v = GLushort(q * 4);
        // Corners bl, br, tl, tr: triangles (bl, br, tl) and (tl, br, tr).
        GLushort* p = &idx[std::size_t(q) * 6];
        p[0] = v, p[1] = GLushort(v + 1), p[2] = GLushort(v + 2);
        p[3] = GLushort(v + 2), p[4] = GLushort(v + 1), p[5] = GLushort(v + 3);
    }
    if (indices_ == 0) {
        GLuint b = 0;
        glGenBuffers(1, &b);
        indices_ = b;
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(GLushort)), idx.data(), GL_STATIC_DRAW);
    indexCapacity_ = maxQuads;
    return indices_;
}

}  // namespace engine
