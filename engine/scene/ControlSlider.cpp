/*
 * Turns a touch into a value and a value into a picture. A touch position goes through
 * valueForLocation(), which limits it to the allowed range, then setValue(), which clamps it to
 * the full range, calls layout() to move the thumb and crop the bar, and last calls the handler.
 * Both mappings use the content size, taken from the background, so thumb and finger agree. The
 * three sprites must exist before layout() can place anything.
 */
#include "engine/scene/ControlSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/runtime/Event.h"
#include "engine/runtime/EventDispatcher.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Sprite.h"

namespace engine {

ControlSlider* ControlSlider::create(const std::string& bgFile, const std::string& progressFile,
                                     const std::string& thumbFile) {
    auto* s = new ControlSlider();
    if (!s->initWithFiles(bgFile, progressFile, thumbFile)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

bool ControlSlider::initWithFiles(const std::string& bgFile, const std::string& progressFile,
                                  const std::string& thumbFile) {
    if (!Node::init()) return false;
    background_ = Sprite::create(bgFile);
    progress_ = Sprite::create(progressFile);
    thumb_ = Sprite::create(thumbFile);
    if (!background_ || !progress_ || !thumb_) {
        log("ControlSlider: cannot load %s, %s or %s", bgFile.c_str(), progressFile.c_str(), thumbFile.c_str());
        return false;
    }
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setContentSize(background_->getContentSize());
    const Size s = getContentSize();
    background_->setPosition(Vec2(s.width / 2, s.height / 2));
    // Kept because layout() crops the bar; each crop starts from this full size, so they do not
    // add up.
    progressFull_ = progress_->getContentSize();
    // Anchored at its left edge, the bar grows to the right as its crop widens.
    progress_->setAnchorPoint(Vec2(0, 0.5f));
    progress_->setPosition(Vec2(0, s.height / 2));
    addChild(background_);
    addChild(progress_);
    addChild(thumb_);
    layout();

    listener_ = EventListenerTouchOneByOne::create();
    listener_->setSwallowTouches(true);
    listener_->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener_->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener_->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    EventDispatcher::instance().addEventListenerWithSceneGraphPriority(listener_, this);
    return true;
}

void ControlSlider::setValue(float v) {
    // std::clamp needs ordered bounds, which the inner max ensures. There is no check for an
    // unchanged value, so a handler that sets the value again re-enters this method each time.
    value_ = std::clamp(v, min_, std::max(min_, max_));
    layout();
    if (!handler_) return;
    // The handler may remove the slider; keep it (and the handler) alive until it returns.
    RefPtr<Ref> keep(this);
    Handler h = handler_;
    h(this);
}

void ControlSlider::setMinimumValue(float v) {
    min_ = v;
    minAllowed_ = v;
    // Keeps the range at least partly open: a minimum of 5 against a maximum of 1 moves the
    // maximum to 6. The handler is called even if the value stays the same.
    if (max_ <= min_) max_ = maxAllowed_ = min_ + 1.0f;
    setValue(value_);
}

void ControlSlider::setMaximumValue(float v) {
    max_ = v;
    maxAllowed_ = v;
    // The mirror case: a maximum of -2 against a minimum of 0 moves the minimum to -3.
    if (max_ <= min_) min_ = minAllowed_ = max_ - 1.0f;
    setValue(value_);
}

void ControlSlider::layout() {
    // The setters may run before the sprites are created; the value is then only stored.
    if (!background_) return;
    const Size s = getContentSize();
    // For range 0 to 100, value 25 and width 200, f is 0.25: the thumb sits at x 50 and the bar
    // shows the left quarter of its picture.
    const float f = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0f;
    thumb_->setPosition(Vec2(s.width * f, s.height / 2));
    const Size p = progressFull_;
    progress_->setTextureRect(Rect(0, 0, p.width * f, p.height));
}

Rect ControlSlider::touchArea() const {
    const Size s = getContentSize();
    // A 200 wide background with a 40 wide thumb accepts x from -20 to 220, so the thumb can be
    // grabbed at either end. fabs keeps the width positive for a mirrored thumb.
    const float half = thumb_ ? thumb_->getContentSize().width * std::fabs(thumb_->getScaleX()) / 2 : 0.0f;
    return Rect(-half, 0, s.width + 2 * half, s.height);
}

float ControlSlider::valueForLocation(const Vec2& world) const {
    const Vec2 local = convertToNodeSpace(world);
    const float w = getContentSize().width;
    // Without a usable width or position the current value is kept; the negated test also catches
    // NaN.
    if (!(w > 0) || !std::isfinite(local.x)) return value_;
    const float raw = min_ + (max_ - min_) * local.x / w;
    // With range 0 to 100, allowed 20 to 80 and width 200, x 190 gives 95 and returns 80.
    return std::clamp(raw, minAllowed_, std::max(minAllowed_, maxAllowed_));
}

bool ControlSlider::onTouchBegan(Touch* touch) {
    if (!enabled_ || !isShownWithAncestors(this)) return false;
    if (!touchArea().containsPoint(convertToNodeSpace(touch->getLocation()))) return false;
    setValue(valueForLocation(touch->getLocation()));
    return true;
}

// The touch area is not tested again, so a drag may leave the slider and still moves the value up
// to its limits.
void ControlSlider::onTouchMoved(Touch* touch) { setValue(valueForLocation(touch->getLocation())); }

void ControlSlider::onTouchEnded(Touch* touch) { setValue(valueForLocation(touch->getLocation())); }

}  // namespace engine
