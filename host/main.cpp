// makeover: plays the game in a window (mouse = finger, Escape or Backspace = the back key) when a display is
// there, otherwise headless, optionally from an input tape, writing a trace and screenshots.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/SdlAudioBackend.h"
#include "engine/platform/ServiceRecords.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/PngImage.h"
#include "engine/runtime/Director.h"
#include "game/app/AppLaunch.h"
#include "host/Folders.h"
#include "host/Options.h"
#include "host/Tape.h"
#include "host/TapePlayer.h"
#include "host/Trace.h"
#include "host/Window.h"

namespace {

// A window when a display is there and it was not turned down; headless runs are silent and use few threads.
bool wantsWindow(const Options& opt) {
    const bool want = !opt.headless && (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY"));
    if (!want && !std::getenv("SDL_AUDIODRIVER")) setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!want && !std::getenv("LP_NUM_THREADS")) setenv("LP_NUM_THREADS", "2", 1);
    return want;
}

bool launchApp(const Options& opt, const Folders& folders) {
    AppLaunchOptions launch;
    launch.writableDir = folders.writable;
    launch.deviceLanguage = opt.deviceLanguage.empty() ? "en" : opt.deviceLanguage;
    launch.seed = opt.seed < 0 ? 1u : uint32_t(opt.seed);
    launch.camera = opt.camera;
    if (!prepareAppLaunch(launch)) {
        std::fprintf(stderr, "makeover: the Java side could not be started\n");
        return false;
    }
    return true;
}

// The frames to run: as asked, else (headless) up to the tape's last event or 300; -1 runs until the window closes.
long framesToRun(const Options& opt, const Tape& tape, bool windowed) {
    if (opt.frames >= 0 || windowed) return opt.frames;
    return opt.tape.empty() ? 300 : tape.lastFrame() + 1;
}

// Writes the frame just drawn once for each shot wanted.
void writeShots(const std::vector<std::string>& shots, const std::string& folder, engine::GLRenderer* renderer) {
    if (shots.empty() || !renderer) return;
    engine::GLRenderer::flushAll();
    for (const auto& name : shots) {
        const std::string path = folder + name + ".png";
        if (!engine::PngImage::write(path, renderer->readPixels(), false))
            engine::log("cannot write the shot %s", path.c_str());
    }
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseOptions(argc, argv, opt)) return 2;
    // Nobody reads the services' records back here; the trace listens to them instead.
    engine::keepServiceRecords(false);

    Tape tape;
    if (!opt.tape.empty() && !Tape::load(opt.tape, tape)) {
        std::fprintf(stderr, "makeover: cannot read the tape %s\n", opt.tape.c_str());
        return 1;
    }

    const bool wantWindow = wantsWindow(opt);
    Folders folders;
    if (!prepareFolders(opt, wantWindow, folders)) return 1;
    if (!launchApp(opt, folders)) return 1;

    // The surface comes after the app has said which context it wants.
    Window win;
    const bool windowed = wantWindow && win.open();
    std::unique_ptr<engine::GLRenderer> renderer = windowed
        ? engine::GLRenderer::createForWindow(win.width(), win.height())
        : engine::GLRenderer::createHeadless();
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

    const long frames = framesToRun(opt, tape, windowed);
    TapePlayer player(tape);
    FramePacer pacer;
    std::vector<std::string> shots;
    for (long frame = 0; frames < 0 || frame < frames;) {
        if (windowed) {
            if (!win.pollEvents(renderer.get())) break;
            if (!pacer.stepDue()) continue;
        }
        trace.setFrame(int(frame));
        player.deliver(frame, shots);
        engine::Director::getInstance()->mainLoop();
        writeShots(shots, folders.shots, renderer.get());
        shots.clear();
        trace.endFrame();
        if (windowed) win.swap();
        ++frame;
    }

    trace.close();
    std::fflush(stdout);
    engine::GLContext::shared().markExiting();
    removeTemporaryFolder(folders);
    // The JVM and the GL driver are left to the end of the process.
    std::fflush(nullptr);
    _exit(0);
}
