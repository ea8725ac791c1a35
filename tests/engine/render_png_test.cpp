// PNG reading and writing: premultiplied in memory, straight alpha or plain RGB in files, and broken files refused;
// plain files read by the quick reader exactly as libpng reads them, and every other file left to libpng.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <random>

#include <libdeflate.h>
#include <png.h>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/render/PngDecode.h"
#include "engine/render/PngImage.h"
#include "engine/render/TextureCache.h"
#include "fixtures/render/PixelSupport.h"

using namespace engine;

namespace {

// Colour type byte of the IHDR chunk: 2 = RGB, 6 = RGBA.
int colourType(const std::string& png) { return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1; }

// Where two pictures first differ (their size, or the first differing byte); empty when they are the same.
std::string difference(const Image& got, const Image& want) {
    if (got.width != want.width || got.height != want.height || got.pixels.size() != want.pixels.size())
        return "size " + std::to_string(got.width) + "x" + std::to_string(got.height) + ", want " +
            std::to_string(want.width) + "x" + std::to_string(want.height);
    for (std::size_t i = 0; i < got.pixels.size(); ++i)
        if (got.pixels[i] != want.pixels[i])
            return "byte " + std::to_string(i) + " is " + std::to_string(got.pixels[i]) + ", want " +
                std::to_string(want.pixels[i]);
    return "";
}

// What libpng's simplified reader makes of a file as RGBA, premultiplied as textures are; nothing where it refuses
// the file, or where the file is larger than the reader accepts.
std::optional<Image> libpngReads(const std::string& bytes) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, bytes.data(), bytes.size())) return std::nullopt;
    const unsigned most = unsigned(PngImage::MAX_DIMENSION);
    Image img;
    img.width = int(png.width);
    img.height = int(png.height);
    bool read = png.width >= 1 && png.height >= 1 && png.width <= most && png.height <= most;
    if (read) {
        png.format = PNG_FORMAT_RGBA;
        img.pixels.resize(PNG_IMAGE_SIZE(png));
        read = png_image_finish_read(&png, nullptr, img.pixels.data(), 0, nullptr);
    }
    png_image_free(&png);
    if (!read) return std::nullopt;
    for (std::size_t i = 0; i < img.pixels.size(); i += 4)
        for (std::size_t c = 0; c < 3; ++c)
            img.pixels[i + c] = uint8_t((img.pixels[i + c] * img.pixels[i + 3] + 127) / 255);
    return img;
}

std::string big32(uint32_t v) { return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)}; }

// A chunk with its length and CRC.
std::string chunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return big32(uint32_t(data.size())) + body + big32(libdeflate_crc32(0, body.data(), body.size()));
}

// A PNG file made here byte by byte: its header, its rows (noise or one level, each led by the next of `filters`;
// a 5 names no filter) packed at a deflate level, and each departure from a plain file a test wants.
struct MadeFile {
    uint32_t width = 9, height = 7;
    int depth = 8, colour = 6, interlace = 0;
    std::string filters = "01234";
    int level = -1;             // every sample this level, or noise
    bool sameRows = false;      // every row the first one's samples
    int packing = 6;            // libdeflate's level
    int window = -1;            // the window the stream's header declares (its log2 less 8), or what libdeflate wrote
    int rowBytesAdded = 0;      // rows made longer (or shorter) before packing
    std::string afterStream{};  // bytes after the zlib stream in the image data
    bool badChecksum = false;
    std::size_t pieces = 1;  // chunks the image data is cut into (the first of one byte, which splits the stream's
                             // header)
    std::string beforeHeader{}, beforeData{}, betweenData{}, afterData{}, afterEnd{};
    bool end = true;
};

std::string header(const MadeFile& m) {
    return chunk("IHDR",
                 big32(m.width) + big32(m.height) + char(m.depth) + char(m.colour) + '\0' + '\0' + char(m.interlace));
}

std::string make(const MadeFile& m) {
    const std::size_t channels = m.colour == 6 ? 4 : m.colour == 2 ? 3 : m.colour == 4 ? 2 : 1;
    const std::size_t stride = m.width * channels * std::size_t(m.depth) / 8;
    std::mt19937 random(m.width * 131 + m.height);
    std::string rows;
    for (uint32_t y = 0; y < m.height; ++y) {
        rows += char(m.filters[y % m.filters.size()] - '0');
        for (std::size_t i = 0; i < stride; ++i)
            rows += m.level >= 0 ? char(m.level) : m.sameRows && y > 0 ? rows[1 + i] : char(random());
    }
    if (m.rowBytesAdded < 0) rows.resize(rows.size() - std::size_t(-m.rowBytesAdded));
    for (int i = 0; i < m.rowBytesAdded; ++i) rows += char(random());

    libdeflate_compressor* packer = libdeflate_alloc_compressor(m.packing);
    std::string stream(libdeflate_zlib_compress_bound(packer, rows.size()), '\0');
    stream.resize(libdeflate_zlib_compress(packer, rows.data(), rows.size(), stream.data(), stream.size()));
    libdeflate_free_compressor(packer);
    if (m.window >= 0) {
        // The window in the stream's first byte, and the check bits of the second made right again.
        stream[0] = char(m.window << 4 | 8);
        const unsigned flags = uint8_t(stream[1]) & 0xe0u, rest = (uint8_t(stream[0]) * 256u + flags) % 31;
        stream[1] = char(flags + (rest ? 31 - rest : 0));
    }
    if (m.badChecksum) stream.back() = char(stream.back() ^ 1);
    stream += m.afterStream;

    std::string file = std::string("\x89PNG\r\n\x1a\n", 8) + m.beforeHeader + header(m) + m.beforeData;
    for (std::size_t piece = 0, at = 0; piece < m.pieces; ++piece) {
        const std::size_t length = m.pieces == 1 ? stream.size()
            : piece == 0                         ? 1
            : piece + 1 == m.pieces              ? stream.size() - at
                                                 : (stream.size() - 1) / (m.pieces - 1);
        file += chunk("IDAT", stream.substr(at, length));
        if (piece == 0) file += m.betweenData;
        at += length;
    }
    return file + m.afterData + (m.end ? chunk("IEND", "") : "") + m.afterEnd;
}

const std::string kText = chunk("tEXt", std::string("Comment\0made by the test", 25));

}  // namespace

class RenderPng : public pixels::RenderTest {};

TEST_F(RenderPng, RgbaFilesHoldStraightAlphaAndReadBackPremultiplied) {
    pixels::TempFolder tmp;
    Image img = pixels::solid(3, 2, Color4B(64, 32, 0, 128));  // premultiplied (128, 64, 0) at half alpha
    // Bytes 4 to 7 are the second pixel of the first stored row. at() counts y from the bottom, so
    // in this two-row image the same pixel is checked at (1, 1) further down.
    img.pixels[4 * 1 + 3] = 0, img.pixels[4] = img.pixels[5] = img.pixels[6] = 0;  // one clear pixel
    const std::string path = tmp.file("a.png");
    ASSERT_TRUE(PngImage::write(path, img, true));
    const std::string bytes = slurp(path);
    EXPECT_EQ(colourType(bytes), 6);

    // Decode without premultiplying: the file itself is straight.
    png_image raw{};
    // The version must be set before the read begins. That call fills in size and format from the
    // file, so the wanted format is set after it, and the buffer size, which depends on both,
    // comes last.
    raw.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&raw, bytes.data(), bytes.size()));
    raw.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> straight(PNG_IMAGE_SIZE(raw));
    ASSERT_TRUE(png_image_finish_read(&raw, nullptr, straight.data(), 0, nullptr));
    // Undoing the premultiply gives 64 x 255 / 128 = 127.5 and 32 x 255 / 128 = 63.75, so one step
    // is allowed for rounding. Alpha is never scaled and must match exactly.
    EXPECT_NEAR(straight[0], 128, 1);
    EXPECT_NEAR(straight[1], 64, 1);
    EXPECT_EQ(straight[3], 128);

    Image back;
    ASSERT_TRUE(PngImage::read(path, back));
    ASSERT_EQ(back.width, 3);
    ASSERT_EQ(back.height, 2);
    EXPECT_TRUE(pixels::near(pixels::at(back, 0, 1), Color4B(64, 32, 0, 128), 1));
    EXPECT_TRUE(pixels::near(pixels::at(back, 1, 1), Color4B(0, 0, 0, 0), 0));
}

TEST_F(RenderPng, RgbFilesDropAlphaKeepingTheColourOverBlack) {
    pixels::TempFolder tmp;
    const std::string path = tmp.file("b.png");
    // Red must come back as 100, the premultiplied value itself. Dividing by alpha first would
    // have stored 100 x 255 / 200, about 128.
    ASSERT_TRUE(PngImage::write(path, pixels::solid(4, 4, Color4B(100, 50, 25, 200)), false));
    EXPECT_EQ(colourType(slurp(path)), 2);
    Image back;
    ASSERT_TRUE(PngImage::read(path, back));
    EXPECT_TRUE(pixels::near(pixels::at(back, 2, 2), Color4B(100, 50, 25, 255), 0));
}

// Any premultiplied picture (colour never above alpha) reads back exactly as written with alpha, and its opaque
// colour exactly without: every size, so rows of one pixel and widths that end mid-word; noisy pictures, with every
// alpha from clear to opaque and neighbouring rows that differ by more than half the range, and flat ones, which
// the writer packs its other way.
TEST_F(RenderPng, PicturesOfAnySizeReadBackExactly) {
    std::mt19937 random(7);
    auto noisy = [&random](Image& img) {
        for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
            const unsigned pick = random() % 4;
            const unsigned a = pick == 0 ? 0 : pick == 1 ? 255 : random() % 256;
            for (int c = 0; c < 3; ++c) img.pixels[i + std::size_t(c)] = uint8_t(random() % (a + 1));
            img.pixels[i + 3] = uint8_t(a);
        }
    };
    auto flat = [](Image& img) {
        for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
            const bool inside = (i / 4) % std::size_t(img.width) < std::size_t(img.width) / 2;
            const uint8_t a = inside ? 200 : 0;
            img.pixels[i] = inside ? 180 : 0, img.pixels[i + 1] = inside ? 20 : 0, img.pixels[i + 2] = 0;
            img.pixels[i + 3] = a;
        }
    };
    struct Size {
        int w, h;
    };
    // Tall pictures are compressed in bands (two from 256 rows, four from 512) that must join into one stream.
    for (const Size size : {Size{1, 1}, Size{1, 9}, Size{9, 1}, Size{3, 5}, Size{17, 13}, Size{255, 3}, Size{768, 4},
                            Size{5, 256}, Size{2, 513}, Size{768, 1024}}) {
        for (const bool isFlat : {false, true}) {
            Image img;
            img.width = size.w;
            img.height = size.h;
            img.pixels.resize(std::size_t(size.w) * std::size_t(size.h) * 4);
            isFlat ? flat(img) : noisy(img);
            for (const bool withAlpha : {true, false}) {
                SCOPED_TRACE(std::to_string(size.w) + "x" + std::to_string(size.h) + (isFlat ? " flat" : " noisy") +
                             (withAlpha ? " rgba" : " rgb"));
                std::string bytes;
                ASSERT_TRUE(PngImage::encode(img, withAlpha, bytes));
                EXPECT_EQ(colourType(bytes), withAlpha ? 6 : 2);
                Image back;
                ASSERT_TRUE(PngImage::readMemory(bytes, back, "round trip"));
                ASSERT_EQ(back.width, size.w);
                ASSERT_EQ(back.height, size.h);
                Image want = img;
                if (!withAlpha)
                    for (std::size_t i = 3; i < want.pixels.size(); i += 4) want.pixels[i] = 255;
                EXPECT_EQ(difference(back, want), "");
            }
        }
    }
}

TEST_F(RenderPng, WritingOverwritesThroughARename) {
    pixels::TempFolder tmp;
    const std::string path = tmp.file("c.png");
    ASSERT_TRUE(PngImage::write(path, pixels::solid(2, 2, Color4B(255, 0, 0, 255)), false));
    // Size and colour both differ from the first write, so a file left over from it would fail the
    // checks.
    ASSERT_TRUE(PngImage::write(path, pixels::solid(5, 1, Color4B(0, 255, 0, 255)), false));
    Image back;
    ASSERT_TRUE(PngImage::read(path, back));
    EXPECT_EQ(back.width, 5);
    EXPECT_TRUE(pixels::near(pixels::at(back, 0, 0), Color4B(0, 255, 0, 255), 0));
    int files = 0;
    for (auto& e : std::filesystem::directory_iterator(tmp.dir())) files += e.is_regular_file();
    EXPECT_EQ(files, 1);  // no temporary left behind
}

TEST_F(RenderPng, BrokenFilesGiveNullAndOneLogLine) {
    pixels::TempFolder tmp;
    std::string good;
    ASSERT_TRUE(PngImage::encode(pixels::solid(8, 8, Color4B(1, 2, 3, 255)), true, good));
    // The encoder accepts a side one pixel over the limit, so these bytes are a well-formed PNG
    // and the refusal has to come from the reader's own size check. The other side is 1 to keep
    // the image small.
    std::string wide;
    ASSERT_TRUE(PngImage::encode(pixels::solid(PngImage::MAX_DIMENSION + 1, 1, Color4B(0, 0, 0, 255)), false, wide));
    std::string tall;
    ASSERT_TRUE(PngImage::encode(pixels::solid(1, PngImage::MAX_DIMENSION + 1, Color4B(0, 0, 0, 255)), false, tall));
    std::string badCrc = good;
    badCrc[40] = char(badCrc[40] ^ 0x55);  // inside the image data
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The cases stop the reader at different stages. Twenty bytes are the signature (8), chunk
    // length (4), chunk type (4) and width (4), so that header ends just before the height.
    const Case cases[] = {
        {"empty", ""},
        {"not a png", "GIF89a this is not a picture at all, only text"},
        {"signature only", good.substr(0, 8)},
        {"truncated header", good.substr(0, 20)},
        {"truncated data", good.substr(0, good.size() / 2)},
        {"damaged data", badCrc},
        {"too wide", wide},
        {"too tall", tall},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = tmp.file("broken.png");
        spit(path, c.bytes);
        LogRecord::clear();
        Image img;
        EXPECT_FALSE(PngImage::read(path, img));
        // A failed read must leave no half-filled image: the width stays 0.
        EXPECT_EQ(img.width, 0);
        EXPECT_EQ(LogRecord::lines().size(), 1u);
        // Through the cache an absolute path that cannot be read is simply absent.
        TextureCache::getInstance().removeAllTextures();
        // The direct read above has already logged its line, so the record is emptied again to
        // count the cache's line alone.
        LogRecord::clear();
        EXPECT_EQ(TextureCache::getInstance().addImage(path), nullptr);
        EXPECT_EQ(LogRecord::lines().size(), 1u);
    }
    // A missing file has no bytes to write, so it stands outside the table, but it keeps the same
    // rule of null and one line.
    LogRecord::clear();
    EXPECT_EQ(TextureCache::getInstance().addImage(tmp.file("absent.png")), nullptr);
    EXPECT_EQ(LogRecord::lines().size(), 1u);
}

// Plain files of every shape go the quick way, without a log line, and come out as libpng gives them: one pixel
// wide and odd widths, every filter (Average and Paeth on the first row and the first column too), the image data in
// several chunks, stored unpacked, a small window, and text, time and pixel size chunks anywhere, even malformed ones
// (libpng passes over them as well).
TEST_F(RenderPng, PlainFilesReadQuicklyAsLibpngReadsThem) {
    const MadeFile cases[] = {
        {.width = 1, .height = 1, .colour = 2, .filters = "4"},
        {.width = 1, .height = 6, .filters = "34"},
        {.width = 1, .height = 5, .colour = 2, .filters = "3"},
        {.width = 3, .height = 5, .colour = 2, .filters = "30412"},
        {.width = 3, .height = 6, .filters = "401234"},
        {.width = 17, .height = 11, .colour = 2, .filters = "4321", .pieces = 4, .beforeData = kText},
        {.width = 33, .height = 9, .filters = "1234", .pieces = 3, .afterData = kText + chunk("zTXt", "x")},
        {.width = 64, .height = 8, .filters = "0", .packing = 0},
        {.width = 4, .height = 4, .window = 0},
        {.width = 5,
         .height = 3,
         .beforeData = chunk("tIME", "bad") + chunk("iTXt", ""),
         .afterData = chunk("pHYs", std::string(9, '\0'))},
    };
    for (const MadeFile& c : cases) {
        const std::string bytes = make(c);
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " colour " + std::to_string(c.colour) +
                     " filters " + c.filters);
        const std::optional<Image> want = libpngReads(bytes);
        ASSERT_TRUE(want.has_value());
        LogRecord::clear();
        Image quick;
        ASSERT_TRUE(png::decodePlain(bytes, quick));
        EXPECT_EQ(difference(quick, *want), "");
        EXPECT_TRUE(LogRecord::lines().empty());
    }
}

// The shipped pictures and captures of the window's size, with and without alpha, go the quick way with libpng's
// pixels.
TEST_F(RenderPng, ShippedPicturesAndCapturesReadQuicklyAsLibpngReadsThem) {
    Image capture;
    capture.width = 768;
    capture.height = 1024;
    capture.pixels.resize(768u * 1024u * 4u);
    std::mt19937 random(3);
    for (std::size_t i = 0; i < capture.pixels.size(); i += 4) {
        const std::size_t x = i / 4 % 768, y = i / 4 / 768;
        const unsigned a = 128 + (x + y) % 128;
        for (std::size_t c = 0; c < 3; ++c)
            capture.pixels[i + c] = uint8_t((x / 4 + y / 5 * c + random() % 8) % (a + 1));
        capture.pixels[i + 3] = uint8_t(a);
    }
    std::string rgb, rgba;
    ASSERT_TRUE(PngImage::encode(capture, false, rgb));
    ASSERT_TRUE(PngImage::encode(capture, true, rgba));
    struct File {
        const char* what;
        std::string bytes;
    };
    const File files[] = {
        {"PSV_Frame_1.png", slurp(std::string(MAKEOVER_ASSETS_DIR) + "/PSV_Frame_1.png")},
        {"Complete_PopupBg.png", slurp(std::string(MAKEOVER_ASSETS_DIR) + "/Complete_PopupBg.png")},
        {"RGB capture", rgb},
        {"RGBA capture", rgba},
    };
    for (const File& f : files) {
        SCOPED_TRACE(f.what);
        const std::optional<Image> want = libpngReads(f.bytes);
        ASSERT_TRUE(want.has_value());
        Image quick;
        ASSERT_TRUE(png::decodePlain(f.bytes, quick));
        EXPECT_EQ(difference(quick, *want), "");
    }
}

// Broken and unusual files come out of the reader as libpng reads them (the same pixels, or false and one log line),
// whichever way they went: cut at every length, a wrong CRC or length, a header that is too large, not first or
// twice, a filter byte that names no filter, image data that inflates to too little or too much or holds more than
// its stream, chunks that change the colours (transparency, gamma) or that nobody knows, a window too small for the
// picture, formats other than 8-bit RGB and RGBA.
TEST_F(RenderPng, OtherFilesReadAsLibpngReadsThem) {
    const std::string plain = make({.pieces = 2, .afterData = kText});
    const std::size_t data = plain.find("IDAT"), text = plain.find("tEXt");
    auto patched = [&plain](std::size_t at, const std::string& with) {
        std::string bytes = plain;
        bytes.replace(at, with.size(), with);
        return bytes;
    };
    auto flipped = [&plain](std::size_t at) {
        std::string bytes = plain;
        bytes[at] = char(bytes[at] ^ 0x20);
        return bytes;
    };
    const std::string grey100 = std::string(1, '\0') + char(100);
    struct Case {
        std::string what, bytes;
    };
    std::vector<Case> cases = {
        {"signature", flipped(3)},
        {"data CRC", flipped(data + 4 + 1)},
        {"text CRC", flipped(text + 4 + 25)},
        {"data past the end", patched(data - 4, big32(uint32_t(plain.size())))},
        {"data of 2^31 bytes", patched(data - 4, big32(0x80000000u))},
        {"too wide", make({.width = uint32_t(PngImage::MAX_DIMENSION) + 1, .height = 1, .colour = 2})},
        {"too tall", make({.width = 1, .height = uint32_t(PngImage::MAX_DIMENSION) + 1, .colour = 2})},
        {"filter 5", make({.filters = "01254"})},
        {"a byte short", make({.rowBytesAdded = -1})},
        {"a row short", make({.rowBytesAdded = -37})},
        {"a byte over", make({.rowBytesAdded = 1})},
        {"a row over", make({.rowBytesAdded = 37})},
        {"bytes after the stream", make({.afterStream = "xy"})},
        {"bad checksum", make({.badChecksum = true})},
        {"transparent colour",
         make({.colour = 2, .filters = "0", .level = 100, .beforeData = chunk("tRNS", grey100 + grey100 + grey100)})},
        {"gamma", make({.colour = 2, .filters = "0", .level = 100, .beforeData = chunk("gAMA", big32(100000))})},
        {"unknown ancillary chunk", make({.beforeData = chunk("prIv", "x")})},
        {"unknown critical chunk", make({.beforeData = chunk("PRIV", "x")})},
        {"text between data", make({.pieces = 2, .betweenData = chunk("tEXt", "")})},
        {"empty data chunk", make({.pieces = 2, .betweenData = chunk("IDAT", "")})},
        {"no end", make({.end = false})},
        {"bytes after the end", make({.afterEnd = "junk"})},
        {"header not first", make({.beforeHeader = kText})},
        {"header twice", make({.beforeData = header({})})},
        {"window too small",
         make({.width = 100, .height = 6, .colour = 2, .filters = "0", .sameRows = true, .window = 0})},
        {"grey", make({.colour = 0})},
        {"grey and alpha", make({.colour = 4})},
        {"16 bits", make({.depth = 16})},
        {"interlaced", make({.interlace = 1})},
    };
    for (std::size_t length = 0; length < plain.size(); ++length)
        cases.push_back({"cut at " + std::to_string(length), plain.substr(0, length)});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<Image> want = libpngReads(c.bytes);
        LogRecord::clear();
        Image img;
        ASSERT_EQ(PngImage::readMemory(c.bytes, img, c.what), want.has_value());
        if (want) {
            EXPECT_EQ(difference(img, *want), "");
        }
        EXPECT_EQ(LogRecord::lines().size(), want ? 0u : 1u);
    }
}
