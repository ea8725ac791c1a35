#include "engine/render/PngImage.h"

#include <libdeflate.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <memory>
#include <system_error>
#include <thread>
#include <vector>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PngDecode.h"

namespace engine {

namespace {

// Owns a png_image for one read or write. libpng requires a zeroed struct with the version set
// before its first call, and png_image_free releases what a begun or failed operation still holds.
struct ImageGuard {
    png_image img{};
    ImageGuard() {
        std::memset(&img, 0, sizeof img);
        img.version = PNG_IMAGE_VERSION;
    }
    ~ImageGuard() { png_image_free(&img); }
};

// Captures are written within a frame. Every row is filtered against the row above (which suits gradients and flat
// colour alike, and costs one subtraction a byte), and the rows are cut into bands compressed side by side at zlib's
// fastest level, one thread a band. Each band but the last ends flushed to a byte boundary, so the bands join into
// the one stream the file holds. The bands depend on the picture's height alone, so a picture makes the same file on
// any machine. Measured on 768 x 1024 captures, eight bands take about 1.5 ms where one pass of libdeflate took 4 to 8.
constexpr uint8_t kFilterUp = 2;
constexpr int kLevel = 1;
constexpr std::size_t kMostBands = 8;
constexpr std::size_t kFewestRowsInABand = 128;  // fewer rows are not worth a thread
constexpr std::size_t kRowsAPass = 16;           // rows filtered at a time, so that they are compressed from cache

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

// Rows first..end of a picture, compressed as a run of raw deflate blocks.
struct Band {
    std::size_t first = 0;
    std::size_t end = 0;
    std::vector<uint8_t> packed;
    std::size_t rawBytes = 0;  // the filtered rows' size
    uint32_t adler = 1;        // their Adler-32
    bool done = false;
};

// Feeds deflate until it has taken all its input and, for a flush, written all it owes; the output grows as needed.
bool deflateAll(z_stream& zs, std::vector<uint8_t>& packed, int flush) {
    for (;;) {
        if (zs.avail_out == 0) {
            const std::size_t used = packed.size();
            packed.resize(used + used / 2 + 4096);
            zs.next_out = packed.data() + used;
            zs.avail_out = uInt(packed.size() - used);
        }
        const int r = deflate(&zs, flush);
        if (r == Z_STREAM_ERROR) return false;
        if (flush == Z_FINISH ? r == Z_STREAM_END : zs.avail_in == 0 && zs.avail_out != 0) return true;
    }
}

// Filters and compresses one band; the last band ends the stream, every other one ends flushed to a byte boundary.
void compressBand(const Image& image, bool withAlpha, Band& band, bool last) {
    z_stream zs{};
    if (deflateInit2(&zs, kLevel, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
    const std::size_t width = std::size_t(image.width);
    const std::size_t stride = width * (withAlpha ? 4 : 3);
    const auto rowOf = [&](std::size_t y) { return &image.pixels[y * width * 4]; };
    band.rawBytes = (band.end - band.first) * (stride + 1);
    // Room for all of it in one go as a rule; a flush's few bytes more grow it once.
    band.packed.resize(deflateBound(&zs, uLong(band.rawBytes)) + 64);
    zs.next_out = band.packed.data();
    zs.avail_out = uInt(band.packed.size());
    std::vector<uint8_t> above(stride, 0), current(stride);
    if (band.first > 0) toFileRow(rowOf(band.first - 1), width, withAlpha, above.data());
    std::vector<uint8_t> rows(std::min(kRowsAPass, band.end - band.first) * (stride + 1));
    bool ok = true;
    for (std::size_t y = band.first; ok && y < band.end;) {
        const std::size_t n = std::min(kRowsAPass, band.end - y);
        for (std::size_t r = 0; r < n; ++r, ++y) {
            toFileRow(rowOf(y), width, withAlpha, current.data());
            uint8_t* row = &rows[r * (stride + 1)];
            row[0] = kFilterUp;
            for (std::size_t i = 0; i < stride; ++i) row[1 + i] = uint8_t(current[i] - above[i]);
            above.swap(current);
        }
        const std::size_t bytes = n * (stride + 1);
        band.adler = libdeflate_adler32(band.adler, rows.data(), bytes);
        zs.next_in = rows.data();
        zs.avail_in = uInt(bytes);
        ok = deflateAll(zs, band.packed, y < band.end ? Z_NO_FLUSH : last ? Z_FINISH : Z_SYNC_FLUSH);
    }
    band.packed.resize(zs.total_out);
    deflateEnd(&zs);
    band.done = ok;
}

// Every band compressed, the first on this thread and each other on a thread of its own while threads can be had.
void compressBands(const Image& image, bool withAlpha, std::vector<Band>& bands) {
    const std::size_t last = bands.size() - 1;
    std::vector<std::thread> helpers;
    std::vector<std::size_t> leftOver;
    for (std::size_t b = 1; b < bands.size(); ++b) {
        try {
            helpers.emplace_back(compressBand, std::cref(image), withAlpha, std::ref(bands[b]), b == last);
        } catch (const std::system_error&) {
            leftOver.push_back(b);
        }
    }
    compressBand(image, withAlpha, bands[0], last == 0);
    for (const std::size_t b : leftOver) compressBand(image, withAlpha, bands[b], b == last);
    for (std::thread& t : helpers) t.join();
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
    const std::size_t height = std::size_t(image.height);
    const std::size_t bandCount = std::clamp<std::size_t>(height / kFewestRowsInABand, 1, kMostBands);
    std::vector<Band> bands(bandCount);
    for (std::size_t b = 0; b < bandCount; ++b) {
        bands[b].first = height * b / bandCount;
        bands[b].end = height * (b + 1) / bandCount;
    }
    compressBands(image, withAlpha, bands);
    std::size_t packed = 2 + 4;  // the stream's header and checksum around the bands
    for (const Band& band : bands) {
        if (!band.done) return false;
        packed += band.packed.size();
    }
    if (packed > 0x7fffffff) return false;

    uint8_t header[13] = {};
    putBig32(header, uint32_t(image.width));
    putBig32(header + 4, uint32_t(image.height));
    header[8] = 8;                  // bits per channel
    header[9] = withAlpha ? 6 : 2;  // colour type: RGBA or RGB
    // compression, filter method and interlacing stay 0: deflate, adaptive filters, none

    out.assign(kSignature, sizeof kSignature);
    appendChunk(out, "IHDR", header, sizeof header);
    out.reserve(out.size() + 12 + packed + 12);
    uint8_t length[4];
    putBig32(length, uint32_t(packed));
    out.append(reinterpret_cast<const char*>(length), 4);
    const std::size_t typeAt = out.size();
    out.append("IDAT", 4);
    // A zlib header for a 32 KiB window at the fastest level, the bands, and the Adler-32 of all the rows.
    out.append("\x78\x01", 2);
    uint32_t adler = bands[0].adler;
    for (std::size_t b = 0; b < bandCount; ++b) {
        const Band& band = bands[b];
        out.append(reinterpret_cast<const char*>(band.packed.data()), band.packed.size());
        if (b > 0) adler = uint32_t(adler32_combine(adler, band.adler, z_off_t(band.rawBytes)));
    }
    uint8_t check[4];
    putBig32(check, adler);
    out.append(reinterpret_cast<const char*>(check), 4);
    appendCrc(out, typeAt);
    appendChunk(out, "IEND", nullptr, 0);
    return true;
}

bool PngImage::write(const std::string& path, const Image& image, bool withAlpha) {
    std::string bytes;
    // Encoding finishes in memory first, so an image that cannot be encoded leaves an existing
    // file alone.
    if (!encode(image, withAlpha, bytes)) {
        log("PNG: cannot encode %dx%d image for %s", image.width, image.height, path.c_str());
        return false;
    }
    // Temporary file renamed into place, and recorded as written.
    return FileUtils::getInstance().writeFileAtomically(path, bytes);
}

}  // namespace engine
