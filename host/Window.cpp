/*
 * Shows the game in an SDL window and turns desktop input into the game's touches, keys and
 * lifecycle calls. Connecting starts SDL's video system and has to succeed before the window is
 * opened; polling and swapping then work on that window. The left mouse button acts as one finger,
 * and two keys stand for the back key. The pacer is separate: it turns elapsed real time into
 * fixed steps of a sixtieth of a second.
 */
#include "host/Window.h"

#include <cstdlib>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "game/allclasses/Canvas.h"
#include "game/app/AppLaunch.h"

namespace {

constexpr int kBackKey = engine::kKeyBack;
constexpr double kStep = 1.0 / 60.0;
// Four steps, about 67 ms, is the most time the pacer lets build up.
constexpr double kMostOwed = 4.0 * kStep;

bool isBackKey(SDL_Keycode k) { return k == SDLK_ESCAPE || k == SDLK_BACKSPACE; }

}  // namespace

bool Window::connect(std::string& why) {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    // A variable that is set but empty counts as no display.
    if (!(x11 && *x11) && !(wayland && *wayland)) {
        why = "no display";
        return false;
    }
    // Only the drivers that show a window: left to itself SDL falls back to its offscreen driver, which plays on
    // with nothing on screen.
    if (!std::getenv("SDL_VIDEODRIVER")) {
        // SDL tries the names in order, so with both displays present "wayland,x11" prefers
        // Wayland. A driver named in the environment is left as chosen.
        std::string drivers = wayland && *wayland ? "wayland" : "";
        if (x11 && *x11) drivers += drivers.empty() ? "x11" : ",x11";
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
    }
    const std::string where = x11 && *x11 ? std::string("DISPLAY=") + x11 : std::string("WAYLAND_DISPLAY=") + wayland;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        why = "no display answers at " + where + " (" + SDL_GetError() + ")";
        return false;
    }
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    // The environment can still have picked one of these. Video was started by then, so it is shut
    // down again before failing.
    if (driver == "offscreen" || driver == "dummy") {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        why = "SDL's " + driver + " video driver shows no window";
        return false;
    }
    return true;
}

bool Window::open(std::string& why) {
    // SDL uses these attributes when it creates the window and context, so they have to be set
    // before either exists.
    const auto attrs = engine::GLView::getContextAttributes();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attrs.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attrs.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attrs.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attrs.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attrs.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attrs.stencil);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Portrait, scaled to fit a typical desktop screen.
    SDL_DisplayMode mode{};
    int h = static_cast<int>(kDesignHeight);
    // Leaves 100 units for panels and the title bar: a desktop 768 high allows at most 668. If the
    // size cannot be read, the design height stands.
    if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 && mode.h - 100 < h) h = mode.h - 100;
    // Keeps the window usable on a tiny desktop: a height of 300 would leave 200, which is raised
    // to 256.
    if (h < 256) h = 256;
    // The width follows from the height, so the picture keeps the design's proportions.
    const int w = static_cast<int>(static_cast<float>(h) * kDesignWidth / kDesignHeight);
    window_ = SDL_CreateWindow("Makeover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) {
        why = std::string("cannot open a window: ") + SDL_GetError();
        return false;
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // The message is taken before the window is destroyed, as a later SDL call could replace
        // the error text.
        why = std::string("cannot make a GL ES 2 context: ") + SDL_GetError();
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(1);
    // The drawable is measured in pixels and can be larger than the window on a high-density
    // screen.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    return true;
}

bool Window::pollEvents(engine::GLRenderer* renderer) {
    auto& input = engine::EventDispatcher::instance();
    bool open = true;
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        // Starting from 1 keeps the divisions below from dividing by zero. Mouse positions come in
        // window units, so the window's size is used, not the drawable's: x 200 in a window 400
        // wide is half the design width.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_, &ww, &wh);
        auto toView = [&](int x, int y) {
            return engine::Vec2(x * kDesignWidth / float(ww), y * kDesignHeight / float(wh));
        };
        switch (ev.type) {
        case SDL_QUIT:
            open = false;
            break;
        case SDL_MOUSEBUTTONDOWN:
            // The flag pairs each press with one release, so the game does not get a second press
            // for a finger already down.
            if (ev.button.button == SDL_BUTTON_LEFT && !fingerDown_) {
                fingerDown_ = true;
                input.queueTouchBegan(0, toView(ev.button.x, ev.button.y));
            }
            break;
        case SDL_MOUSEMOTION:
            // Movement with the button up is dropped, since a touch screen has no hovering finger.
            if (fingerDown_) input.queueTouchMoved(0, toView(ev.motion.x, ev.motion.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (ev.button.button == SDL_BUTTON_LEFT && fingerDown_) {
                fingerDown_ = false;
                input.queueTouchEnded(0, toView(ev.button.x, ev.button.y));
            }
            break;
        case SDL_KEYDOWN:
            // Holding the key makes SDL repeat it; the repeats are dropped so the game sees one
            // press.
            if (!ev.key.repeat && isBackKey(ev.key.keysym.sym)) input.queueKeyPressed(kBackKey);
            break;
        case SDL_KEYUP:
            if (isBackKey(ev.key.keysym.sym)) input.queueKeyReleased(kBackKey);
            break;
        case SDL_WINDOWEVENT:
            onWindowEvent(ev.window, renderer);
            break;
        default:
            break;
        }
    }
    return open;
}

// The minimised flag keeps background and foreground calls in pairs. SDL also reports a restore
// when a maximised window goes back to normal size, and that must not count as a return from the
// background.
void Window::onWindowEvent(const SDL_WindowEvent& ev, engine::GLRenderer* renderer) {
    if (ev.event == SDL_WINDOWEVENT_MINIMIZED && !minimised_) {
        minimised_ = true;
        appEnterBackground();
    } else if (ev.event == SDL_WINDOWEVENT_RESTORED && minimised_) {
        minimised_ = false;
        appEnterForeground();
    } else if (ev.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer) {
        SDL_GL_GetDrawableSize(window_, &width_, &height_);
        renderer->setDrawableSize(width_, height_);
    }
}

void Window::swap() { SDL_GL_SwapWindow(window_); }

// Counting starts here, so time spent before the pacer was made is not owed.
FramePacer::FramePacer() : last_(SDL_GetPerformanceCounter()) {}

// Adds the time since the last call to a debt and pays off one step when there is enough. After 40
// ms the first call returns true and leaves about 23 ms, the next pays again and leaves about 7
// ms, so a slow frame is caught up.
bool FramePacer::stepDue() {
    const Uint64 now = SDL_GetPerformanceCounter();
    owed_ += double(now - last_) / double(SDL_GetPerformanceFrequency());
    last_ = now;
    // Without this limit a two-second stall would be followed by 120 steps in a rush; with it
    // there are four.
    if (owed_ > kMostOwed) owed_ = kMostOwed;
    if (owed_ < kStep) {
        // Sleeps briefly so that a caller looping until a step is due does not keep a processor
        // core busy.
        SDL_Delay(1);
        return false;
    }
    owed_ -= kStep;
    return true;
}
