#pragma once
#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {

class Sprite;
class Touch;
class EventListenerTouchOneByOne;

// A horizontal slider of a background, a progress bar and a thumb. setValue clamps to [minimum, maximum] and always
// raises value-changed; a drag maps the finger along the background and clamps to the allowed range. Its own
// one-by-one listener swallows: a touch that begins on it reaches nobody else.
class ControlSlider : public Node {
public:
    using Handler = std::function<void(Ref* sender)>;

    static ControlSlider* create(const std::string& bgFile, const std::string& progressFile,
                                 const std::string& thumbFile);
    virtual bool initWithFiles(const std::string& bgFile, const std::string& progressFile,
                               const std::string& thumbFile);

    // Sets the value (clamped to [minimum, maximum]) and raises value-changed, whatever changed.
    virtual void setValue(float v);
    float getValue() const { return value_; }
    // Also resets the allowed minimum; the value is clamped again.
    void setMinimumValue(float v);
    float getMinimumValue() const { return min_; }
    // Also resets the allowed maximum; the value is clamped again.
    void setMaximumValue(float v);
    float getMaximumValue() const { return max_; }
    void setMinimumAllowedValue(float v) { minAllowed_ = v; }
    float getMinimumAllowedValue() const { return minAllowed_; }
    void setMaximumAllowedValue(float v) { maxAllowed_ = v; }
    float getMaximumAllowedValue() const { return maxAllowed_; }
    // The value-changed target; events raised before it is set reach nobody.
    void setValueChangedHandler(Handler h) { handler_ = std::move(h); }
    void setEnabled(bool on) { enabled_ = on; }
    bool isEnabled() const { return enabled_; }

    Sprite* getBackgroundSprite() const { return background_; }
    Sprite* getProgressSprite() const { return progress_; }
    Sprite* getThumbSprite() const { return thumb_; }
    // The touch area in the slider's own space: the background widened by half the thumb at each end.
    Rect touchArea() const;
    // The value a finger at this world point would set (clamped to the allowed range).
    float valueForLocation(const Vec2& world) const;

protected:
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    // Places the thumb and sizes the progress bar for the value.
    void layout();

    Sprite* background_ = nullptr;  // children
    Sprite* progress_ = nullptr;
    Sprite* thumb_ = nullptr;
    EventListenerTouchOneByOne* listener_ = nullptr;  // owned by the dispatcher
    Handler handler_;
    Size progressFull_;  // the progress picture's whole size
    float value_ = 0, min_ = 0, max_ = 1, minAllowed_ = 0, maxAllowed_ = 1;
    bool enabled_ = true;
};

}  // namespace engine
