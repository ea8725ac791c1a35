#pragma once
#include <memory>
#include <string>

#include "engine/render/GLRenderer.h"

namespace engine {

// The host's desktop window: an SDL2 window with a GL ES 2 context, and the GL renderer that draws into it.
class SdlWindow {
public:
    // Opens a window showing the 768 x 1024 canvas at a scale (0 = the largest of 1, 0.75, 0.5, ... that fits the
    // display); null with one log line when no window or context can be made.
    static std::unique_ptr<SdlWindow> create(const std::string& title, float scale = 0);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // The renderer drawing into this window's default framebuffer.
    GLRenderer& renderer() { return *renderer_; }
    // Shows the frame just drawn.
    void swap();
    // Drawable size in pixels (it may differ from the window size on high-density screens).
    int drawableWidth() const { return drawableW_; }
    int drawableHeight() const { return drawableH_; }
    // Window size in screen units (mouse coordinates are in these).
    int windowWidth() const { return windowW_; }
    int windowHeight() const { return windowH_; }
    // Re-reads the drawable size after a resize and tells the renderer.
    void refreshSize();
    // The SDL_Window, for the host's event handling.
    void* sdlWindow() const { return window_; }

private:
    SdlWindow() = default;

    void* window_ = nullptr;
    void* context_ = nullptr;
    std::unique_ptr<GLRenderer> renderer_;
    int drawableW_ = 0, drawableH_ = 0;
    int windowW_ = 0, windowH_ = 0;
};

}  // namespace engine
