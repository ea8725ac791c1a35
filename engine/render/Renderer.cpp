/*
 * Builds whole-picture quads and appends to the draw list while recording is on.
 */
#include "engine/render/Renderer.h"

namespace engine {

Quad Quad::whole(const AffineTransform& transform, float w, float h, const Color4B& color) {
    Quad q;
    q.pos[0] = transform.apply(Vec2(0, 0));
    q.pos[1] = transform.apply(Vec2(w, 0));
    q.pos[2] = transform.apply(Vec2(0, h));
    q.pos[3] = transform.apply(Vec2(w, h));
    // Row 0 is the picture's top, so the bottom corners take v = 1 and the top ones v = 0.
    q.uv[0] = Vec2(0, 1), q.uv[1] = Vec2(1, 1), q.uv[2] = Vec2(0, 0), q.uv[3] = Vec2(1, 0);
    q.color = color;
    return q;
}

void Renderer::record(const Node* node, const std::string& texture, const AffineTransform& t, uint8_t opacity) {
    if (!recording_) return;
    drawList_.push_back(DrawRecord{node, texture, t, opacity});
}

}  // namespace engine
