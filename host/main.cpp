// makeover: plays the game in a window (mouse = finger, Escape or Backspace = the back key) when a display is
// there, otherwise headless, optionally from an input tape, writing a trace and screenshots.

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaRuntime.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/PngImage.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "game/app/AppLaunch.h"
#include "host/Tape.h"
#include "host/Trace.h"

namespace {

struct Options {
    bool headless = false;
    std::string tape, shots, trace, writable, deviceLanguage;
    long frames = -1;
    long seed = -1;
};

void usage(std::FILE* to) {
    std::fprintf(to,
                 "usage: makeover [--headless] [--tape FILE] [--frames N] [--shots DIR] [--trace FILE] [--seed N]\n"
                 "                [--device-language CODE] [--writable DIR]\n"
                 "  --headless              no window even when a display is there\n"
                 "  --tape FILE             input events, one a line: FRAME EVENT ARGS (frame 0 = first frame)\n"
                 "  --frames N              frames to run (headless default: to the tape's end, or 300)\n"
                 "  --shots DIR             folder for the tape's shot pictures (default: the current folder)\n"
                 "  --trace FILE            writes what the game did, one event a line\n"
                 "  --seed N                seed of the random source (default 1)\n"
                 "  --device-language CODE  the language the device reports (default en)\n"
                 "  --writable DIR          the app's writable folder (default: a fresh folder headless,\n"
                 "                          ~/.local/share/makeover in a window)\n");
}

bool parseLong(const char* s, long& out) {
    char* end = nullptr;
    const long v = std::strtol(s, &end, 10);
    if (end == s || *end != '\0' || v < 0) return false;
    out = v;
    return true;
}

bool parseOptions(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        auto value = [&](std::string& out) {
            if (i + 1 >= argc) return false;
            out = argv[++i];
            return true;
        };
        auto number = [&](long& out) { return i + 1 < argc && parseLong(argv[++i], out); };
        bool ok = true;
        if (a == "--headless")
            o.headless = true;
        else if (a == "--tape")
            ok = value(o.tape);
        else if (a == "--shots")
            ok = value(o.shots);
        else if (a == "--trace")
            ok = value(o.trace);
        else if (a == "--writable")
            ok = value(o.writable);
        else if (a == "--device-language")
            ok = value(o.deviceLanguage);
        else if (a == "--frames")
            ok = number(o.frames);
        else if (a == "--seed")
            ok = number(o.seed);
        else if (a == "--help" || a == "-h") {
            usage(stdout);
            std::exit(0);
        } else
            ok = false;
        if (!ok) {
            std::fprintf(stderr, "makeover: bad option %s\n", a.c_str());
            usage(stderr);
            return false;
        }
    }
    return true;
}

std::string withSlash(std::string dir) {
    if (!dir.empty() && dir.back() != '/') dir += '/';
    return dir;
}

// Design units (origin bottom left) to view units (y down) on the 768 x 1024 frame.
engine::Vec2 designToView(float x, float y) { return engine::Vec2(x, 1024.0f - y); }

// The window, its GL context and the renderer drawing into it.
struct Window {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    int width = 0, height = 0;

    bool open() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            engine::log("no display (%s); running headless", SDL_GetError());
            return false;
        }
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
        int h = 1024;
        if (SDL_GetDesktopDisplayMode(0, &mode) == 0 && mode.h > 0 && mode.h - 100 < h) h = mode.h - 100;
        if (h < 256) h = 256;
        const int w = h * 768 / 1024;
        window = SDL_CreateWindow("Makeover", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) {
            engine::log("cannot open a window (%s); running headless", SDL_GetError());
            return false;
        }
        context = SDL_GL_CreateContext(window);
        if (!context) {
            engine::log("cannot make a GL ES 2 context (%s); running headless", SDL_GetError());
            SDL_DestroyWindow(window);
            window = nullptr;
            return false;
        }
        SDL_GL_MakeCurrent(window, context);
        SDL_GL_SetSwapInterval(1);
        SDL_GL_GetDrawableSize(window, &width, &height);
        return true;
    }
};

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseOptions(argc, argv, opt)) return 2;

    Tape tape;
    if (!opt.tape.empty() && !Tape::load(opt.tape, tape)) {
        std::fprintf(stderr, "makeover: cannot read the tape %s\n", opt.tape.c_str());
        return 1;
    }

    const bool wantWindow = !opt.headless && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
    if (!wantWindow && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!wantWindow && !std::getenv("LP_NUM_THREADS")) setenv("LP_NUM_THREADS", "2", 1);

    // The writable folder: a fresh one headless, so that every run starts from the same store.
    std::string tempWritable;
    if (opt.writable.empty()) {
        if (wantWindow && std::getenv("HOME")) {
            opt.writable = std::string(std::getenv("HOME")) + "/.local/share/makeover";
        } else {
            char pattern[] = "/tmp/makeover-XXXXXX";
            if (!mkdtemp(pattern)) {
                std::perror("makeover: mkdtemp");
                return 1;
            }
            opt.writable = tempWritable = pattern;
        }
    }
    if (!engine::FileUtils::makeDirectories(opt.writable)) {
        std::fprintf(stderr, "makeover: cannot make the writable folder %s\n", opt.writable.c_str());
        return 1;
    }
    // Picture writes take relative names as names in the writable folder, so the shots folder is made absolute.
    if (opt.shots.empty()) opt.shots = ".";
    opt.shots = std::filesystem::absolute(opt.shots).lexically_normal().string();
    if (!engine::FileUtils::makeDirectories(opt.shots)) {
        std::fprintf(stderr, "makeover: cannot make the shots folder %s\n", opt.shots.c_str());
        return 1;
    }

    AppLaunchOptions launch;
    launch.writableDir = opt.writable;
    launch.deviceLanguage = opt.deviceLanguage.empty() ? "en" : opt.deviceLanguage;
    launch.seed = opt.seed < 0 ? 1u : uint32_t(opt.seed);
    if (!prepareAppLaunch(launch)) {
        std::fprintf(stderr, "makeover: the Java side could not be started\n");
        return 1;
    }

    // The surface comes after the app has said which context it wants.
    Window win;
    const bool windowed = wantWindow && win.open();
    std::unique_ptr<engine::GLRenderer> renderer =
        windowed ? engine::GLRenderer::createForWindow(win.width, win.height) : engine::GLRenderer::createHeadless();
    if (!renderer) engine::log("no GL renderer; frames are not drawn and shots are not written");
    engine::Director::getInstance()->setRenderer(renderer.get());
    std::unique_ptr<engine::SdlAudioBackend> audio;
    if (windowed) {
        audio = std::make_unique<engine::SdlAudioBackend>();
        engine::AudioEngine::getInstance().setBackend(audio.get());
    }

    Trace trace;
    if (!opt.trace.empty() && !trace.open(opt.trace)) return 1;
    trace.setFrame(0);

    if (!finishAppLaunch()) return 1;

    long frames = opt.frames;
    if (frames < 0 && !windowed) frames = opt.tape.empty() ? 300 : tape.lastFrame() + 1;

    // Taps become a down on their frame and an up on the next.
    std::vector<TapeEvent> events;
    for (const auto& e : tape.events()) {
        if (e.kind != TapeEvent::Kind::TAP) {
            events.push_back(e);
            continue;
        }
        TapeEvent down = e, up = e;
        down.kind = TapeEvent::Kind::DOWN;
        up.kind = TapeEvent::Kind::UP;
        up.frame = e.frame + 1;
        events.push_back(down);
        events.push_back(up);
    }
    std::stable_sort(events.begin(), events.end(),
                     [](const TapeEvent& a, const TapeEvent& b) { return a.frame < b.frame; });

    auto& input = engine::EventDispatcher::instance();
    std::size_t next = 0;
    std::vector<std::string> shots;
    bool fingerDown = false;
    bool quit = false;
    bool minimised = false;
    auto last = std::chrono::steady_clock::now();
    double owed = 0;

    for (long frame = 0; !quit && (frames < 0 || frame < frames);) {
        if (windowed) {
            SDL_Event ev;
            while (SDL_PollEvent(&ev)) {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(win.window, &ww, &wh);
                auto toView = [&](int x, int y) {
                    return engine::Vec2(x * 768.0f / float(ww), y * 1024.0f / float(wh));
                };
                switch (ev.type) {
                case SDL_QUIT:
                    quit = true;
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (ev.button.button == SDL_BUTTON_LEFT && !fingerDown) {
                        fingerDown = true;
                        input.queueTouchBegan(0, toView(ev.button.x, ev.button.y));
                    }
                    break;
                case SDL_MOUSEMOTION:
                    if (fingerDown) input.queueTouchMoved(0, toView(ev.motion.x, ev.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (ev.button.button == SDL_BUTTON_LEFT && fingerDown) {
                        fingerDown = false;
                        input.queueTouchEnded(0, toView(ev.button.x, ev.button.y));
                    }
                    break;
                case SDL_KEYDOWN:
                    if (!ev.key.repeat && (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE))
                        input.queueKeyPressed(6);
                    break;
                case SDL_KEYUP:
                    if (ev.key.keysym.sym == SDLK_ESCAPE || ev.key.keysym.sym == SDLK_BACKSPACE)
                        input.queueKeyReleased(6);
                    break;
                case SDL_WINDOWEVENT:
                    if (ev.window.event == SDL_WINDOWEVENT_MINIMIZED && !minimised) {
                        minimised = true;
                        appEnterBackground();
                    } else if (ev.window.event == SDL_WINDOWEVENT_RESTORED && minimised) {
                        minimised = false;
                        appEnterForeground();
                    } else if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED && renderer) {
                        SDL_GL_GetDrawableSize(win.window, &win.width, &win.height);
                        renderer->setDrawableSize(win.width, win.height);
                    }
                    break;
                default:
                    break;
                }
            }
            // Fixed steps of 1/60 s, catching up at most a few per shown frame.
            const auto now = std::chrono::steady_clock::now();
            owed += std::chrono::duration<double>(now - last).count();
            last = now;
            if (owed > 4.0 / 60.0) owed = 4.0 / 60.0;
            if (owed < 1.0 / 60.0) {
                SDL_Delay(1);
                continue;
            }
            owed -= 1.0 / 60.0;
        }

        trace.setFrame(int(frame));
        for (; next < events.size() && events[next].frame <= frame; ++next) {
            const TapeEvent& e = events[next];
            switch (e.kind) {
            case TapeEvent::Kind::DOWN:
                input.queueTouchBegan(1, designToView(e.x, e.y));
                break;
            case TapeEvent::Kind::MOVE:
                input.queueTouchMoved(1, designToView(e.x, e.y));
                break;
            case TapeEvent::Kind::UP:
                input.queueTouchEnded(1, designToView(e.x, e.y));
                break;
            case TapeEvent::Kind::TAP:
                break;
            case TapeEvent::Kind::BACK:
                input.queueKeyPressed(6);
                input.queueKeyReleased(6);
                break;
            case TapeEvent::Kind::BACKGROUND:
                appEnterBackground();
                break;
            case TapeEvent::Kind::FOREGROUND:
                appEnterForeground();
                break;
            case TapeEvent::Kind::CALLBACK:
                if (!fireJavaCallback(e.name, e.text))
                    engine::log("tape line %d: AndroidJNI has no callback %s", e.line, e.name.c_str());
                break;
            case TapeEvent::Kind::SHOT:
                shots.push_back(e.name);
                break;
            }
        }

        engine::Director::getInstance()->mainLoop();

        for (const auto& name : shots) {
            if (!renderer) break;
            engine::GLRenderer::flushAll();
            const std::string path = withSlash(opt.shots) + name + ".png";
            if (!engine::PngImage::write(path, renderer->readPixels(), false))
                engine::log("cannot write the shot %s", path.c_str());
        }
        shots.clear();
        trace.endFrame();
        if (windowed) SDL_GL_SwapWindow(win.window);
        ++frame;
    }

    trace.close();
    std::fflush(stdout);
    engine::GLContext::shared().markExiting();
    if (!tempWritable.empty()) {
        std::error_code ec;
        std::filesystem::remove_all(tempWritable, ec);
    }
    // The JVM and the GL driver are left to the end of the process.
    std::fflush(nullptr);
    _exit(0);
}
