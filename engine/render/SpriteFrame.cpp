/*
 * Pairs a texture with a rect and keeps such frames in a table by name. The file-based creators
 * get the texture from the texture cache and both end in createWithTexture, which retains it until
 * the frame dies. Frames start autoreleased, so a caller that wants to keep one retains it or adds
 * it to the cache.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create(const std::string& file) {
    Texture2D* tex = TextureCache::getInstance().addImage(file);
    if (!tex) return nullptr;
    return createWithTexture(tex, Rect(Vec2::ZERO, tex->getContentSize()));
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    Texture2D* tex = TextureCache::getInstance().addImage(file);
    if (!tex) return nullptr;
    return createWithTexture(tex, rect);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!texture) return nullptr;
    auto* f = new SpriteFrame;
    texture->retain();
    f->texture_ = texture;
    f->rect_ = rect;
    f->rotated_ = rotated;
    f->autorelease();
    return f;
}

SpriteFrame::~SpriteFrame() {
    if (texture_) texture_->release();
}

SpriteFrameCache& SpriteFrameCache::getInstance() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    // A frame already under this name is replaced, and the cache drops its reference to it.
    if (frame) frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    auto it = frames_.find(name);
    return it == frames_.end() ? nullptr : it->second.get();
}

void SpriteFrameCache::removeSpriteFrames() { frames_.clear(); }

}  // namespace engine
