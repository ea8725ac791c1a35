/*
 * Turns a texture, a rectangle of it and a rotation flag into one quad per draw. The initialisers
 * funnel into a single one that stores the three, and the content size follows the rectangle.
 * makeQuad reads them together later, so loading a new file or frame replaces all of them as a
 * group. Textures and program states are reference counted: retained when stored, released when
 * replaced or when the sprite dies. The batch node at the end holds a texture of its own but
 * leaves drawing to the ordinary node traversal.
 */
#include "engine/scene/Sprite.h"

#include "engine/base/Log.h"
#include "engine/render/ProgramState.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {
// Shared body of the create functions. When init returns false the new object is released and the
// caller gets null; otherwise the autorelease pool takes over the reference, so a caller that
// wants to keep the object must retain it or add it to a parent.
template <typename T, typename F>
T* makeWith(F&& init) {
    auto* s = new T();
    if (!init(s)) {
        s->release();
        return nullptr;
    }
    s->autorelease();
    return s;
}

// A null texture gives a zero rectangle, which lets initWithTexture accept null and build a sprite
// of no size.
Rect wholePicture(const Texture2D* texture) { return texture ? Rect(Vec2(), texture->getContentSize()) : Rect::ZERO; }
}  // namespace

Sprite* Sprite::create() {
    return makeWith<Sprite>([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& file) {
    return makeWith<Sprite>([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return makeWith<Sprite>([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    return makeWith<Sprite>([&](Sprite* s) { return s->initWithTexture(texture, rect, rotated); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeWith<Sprite>([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    SpriteFrame* frame = SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    // initWithSpriteFrame refuses null as well, but the name needed for the log is known only
    // here.
    if (!frame) {
        log("Invalid spriteFrameName: %s", name.c_str());
        return nullptr;
    }
    return createWithSpriteFrame(frame);
}

Sprite::~Sprite() {
    if (texture_) texture_->release();
    if (programState_) programState_->release();
}

// Takes the common path with no texture, so the centre anchor is still set and the size is zero.
bool Sprite::init() { return initWithTexture(nullptr, Rect::ZERO, false); }

bool Sprite::initWithFile(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, wholePicture(texture), false);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) return false;
    return initWithTexture(texture, rect, false);
}

bool Sprite::initWithTexture(Texture2D* texture) { return initWithTexture(texture, wholePicture(texture), false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setTexture(texture);
    rotated_ = rotated;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame) return false;
    return initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated());
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == texture_) return;
    // Retaining first means that letting go of the old texture cannot take the new one with it.
    if (texture) texture->retain();
    if (texture_) texture_->release();
    texture_ = texture;
}

void Sprite::setTexture(const std::string& file) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    // A failed load keeps the current texture, rectangle and rotation.
    if (!texture) {
        log("Sprite: cannot load %s", file.c_str());
        return;
    }
    setTexture(texture);
    // An earlier sprite frame may have left the flag on; with a whole picture it would make
    // makeQuad swap the sides and turn the image.
    rotated_ = false;
    setTextureRect(wholePicture(texture));
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->getTexture());
    rotated_ = frame->isRotated();
    setTextureRect(frame->getRect());
}

// The rectangle's size is the upright size even for a rotated frame, so it serves directly as
// content size; makeQuad does the swapping.
void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    setContentSize(rect.size);
}

void Sprite::setProgramState(ProgramState* state) {
    if (state == programState_) return;
    if (state) state->retain();
    if (programState_) programState_->release();
    programState_ = state;
}

// Corners run bottom left, bottom right, top left, top right, and pos and uv must keep that same
// order.
Quad Sprite::makeQuad(const AffineTransform& t) const {
    Quad q;
    const float w = contentSize_.width, h = contentSize_.height;
    q.pos[0] = t.apply({0, 0});
    q.pos[1] = t.apply({w, 0});
    q.pos[2] = t.apply({0, h});
    q.pos[3] = t.apply({w, h});
    // The full texture range stands when there is no texture or it has no pixels, which also
    // avoids a division by zero.
    float u0 = 0, u1 = 1, v0 = 0, v1 = 1;
    if (texture_ && texture_->getPixelsWide() > 0 && texture_->getPixelsHigh() > 0) {
        const float tw = float(texture_->getPixelsWide()), th = float(texture_->getPixelsHigh());
        // A rotated 40 x 20 rectangle covers 20 x 40 texels. At origin (10, 0) in a 100 x 100
        // texture, u runs from 0.1 to 0.3 and v from 0 to 0.4.
        const float rw = rotated_ ? rect_.size.height : rect_.size.width;
        const float rh = rotated_ ? rect_.size.width : rect_.size.height;
        u0 = rect_.origin.x / tw;
        u1 = (rect_.origin.x + rw) / tw;
        v0 = rect_.origin.y / th;  // v = 0 is the picture's top row
        v1 = (rect_.origin.y + rh) / th;
    }
    if (rotated_) {
        // Packed a quarter turn clockwise: the picture's left column is the region's top row.
        q.uv[0] = {u0, v0};
        // Going right along the picture's bottom edge means going down the stored region, so v
        // changes and u stays.
        q.uv[1] = {u0, v1};
        q.uv[2] = {u1, v0};
        q.uv[3] = {u1, v1};
    } else {
        // Positions grow upwards but v grows downwards, so the bottom corners take v1.
        q.uv[0] = {u0, v1};
        q.uv[1] = {u1, v1};
        q.uv[2] = {u0, v0};
        q.uv[3] = {u1, v0};
    }
    q.color = premultiplied(displayedColor_, displayedOpacity_);
    return q;
}

void Sprite::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!texture_) return;
    const Quad quad = makeQuad(transform);
    // The quad is a local, so its address is valid only until this function returns.
    renderer.drawQuads(texture_, &quad, 1, blend_, programState_);
    renderer.record(this, texture_->getName(), transform, displayedOpacity_);
}

// ---- SpriteBatchNode ----

SpriteBatchNode* SpriteBatchNode::create(const std::string& file, int capacity) {
    Texture2D* texture = TextureCache::getInstance().addImage(file);
    if (!texture) {
        log("SpriteBatchNode: cannot load %s", file.c_str());
        return nullptr;
    }
    return createWithTexture(texture, capacity);
}

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, int capacity) {
    if (!texture) return nullptr;
    auto* b = new SpriteBatchNode();
    b->texture_ = texture;
    texture->retain();
    // Capacity only reserves room and is no limit. A negative value becomes 0, since the cast to
    // an unsigned type would make it huge.
    b->children_.reserve(std::size_t(capacity > 0 ? capacity : 0));
    b->autorelease();
    return b;
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

void SpriteBatchNode::addChild(Node* child, int z, int tag) { Node::addChild(child, z, tag); }

void SpriteBatchNode::visit(Renderer& renderer, const AffineTransform& parentTransform) {
    // Children share the batch's picture and draw at its place in the tree, one quad each.
    Node::visit(renderer, parentTransform);
}

}  // namespace engine
