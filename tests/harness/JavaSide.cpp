#include "harness/JavaSide.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/JniHelper.h"

namespace harness {

namespace {

using engine::JniHelper;

// Set by the build. It is joined to class names with slashes, so it has to be in JNI form, with
// slashes rather than dots.
constexpr const char* PACKAGE = MAKEOVER_JAVA_PACKAGE;

std::string path(const char* simple) { return std::string(PACKAGE) + "/" + simple; }

// Splits on newlines and drops empty lines: "a\n\nb\n" gives {"a", "b"}, and empty text gives an
// empty list rather than one blank entry.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty()) out.push_back(line);
    }
    return out;
}

// Calls a static void method of the stand-in's desktop classes by path, not through the role table.
template <typename... A>
void desk(const char* cls, const char* method, const char* sig, const A&... args) {
    // The signature is written by hand and must agree with both the Java method and the types in
    // args.
    JniHelper::callStaticVoidMethod(path(cls).c_str(), method, sig, args...);
}

}  // namespace

void JavaSide::reset() {
    // Undoes any useVariant() of an earlier test, which would otherwise stay in force.
    JniHelper::resetClassPaths();
    engine::JavaRuntime::clearCalls();
    desk("HostActivity", "reset", "()V");
    desk("EngineActivity", "reset", "()V");
    desk("GameSurfaceView", "reset", "()V");
    desk("AnalyticsBridge", "reset", "()V");
    desk("DesktopCamera", "reset", "()V");
    desk("DesktopGallery", "reset", "()V");
    setDeviceLanguage("en");
}

std::vector<JavaSide::Call> JavaSide::calls() { return engine::JavaRuntime::calls(0); }

std::vector<JavaSide::Call> JavaSide::callsTo(const std::string& method) {
    std::vector<Call> out;
    // calls() returns a fresh vector that lives as long as the loop, so moving entries out of it
    // leaves the runtime's record intact.
    for (Call& c : calls()) {
        if (c.method == method) out.push_back(std::move(c));
    }
    return out;
}

void JavaSide::setDeviceLanguage(const std::string& code) { engine::JavaRuntime::setDeviceLanguage(code); }

void JavaSide::useVariant(const std::string& role, const std::string& variant) {
    // The variant is a subpackage holding a class named after the role: role "R" with variant
    // "bare" becomes PACKAGE/bare/R.
    JniHelper::setClassPath(role, std::string(PACKAGE) + "/" + variant + "/" + role);
}

bool JavaSide::fire(const std::string& callback, const std::string& arg) {
    return JniHelper::callStaticBooleanMethod(path("Callbacks").c_str(), "fire",
                                              "(Ljava/lang/String;Ljava/lang/String;)Z", callback, arg);
}

bool JavaSide::fireOffThread(const std::string& callback, const std::string& arg) {
    return JniHelper::callStaticBooleanMethod(path("Callbacks").c_str(), "fireOffThread",
                                              "(Ljava/lang/String;Ljava/lang/String;)Z", callback, arg);
}

void JavaSide::setCamera(Camera mode, bool fromThread) {
    // The mode crosses as its number (MANUAL as 2), so the enum's values and the Java side's must
    // change together.
    desk("DesktopCamera", "setMode", "(IZ)V", int(mode), fromThread);
}

void JavaSide::setCameraSource(const std::string& file) {
    desk("DesktopCamera", "setSource", "(Ljava/lang/String;)V", file);
}

bool JavaSide::pressShutter() {
    return JniHelper::callStaticBooleanMethod(path("DesktopCamera").c_str(), "deliver", "()Z");
}

bool JavaSide::closeCameraEmpty() {
    return JniHelper::callStaticBooleanMethod(path("DesktopCamera").c_str(), "returnEmpty", "()Z");
}

int JavaSide::cameraOpened() {
    return JniHelper::callStaticIntMethod(path("DesktopCamera").c_str(), "timesOpened", "()I");
}

void JavaSide::setGalleryDeferred(bool deferred) { desk("DesktopGallery", "setDeferred", "(Z)V", deferred); }

int JavaSide::completeGallery() {
    return JniHelper::callStaticIntMethod(path("DesktopGallery").c_str(), "completePending", "()I");
}

std::vector<std::string> JavaSide::galleryFiles() {
    return lines(
        JniHelper::callStaticStringMethod(path("DesktopGallery").c_str(), "galleryFiles", "()Ljava/lang/String;"));
}

std::vector<std::string> JavaSide::sharedFiles() {
    return lines(
        JniHelper::callStaticStringMethod(path("DesktopGallery").c_str(), "sharedFiles", "()Ljava/lang/String;"));
}

void JavaSide::setAdReady(bool ready) { desk("HostActivity", "setAdReady", "(Z)V", ready); }

void JavaSide::setBannerSqueeze(const std::string& text) {
    desk("HostActivity", "setBannerSqueeze", "(Ljava/lang/String;)V", text);
}

std::string JavaSide::activityState() {
    return JniHelper::callStaticStringMethod(path("HostActivity").c_str(), "state", "()Ljava/lang/String;");
}

bool JavaSide::multiTouch() {
    return JniHelper::callStaticBooleanMethod(path("GameSurfaceView").c_str(), "isMultiTouch", "()Z");
}

int JavaSide::interstitialsShown() {
    return JniHelper::callStaticIntMethod(path("EngineActivity").c_str(), "interstitialsShown", "()I");
}

std::string JavaSide::analyticsTracker() {
    return JniHelper::callStaticStringMethod(path("AnalyticsBridge").c_str(), "tracker", "()Ljava/lang/String;");
}

std::vector<std::string> JavaSide::analyticsScreens() {
    return lines(JniHelper::callStaticStringMethod(path("AnalyticsBridge").c_str(), "screens", "()Ljava/lang/String;"));
}

int JavaSide::localReferenceCount() { return engine::JavaRuntime::localReferenceCount(); }

std::string JavaSide::captureOutput(const std::function<void()>& fn) {
    // A writable array, because mkstemp replaces the X's in place; the resulting name is needed
    // again to read and delete the file.
    char name[] = "/tmp/makeover-vm-output-XXXXXX";
    int fd = mkstemp(name);
    if (fd < 0) {
        // Without a temporary file fn still runs, so the test keeps its effects and merely gets no
        // text.
        fn();
        return "";
    }
    // Empties the stdio buffers first; text printed before the capture would otherwise land in the
    // file.
    std::fflush(stdout);
    std::fflush(stderr);
    int savedOut = dup(1);
    int savedErr = dup(2);
    // Redirecting descriptors rather than streams also catches writes that bypass this program's
    // stdio. Both share one file offset, so stdout and stderr append after each other instead of
    // overwriting.
    dup2(fd, 1);
    dup2(fd, 2);
    fn();
    // Must come before the descriptors are restored, or text still buffered from fn would go to
    // the real output.
    std::fflush(stdout);
    std::fflush(stderr);
    dup2(savedOut, 1);
    dup2(savedErr, 2);
    close(savedOut);
    close(savedErr);
    close(fd);
    std::ifstream in(name);
    std::stringstream text;
    // When nothing was captured this insertion sets the stream's fail bit, but str() still returns
    // "".
    text << in.rdbuf();
    unlink(name);
    return text.str();
}

}  // namespace harness
