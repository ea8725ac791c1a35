#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

// Premultiplied RGBA8 pixels, row 0 at the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width * height * 4
};

// A picture: knows its pixel size from its image before anything is uploaded; uploads on first draw.
class Texture2D : public Ref {
public:
    // A texture holding the image (premultiplied RGBA, top row first); pass it moved where the caller is done
    // with it, since a decoded picture is megabytes to copy.
    static Texture2D* createWithImage(Image image, const std::string& name);
    // A texture whose pixels live only on the GPU (a render texture's colour buffer); it is never uploaded.
    static Texture2D* createRenderTarget(int width, int height, const std::string& name);
    ~Texture2D() override;

    int getPixelsWide() const { return image_.width; }
    int getPixelsHigh() const { return image_.height; }
    // Content size in design units (= pixels).
    Size getContentSize() const { return Size(float(image_.width), float(image_.height)); }
    // The key it was loaded under (full path or name).
    const std::string& getName() const { return name_; }
    const Image& getImage() const { return image_; }
    // Replaces the pixels (render textures); the next draw uploads again.
    void setImage(Image image);

    // GL name once uploaded, 0 before (renderer use).
    unsigned glName() const { return glName_; }
    void setGLName(unsigned n) { glName_ = n; }
    bool isDirty() const { return dirty_; }
    void setDirty(bool d) { dirty_ = d; }
    // Called by the renderer that owns the GL name when the texture dies.
    static void setDeleter(void (*fn)(unsigned));
    // True when every texel is fully opaque (the renderer then skips blending under the default blend).
    bool isOpaque() const { return opaque_; }
    // True when every texel is transparent black (an empty layer's picture): drawn under a blend that keeps what is
    // below, it changes no pixel, so the renderer leaves it out.
    bool isClear() const { return clear_; }
    // True for a render texture's colour buffer (its image holds the size only).
    bool isRenderTarget() const { return renderTarget_; }

private:
    // Sets opaque_ and clear_ from the pixels.
    void classify();

    Image image_;
    std::string name_;
    unsigned glName_ = 0;
    bool dirty_ = true;
    bool renderTarget_ = false;
    bool opaque_ = false;
    bool clear_ = false;
};

}  // namespace engine
