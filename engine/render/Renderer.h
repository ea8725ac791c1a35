#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {

class Texture2D;
class ProgramState;
class Node;

// One textured quad in world (design) units: corners bl, br, tl, tr with texture coordinates 0..1 (v = 0 at the
// picture's top row) and a premultiplied vertex colour.
struct Quad {
    // A whole picture of w x h units drawn at the transform: (0,0) to (w,h) in the node's space.
    static Quad whole(const AffineTransform& transform, float w, float h, const Color4B& color);

    Vec2 pos[4];
    Vec2 uv[4];
    Color4B color;
};

// One entry of the ordered draw list kept for tests.
struct DrawRecord {
    const Node* node = nullptr;
    std::string texture;
    AffineTransform transform;
    uint8_t opacity = 255;
};

// What nodes draw through. The GL renderer draws; the null renderer (headless logic tests) only records.
class Renderer {
public:
    virtual ~Renderer() = default;
    // Starts a frame (clears the target); the director calls it before visiting the running scene.
    virtual void beginFrame() {}
    // Ends a frame (presents or finishes the drawing).
    virtual void endFrame() {}
    // Draws quads of one texture with a blend function and an optional program state.
    virtual void drawQuads(const Texture2D* texture, const Quad* quads, std::size_t count, BlendFunc blend,
                           ProgramState* program) = 0;
    // Draws whatever is pending at once (a capture or a handler that needs the pixels now).
    virtual void flush() {}
    // Notes which node drew what (kept when recording is on).
    void record(const Node* node, const std::string& texture, const AffineTransform& t, uint8_t opacity);
    void setRecording(bool on) { recording_ = on; }
    const std::vector<DrawRecord>& drawList() const { return drawList_; }
    void clearDrawList() { drawList_.clear(); }
    // Extra map applied in front of every world transform (render textures use it).
    virtual void pushTransform(const AffineTransform& t) { stack_.push_back(t); }
    virtual void popTransform() {
        if (!stack_.empty()) stack_.pop_back();
    }

protected:
    std::vector<AffineTransform> stack_;
    std::vector<DrawRecord> drawList_;
    bool recording_ = false;
};

// Records draws only.
class NullRenderer : public Renderer {
public:
    void drawQuads(const Texture2D*, const Quad*, std::size_t, BlendFunc, ProgramState*) override {}
};

}  // namespace engine
