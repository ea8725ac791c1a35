#pragma once
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/scene/Node.h"
#include "game/state/MakeoverLook.h"

namespace harness {

// A fixture's prepare step that starts a new makeover and then sets the fields a test needs.
inline auto withLook(std::function<void()> set) {
    return [set] {
        ResetMakeoverLook();
        set();
    };
}

// A paged entry on show (the canvas scale) or away (scale 0).
inline bool isScaledToCanvas(const engine::Node* node) {
    return std::abs(node->getScaleX() - 1.0f) < 1e-4f && std::abs(node->getScaleY() - 1.0f) < 1e-4f;
}
inline bool isScaledAway(const engine::Node* node) {
    return std::abs(node->getScaleX()) < 1e-4f && std::abs(node->getScaleY()) < 1e-4f;
}

// Item numbers a damaged look may hold for a category of `items` items: the extremes, -1 and one past the last.
inline std::vector<int32_t> hostileItems(int32_t items) {
    return {std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max(), -1, items + 1};
}

}  // namespace harness
