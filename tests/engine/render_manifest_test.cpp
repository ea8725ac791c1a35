// The picture manifest and the texture cache: placeholders of the listed size, real PNGs first, one warning per
// unlisted name, and reloads after the cache drops a file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/PngImage.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "fixtures/render/PixelSupport.h"

using namespace engine;

namespace {

class RenderManifest : public pixels::RenderTest {
protected:
    void SetUp() override {
        FileUtils::getInstance().setSearchPaths({tmp_.dir()});
        TextureCache::getInstance().removeAllTextures();
        TextureCache::getInstance().clearMissingPictures();
        PictureManifest::getInstance().parse(
            "# a comment\n"
            "MS_bg.png 768 1024\n"
            "  Play Button (big).png   120 110  \n"
            "Language_%d.png 1..55 300 240\n"
            "Hair_%d_front.png 0..2 40 480\n"
            "\n"
            "broken line\n"
            "Wrong_%d.png 300 240\n"
            "Zero.png 0 10\n",
            "test");
        LogRecord::clear();
    }
    pixels::TempFolder tmp_;
};

}  // namespace

class RenderManifestShipped : public pixels::RenderTest {};

TEST_F(RenderManifest, SizesComeFromExactNamesAndNumberedFamilies) {
    struct Case {
        const char* name;
        bool listed;
        float w, h;
    };
    const Case cases[] = {
        {"MS_bg.png", true, 768, 1024},
        {"Play Button (big).png", true, 120, 110},
        {"Language_1.png", true, 300, 240},
        {"Language_55.png", true, 300, 240},
        {"Language_56.png", false, 0, 0},
        {"Language_0.png", false, 0, 0},
        {"Language_07.png", false, 0, 0},
        {"Language_.png", false, 0, 0},
        {"Language_x.png", false, 0, 0},
        {"Hair_0_front.png", true, 40, 480},
        {"Hair_2_front.png", true, 40, 480},
        {"ms_bg.png", false, 0, 0},
        {"Wrong_1.png", false, 0, 0},
        {"Zero.png", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = PictureManifest::getInstance().sizeOf(c.name);
        ASSERT_EQ(size.has_value(), c.listed);
        if (c.listed) {
            EXPECT_EQ(*size, Size(c.w, c.h));
        }
    }
}

TEST_F(RenderManifest, BadLinesAreLoggedOnceEachAndSkipped) {
    PictureManifest::getInstance().parse("A.png 1 1\nbroken line\nWrong_%d.png 300 240\nZero.png 0 10\nB.png 2 2\n",
                                         "t");
    EXPECT_EQ(LogRecord::count("picture manifest"), 3);
    EXPECT_TRUE(PictureManifest::getInstance().contains("B.png"));
}

TEST_F(RenderManifest, ShippedManifestHasNoBadLines) {
    PictureManifest::getInstance().reset();
    FileUtils::getInstance().setSearchPaths({MAKEOVER_ASSETS_DIR});
    EXPECT_TRUE(PictureManifest::getInstance().contains("MS_bg.png"));
    for (const LogLine& l : LogRecord::lines()) ADD_FAILURE() << l.text;
}

TEST_F(RenderManifest, ListedPictureWithoutFileIsAnOpaqueOutlinedPlaceholderOfItsSize) {
    Texture2D* t = TextureCache::getInstance().addImage("Language_3.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 300);
    EXPECT_EQ(t->getPixelsHigh(), 240);
    const Image& img = t->getImage();
    for (std::size_t i = 3; i < img.pixels.size(); i += 4) ASSERT_EQ(img.pixels[i], 255);
    const Color4B edge = pixels::at(img, 0, 120), inside = pixels::at(img, 6, 6);
    EXPECT_LT(edge.r + edge.g + edge.b, inside.r + inside.g + inside.b);
    // Another name gets another colour; the same name the same one.
    const Color4B other = pixels::at(TextureCache::getInstance().addImage("Language_4.png")->getImage(), 6, 6);
    EXPECT_FALSE(other == inside);
    EXPECT_TRUE(pixels::at(PictureManifest::makePlaceholder("Language_3.png", 300, 240), 6, 6) == inside);
    EXPECT_TRUE(LogRecord::lines().empty());
    EXPECT_TRUE(TextureCache::getInstance().missingPictures().empty());
}

TEST_F(RenderManifest, RealPngTakesPrecedenceOverThePlaceholder) {
    ASSERT_TRUE(PngImage::write(tmp_.file("MS_bg.png"), pixels::solid(10, 20, Color4B(0, 0, 255, 255)), false));
    Texture2D* t = TextureCache::getInstance().addImage("MS_bg.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), Size(10, 20));
    EXPECT_EQ(t->getName(), tmp_.file("MS_bg.png"));  // keyed by full path
    EXPECT_EQ(TextureCache::getInstance().addImage(tmp_.file("MS_bg.png")), t);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("MS_bg.png"), t);
}

TEST_F(RenderManifest, UnlistedNameGetsASmallPlaceholderAndOneWarningEver) {
    for (int round = 0; round < 2; ++round) {
        Texture2D* t = TextureCache::getInstance().addImage("Nowhere.png");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getPixelsWide(), TextureCache::SMALL_PLACEHOLDER);
        EXPECT_EQ(t->getPixelsHigh(), TextureCache::SMALL_PLACEHOLDER);
        TextureCache::getInstance().removeAllTextures();
    }
    TextureCache::getInstance().addImage("Also Nowhere.png");
    EXPECT_EQ(LogRecord::count("missing picture: Nowhere.png"), 1);
    EXPECT_EQ(LogRecord::count("missing picture: "), 2);
    EXPECT_EQ(TextureCache::getInstance().missingPictures(),
              (std::vector<std::string>{"Nowhere.png", "Also Nowhere.png"}));
}

TEST_F(RenderManifest, DroppedEntriesReadTheFileAgainWhileHoldersKeepTheirs) {
    const std::string path = tmp_.file("Image_Save.png");
    ASSERT_TRUE(PngImage::write(path, pixels::solid(4, 4, Color4B(255, 0, 0, 255)), false));
    RefPtr<Texture2D> first = TextureCache::getInstance().addImage(path);
    ASSERT_TRUE(first);
    ASSERT_TRUE(PngImage::write(path, pixels::solid(6, 6, Color4B(0, 255, 0, 255)), false));
    EXPECT_EQ(TextureCache::getInstance().addImage(path), first.get());  // loaded once

    TextureCache::getInstance().removeTextureForKey(path);
    Texture2D* second = TextureCache::getInstance().addImage(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPixelsWide(), 6);
    EXPECT_EQ(first->getPixelsWide(), 4);  // the holder's texture is untouched

    ASSERT_TRUE(PngImage::write(path, pixels::solid(8, 8, Color4B(0, 0, 255, 255)), false));
    TextureCache::getInstance().removeAllTextures();
    EXPECT_EQ(TextureCache::getInstance().size(), 0u);
    EXPECT_EQ(TextureCache::getInstance().addImage(path)->getPixelsWide(), 8);
}

TEST_F(RenderManifest, UnusedTexturesGoOnlyWhenNothingHoldsThem) {
    AutoreleasePool::instance().drain();
    RefPtr<Texture2D> held = TextureCache::getInstance().addImage("MS_bg.png");
    TextureCache::getInstance().addImage("Language_1.png");
    AutoreleasePool::instance().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance().size(), 1u);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("MS_bg.png"), held.get());
}

TEST_F(RenderManifest, SpriteFramesCoverTheWholePictureAndAreLookedUpByName) {
    SpriteFrame* f = SpriteFrame::create("Language_2.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), Rect(0, 0, 300, 240));
    EXPECT_EQ(SpriteFrame::create(tmp_.file("gone.png")), nullptr);
    SpriteFrameCache::getInstance().addSpriteFrame(f, "lang2");
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("lang2"), f);
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("lang3"), nullptr);
    SpriteFrameCache::getInstance().removeSpriteFrames();
    EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("lang2"), nullptr);
}

// Every picture name written out in the game's sources is in the shipped manifest (a numbered family by its
// pattern), so no scene falls back to the small placeholder. Names built at run time are not seen here; the
// recorded tour catches those through TextureCache::missingPictures().
TEST_F(RenderManifestShipped, EveryPictureTheGameNamesIsListed) {
    namespace fs = std::filesystem;
    const fs::path game = fs::path(MAKEOVER_ASSETS_DIR).parent_path() / "game";
    if (!fs::exists(game)) GTEST_SKIP() << "no game sources";
    // Files the game writes into the writable folder itself.
    const std::set<std::string> written = {"Image_Save.png", "Girl.png", "Camera_Screen_Full_main.png"};
    FileUtils::getInstance().setSearchPaths({MAKEOVER_ASSETS_DIR});
    PictureManifest::getInstance().reset();
    std::set<std::string> missing;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Each string literal ending in ".png" (a plain scan: escapes never occur in picture names).
        for (std::size_t end = text.find(".png\""); end != std::string::npos; end = text.find(".png\"", end + 1)) {
            const std::size_t open = text.rfind('"', end);
            if (open == std::string::npos || text.find('\n', open) < end) continue;
            const std::string name = text.substr(open + 1, end + 4 - open - 1);
            if (name.size() <= 4 || name[0] == '.' || name[0] == '/' || written.count(name)) continue;
            const bool listed = name.find('%') == std::string::npos ? PictureManifest::getInstance().contains(name)
                                                                    : PictureManifest::getInstance().hasFamily(name);
            if (!listed) missing.insert(name + " (" + entry.path().filename().string() + ")");
        }
    }
    for (const std::string& m : missing) ADD_FAILURE() << "not in assets/pictures.manifest: " << m;
}
