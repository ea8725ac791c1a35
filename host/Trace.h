#pragma once
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Scene;
}

// The trace file: one observed event a line, "FRAME KIND DETAILS", in the order they happened. Only events that
// are the same from run to run go in (scenes, Java calls and callbacks, sounds, store writes, PNGs written into
// the writable folder, analytics screens, message boxes, input switched off and on).
class Trace {
public:
    Trace() = default;
    Trace(const Trace&) = delete;
    Trace& operator=(const Trace&) = delete;
    ~Trace();

    // Opens the file and hooks every observer; false (one line on stderr) when the file cannot be made.
    bool open(const std::string& path);
    // The frame that later lines carry.
    void setFrame(int frame) { frame_ = frame; }
    // Picks up what is only visible by looking (Java calls, message boxes, files written through
    // the engine); run before each directly observed event, so that lines keep their order.
    void sync();
    // sync, plus PNGs that appeared in the writable folder some other way (the Java side's camera picture); run at
    // the end of every frame.
    void endFrame();
    // Unhooks the observers and closes the file.
    void close();

    // The class a scene shows: the transition's own class, or that of the screen layer it holds.
    static std::string sceneClass(const engine::Scene* scene);

private:
    void write(const std::string& kind, const std::string& details);
    void syncJava();
    void syncFiles(bool scanFolder);
    void noteFile(const std::string& fullPath);

    std::FILE* file_ = nullptr;
    int frame_ = 0;
    int64_t javaSeq_ = 0;
    bool inputOn_ = true;
    // Message boxes (title, message) and files written since the last sync.
    std::vector<std::pair<std::string, std::string>> boxes_;
    std::vector<std::string> written_;
    bool syncing_ = false;
    // Writable-folder PNGs seen so far, with (size, modification time) to spot rewrites.
    std::map<std::string, std::pair<long long, long long>> files_;
};
