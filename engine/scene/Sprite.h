#pragma once
#include <string>

#include "engine/base/Color.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;
class SpriteFrame;
class ProgramState;

// A textured quad: content size = its rect, anchor (0.5,0.5); colour and opacity multiply its texels.
class Sprite : public Node {
public:
    // An empty sprite (no texture); can still hold actions and timers.
    static Sprite* create();
    // From an asset name or absolute path; an asset name never gives null (placeholder), a missing absolute path does.
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated = false);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    // Looks the frame up in the sprite-frame cache; logs "Invalid spriteFrameName: %s" and gives null when absent.
    static Sprite* createWithSpriteFrameName(const std::string& name);
    ~Sprite() override;

    bool init() override;
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    // Uses (0,0,content size) and not rotated.
    virtual bool initWithTexture(Texture2D* texture);
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect);
    // Every create path ends here.
    virtual bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Changes the texture only; rect and content size are kept.
    virtual void setTexture(Texture2D* texture);
    // Sets the picture by file name through the texture cache; the whole new picture becomes the rect.
    virtual void setTexture(const std::string& file);
    Texture2D* getTexture() const { return texture_; }
    // Sets texture, rect and content size.
    virtual void setSpriteFrame(SpriteFrame* frame);
    void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    void setBlendFunc(const BlendFunc& b) { blend_ = b; }
    const BlendFunc& getBlendFunc() const { return blend_; }
    // A program state used instead of the default sprite program (retained).
    void setProgramState(ProgramState* state);
    ProgramState* getProgramState() const { return programState_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;

    // The quad of this sprite under a world map (renderer and batch use).
    Quad makeQuad(const AffineTransform& transform) const;

protected:
    Texture2D* texture_ = nullptr;  // retained
    Rect rect_;
    bool rotated_ = false;
    BlendFunc blend_;
    ProgramState* programState_ = nullptr;  // retained
};

// A node whose sprite children share one texture; the children draw at the batch's z.
class SpriteBatchNode : public Node {
public:
    static SpriteBatchNode* create(const std::string& file, int capacity = 29);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, int capacity = 29);
    ~SpriteBatchNode() override;
    Texture2D* getTexture() const { return texture_; }
    void addChild(Node* child, int z, int tag) override;
    using Node::addChild;
    void visit(Renderer& renderer, const AffineTransform& parentTransform) override;

private:
    Texture2D* texture_ = nullptr;
};

}  // namespace engine
