/*
 * Gives screens their shared handling of touches, keys, popups, sounds and layout. A touch is
 * converted to layer space and kept in touchPoint, which hits reads, so a handler has to store the
 * touch before testing nodes. Input is held back in two ways: the dispatcher switch stops delivery
 * altogether, while a running action on busySprite only makes isBusy true, and handlers must ask
 * for it. Popups and debounced nodes are recognised by their tags alone.
 */
#include "game/shell/BaseScreen.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/AudioEngine.h"
#include "engine/runtime/Director.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "game/allclasses/TagChange.h"
#include "game/bridge/GoogleAnalytics.h"
#include "game/bridge/demoClass.h"
#include "game/shell/LanguageSelection.h"
#include "game/state/AppFlags.h"

namespace {

// A screen whose init succeeded holds every member it built, so these guards should never trip: each says so once,
// then stays quiet.
bool missing(const void* member, bool& told, const char* what) {
    // The callers pass a function-local static as told, so each message appears once per run of
    // the program, not once per screen.
    if (member) return false;
    if (!told) {
        engine::log("%s", what);
        told = true;
    }
    return true;
}

}  // namespace

void logScreenFailed(const char* className) { engine::log("%s could not be built; no scene made", className); }

bool BaseScreen::init() { return engine::Layer::init(); }

bool BaseScreen::onTouchesBegan(engine::Touch* touch, engine::Event*) {
    storeTouchPoint(touch);
    return true;
}

void BaseScreen::onTouchesMoved(engine::Touch* touch, engine::Event*) { storeTouchPoint(touch); }

void BaseScreen::onTouchesEnded(engine::Touch* touch, engine::Event*) { storeTouchPoint(touch); }

void BaseScreen::onKeyReleased(int keyCode, engine::Event*) {
    if (keyCode == kBackKey) onBackKey();
}

void BaseScreen::Touch_Enable() { engine::EventDispatcher::instance().setEnabled(true); }

void BaseScreen::Touch_Disable() { engine::EventDispatcher::instance().setEnabled(false); }

void BaseScreen::lockDispatcher(float seconds) {
    Touch_Disable();
    // The timer belongs to this screen but the switch is process-wide: ending the screen's
    // one-shot timers early also cancels the switching back on.
    scheduleOnce([this](float) { Touch_Enable(); }, seconds, "Touch_Enable");
}

void BaseScreen::startKeyBack() {
    // The layer's own keyboard listener: one per screen, so a second call cannot make a release count twice.
    if (!isKeyboardEnabled()) setKeyboardEnabled(true);
}

void BaseScreen::EnabledKeyBack() { startKeyBack(); }

void BaseScreen::scheduleKeyBack(float seconds) {
    scheduleOnce([this](float) { EnabledKeyBack(); }, seconds, "EnabledKeyBack");
}

void BaseScreen::addTouchListener() {
    auto* listener = engine::EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(false);
    listener->onTouchBegan = [this](engine::Touch* t, engine::Event* e) { return onTouchesBegan(t, e); };
    listener->onTouchMoved = [this](engine::Touch* t, engine::Event* e) { onTouchesMoved(t, e); };
    listener->onTouchEnded = [this](engine::Touch* t, engine::Event* e) { onTouchesEnded(t, e); };
    listener->onTouchCancelled = [this](engine::Touch* t, engine::Event* e) { onTouchCancelled(t, e); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener, this);
}

void BaseScreen::addAllAtOnceListener() {
    auto* listener = engine::EventListenerTouchAllAtOnce::create();
    using Touches = std::vector<engine::Touch*>;
    // These calls pick the layer's overloads that take a list of touches. They are visible only
    // through the using declarations in the class, because the single-touch handlers of the same
    // name would hide them.
    listener->onTouchesBegan = [this](const Touches& t, engine::Event* e) { onTouchesBegan(t, e); };
    listener->onTouchesMoved = [this](const Touches& t, engine::Event* e) { onTouchesMoved(t, e); };
    listener->onTouchesEnded = [this](const Touches& t, engine::Event* e) { onTouchesEnded(t, e); };
    engine::EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener, this);
}

engine::Vec2 BaseScreen::glPointOf(const engine::Touch* touch) {
    return engine::Director::getInstance()->convertToGL(touch->getLocationInView());
}

engine::Vec2 BaseScreen::storeTouchPoint(const engine::Touch* touch) {
    // Going through the layer's own transform keeps touchPoint comparable with its children's
    // boxes even when the layer is moved or squeezed.
    touchPoint = convertToNodeSpace(glPointOf(touch));
    return touchPoint;
}

bool BaseScreen::hits(const engine::Node* node) const { return hitsAt(node, touchPoint); }

bool BaseScreen::hitsAt(const engine::Node* node, const engine::Vec2& point) {
    // A bounding box is given in the space of the node's parent. hits therefore suits direct
    // children of the layer; for a node deeper down, convert the point to its parent's space and
    // call hitsAt.
    return node && node->getBoundingBox().containsPoint(point);
}

bool BaseScreen::runsNoAction(const engine::Node* node) { return node->getNumberOfRunningActions() == 0; }

bool BaseScreen::isBusy() const { return busySprite && !runsNoAction(busySprite); }

void BaseScreen::holdBusy(float seconds) {
    static bool told = false;
    if (missing(busySprite, told, "holdBusy: the screen has no busy sprite; input is not held")) return;
    // Delays run side by side and do not add up: a hold of 2 seconds followed one second later by
    // a hold of 3 ends 4 seconds after the first began.
    busySprite->runAction(engine::DelayTime::create(seconds));
}

bool BaseScreen::hasPopup() const { return getChildByTag(popupTag) != nullptr; }

bool BaseScreen::popupPickPending() const {
    // Another kind of popup under the same tag fails the cast and counts as having no pick
    // pending.
    const auto* popup = dynamic_cast<const LanguageSelection*>(getChildByTag(popupTag));
    return popup && popup->isPickPending();
}

void BaseScreen::addPopup(engine::Node* popup, int z) {
    static bool told = false;
    if (missing(popup, told, "addPopup: no popup to add")) return;
    addChild(popup, z, popupTag);
}

bool BaseScreen::closePopup() {
    engine::Node* popup = getChildByTag(popupTag);
    if (!popup) return false;
    // Reached only when a popup was found, so without one neither the flag nor the promotion
    // button is touched.
    isMultiLanguagePopupOpen = false;
    removeChild(popup, true);
    demoClass::OXAPromotion_ShowMoreButton();
    return true;
}

bool BaseScreen::isDebounced(const engine::Node* node) { return node && node->getTag() == kDebounceTag; }

void BaseScreen::debounce(engine::Node* node, float seconds) {
    static bool told = false;
    if (missing(node, told, "debounce: no node to debounce")) return;
    // The node's own tag is lost: one tagged 102 carries 10 during the wait and 1 afterwards, so
    // nodes looked up by tag should not be debounced. The wait is an action on the node, so
    // runsNoAction is false meanwhile, and stopping the node's actions early leaves the debounce
    // tag in place.
    node->setTag(kDebounceTag);
    node->runAction(engine::Sequence::create(engine::DelayTime::create(seconds), TagChange::create(kReadyTag)));
}

float BaseScreen::tallScale() { return isIphone5 ? kTallSqueeze : 1.0f; }

float BaseScreen::squeezeForTallScreen(engine::Node* background, float offset) {
    if (!isIphone5) return 0.0f;
    setScaleY(kTallSqueeze);
    // The stretch cancels the layer's squeeze, as 0.8 * 1.25 = 1. It multiplies the scale the
    // background already has, so call this once per background: a second call would take 1.25 to
    // 1.5625.
    if (background) background->setScaleY(background->getScaleY() * kTallStretch);
    return offset;
}

uint32_t BaseScreen::playOnce(const std::string& file) {
    return engine::AudioEngine::getInstance().playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

const char* BaseScreen::randomLine(std::span<const char* const> lines) {
    static bool told = false;
    // An empty list is passed on as null to share the log-once guard, and returning here also
    // keeps the remainder below from dividing by zero. With 5 lines a draw of 13 picks index 3.
    if (missing(lines.empty() ? nullptr : lines.data(), told, "randomLine: an empty list; nothing to say")) return "";
    return lines[engine::random32() % lines.size()];
}

void BaseScreen::park(engine::Node* node) {
    static bool told = false;
    if (missing(node, told, "park: no node to park")) return;
    node->setPosition(kParkedCoordinate, kParkedCoordinate);
}

bool BaseScreen::isParked(const engine::Node* node) {
    // One coordinate is enough, and only large positive values count. park puts nodes at ten times
    // the threshold, so a parked node may still be shifted a good way and count as parked.
    return node && (node->getPositionX() >= kParkedThreshold || node->getPositionY() >= kParkedThreshold);
}

void BaseScreen::reportScreen(const std::string& className) {
    GoogleAnalytics::sendScreen((kReportPrefix + className).c_str());
}

void BaseScreen::promotionAtInit() {
    demoClass::OXAPromotion_ShowHomeScreenPopup(false);
    demoClass::OXAPromotion_HideMoreButton();
}
