// PNG reading and writing: premultiplied in memory, straight alpha or plain RGB in files, and broken files refused.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

#include <png.h>

#include "TempFolder.h"
#include "engine/base/Log.h"
#include "engine/render/PngImage.h"
#include "engine/render/TextureCache.h"
#include "fixtures/render/PixelSupport.h"

using namespace engine;

namespace {

// Colour type byte of the IHDR chunk: 2 = RGB, 6 = RGBA.
int colourType(const std::string& png) { return png.size() > 25 ? static_cast<unsigned char>(png[25]) : -1; }

}  // namespace

class RenderPng : public pixels::RenderTest {};

TEST_F(RenderPng, RgbaFilesHoldStraightAlphaAndReadBackPremultiplied) {
    pixels::TempFolder tmp;
    Image img = pixels::solid(3, 2, Color4B(64, 32, 0, 128));  // premultiplied (128, 64, 0) at half alpha
    img.pixels[4 * 1 + 3] = 0, img.pixels[4] = img.pixels[5] = img.pixels[6] = 0;  // one clear pixel
    const std::string path = tmp.file("a.png");
    ASSERT_TRUE(PngImage::write(path, img, true));
    const std::string bytes = slurp(path);
    EXPECT_EQ(colourType(bytes), 6);

    // Decode without premultiplying: the file itself is straight.
    png_image raw{};
    raw.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&raw, bytes.data(), bytes.size()));
    raw.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> straight(PNG_IMAGE_SIZE(raw));
    ASSERT_TRUE(png_image_finish_read(&raw, nullptr, straight.data(), 0, nullptr));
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
                std::size_t firstDifference = 0;
                while (firstDifference < want.pixels.size() &&
                       want.pixels[firstDifference] == back.pixels[firstDifference])
                    ++firstDifference;
                EXPECT_EQ(firstDifference, want.pixels.size()) << "first differing byte";
            }
        }
    }
}

TEST_F(RenderPng, WritingOverwritesThroughARename) {
    pixels::TempFolder tmp;
    const std::string path = tmp.file("c.png");
    ASSERT_TRUE(PngImage::write(path, pixels::solid(2, 2, Color4B(255, 0, 0, 255)), false));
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
        EXPECT_EQ(img.width, 0);
        EXPECT_EQ(LogRecord::lines().size(), 1u);
        // Through the cache an absolute path that cannot be read is simply absent.
        TextureCache::getInstance().removeAllTextures();
        LogRecord::clear();
        EXPECT_EQ(TextureCache::getInstance().addImage(path), nullptr);
        EXPECT_EQ(LogRecord::lines().size(), 1u);
    }
    LogRecord::clear();
    EXPECT_EQ(TextureCache::getInstance().addImage(tmp.file("absent.png")), nullptr);
    EXPECT_EQ(LogRecord::lines().size(), 1u);
}
