/*
 * Writes what the game does as lines of text, by observing the engine. Scene, audio, store, input
 * and Java lookup events are written as they are reported, each after a sync that first puts down
 * what was waiting. Message boxes and written files are queued by their observers, and Java calls
 * are fetched by sequence number. The observers hold a pointer to this object, so they have to be
 * unhooked before it goes away, which closing does and the destructor makes sure of.
 */
#include "host/Trace.h"

#include <cxxabi.h>
#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <typeinfo>

#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JavaRuntime.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/MessageBox.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Scene.h"

namespace {

// Escapes quotes, backslashes and newlines, so a value stays on its line and its closing quote can
// be told from one inside it: say "hi" becomes "say \"hi\"".
std::string quoted(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\n') {
            out += "\\n";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

// %g keeps six significant digits and drops trailing zeros, so 1.0 is written as 1 and 0.5 as 0.5.
std::string number(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}

// Gives the bare class name, so "game::Shop" becomes "Shop". The demangled text is allocated by
// the library and has to be freed here; when demangling fails, the raw name is used.
std::string demangle(const char* name) {
    int status = 0;
    char* d = abi::__cxa_demangle(name, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : name;
    std::free(d);
    const auto colons = out.rfind("::");
    return colons == std::string::npos ? out : out.substr(colons + 2);
}

// Java lookups spell a class with slashes; the part after the last one is kept, and a name without
// a slash is returned whole.
std::string simpleClass(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Width, height and whether the PNG has alpha, from its header; false when it is not a PNG.
bool pngHeader(const std::string& path, unsigned& w, unsigned& h, bool& alpha) {
    std::ifstream f(path, std::ios::binary);
    // 26 bytes reach just far enough: the signature, the first chunk's length and type, then
    // width, height, bit depth and colour type. A shorter file fails the read.
    unsigned char b[26] = {};
    if (!f.read(reinterpret_cast<char*>(b), sizeof b)) return false;
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::memcmp(b, sig, 8) != 0 || std::memcmp(b + 12, "IHDR", 4) != 0) return false;
    // PNG numbers have their highest byte first: 0, 0, 2, 128 is 2 * 256 + 128 = 640.
    w = (unsigned(b[16]) << 24) | (unsigned(b[17]) << 16) | (unsigned(b[18]) << 8) | b[19];
    h = (unsigned(b[20]) << 24) | (unsigned(b[21]) << 16) | (unsigned(b[22]) << 8) | b[23];
    const unsigned colourType = b[25];
    // Types 4 and 6 are grey and colour with an alpha channel. A palette picture counts as having
    // none, even when its palette holds transparency.
    alpha = colourType == 4 || colourType == 6;
    return true;
}

bool stamp(const std::string& path, std::pair<long long, long long>& out) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return false;
    // Counts the time in nanoseconds, so two writes of equal size within one second can still be
    // told apart.
    out = {(long long)st.st_size, (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec};
    return true;
}

// The length must exceed 4, so a file called just ".png" does not count. Capitals do not match.
bool endsWithPng(const std::string& s) { return s.size() > 4 && s.compare(s.size() - 4, 4, ".png") == 0; }

// The PNGs in a folder, by name, with their (size, modification time).
std::map<std::string, std::pair<long long, long long>> pngStamps(const std::string& dir) {
    std::map<std::string, std::pair<long long, long long>> out;
    DIR* d = ::opendir(dir.c_str());
    // A folder that cannot be opened counts as one without pictures.
    if (!d) return out;
    while (dirent* e = ::readdir(d)) {
        const std::string name = e->d_name;
        std::pair<long long, long long> st;
        // The name is joined on directly, so `dir` has to end in a slash. An entry that cannot be
        // examined is left out.
        if (endsWithPng(name) && stamp(dir + name, st)) out[name] = st;
    }
    ::closedir(d);
    return out;
}

}  // namespace

Trace::~Trace() { close(); }

bool Trace::open(const std::string& path) {
    file_ = std::fopen(path.c_str(), "w");
    if (!file_) {
        std::fprintf(stderr, "makeover: cannot write the trace %s: %s\n", path.c_str(), std::strerror(errno));
        return false;
    }
    // Starts from the latest call made, so Java calls from before the trace was opened are not
    // written.
    javaSeq_ = engine::JavaRuntime::isRunning() ? engine::JavaRuntime::lastCallSeq() : 0;
    // The state in force now is the baseline for the first switch.
    inputOn_ = engine::EventDispatcher::instance().isEnabled();
    engine::MessageBoxRecord::setObserver(
        [this](const std::string& title, const std::string& message) { boxes_.emplace_back(title, message); });
    engine::FileUtils::getInstance().setWriteObserver([this](const std::string& path) { written_.push_back(path); });
    // Whatever sits in the writable folder already is not news.
    files_ = pngStamps(engine::FileUtils::getInstance().getWritablePath());

    engine::Director::getInstance()->setSceneObserver([this](engine::Scene* scene) {
        sync();
        write("scene", sceneClass(scene));
    });
    engine::AudioEngine::getInstance().setCallObserver([this](const engine::AudioEngine::Call& c) {
        sync();
        using K = engine::AudioEngine::Call::Kind;
        switch (c.kind) {
        case K::PLAY:
            write("sound", "play " + quoted(c.file) + " id=" + std::to_string(c.id) + " loop=" + (c.loop ? "1" : "0"));
            break;
        case K::STOP:
            write("sound", "stop id=" + std::to_string(c.id));
            break;
        case K::STOP_ALL:
            write("sound", "stop-all");
            break;
        case K::PAUSE_ALL:
            write("sound", "pause-all");
            break;
        case K::RESUME_ALL:
            write("sound", "resume-all");
            break;
        case K::MUSIC:
            write("music", "play " + quoted(c.file) + " loop=" + (c.loop ? "1" : "0"));
            break;
        case K::EFFECTS_VOLUME:
            write("volume", "effects " + number(c.volume));
            break;
        case K::MUSIC_VOLUME:
            write("volume", "music " + number(c.volume));
            break;
        }
    });
    engine::KeyValueStore::getInstance().setWriteObserver([this](const engine::KeyValueStore::Write& w) {
        using K = engine::KeyValueStore::Write::Kind;
        // A flush carries no key or value to report, so it gets no line.
        if (w.kind == K::FLUSH) return;
        sync();
        const char* type = w.kind == K::BOOL ? "bool"
            : w.kind == K::INT               ? "int"
            : w.kind == K::FLOAT             ? "float"
                                             : "text";
        // Text is quoted because it may hold spaces or newlines; the other types arrive already
        // spelled out and go in bare.
        write("store", std::string(type) + " " + quoted(w.key) + " " + (w.kind == K::TEXT ? quoted(w.value) : w.value));
    });
    engine::EventDispatcher::instance().setEnabledObserver([this](bool on) {
        sync();
        // Switching to the state in force is no news.
        if (on == inputOn_) return;
        inputOn_ = on;
        write(on ? "input-on" : "input-off", "");
    });
    engine::JniHelper::setLookupFailureObserver([this](const engine::JniHelper::LookupFailure& f) {
        sync();
        write("java-missing", simpleClass(f.className) + "." + f.method + " " + f.signature);
    });
    return true;
}

void Trace::close() {
    // Makes a second call harmless, such as the destructor's after an explicit close.
    if (!file_) return;
    // Has to come while the file is still open, or boxes, files and Java calls gathered since the
    // last sync would be lost.
    sync();
    engine::Director::getInstance()->setSceneObserver(nullptr);
    engine::AudioEngine::getInstance().setCallObserver(nullptr);
    engine::KeyValueStore::getInstance().setWriteObserver(nullptr);
    engine::JniHelper::setLookupFailureObserver(nullptr);
    engine::MessageBoxRecord::setObserver(nullptr);
    engine::FileUtils::getInstance().setWriteObserver(nullptr);
    engine::EventDispatcher::instance().setEnabledObserver(nullptr);
    std::fclose(file_);
    file_ = nullptr;
}

void Trace::write(const std::string& kind, const std::string& details) {
    if (!file_) return;
    // An event without details ends after its kind, with no trailing space.
    if (details.empty())
        std::fprintf(file_, "%d %s\n", frame_, kind.c_str());
    else
        std::fprintf(file_, "%d %s %s\n", frame_, kind.c_str(), details.c_str());
}

void Trace::sync() {
    // If something called during a sync fires an observer, that observer's own sync returns here,
    // so the lists being walked are not walked or cleared a second time.
    if (!file_ || syncing_) return;
    syncing_ = true;
    // Files before Java calls: the game writes a picture and then hands it to the Java side (share, gallery), and
    // polling cannot tell the two apart within one interval.
    syncFiles(false);
    syncJava();
    // Boxes come last, so within one interval they follow the Java calls even if a box was shown
    // first.
    for (const auto& [title, message] : boxes_) write("msgbox", quoted(title) + " " + quoted(message));
    boxes_.clear();
    syncing_ = false;
}

void Trace::endFrame() {
    if (!file_) return;
    // Has to run before the folder scan: it records the stamps of files written through the
    // engine, so the scan finds them unchanged and does not list them twice.
    sync();
    syncFiles(true);
}

void Trace::syncJava() {
    // Comparing the numbers first avoids fetching a list when nothing new was called.
    if (!engine::JavaRuntime::isRunning() || engine::JavaRuntime::lastCallSeq() == javaSeq_) return;
    for (const auto& c : engine::JavaRuntime::calls(javaSeq_)) {
        // Moves on with each call handled, so the next sync asks for later ones.
        javaSeq_ = c.seq;
        std::string args;
        for (const auto& a : c.args) args += " " + quoted(a);
        if (c.kind == "callback") {
            write("callback", c.method + args);
            continue;
        }
        write("java", c.className + "." + c.method + args);
        // A screen report gets a second line of its own, after the plain Java line.
        if (c.className == "AnalyticsBridge" && c.method == "sendScreen" && !c.args.empty())
            write("analytics", quoted(c.args[0]));
    }
}

void Trace::noteFile(const std::string& fullPath) {
    const std::string dir = engine::FileUtils::getInstance().getWritablePath();
    // Passes over files outside the writable folder and files that are not PNGs.
    if (fullPath.compare(0, dir.size(), dir) != 0 || !endsWithPng(fullPath)) return;
    const std::string name = fullPath.substr(dir.size());
    std::pair<long long, long long> st;
    if (!stamp(fullPath, st)) return;
    // Stored before the header is read, so a file with an unreadable header is not tried again by
    // every scan, just when its size or time changes.
    files_[name] = st;
    unsigned w = 0, h = 0;
    bool alpha = false;
    if (!pngHeader(fullPath, w, h, alpha)) return;
    write("file", quoted(name) + " " + std::to_string(w) + "x" + std::to_string(h) + (alpha ? " rgba" : " rgb"));
}

void Trace::syncFiles(bool scanFolder) {
    for (const auto& path : written_) noteFile(path);
    written_.clear();
    if (!scanFolder) return;
    // PNGs the Java side wrote (the camera picture) do not pass through FileUtils.
    const std::string dir = engine::FileUtils::getInstance().getWritablePath();
    // The stamps come from a map sorted by name, so several new pictures in one frame are listed
    // in the same order each run, whatever order the folder gives them in.
    for (const auto& [name, st] : pngStamps(dir)) {
        const auto it = files_.find(name);
        if (it == files_.end() || it->second != st) noteFile(dir + name);
    }
}

std::string Trace::sceneClass(const engine::Scene* scene) {
    if (!scene) return "none";
    // A transition is named itself, and so is a scene with no children. Otherwise the first child
    // is taken as the screen. typeid on the object gives its actual class, not the declared base.
    if (scene->isTransition() || scene->getChildren().empty()) return demangle(typeid(*scene).name());
    const engine::Node* screen = scene->getChildren().front();
    return demangle(typeid(*screen).name());
}
