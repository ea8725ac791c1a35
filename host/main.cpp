// makeover: plays the game in a window (mouse = finger, Escape or Backspace = the back key) when a display
// answers, otherwise headless, optionally from an input tape, writing a trace and screenshots.

#include <signal.h>
#include <unistd.h>

#include <csignal>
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

// The signal that asked a headless run to stop (SIGINT, SIGTERM), 0 while none did.
volatile std::sig_atomic_t g_stopSignal = 0;

extern "C" void onStopSignal(int sig) { g_stopSignal = sig; }

// Headless, Ctrl-C and SIGTERM end the frame in progress and leave as at the tape's end (a window's close comes
// through SDL's own quit event instead).
void catchStopSignals() {
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = SA_RESTART;
    sigaction(SIGINT, &sa, nullptr);
    sigaction(SIGTERM, &sa, nullptr);
}

// A window when a display answers and it was not turned down (`why` says why not); headless runs are silent and
// use few threads.
bool wantsWindow(const Options& opt, Window& win, std::string& why) {
    const bool want = !opt.headless && win.connect(why);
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

// Leaves the process: removes the run's fresh writable folder, and ends by the stop signal when one came, so the
// caller sees it. The JVM and the GL driver are left to the end of the process.
[[noreturn]] void leave(const Folders& folders, int status) {
    engine::GLContext::shared().markExiting();
    removeTemporaryFolder(folders);
    std::fflush(nullptr);
    if (const int sig = g_stopSignal) {
        std::signal(sig, SIG_DFL);
        std::raise(sig);
    }
    _exit(status);
}

}  // namespace

int main(int argc, char** argv) {
    Options opt;
    if (!parseOptions(argc, argv, opt)) return 2;
    // Nobody reads the services' records back here; the trace listens to them instead.
    engine::keepServiceRecords(false);

    Tape tape;
    std::string why;
    if (!opt.tape.empty() && !Tape::load(opt.tape, tape, why)) {
        std::fprintf(stderr, "makeover: cannot read the tape %s: %s\n", opt.tape.c_str(), why.c_str());
        return 1;
    }

    Window win;
    std::string noWindow;
    const bool windowed = wantsWindow(opt, win, noWindow);
    if (!windowed) catchStopSignals();
    Folders folders;
    if (!prepareFolders(opt, windowed, folders) || !launchApp(opt, folders)) leave(folders, 1);

    // The surface comes after the app has said which context it wants.
    if (windowed && !win.open(why)) {
        std::fprintf(stderr, "makeover: %s (--headless plays without a window)\n", why.c_str());
        leave(folders, 1);
    }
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
    if (!opt.trace.empty() && !trace.open(opt.trace)) leave(folders, 1);
    trace.setFrame(0);

    if (!finishAppLaunch()) {
        trace.close();
        leave(folders, 1);
    }

    const long frames = framesToRun(opt, tape, windowed);
    if (!windowed) {
        std::printf("makeover: %s%sheadless: %ld frames\n", noWindow.c_str(), noWindow.empty() ? "" : "; ", frames);
        std::fflush(stdout);
    }
    // Headless, a frame that shoots nothing need not be drawn: what draws during the update still does.
    const bool drawShotsOnly = opt.drawShotsOnly && !windowed;
    TapePlayer player(tape);
    FramePacer pacer;
    std::vector<std::string> shots;
    for (long frame = 0; (frames < 0 || frame < frames) && !g_stopSignal;) {
        if (windowed) {
            if (!win.pollEvents(renderer.get())) break;
            if (!pacer.stepDue()) continue;
        }
        trace.setFrame(int(frame));
        player.deliver(frame, shots);
        if (drawShotsOnly) engine::Director::getInstance()->setDrawing(!shots.empty());
        engine::Director::getInstance()->mainLoop();
        writeShots(shots, folders.shots, renderer.get());
        shots.clear();
        trace.endFrame();
        if (windowed) win.swap();
        ++frame;
    }

    trace.close();
    int status = 0;
    if (tape.skippedLines() > 0) {
        std::fprintf(stderr, "makeover: %d line%s of the tape %s could not be read\n", tape.skippedLines(),
                     tape.skippedLines() == 1 ? "" : "s", opt.tape.c_str());
        status = 1;
    }
    leave(folders, status);
}
