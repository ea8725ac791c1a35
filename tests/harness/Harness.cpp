/*
 * Gives each test a freshly reset engine and a folder of its own, then drives the engine one frame
 * at a time. Input methods turn a design point into a view point, queue the event and call
 * frames(), the one place here that runs the main loop. The queries mostly read records kept by
 * the engine's singletons, while scenes and input switches are collected by observers that the
 * constructor installs. Because those singletons are shared by the whole process, two harnesses
 * must not live at once: making the second would reset the engine under the first.
 */
#include "harness/Harness.h"

#include <cxxabi.h>
#include <stdlib.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <typeinfo>

#include "engine/base/Random.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/MessageBox.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/runtime/Scheduler.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"

namespace harness {

namespace {
// A static inside a function is built on first use, so hooks can be added even during static
// initialisation. The list is never emptied; a hook added twice runs twice.
std::vector<Harness::SetUpHook>& setUpHooks() {
    static std::vector<Harness::SetUpHook> hooks;
    return hooks;
}

constexpr int kBackKey = engine::kKeyBack;
// Every touch uses this one id, so down, move and up belong to the same finger and two touches
// cannot overlap.
constexpr int kTouchId = 0;

// Resets every engine singleton the tests touch, so each test starts from nothing.
void resetEngine() {
    engine::Director::getInstance()->reset();
    // The director may still point at a renderer owned by a harness, which must not be used once
    // that harness is gone.
    engine::Director::getInstance()->setRenderer(nullptr);
    engine::EventDispatcher::instance().reset();
    engine::Scheduler::instance().reset();
    engine::AudioEngine::getInstance().reset();
    engine::AudioEngine::getInstance().clearCalls();
    engine::KeyValueStore::getInstance().clearWrites();
    engine::MessageBoxRecord::shown().clear();
    engine::ParticleRecord::clear();
    // Drained last, so objects put in the pool during the resets above are released too.
    engine::AutoreleasePool::instance().drain();
}
}  // namespace

void Harness::addSetUpHook(SetUpHook hook) { setUpHooks().push_back(std::move(hook)); }

Harness::Harness() {
    resetEngine();
    // mkdtemp writes the final name over the X characters, so this must be a writable array and
    // not a pointer to a literal.
    char pattern[] = "/tmp/makeover-test-XXXXXX";
    const char* dir = ::mkdtemp(pattern);
    writable_ = std::string(dir ? dir : "/tmp") + "/";
    engine::FileUtils::getInstance().setWritablePath(writable_);
    engine::KeyValueStore::getInstance().open(engine::KeyValueStore::defaultFilePath());
    engine::KeyValueStore::getInstance().clearWrites();
    engine::Random::setOverride({});
    // Seeded for every harness, so a test draws the same numbers whichever tests ran before it.
    engine::Random::shared().seed(12345);
    engine::LogRecord::clear();

    engine::Director::getInstance()->setSceneObserver(
        [this](engine::Scene* s) { scenes_.push_back(s ? className(s) : std::string("<none>")); });
    engine::EventDispatcher::instance().setEnabledObserver(
        [this](bool on) { switches_.emplace_back(engine::Director::getInstance()->getTotalFrames(), on); });

    // Hooks run last and find the folder, store and observers ready. A derived harness's
    // constructor body has not run yet, so a hook can rely only on the base part.
    for (auto& hook : setUpHooks()) hook(*this);
}

Harness::~Harness() {
    // Runs while the members are still alive: the observers may append to the lists during the
    // teardown, and the director may still hold the recorder.
    resetEngine();
    engine::Director::getInstance()->setSceneObserver({});
    engine::EventDispatcher::instance().setEnabledObserver({});
    std::error_code ec;
    // Only a folder that starts with the mkdtemp prefix is deleted; if creation failed, the path
    // is plain "/tmp/" and must stay. Errors go to ec, so a failed removal does not throw from the
    // destructor.
    if (writable_.rfind("/tmp/makeover-test-", 0) == 0) std::filesystem::remove_all(writable_, ec);
}

// ---- clock ----

void Harness::frames(int n) {
    engine::Director* d = engine::Director::getInstance();
    for (int i = 0; i < n; ++i) {
        // Emptied before each frame, so after several frames the list holds the last one only.
        if (renderer_) renderer_->clearDrawList();
        d->mainLoop();
    }
}

// Rounds to the nearest frame: 0.01 s is 0.6 and steps one frame, 0.008 s is 0.48 and steps none.
void Harness::advance(double seconds) { frames(int(std::lround(seconds * 60.0))); }

uint64_t Harness::frame() const { return engine::Director::getInstance()->getTotalFrames(); }

// ---- input ----

engine::Vec2 Harness::toView(float x, float y) {
    engine::Director* d = engine::Director::getInstance();
    const engine::Size win = d->getWinSize();
    // The flip is done in design units, before the scaling. With a 1024 x 768 design on a 2048 x
    // 1536 frame, (100, 600) becomes (100, 168) and then (200, 336). Without a GL view, or with an
    // empty design size, only the flip applies.
    engine::Vec2 view(x, win.height - y);
    if (const engine::GLView* glView = d->getOpenGLView()) {
        const engine::Size frame = glView->getFrameSize();
        const engine::Size design = glView->getDesignResolutionSize();
        if (design.width > 0 && design.height > 0)
            view = engine::Vec2(view.x * frame.width / design.width, view.y * frame.height / design.height);
    }
    return view;
}

void Harness::touchDown(float x, float y) {
    engine::EventDispatcher::instance().queueTouchBegan(kTouchId, toView(x, y));
    frames(1);
}

void Harness::touchMove(float x, float y) {
    engine::EventDispatcher::instance().queueTouchMoved(kTouchId, toView(x, y));
    frames(1);
}

void Harness::touchUp(float x, float y) {
    engine::EventDispatcher::instance().queueTouchEnded(kTouchId, toView(x, y));
    frames(1);
}

void Harness::touchCancel(float x, float y) {
    engine::EventDispatcher::instance().queueTouchCancelled(kTouchId, toView(x, y));
    frames(1);
}

void Harness::tap(float x, float y) {
    touchDown(x, y);
    touchUp(x, y);
}

void Harness::drag(const engine::Vec2& from, const engine::Vec2& to, int steps) {
    touchDown(from.x, from.y);
    // Starts at 1 because the touch is already down at the start point, and ends exactly on the
    // target. From x 100 to 200 in 10 steps the moves go to 110, 120 and so on up to 200, 12
    // frames in all. With 0 steps there is no move and no division.
    for (int i = 1; i <= steps; ++i) {
        const float t = float(i) / float(steps);
        touchMove(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
    }
    touchUp(to.x, to.y);
}

void Harness::back() { keyReleased(kBackKey); }

void Harness::keyReleased(int code) {
    engine::EventDispatcher::instance().queueKeyReleased(code);
    frames(1);
}

// ---- scenes and nodes ----

engine::Scene* Harness::runningScene() const { return engine::Director::getInstance()->getRunningScene(); }

// An empty tag list returns the starting node itself.
engine::Node* Harness::byTagPath(std::initializer_list<int> tags, engine::Node* root) const {
    engine::Node* n = root ? root : runningScene();
    for (int tag : tags) {
        if (!n) return nullptr;
        n = n->getChildByTag(tag);
    }
    return n;
}

namespace {
// Tests a node before its children, so results come in depth-first order. In firstOnly mode the
// check after each child carries the stop up through the recursion; it works only if out is empty
// at the start.
void collect(engine::Node* n, const std::function<bool(engine::Node*)>& pred, std::vector<engine::Node*>& out,
             bool firstOnly) {
    if (pred(n)) {
        out.push_back(n);
        if (firstOnly) return;
    }
    for (engine::Node* child : n->getChildren()) {
        collect(child, pred, out, firstOnly);
        if (firstOnly && !out.empty()) return;
    }
}
}  // namespace

engine::Node* Harness::find(const std::function<bool(engine::Node*)>& pred, engine::Node* root) const {
    engine::Node* start = root ? root : runningScene();
    if (!start) return nullptr;
    std::vector<engine::Node*> out;
    collect(start, pred, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<engine::Node*> Harness::findAll(const std::function<bool(engine::Node*)>& pred, engine::Node* root) const {
    std::vector<engine::Node*> out;
    engine::Node* start = root ? root : runningScene();
    if (start) collect(start, pred, out, false);
    return out;
}

// ---- records ----

const std::vector<engine::AudioEngine::Call>& Harness::audioCalls() const {
    return engine::AudioEngine::getInstance().calls();
}

const std::vector<engine::KeyValueStore::Write>& Harness::storeWrites() const {
    return engine::KeyValueStore::getInstance().writes();
}

const std::vector<engine::LogLine>& Harness::logLines() const { return engine::LogRecord::lines(); }

int Harness::logCount(const std::string& needle) const { return engine::LogRecord::count(needle); }

const std::vector<std::pair<std::string, std::string>>& Harness::messageBoxes() const {
    return engine::MessageBoxRecord::shown();
}

// ---- drawing ----

void Harness::recordDraws() { attachRenderer(&recorder_); }

// The renderer is borrowed and must outlive the harness or be detached first; passing null
// detaches it.
void Harness::attachRenderer(engine::Renderer* renderer) {
    renderer_ = renderer;
    if (renderer_) renderer_->setRecording(true);
    engine::Director::getInstance()->setRenderer(renderer);
}

const std::vector<engine::DrawRecord>& Harness::drawList() const {
    // Static because the function returns a reference, which a local list would leave dangling.
    static const std::vector<engine::DrawRecord> none;
    return renderer_ ? renderer_->drawList() : none;
}

std::string Harness::className(const engine::Node* node) {
    if (!node) return {};
    // Dereferencing gives the object's dynamic type; on a null pointer typeid would throw, hence
    // the check above.
    const char* mangled = typeid(*node).name();
    int status = 0;
    // The demangler allocates its result with malloc, so it is released with free. If it fails,
    // the mangled name is used instead.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Drop namespaces: the trace names classes as the game does.
    const auto pos = name.rfind("::");
    return pos == std::string::npos ? name : name.substr(pos + 2);
}

}  // namespace harness
