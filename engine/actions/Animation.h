#pragma once
#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;
class Sprite;
class Texture2D;

// Frames shown one after another, each for delayPerUnit seconds, `loops` times over.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops = 1);
    // Appends a frame (null is skipped with a log line).
    void addSpriteFrame(SpriteFrame* frame);
    // Appends the whole picture of a file.
    void addSpriteFrameWithFile(const std::string& file);
    // Appends a rect of a texture.
    void addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect);
    const std::vector<RefPtr<SpriteFrame>>& getFrames() const { return frames_; }
    void setDelayPerUnit(float d) { delayPerUnit_ = d; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // 0 is read as 1.
    void setLoops(unsigned loops) { loops_ = loops; }
    unsigned getLoops() const { return loops_; }
    // When set, the sprite gets back the picture it had before the animation when the animation stops.
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }
    // One loop: frames x delay.
    float getDuration() const { return delayPerUnit_ * static_cast<float>(frames_.size()); }
    Animation* clone() const;

private:
    std::vector<RefPtr<SpriteFrame>> frames_;
    float delayPerUnit_ = 0;
    unsigned loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

// Plays an Animation on a Sprite: frame i is set once the time reaches i x delay, so frame 0 shows on the first
// step and the last frame stays afterwards.
class Animate : public ActionInterval {
public:
    // Null when the animation is null.
    static Animate* create(Animation* animation);
    bool initWithAnimation(Animation* animation);
    Animate* clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    void updateTime(double seconds) override;
    Animation* getAnimation() const { return animation_.get(); }

private:
    // Shows the frame due at `seconds` into the animation.
    void showAt(double seconds);

    RefPtr<Animation> animation_;
    Sprite* sprite_ = nullptr;      // the target when it is a sprite
    RefPtr<SpriteFrame> original_;  // the picture to restore, when asked for
    std::size_t shown_ = 0;         // frames shown so far across loops (0 = none yet)
};

}  // namespace engine
