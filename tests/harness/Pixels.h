#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/render/PictureManifest.h"
#include "engine/render/Texture2D.h"

namespace harness {

// One pixel as a captured PNG holds it.
struct Rgba {
    int r = 0, g = 0, b = 0, a = 0;
};

// The pixel of an upright image at (x, y), y up (design units on a 768 x 1024 capture).
inline Rgba pixelAt(const engine::Image& image, int x, int y) {
    const uint8_t* p = &image.pixels[static_cast<std::size_t>(((image.height - 1 - y) * image.width + x) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

// The flat colour of a picture's placeholder, away from its outline and name.
inline Rgba placeholderColour(const std::string& name, int w, int h) {
    const engine::Image image = engine::PictureManifest::makePlaceholder(name, w, h);
    const uint8_t* p = &image.pixels[static_cast<std::size_t>((10 * w + 10) * 4)];
    return {p[0], p[1], p[2], p[3]};
}

// Colours within a few levels a channel (alpha is not compared).
inline ::testing::AssertionResult near(const Rgba& a, const Rgba& b) {
    if (std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "(" << a.r << "," << a.g << "," << a.b << ") vs (" << b.r << "," << b.g
                                         << "," << b.b << ")";
}

}  // namespace harness
