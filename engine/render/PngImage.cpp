#include "engine/render/PngImage.h"

#include <png.h>

#include <cstring>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

struct ImageGuard {
    png_image img{};
    ImageGuard() {
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
    }
    ~ImageGuard() { png_image_free(&img); }
};

// The whole file, unless it is larger than any picture the reader accepts: that one is refused unread.
enum class WholeFile { READ, UNREADABLE, TOO_LARGE };
WholeFile readWhole(const std::string& path, std::string& out, long long& size) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    size = in ? static_cast<long long>(in.tellg()) : -1;
    if (size < 0) return WholeFile::UNREADABLE;
    if (size > PngImage::MAX_FILE_BYTES) return WholeFile::TOO_LARGE;
    out.resize(std::size_t(size));
    in.seekg(0);
    in.read(out.data(), std::streamsize(size));
    // A file that shrank meanwhile is taken as it is now; libpng tells a cut-off picture.
    out.resize(std::size_t(in.gcount()));
    return in.bad() ? WholeFile::UNREADABLE : WholeFile::READ;
}

}  // namespace

bool PngImage::read(const std::string& path, Image& out) {
    std::string bytes;
    long long size = 0;
    switch (readWhole(path, bytes, size)) {
    case WholeFile::UNREADABLE:
        log("PNG: cannot read %s", path.c_str());
        return false;
    case WholeFile::TOO_LARGE:
        log("PNG: %s is %lld bytes, more than a picture of at most %dx%d takes; not read", path.c_str(), size,
            MAX_DIMENSION, MAX_DIMENSION);
        return false;
    case WholeFile::READ:
        break;
    }
    return readMemory(bytes, out, path);
}

bool PngImage::readMemory(const std::string& bytes, Image& out, const std::string& what) {
    ImageGuard g;
    if (!png_image_begin_read_from_memory(&g.img, bytes.data(), bytes.size())) {
        log("PNG: malformed file %s (%s)", what.c_str(), g.img.message);
        return false;
    }
    if (g.img.width == 0 || g.img.height == 0 || g.img.width > unsigned(MAX_DIMENSION) ||
        g.img.height > unsigned(MAX_DIMENSION)) {
        log("PNG: %s is %ux%u, outside 1..%d", what.c_str(), g.img.width, g.img.height, MAX_DIMENSION);
        return false;
    }
    g.img.format = PNG_FORMAT_RGBA;
    Image img;
    img.width = int(g.img.width);
    img.height = int(g.img.height);
    img.pixels.resize(std::size_t(img.width) * std::size_t(img.height) * 4);
    if (!png_image_finish_read(&g.img, nullptr, img.pixels.data(), 0, nullptr)) {
        log("PNG: malformed file %s (%s)", what.c_str(), g.img.message);
        return false;
    }
    // Textures are premultiplied from here on.
    uint8_t* p = img.pixels.data();
    for (std::size_t i = 0, n = img.pixels.size(); i < n; i += 4) {
        const unsigned a = p[i + 3];
        if (a == 255) continue;
        p[i] = uint8_t((p[i] * a + 127) / 255);
        p[i + 1] = uint8_t((p[i + 1] * a + 127) / 255);
        p[i + 2] = uint8_t((p[i + 2] * a + 127) / 255);
    }
    out = std::move(img);
    return true;
}

bool PngImage::encode(const Image& image, bool withAlpha, std::string& out) {
    const std::size_t count = std::size_t(image.width) * std::size_t(image.height);
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != count * 4) return false;
    const int channels = withAlpha ? 4 : 3;
    std::vector<uint8_t> straight(count * std::size_t(channels));
    const uint8_t* s = image.pixels.data();
    uint8_t* d = straight.data();
    for (std::size_t i = 0; i < count; ++i, s += 4, d += channels) {
        const unsigned a = s[3];
        if (!withAlpha) {
            d[0] = s[0], d[1] = s[1], d[2] = s[2];
        } else if (a == 0) {
            d[0] = d[1] = d[2] = d[3] = 0;
        } else {
            for (int c = 0; c < 3; ++c) {
                const unsigned v = (s[c] * 255u + a / 2) / a;
                d[c] = uint8_t(v > 255 ? 255 : v);
            }
            d[3] = uint8_t(a);
        }
    }
    ImageGuard g;
    g.img.width = unsigned(image.width);
    g.img.height = unsigned(image.height);
    g.img.format = withAlpha ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(g.img, size, 0, straight.data(), 0, nullptr)) return false;
    out.resize(size);
    if (!png_image_write_to_memory(&g.img, out.data(), &size, 0, straight.data(), 0, nullptr)) return false;
    out.resize(size);
    return true;
}

bool PngImage::write(const std::string& path, const Image& image, bool withAlpha) {
    std::string bytes;
    if (!encode(image, withAlpha, bytes)) {
        log("PNG: cannot encode %dx%d image for %s", image.width, image.height, path.c_str());
        return false;
    }
    // Temporary file renamed into place, and recorded as written.
    return FileUtils::getInstance().writeFileAtomically(path, bytes);
}

}  // namespace engine
