#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/runtime/Event.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/allclasses/MakeNode.h"

namespace engine {
class Event;
class Node;
class Sprite;
class Touch;
}  // namespace engine

// The shape every screen shares: one layer in one scene, the two input locks (busy sprite, dispatcher switch),
// popups under popupTag, tap debounce by tag, parking, the back key and the analytics report. Screens derive
// from it and call these helpers from their own init and handlers.
//
// A screen's init usually runs: BaseScreen::init(); reportScreen("MainScreen"); the promotion calls; its content
// (setting busySprite and holdBusy(d)); scheduleKeyBack(3.0f); addTouchListener(). Touch handlers start with
// storeTouchPoint(touch) and test isBusy() / hasPopup() as the screen's row of the table says.
class BaseScreen : public engine::Layer {
public:
    // Child tag of a popup layer (the language popup) added to a screen.
    static constexpr int popupTag = 333;
    // Tag a debounced node carries until its TagChange puts 1 back.
    static constexpr int kDebounceTag = 10;
    // Tag restored when the debounce ends.
    static constexpr int kReadyTag = 1;
    // Where parked sprites go: far outside the canvas.
    static constexpr float kParkedCoordinate = 100000.0f;
    // A coordinate at or beyond this counts as parked.
    static constexpr float kParkedThreshold = 10000.0f;
    // The back key's code.
    static constexpr int kBackKey = engine::kKeyBack;
    // The tall-screen squeeze: the vertical scale of a squeezed layer, and the stretch that lets a full-canvas
    // background inside it still fill the canvas.
    static constexpr float kTallSqueeze = 0.8f;
    static constexpr float kTallStretch = 1.25f;
    // Prefix of every analytics screen name.
    static constexpr const char* kReportPrefix = "Tessivane : ";

    // Allocates a T, runs its init and autoreleases it; null (and nothing leaked) when init fails.
    template <class T>
    static T* makeScreen();
    // A new scene holding one T as its only child; null when the screen fails (logged).
    template <class T>
    static engine::Scene* makeScene(const char* className);

    // The layer's own set-up; screens call it first.
    bool init() override;

    // Single-touch handlers bound by addTouchListener; began claims the touch when it returns true. By default
    // each stores the position and began claims the touch.
    virtual bool onTouchesBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchesEnded(engine::Touch* touch, engine::Event* event);
    // A touch the system interrupted (bound by addTouchListener). By default nothing happens; a screen that keeps
    // per-touch state (a held tool) ends it here as a lifted finger.
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event) {}
    using engine::Layer::onTouchesBegan;
    using engine::Layer::onTouchesEnded;
    using engine::Layer::onTouchesMoved;

    // Acts on the back key only (released), through onBackKey; other codes are ignored.
    void onKeyReleased(int keyCode, engine::Event* event) override;
    // What the back key does on this screen.
    virtual void onBackKey() {}

    // ---- the dispatcher lock (process-wide: no touch and no key reaches anyone while off) ----
    // Switches event dispatching on.
    void Touch_Enable();
    // Switches event dispatching off.
    void Touch_Disable();
    // Touch_Disable now and Touch_Enable after seconds (one-shot timer "Touch_Enable" on this screen).
    void lockDispatcher(float seconds);

    // ---- the back key ----
    // Turns on the layer's own key handling: one keyboard listener handing every released key to onKeyReleased.
    // Turning it on while it is on changes nothing.
    void startKeyBack();
    // Installs the keyboard listener unless the layer has one already (startKeyBack's), so a release is handled
    // once. Before it the back key is ignored.
    void EnabledKeyBack();
    // EnabledKeyBack as a one-shot timer after seconds.
    void scheduleKeyBack(float seconds);

    // ---- touches ----
    // A one-by-one listener (not swallowing) bound to the three single-touch handlers.
    void addTouchListener();
    // An all-at-once listener bound to the layer's touches handlers (make-up, dress-up).
    void addAllAtOnceListener();
    // The touch's position in the engine's GL coordinates (origin bottom left), where every conversion starts.
    static engine::Vec2 glPointOf(const engine::Touch* touch);
    // Stores the touch's position in this layer's space in touchPoint and returns it.
    engine::Vec2 storeTouchPoint(const engine::Touch* touch);
    // True when touchPoint lies in the node's bounding box (a node scaled to 0 is never hit).
    bool hits(const engine::Node* node) const;
    // True when the point, in the node's parent's space, lies in the node's bounding box (edges included).
    static bool hitsAt(const engine::Node* node, const engine::Vec2& point);

    // ---- the busy lock ----
    // True when the node runs no action (a busy control, a rocking tool, a glide on its way all run one).
    static bool runsNoAction(const engine::Node* node);
    // True while busySprite runs at least one action.
    bool isBusy() const;
    // Blocks input for seconds: a plain delay on busySprite (several may overlap; the last one ends the lock). A
    // screen without a busy sprite is told once in the log.
    void holdBusy(float seconds);

    // ---- popups ----
    // True while a child with popupTag exists.
    bool hasPopup() const;
    // True while the language popup holds a pick whose menu rebuild is on its way (closing it would cancel it).
    bool popupPickPending() const;
    // Adds a popup layer under popupTag at z.
    void addPopup(engine::Node* popup, int z);
    // The back key's close: isMultiLanguagePopupOpen = false, removes the popup (its actions and timers end) and
    // shows the cross-promotion button. False when there was no popup. The screen's own short lock follows.
    bool closePopup();

    // ---- tap debounce ----
    // True while the node carries the debounce tag.
    static bool isDebounced(const engine::Node* node);
    // Gives the node the debounce tag and puts 1 back after seconds (a null node is told once in the log).
    static void debounce(engine::Node* node, float seconds);

    // ---- the tall-screen layout ----
    // The vertical scale of a squeezed part: kTallSqueeze on the tall layout, 1 without it.
    static float tallScale();
    // The squeeze of a whole screen layer on the tall layout: the layer at kTallSqueeze vertically and, when given,
    // its full-canvas background stretched by kTallStretch so that it still fills the canvas. Returns how far the
    // screen moves its top and bottom rows outwards: offset on the tall layout, 0 without it.
    float squeezeForTallScreen(engine::Node* background, float offset);

    // ---- sounds ----
    // Plays an effect once at pitch 1, pan 0, gain 1; returns its id.
    static uint32_t playOnce(const std::string& file);
    // One line of the list at random (one draw); an empty list gives "" and says so once in the log.
    static const char* randomLine(std::span<const char* const> lines);

    // ---- parking ----
    // Moves the node far outside the canvas (a null node is told once in the log).
    static void park(engine::Node* node);
    // True when either coordinate is at or beyond the parking threshold.
    static bool isParked(const engine::Node* node);

    // ---- analytics and promotion ----
    // Sends "Tessivane : " + className to the analytics side.
    static void reportScreen(const std::string& className);
    // The promotion calls most screens make at init: home-screen popup off, cross-promotion button hidden.
    static void promotionAtInit();

protected:
    // The touch being handled, in this layer's coordinates; written first by every handler.
    engine::Vec2 touchPoint;
    // The background sprite whose running actions make the screen busy (not owned; null where unused).
    engine::Sprite* busySprite = nullptr;
};

template <class T>
T* BaseScreen::makeScreen() {
    return makeNode<T>();
}

// Logs a screen that could not be built.
void logScreenFailed(const char* className);

template <class T>
engine::Scene* BaseScreen::makeScene(const char* className) {
    T* screen = T::create();
    if (!screen) {
        logScreenFailed(className);
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(screen);
    return scene;
}
