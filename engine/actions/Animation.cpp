/*
 * Builds frame lists and plays them on a sprite by turning elapsed time into a count of frames
 * due. Eased progress and plain seconds both end in showAt, which touches the sprite only when
 * that count changes. Starting resets the count and the saved picture, so each run begins afresh.
 */
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

namespace engine {

Animation* Animation::create() {
    auto* a = new Animation();
    a->autorelease();
    return a;
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit, unsigned loops) {
    Animation* a = create();
    for (SpriteFrame* f : frames) a->addSpriteFrame(f);
    a->delayPerUnit_ = delayPerUnit;
    a->loops_ = loops;
    return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("Animation: null frame skipped");
        return;
    }
    frames_.emplace_back(frame);
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
    SpriteFrame* f = SpriteFrame::create(file);
    if (!f) {
        log("Animation: cannot load frame %s", file.c_str());
        return;
    }
    frames_.emplace_back(f);
}

void Animation::addSpriteFrameWithTexture(Texture2D* texture, const Rect& rect) {
    if (!texture) {
        log("Animation: null texture skipped");
        return;
    }
    addSpriteFrame(SpriteFrame::createWithTexture(texture, rect));
}

Animation* Animation::clone() const {
    Animation* a = create();
    a->frames_ = frames_;
    a->delayPerUnit_ = delayPerUnit_;
    a->loops_ = loops_;
    a->restoreOriginalFrame_ = restoreOriginalFrame_;
    return a;
}

Animate* Animate::create(Animation* animation) {
    if (!animation) {
        log("Animate: no animation");
        return nullptr;
    }
    auto* a = new Animate();
    a->initWithAnimation(animation);
    a->autorelease();
    return a;
}

// The length is taken once, here, while showAt reads frames, delay and loops live; finish editing
// the Animation before this call.
bool Animate::initWithAnimation(Animation* animation) {
    animation_ = animation;
    const unsigned loops = std::max(1u, animation->getLoops());
    return initWithDuration(animation->getDuration() * static_cast<float>(loops));
}

// The copy gets its own Animation, so later edits to one frame list or delay don't reach the
// other; the SpriteFrames themselves are shared.
Animate* Animate::clone() const { return create(animation_->clone()); }

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    shown_ = 0;
    original_.reset();
    sprite_ = dynamic_cast<Sprite*>(target);
    if (!sprite_) {
        log("Animate: the target is not a sprite; nothing is shown");
        return;
    }
    if (animation_->getRestoreOriginalFrame() && sprite_->getTexture()) {
        original_ = SpriteFrame::createWithTexture(sprite_->getTexture(), sprite_->getTextureRect());
    }
}

void Animate::stop() {
    if (target_ && sprite_ && original_) sprite_->setSpriteFrame(original_.get());
    sprite_ = nullptr;
    ActionInterval::stop();
}

void Animate::update(float t) { showAt(static_cast<double>(t) * duration_); }

void Animate::updateTime(double seconds) { showAt(seconds); }

// With 3 frames, delay 0.1 and 2 loops, total is 6; at 0.35 s floor(3.5) + 1 = 4 frames are due,
// and (4 - 1) % 3 picks frame 0 of the second loop. At the end, or with a zero delay, due stays at
// total, which gives the last frame.
void Animate::showAt(double seconds) {
    const auto& frames = animation_->getFrames();
    if (!target_ || !sprite_ || frames.empty()) return;
    const std::size_t total = frames.size() * std::max(1u, animation_->getLoops());
    const double delay = animation_->getDelayPerUnit();
    std::size_t due = total;
    if (seconds < static_cast<double>(duration_) - TIME_EPSILON && delay > 0) {
        // Frames due by now, counting frame 0 at time 0; within the tolerance a frame counts as reached.
        const double reached = std::floor((std::max(seconds, 0.0) + TIME_EPSILON) / delay) + 1.0;
        // Capped while still a double, so a tiny delay can't produce a value too large for the
        // cast.
        due = static_cast<std::size_t>(std::min(reached, static_cast<double>(total)));
    }
    // Tests for difference, not growth, so an ease that runs backwards shows earlier frames again.
    if (due == shown_) return;
    shown_ = due;
    sprite_->setSpriteFrame(frames[(due - 1) % frames.size()].get());
}

}  // namespace engine
