/*
 * Builds textures from decoded pixels or as render targets that carry only a size, and sorts pixel
 * pictures into opaque, clear or neither. Both factories return an autoreleased object, so a
 * caller that keeps it must retain it. Nothing is uploaded here: new pixels only set the dirty
 * flag, and the GL name set later goes to one process-wide deleter on destruction.
 */
#include "engine/render/Texture2D.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

namespace {
void (*g_deleter)(unsigned) = nullptr;

bool allOpaque(const Image& img) {
    // Starting at 3 visits alpha bytes only: 3, 7, 11 and so on.
    for (std::size_t i = 3; i < img.pixels.size(); i += 4)
        if (img.pixels[i] != 255) return false;
    return !img.pixels.empty();
}

bool allClear(const Image& img) {
    return std::all_of(img.pixels.begin(), img.pixels.end(), [](uint8_t b) { return b == 0; });
}
}  // namespace

Texture2D* Texture2D::createWithImage(Image image, const std::string& name) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != std::size_t(image.width) * std::size_t(image.height) * 4) {
        log("Texture2D: bad image for %s (%dx%d, %zu bytes)", name.c_str(), image.width, image.height,
            image.pixels.size());
        return nullptr;
    }
    auto* t = new Texture2D;
    t->image_ = std::move(image);
    t->name_ = name;
    t->classify();
    t->autorelease();
    return t;
}

Texture2D* Texture2D::createRenderTarget(int width, int height, const std::string& name) {
    if (width <= 0 || height <= 0) return nullptr;
    auto* t = new Texture2D;
    t->image_.width = width;
    t->image_.height = height;
    t->name_ = name;
    t->renderTarget_ = true;
    // Overrides the default of true, as there are no pixels to upload.
    t->dirty_ = false;
    t->autorelease();
    return t;
}

Texture2D::~Texture2D() {
    if (glName_ != 0 && g_deleter) g_deleter(glName_);
}

void Texture2D::setImage(Image image) {
    image_ = std::move(image);
    dirty_ = !renderTarget_;
    classify();
}

void Texture2D::classify() {
    opaque_ = !renderTarget_ && allOpaque(image_);
    clear_ = !renderTarget_ && !opaque_ && allClear(image_);
}

void Texture2D::setDeleter(void (*fn)(unsigned)) { g_deleter = fn; }

}  // namespace engine
