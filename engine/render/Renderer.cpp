#include "engine/render/Renderer.h"

namespace engine {

void Renderer::record(const Node* node, const std::string& texture, const AffineTransform& t, uint8_t opacity) {
    if (!recording_) return;
    drawList_.push_back(DrawRecord{node, texture, t, opacity});
}

}  // namespace engine
