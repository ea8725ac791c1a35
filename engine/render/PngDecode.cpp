#include "engine/render/PngDecode.h"

#include <libdeflate.h>

#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "engine/render/PngImage.h"

namespace engine::png {

namespace {

// libpng takes 2 to 6 ms for a picture of the window's size, too long for a camera picture's frame; a file that
// holds nothing it would treat specially is read here in a fraction of that. What this reader is unsure of (an
// unusual format, a chunk that might change the colours, any fault at all) it leaves to libpng, which then gives
// its usual answer and log line.

constexpr uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// A chunk's length is a 31-bit number.
constexpr uint32_t kLargestChunk = 0x7fffffff;
// Text larger than this goes to libpng, which has a limit of its own on chunks.
constexpr uint32_t kLargestSkipped = 1u << 20;

uint32_t big32(const uint8_t* p) {
    return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | uint32_t(p[3]);
}

bool named(const uint8_t* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

// Chunks that cannot change the pixels libpng gives as RGBA: text, the time and the pixel size. Anything else
// besides the header and the image data (transparency, gamma, colour profiles, a palette, unknown chunks) goes to
// libpng.
bool skippable(const uint8_t* type) {
    for (const char* name : {"tEXt", "zTXt", "iTXt", "tIME", "pHYs"})
        if (named(type, name)) return true;
    return false;
}

struct Header {
    std::size_t width = 0, height = 0, channels = 0;
    std::size_t stride() const { return width * channels; }
    // The image data inflated: every row its filter byte and its samples.
    std::size_t inflated() const { return height * (1 + stride()); }
};

// 8-bit RGB or RGBA, deflate, adaptive filters, not interlaced, of a size the reader accepts.
bool readHeader(const uint8_t* data, uint32_t length, Header& header) {
    if (length != 13) return false;
    const uint32_t width = big32(data), height = big32(data + 4);
    const uint8_t depth = data[8], colour = data[9];
    if (depth != 8 || (colour != 2 && colour != 6) || data[10] || data[11] || data[12]) return false;
    if (width == 0 || height == 0 || width > uint32_t(PngImage::MAX_DIMENSION) ||
        height > uint32_t(PngImage::MAX_DIMENSION))
        return false;
    header.width = width, header.height = height, header.channels = colour == 6 ? 4 : 3;
    return true;
}

// Where the image data lies: the first of its chunks, how many there are and their bytes together.
struct Data {
    std::size_t first = 0, chunks = 0, bytes = 0;
};

// Walks the chunks: every one whole, its CRC right and of a kind above; the header first; the image data in
// consecutive chunks, none empty, together no larger than deflate makes of the rows stored unpacked (which bounds the
// copy that joins them by the picture's size); the end chunk last.
bool walk(const uint8_t* file, std::size_t size, Header& header, Data& data) {
    if (size < sizeof kSignature || std::memcmp(file, kSignature, sizeof kSignature) != 0) return false;
    bool dataEnded = false;
    for (std::size_t at = sizeof kSignature;;) {
        if (size - at < 12) return false;
        const uint32_t length = big32(file + at);
        if (length > kLargestChunk || length > size - at - 12) return false;
        const uint8_t* type = file + at + 4;
        if (libdeflate_crc32(0, type, std::size_t(length) + 4) != big32(type + 4 + length)) return false;
        if (at == sizeof kSignature) {
            if (!named(type, "IHDR") || !readHeader(type + 4, length, header)) return false;
        } else if (named(type, "IDAT")) {
            if (dataEnded || length == 0) return false;
            if (data.chunks++ == 0) data.first = at;
            data.bytes += length;
            const std::size_t stored = header.inflated();
            if (data.bytes > stored + 6 + 5 * (stored / 32566 + 1)) return false;
        } else {
            dataEnded = data.chunks > 0;
            if (named(type, "IEND")) return length == 0 && data.chunks > 0 && at + 12 == size;
            if (!skippable(type) || length > kLargestSkipped) return false;
        }
        at += 12 + std::size_t(length);
    }
}

using Decompressor = std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)>;

// The zlib stream inflated to exactly the expected size, every byte of it used. libpng's inflater keeps only the
// window the stream's header declares and refuses a reference past it, where libdeflate looks back as far as it
// likes: a window under 32 KB is taken only when it holds the whole picture.
bool inflateExactly(const uint8_t* stream, std::size_t size, uint8_t* out, std::size_t expected) {
    if (size < 2) return false;
    const unsigned window = stream[0] >> 4;
    if (window < 7 && (std::size_t(256) << window) < expected) return false;
    const Decompressor inflater(libdeflate_alloc_decompressor(), libdeflate_free_decompressor);
    if (!inflater) return false;
    std::size_t used = 0;
    // Without a place for the size it made, libdeflate fails a stream that makes more or less than expected.
    return libdeflate_zlib_decompress_ex(inflater.get(), stream, size, out, expected, &used, nullptr) ==
        LIBDEFLATE_SUCCESS &&
        used == size;
}

// GCC's and Clang's vector types, which become SSE2 or NEON instructions at any optimisation level: the byte loops
// below would otherwise go one byte at a time.
typedef uint8_t Bytes16 __attribute__((vector_size(16)));
typedef uint8_t Bytes8 __attribute__((vector_size(8)));
typedef uint16_t Words8 __attribute__((vector_size(16)));

// The five row filters undone in place, each byte from its left neighbour (a), the byte above (b) and the one above
// the left neighbour (c); N bytes a pixel. On the first row nothing is above: Up leaves the row as it is, and Paeth
// always picks the left byte, as Sub adds it.
template <std::size_t N>
void unSub(uint8_t* row, std::size_t stride) {
    for (std::size_t i = N; i < stride; ++i) row[i] = uint8_t(row[i] + row[i - N]);
}

void unUp(uint8_t* row, const uint8_t* above, std::size_t stride) {
    std::size_t i = 0;
    for (; i + sizeof(Bytes16) <= stride; i += sizeof(Bytes16)) {
        Bytes16 r, b;
        std::memcpy(&r, row + i, sizeof r);
        std::memcpy(&b, above + i, sizeof b);
        r += b;
        std::memcpy(row + i, &r, sizeof r);
    }
    for (; i < stride; ++i) row[i] = uint8_t(row[i] + above[i]);
}

template <std::size_t N>
void unAverage(uint8_t* row, const uint8_t* above, std::size_t stride) {
    if (!above) {
        for (std::size_t i = N; i < stride; ++i) row[i] = uint8_t(row[i] + (row[i - N] >> 1));
        return;
    }
    for (std::size_t i = 0; i < N; ++i) row[i] = uint8_t(row[i] + (above[i] >> 1));
    for (std::size_t i = N; i < stride; ++i) row[i] = uint8_t(row[i] + ((unsigned(row[i - N]) + above[i]) >> 1));
}

template <std::size_t N>
void unPaeth(uint8_t* row, const uint8_t* above, std::size_t stride) {
    for (std::size_t i = 0; i < N; ++i) row[i] = uint8_t(row[i] + above[i]);  // a = c = 0: b is nearest
    for (std::size_t i = N; i < stride; ++i) {
        const int a = row[i - N], b = above[i], c = above[i - N];
        // Distances of a + b - c from a, b and c.
        const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
        row[i] = uint8_t(row[i] + (pa <= pb && pa <= pc ? a : pb <= pc ? b : c));
    }
}

// A row of RGB as RGBA, every pixel opaque: a word a pixel, where four bytes can be read.
void opaque(const uint8_t* rgb, std::size_t width, uint8_t* rgba) {
    constexpr uint32_t kColour = std::bit_cast<uint32_t>(std::array<uint8_t, 4>{255, 255, 255, 0});
    constexpr uint32_t kOpaque = std::bit_cast<uint32_t>(std::array<uint8_t, 4>{0, 0, 0, 255});
    std::size_t x = 0;
    for (uint32_t pixel; x + 1 < width; ++x) {
        std::memcpy(&pixel, rgb + 3 * x, 4);
        pixel = (pixel & kColour) | kOpaque;
        std::memcpy(rgba + 4 * x, &pixel, 4);
    }
    rgba[4 * x] = rgb[3 * x], rgba[4 * x + 1] = rgb[3 * x + 1], rgba[4 * x + 2] = rgb[3 * x + 2], rgba[4 * x + 3] = 255;
}

// Every row unfiltered in the inflated data and written to the picture as premultiplied RGBA; false at a filter
// byte that names no filter.
template <std::size_t N>
bool unfilterRows(uint8_t* rows, const Header& header, uint8_t* rgba) {
    const std::size_t stride = header.stride();
    const uint8_t* above = nullptr;
    for (std::size_t y = 0; y < header.height; ++y, rgba += header.width * 4) {
        uint8_t* row = rows + y * (stride + 1) + 1;
        switch (row[-1]) {
        case 0:
            break;
        case 1:
            unSub<N>(row, stride);
            break;
        case 2:
            if (above) unUp(row, above, stride);
            break;
        case 3:
            unAverage<N>(row, above, stride);
            break;
        case 4:
            above ? unPaeth<N>(row, above, stride) : unSub<N>(row, stride);
            break;
        default:
            return false;
        }
        if constexpr (N == 4)
            premultiply(row, rgba, header.width);
        else
            opaque(row, header.width, rgba);
        above = row;
    }
    return true;
}

}  // namespace

bool decodePlain(const std::string& bytes, Image& out) {
    const auto* file = reinterpret_cast<const uint8_t*>(bytes.data());
    Header header;
    Data data;
    if (!walk(file, bytes.size(), header, data)) return false;
    // One chunk of image data is inflated where it lies; several are joined first.
    const uint8_t* stream = file + data.first + 8;
    std::unique_ptr<uint8_t[]> joined;
    if (data.chunks > 1) {
        joined.reset(new uint8_t[data.bytes]);
        for (std::size_t at = data.first, put = 0; put < data.bytes;) {
            const std::size_t length = big32(file + at);
            std::memcpy(joined.get() + put, file + at + 8, length);
            put += length, at += 12 + length;
        }
        stream = joined.get();
    }
    const std::unique_ptr<uint8_t[]> rows(new uint8_t[header.inflated()]);
    if (!inflateExactly(stream, data.bytes, rows.get(), header.inflated())) return false;
    Image img;
    img.width = int(header.width);
    img.height = int(header.height);
    img.pixels.resize(header.width * header.height * 4);
    if (!(header.channels == 4 ? unfilterRows<4>(rows.get(), header, img.pixels.data())
                               : unfilterRows<3>(rows.get(), header, img.pixels.data())))
        return false;
    out = std::move(img);
    return true;
}

void premultiply(const uint8_t* from, uint8_t* to, std::size_t pixels) {
    // Two pixels at a time, in 16-bit lanes: each colour times its alpha, alpha times 255, then divided by 255 with
    // rounding as (t + t / 256) / 256 with t = v * a + 128, which is exact for every v and a. Two opaque pixels are
    // copied as they are, two clear ones cleared.
    constexpr Words8 kAlphaLanes = {0, 0, 0, 0xffff, 0, 0, 0, 0xffff};
    constexpr Words8 kAlphaFactor = {0, 0, 0, 255, 0, 0, 0, 255};
    std::size_t i = 0;
    for (Bytes8 two; i + 2 <= pixels; i += 2) {
        std::memcpy(&two, from + 4 * i, sizeof two);
        const unsigned a0 = two[3], a1 = two[7];
        if ((a0 & a1) == 255) {
            if (from != to) std::memcpy(to + 4 * i, &two, sizeof two);
            continue;
        }
        if ((a0 | a1) == 0) {
            std::memset(to + 4 * i, 0, sizeof two);
            continue;
        }
        const Words8 v = __builtin_convertvector(two, Words8);
        const Words8 factor = (__builtin_shufflevector(v, v, 3, 3, 3, 3, 7, 7, 7, 7) & ~kAlphaLanes) | kAlphaFactor;
        const Words8 t = v * factor + 128;
        two = __builtin_convertvector((t + (t >> 8)) >> 8, Bytes8);
        std::memcpy(to + 4 * i, &two, sizeof two);
    }
    if (i < pixels) {
        const unsigned a = from[4 * i + 3];
        for (std::size_t c = 0; c < 3; ++c) to[4 * i + c] = uint8_t((from[4 * i + c] * a + 127) / 255);
        to[4 * i + 3] = uint8_t(a);
    }
}

}  // namespace engine::png
