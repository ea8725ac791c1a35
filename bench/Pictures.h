#pragma once
// Pictures for the benches that write and read PNG files.
#include <cstdint>

#include "engine/render/Texture2D.h"

namespace bench {

// A photo-like opaque picture, as a camera or real art gives: smooth gradients with a few levels of noise, which
// compress far worse than the flat placeholders.
inline engine::Image photoLike(int w, int h, uint32_t seed = 1) {
    engine::Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(std::size_t(w) * std::size_t(h) * 4);
    uint32_t state = seed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            state = state * 1664525u + 1013904223u;
            const int noise = int(state >> 29) - 4;  // -4 .. 3
            const float fx = float(x) / float(w), fy = float(y) / float(h);
            const float base[3] = {0.5f + 0.4f * fx * fy, 0.3f + 0.5f * fy, 0.8f - 0.5f * fx};
            for (int c = 0; c < 3; ++c) {
                const int v = int(base[c] * 255.0f) + noise;
                p[c] = uint8_t(v < 0 ? 0 : v > 255 ? 255 : v);
            }
            p[3] = 255;
        }
    return img;
}

}  // namespace bench
