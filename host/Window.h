#pragma once
#include <SDL.h>

#include <string>

namespace engine {
class GLRenderer;
}

// The desktop window, its GL context, and the mouse, keys and window events it turns into the game's input.
class Window {
public:
    // Connects to the display the environment names (DISPLAY, WAYLAND_DISPLAY); false, with the reason in `why`,
    // when none answers or only a driver that shows nothing (offscreen, dummy) would take it.
    bool connect(std::string& why);
    // Opens a portrait window with a GL ES 2 context on the connected display; false, with the reason in `why`.
    bool open(std::string& why);
    // Drawable size in pixels.
    int width() const { return width_; }
    int height() const { return height_; }
    // Queues what happened since the last call as touches, back keys and lifecycle calls; keeps the renderer's
    // drawable size in step with the window. False once the window was closed.
    bool pollEvents(engine::GLRenderer* renderer);
    // Shows the drawn frame.
    void swap();

private:
    void onWindowEvent(const SDL_WindowEvent& ev, engine::GLRenderer* renderer);

    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    int width_ = 0, height_ = 0;
    // The mouse's left button is down (it is the one finger).
    bool fingerDown_ = false;
    // The window is minimised (the app is in the background).
    bool minimised_ = false;
};

// Fixed steps of 1/60 s against the wall clock, catching up at most a few steps per shown frame.
class FramePacer {
public:
    FramePacer();
    // True when a step is due (and counts it); otherwise waits a moment and returns false.
    bool stepDue();

private:
    Uint64 last_ = 0;
    double owed_ = 0;
};
