#include "engine/render/PngImage.h"

#include <libdeflate.h>
#include <png.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngDecode.h"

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

// Captures are written within a frame, so every row is filtered against the row above (which suits gradients and
// flat colour alike, and costs one subtraction a byte) and compressed at one of libdeflate's two fastest levels.
// Measured on 768 x 1024 pictures: level 1 is the faster on photo-like ones (about 6 ms against 10), level 2 on
// flat ones, whose filtered rows are mostly zeros (about 3 ms against 6).
constexpr uint8_t kFilterUp = 2;
constexpr int kLevelForDetail = 1;
constexpr int kLevelForFlat = 2;

using Compressor = std::unique_ptr<libdeflate_compressor, void (*)(libdeflate_compressor*)>;

// This thread's compressor of a level, made once.
libdeflate_compressor* compressorFor(bool flat) {
    thread_local const Compressor detail(libdeflate_alloc_compressor(kLevelForDetail), libdeflate_free_compressor);
    thread_local const Compressor plain(libdeflate_alloc_compressor(kLevelForFlat), libdeflate_free_compressor);
    return flat ? plain.get() : detail.get();
}

constexpr char kSignature[8] = {'\x89', 'P', 'N', 'G', '\r', '\n', '\x1a', '\n'};

void putBig32(uint8_t* at, uint32_t v) {
    at[0] = uint8_t(v >> 24), at[1] = uint8_t(v >> 16), at[2] = uint8_t(v >> 8), at[3] = uint8_t(v);
}

// The CRC of everything from `from` (a chunk's type and data) appended.
void appendCrc(std::string& out, std::size_t from) {
    uint8_t crc[4];
    putBig32(crc, libdeflate_crc32(0, out.data() + from, out.size() - from));
    out.append(reinterpret_cast<const char*>(crc), 4);
}

void appendChunk(std::string& out, const char* type, const uint8_t* data, std::size_t size) {
    uint8_t length[4];
    putBig32(length, uint32_t(size));
    out.append(reinterpret_cast<const char*>(length), 4);
    const std::size_t typeAt = out.size();
    out.append(type, 4);
    if (size) out.append(reinterpret_cast<const char*>(data), size);
    appendCrc(out, typeAt);
}

// One row of premultiplied RGBA as the file holds it: straight RGBA, or RGB as composed over black.
void toFileRow(const uint8_t* s, std::size_t width, bool withAlpha, uint8_t* d) {
    if (!withAlpha) {
        for (std::size_t x = 0; x < width; ++x, s += 4, d += 3) d[0] = s[0], d[1] = s[1], d[2] = s[2];
        return;
    }
    for (std::size_t x = 0; x < width; ++x, s += 4, d += 4) {
        const unsigned a = s[3];
        if (a == 255) {
            d[0] = s[0], d[1] = s[1], d[2] = s[2], d[3] = 255;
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
}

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
    // Plain files, as the game writes and ships them, are read quickly; libpng reads the rest and tells what is wrong.
    if (png::decodePlain(bytes, out)) return true;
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
    png::premultiply(img.pixels.data(), img.pixels.data(), img.pixels.size() / 4);
    out = std::move(img);
    return true;
}

bool PngImage::encode(const Image& image, bool withAlpha, std::string& out) {
    const std::size_t count = std::size_t(image.width) * std::size_t(image.height);
    if (image.width <= 0 || image.height <= 0 || image.pixels.size() != count * 4) return false;
    // Each row as the file holds it (straight colour), then filtered against the row above: a filter byte and the
    // byte-wise differences.
    const std::size_t channels = withAlpha ? 4 : 3;
    const std::size_t stride = std::size_t(image.width) * channels;
    std::vector<uint8_t> rows((stride + 1) * std::size_t(image.height));
    std::vector<uint8_t> above(stride, 0), current(stride);
    std::size_t zeros = 0;
    for (std::size_t y = 0; y < std::size_t(image.height); ++y) {
        toFileRow(&image.pixels[y * std::size_t(image.width) * 4], std::size_t(image.width), withAlpha, current.data());
        uint8_t* row = &rows[y * (stride + 1)];
        row[0] = kFilterUp;
        for (std::size_t i = 0; i < stride; ++i) {
            row[1 + i] = uint8_t(current[i] - above[i]);
            zeros += row[1 + i] == 0;
        }
        above.swap(current);
    }
    libdeflate_compressor* compressor = compressorFor(zeros * 2 >= rows.size());
    if (!compressor) return false;

    uint8_t header[13] = {};
    putBig32(header, uint32_t(image.width));
    putBig32(header + 4, uint32_t(image.height));
    header[8] = 8;                  // bits per channel
    header[9] = withAlpha ? 6 : 2;  // colour type: RGBA or RGB
    // compression, filter method and interlacing stay 0: deflate, adaptive filters, none

    const std::size_t bound = libdeflate_zlib_compress_bound(compressor, rows.size());
    out.assign(kSignature, sizeof kSignature);
    appendChunk(out, "IHDR", header, sizeof header);
    // The image data is compressed straight into its chunk.
    const std::size_t lengthAt = out.size();
    out.resize(lengthAt + 8 + bound);
    std::memcpy(&out[lengthAt + 4], "IDAT", 4);
    const std::size_t packed =
        libdeflate_zlib_compress(compressor, rows.data(), rows.size(), &out[lengthAt + 8], bound);
    if (packed == 0 || packed > 0x7fffffff) return false;
    out.resize(lengthAt + 8 + packed);
    uint8_t length[4];
    putBig32(length, uint32_t(packed));
    std::memcpy(&out[lengthAt], length, 4);
    appendCrc(out, lengthAt + 4);
    appendChunk(out, "IEND", nullptr, 0);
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
