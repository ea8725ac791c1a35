#pragma once
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/render/Renderer.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace harness {

// What a test drives the engine through: a clean engine on a fresh writable folder, a frame stepper on the
// director's fixed 1/60 s clock, touches and keys in design units (y up) entering as real input does, and the
// records of every platform service. Make one per test (a fixture member); it tears the scenes down when it dies.
class Harness {
public:
    // A hook run at the end of every harness set-up (the Java side's record, a game boot), in adding order.
    using SetUpHook = std::function<void(Harness&)>;
    static void addSetUpHook(SetUpHook hook);

    Harness();
    virtual ~Harness();
    Harness(const Harness&) = delete;
    Harness& operator=(const Harness&) = delete;

    // The temporary writable folder (ends with a separator), removed when the harness dies.
    const std::string& writablePath() const { return writable_; }

    // ---- clock ----
    // Steps exactly n frames.
    void frames(int n);
    // Steps round(seconds x 60) frames.
    void advance(double seconds);
    // Frames run since the harness started (the director's count).
    uint64_t frame() const;

    // ---- input, design units with y up; each call queues its event and steps one frame ----
    void touchDown(float x, float y);
    void touchMove(float x, float y);
    void touchUp(float x, float y);
    // The system interrupts the touch in progress (a call comes in, say).
    void touchCancel(float x, float y);
    // Down on one frame, up on the next.
    void tap(float x, float y);
    void tap(const engine::Vec2& p) { tap(p.x, p.y); }
    // Down at from (one frame), steps moves to to (a frame each), up at to (one frame).
    void drag(const engine::Vec2& from, const engine::Vec2& to, int steps = 10);
    // The back key released (key code 6), then one frame.
    void back();
    // Any key released, then one frame.
    void keyReleased(int code);
    // Design point (y up) to the view point that input is queued in (y down, frame pixels).
    static engine::Vec2 toView(float x, float y);

    // ---- scenes and nodes ----
    engine::Scene* runningScene() const;
    // Follows child tags from root (the running scene when null); null as soon as a tag is missing.
    engine::Node* byTagPath(std::initializer_list<int> tags, engine::Node* root = nullptr) const;
    // The first node of root's subtree (depth first, root included) for which pred holds.
    engine::Node* find(const std::function<bool(engine::Node*)>& pred, engine::Node* root = nullptr) const;
    // Every node of the subtree for which pred holds, depth first.
    std::vector<engine::Node*> findAll(const std::function<bool(engine::Node*)>& pred,
                                       engine::Node* root = nullptr) const;
    // Class names of every scene that became the running scene, in order.
    const std::vector<std::string>& scenesShown() const { return scenes_; }
    // Every switch of the input dispatcher: (frame, on).
    const std::vector<std::pair<uint64_t, bool>>& inputSwitches() const { return switches_; }

    // ---- records ----
    const std::vector<engine::AudioEngine::Call>& audioCalls() const;
    const std::vector<engine::KeyValueStore::Write>& storeWrites() const;
    const std::vector<engine::LogLine>& logLines() const;
    // Number of log lines that contain the text.
    int logCount(const std::string& needle) const;
    // (title, message) of every message box.
    const std::vector<std::pair<std::string, std::string>>& messageBoxes() const;

    // ---- drawing ----
    // Attaches a recording null renderer, so each frame leaves its draw list.
    void recordDraws();
    // Attaches a renderer of the test's own (the GL renderer); recording is switched on.
    void attachRenderer(engine::Renderer* renderer);
    // What the last frame drew, in order (empty until a renderer is attached).
    const std::vector<engine::DrawRecord>& drawList() const;

    // Demangled dynamic class name of a node.
    static std::string className(const engine::Node* node);

private:
    std::string writable_;
    engine::NullRenderer recorder_;
    engine::Renderer* renderer_ = nullptr;
    std::vector<std::string> scenes_;
    std::vector<std::pair<uint64_t, bool>> switches_;
};

}  // namespace harness
