/*
 * Opens an SDL window with a GL ES 2 context and ties a GL renderer to its drawable. Creation goes
 * in a fixed order: video, attributes, window, context, renderer, and a failed step logs its
 * reason and gives null. Afterwards the host draws through the renderer, calls swap for each frame
 * and refreshSize after a resize.
 */
#include "engine/render/SdlWindow.h"

#include <SDL.h>

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {
constexpr int kCanvasW = 768;
constexpr int kCanvasH = 1024;

float fittingScale() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.h <= 0) return 1.0f;
    // Steps down until both sides fit in 95% of the usable area, stopping at 0.25 even if that is
    // too big. With 1600 x 900 usable the height limit is 855: 1024 fails and 768 passes, giving
    // 0.75.
    float s = 1.0f;
    while (s > 0.25f && (kCanvasH * s > usable.h * 0.95f || kCanvasW * s > usable.w * 0.95f)) s -= 0.25f;
    return s;
}
}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::create(const std::string& title, float scale) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        log("SdlWindow: no video (%s)", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they have to be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (scale <= 0) scale = fittingScale();
    const int w = int(std::lround(kCanvasW * scale)), h = int(std::lround(kCanvasH * scale));
    SDL_Window* win = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                       SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!win) {
        log("SdlWindow: cannot open a window (%s)", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(win);
    if (!ctx) {
        log("SdlWindow: no GL ES 2 context (%s)", SDL_GetError());
        SDL_DestroyWindow(win);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(win, ctx);
    SDL_GL_SetSwapInterval(1);
    std::unique_ptr<SdlWindow> sw(new SdlWindow);
    sw->window_ = win;
    sw->context_ = ctx;
    SDL_GetWindowSize(win, &sw->windowW_, &sw->windowH_);
    // On a high-density screen the drawable can be larger than the window, for instance 1536 x
    // 2048 pixels for 768 x 1024 units, and the renderer needs the pixels.
    SDL_GL_GetDrawableSize(win, &sw->drawableW_, &sw->drawableH_);
    sw->renderer_ = GLRenderer::createForWindow(sw->drawableW_, sw->drawableH_, kCanvasW, kCanvasH);
    if (!sw->renderer_) {
        log("SdlWindow: the renderer cannot draw into the window");
        return nullptr;
    }
    return sw;
}

SdlWindow::~SdlWindow() {
    renderer_.reset();
    // The context stays: textures in the caches still name objects in it until the process ends.
    if (window_) SDL_HideWindow(static_cast<SDL_Window*>(window_));
}

void SdlWindow::swap() {
    // Pending quads have to reach the back buffer before it is shown.
    renderer_->flush();
    SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
}

void SdlWindow::refreshSize() {
    auto* win = static_cast<SDL_Window*>(window_);
    SDL_GetWindowSize(win, &windowW_, &windowH_);
    SDL_GL_GetDrawableSize(win, &drawableW_, &drawableH_);
    renderer_->setDrawableSize(drawableW_, drawableH_);
}

}  // namespace engine
