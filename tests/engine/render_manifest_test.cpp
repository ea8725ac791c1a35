// The picture manifest and the texture cache: placeholders of the listed size, real PNGs first, one warning per
// unlisted name, and reloads after the cache drops a file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/PropertyList.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/PngImage.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "fixtures/render/PixelSupport.h"
#include "harness/Harness.h"

using namespace engine;

namespace {

// Each test starts with one temporary search folder, an emptied texture cache and a small known
// manifest. A picture therefore has a real PNG only if the test writes one into tmp_, and a listed
// name otherwise gets a placeholder.
class RenderManifest : public pixels::RenderTest {
protected:
    void SetUp() override {
        // The temporary folder is the only search path, so no shipped PNG can take the place of a
        // placeholder the tests expect.
        FileUtils::getInstance().setSearchPaths({tmp_.dir()});
        TextureCache::getInstance().removeAllTextures();
        // The list of missing names outlives removeAllTextures, so it needs its own reset.
        // Otherwise a name reported in one test could keep its warning from appearing in the next.
        TextureCache::getInstance().clearMissingPictures();
        // The sizes are read after the whole name, so names may hold spaces and brackets, and
        // blanks around a line don't count. The last three entries are bad on purpose: no sizes, a
        // %d pattern without a range, and a zero width.
        PictureManifest::getInstance().parse("# a comment\n"
                                             "MS_bg.png 768 1024\n"
                                             "  Play Button (big).png   120 110  \n"
                                             "Language_%d.png 1..55 300 240\n"
                                             "Hair_%d_front.png 0..2 40 480\n"
                                             "\n"
                                             "broken line\n"
                                             "Wrong_%d.png 300 240\n"
                                             "Zero.png 0 10\n",
                                             "test");
        // Must come after parse, which logs the three bad lines. Tests that expect an empty log
        // would fail on them.
        LogRecord::clear();
    }
    pixels::TempFolder tmp_;
};

}  // namespace

// There is no manifest set-up here, unlike RenderManifest. The managers are shared across tests,
// so each test sets the search path and resets the manifest itself before asking for anything.
class RenderManifestShipped : public pixels::RenderTest {};

TEST_F(RenderManifest, SizesComeFromExactNamesAndNumberedFamilies) {
    struct Case {
        const char* name;
        bool listed;
        float w, h;
    };
    // A range includes both ends: 1..55 takes 1 and 55 but not 0 or 56. The number must be written
    // plainly, so "07" doesn't match, nor does an empty or non-numeric part. Names are
    // case-sensitive, and the two entries rejected by the parser list nothing.
    const Case cases[] = {
        {"MS_bg.png", true, 768, 1024},      {"Play Button (big).png", true, 120, 110},
        {"Language_1.png", true, 300, 240},  {"Language_55.png", true, 300, 240},
        {"Language_56.png", false, 0, 0},    {"Language_0.png", false, 0, 0},
        {"Language_07.png", false, 0, 0},    {"Language_.png", false, 0, 0},
        {"Language_x.png", false, 0, 0},     {"Hair_0_front.png", true, 40, 480},
        {"Hair_2_front.png", true, 40, 480}, {"ms_bg.png", false, 0, 0},
        {"Wrong_1.png", false, 0, 0},        {"Zero.png", false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto size = PictureManifest::getInstance().sizeOf(c.name);
        // Stops the test on a mismatch, because the size is dereferenced below for listed names.
        ASSERT_EQ(size.has_value(), c.listed);
        if (c.listed) {
            EXPECT_EQ(*size, Size(c.w, c.h));
        }
    }
}

TEST_F(RenderManifest, BadLinesAreLoggedOnceEachAndSkipped) {
    PictureManifest::getInstance().parse("A.png 1 1\nbroken line\nWrong_%d.png 300 240\nZero.png 0 10\nB.png 2 2\n",
                                         "t");
    // The three are the line without sizes, the pattern without a range and the zero width. A.png
    // and B.png add nothing to the count.
    EXPECT_EQ(LogRecord::count("picture manifest"), 3);
    // B.png comes after all the bad lines, so finding it shows that parsing carries on past them.
    EXPECT_TRUE(PictureManifest::getInstance().contains("B.png"));
}

TEST_F(RenderManifest, ShippedManifestHasNoBadLines) {
    // Drops the entries parsed in SetUp, which also list MS_bg.png and would let the check below
    // succeed without the shipped manifest.
    PictureManifest::getInstance().reset();
    FileUtils::getInstance().setSearchPaths({MAKEOVER_ASSETS_DIR});
    // This question is what makes the shipped manifest load, after the reset and from the new
    // search path. It has to come before the log is read, or there would be no parse messages to
    // see.
    EXPECT_TRUE(PictureManifest::getInstance().contains("MS_bg.png"));
    for (const LogLine& l : LogRecord::lines()) ADD_FAILURE() << l.text;
}

TEST_F(RenderManifest, ListedPictureWithoutFileIsAnOpaqueOutlinedPlaceholderOfItsSize) {
    Texture2D* t = TextureCache::getInstance().addImage("Language_3.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getPixelsWide(), 300);
    EXPECT_EQ(t->getPixelsHigh(), 240);
    const Image& img = t->getImage();
    // Pixels are four bytes with alpha last, so the alpha bytes are at 3, 7, 11 and so on.
    for (std::size_t i = 3; i < img.pixels.size(); i += 4) ASSERT_EQ(img.pixels[i], 255);
    // The first point is halfway up the left border and the second lies a few pixels in from the
    // corner, past the outline. The channel sums are compared because the fill colour depends on
    // the name.
    const Color4B edge = pixels::at(img, 0, 120), inside = pixels::at(img, 6, 6);
    EXPECT_LT(edge.r + edge.g + edge.b, inside.r + inside.g + inside.b);
    // Another name gets another colour; the same name the same one.
    const Color4B other = pixels::at(TextureCache::getInstance().addImage("Language_4.png")->getImage(), 6, 6);
    EXPECT_FALSE(other == inside);
    // Built directly, without the cache, to show that the colour depends on the arguments and not
    // on the order in which pictures were requested.
    EXPECT_TRUE(pixels::at(PictureManifest::makePlaceholder("Language_3.png", 300, 240), 6, 6) == inside);
    EXPECT_TRUE(LogRecord::lines().empty());
    EXPECT_TRUE(TextureCache::getInstance().missingPictures().empty());
}

TEST_F(RenderManifest, RealPngTakesPrecedenceOverThePlaceholder) {
    // The file is 10 x 20 while the manifest lists 768 x 1024, so the size of the texture tells
    // which source was used.
    ASSERT_TRUE(PngImage::write(tmp_.file("MS_bg.png"), pixels::solid(10, 20, Color4B(0, 0, 255, 255)), false));
    Texture2D* t = TextureCache::getInstance().addImage("MS_bg.png");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->getContentSize(), Size(10, 20));
    EXPECT_EQ(t->getName(), tmp_.file("MS_bg.png"));  // keyed by full path
    // The short name and the full path must lead to one entry. Two entries would mean loading the
    // same file twice.
    EXPECT_EQ(TextureCache::getInstance().addImage(tmp_.file("MS_bg.png")), t);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("MS_bg.png"), t);
}

TEST_F(RenderManifest, UnlistedNameGetsASmallPlaceholderAndOneWarningEver) {
    // Emptying the cache between rounds makes the second request build the placeholder anew. The
    // warning must still not be repeated, so the record of reported names can't live with the
    // cached textures.
    for (int round = 0; round < 2; ++round) {
        Texture2D* t = TextureCache::getInstance().addImage("Nowhere.png");
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->getPixelsWide(), TextureCache::SMALL_PLACEHOLDER);
        EXPECT_EQ(t->getPixelsHigh(), TextureCache::SMALL_PLACEHOLDER);
        TextureCache::getInstance().removeAllTextures();
    }
    TextureCache::getInstance().addImage("Also Nowhere.png");
    EXPECT_EQ(LogRecord::count("missing picture: Nowhere.png"), 1);
    // The shorter text matches the warnings for both names. The count above matches only the
    // first, since "Also" follows the prefix in the other one.
    EXPECT_EQ(LogRecord::count("missing picture: "), 2);
    // Names are kept in the order they were first requested, without duplicates.
    EXPECT_EQ(TextureCache::getInstance().missingPictures(),
              (std::vector<std::string>{"Nowhere.png", "Also Nowhere.png"}));
}

TEST_F(RenderManifest, DroppedEntriesReadTheFileAgainWhileHoldersKeepTheirs) {
    const std::string path = tmp_.file("Image_Save.png");
    ASSERT_TRUE(PngImage::write(path, pixels::solid(4, 4, Color4B(255, 0, 0, 255)), false));
    // The RefPtr keeps this texture alive after the cache drops it, so its size can still be read
    // further down.
    RefPtr<Texture2D> first = TextureCache::getInstance().addImage(path);
    ASSERT_TRUE(first);
    // The file changes from 4 x 4 to 6 x 6 while its entry is cached. The cache doesn't watch the
    // disk, so the next request still returns the old texture.
    ASSERT_TRUE(PngImage::write(path, pixels::solid(6, 6, Color4B(0, 255, 0, 255)), false));
    EXPECT_EQ(TextureCache::getInstance().addImage(path), first.get());  // loaded once

    TextureCache::getInstance().removeTextureForKey(path);
    Texture2D* second = TextureCache::getInstance().addImage(path);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->getPixelsWide(), 6);
    EXPECT_EQ(first->getPixelsWide(), 4);  // the holder's texture is untouched

    // A third size tells a fresh read after removeAllTextures from both earlier versions of the
    // file.
    ASSERT_TRUE(PngImage::write(path, pixels::solid(8, 8, Color4B(0, 0, 255, 255)), false));
    TextureCache::getInstance().removeAllTextures();
    EXPECT_EQ(TextureCache::getInstance().size(), 0u);
    EXPECT_EQ(TextureCache::getInstance().addImage(path)->getPixelsWide(), 8);
}

TEST_F(RenderManifest, UnusedTexturesGoOnlyWhenNothingHoldsThem) {
    // Clears references left waiting in the pool, so the test starts from the holders it creates
    // itself.
    AutoreleasePool::instance().drain();
    RefPtr<Texture2D> held = TextureCache::getInstance().addImage("MS_bg.png");
    TextureCache::getInstance().addImage("Language_1.png");
    // References still waiting in the pool would count as holders. After this drain only the cache
    // holds Language_1.png, while MS_bg.png is also held by the RefPtr.
    AutoreleasePool::instance().drain();
    TextureCache::getInstance().removeUnusedTextures();
    EXPECT_EQ(TextureCache::getInstance().size(), 1u);
    EXPECT_EQ(TextureCache::getInstance().getTextureForKey("MS_bg.png"), held.get());
}

// When a scene replaces another, what only the old scene showed and what nothing but the cache held are let go;
// what the new scene shows and what someone keeps a handle to stay, and a picture let go is made again on request.
TEST_F(RenderManifest, AReplacedSceneTakesAwayThePicturesNothingElseHolds) {
    // The pictures cover four cases: shown only by the old scene, shown by both, held only by the
    // cache, and held by a handle. Each is checked after the scene change.
    harness::Harness h;
    Scene* before = Scene::create();
    before->addChild(Sprite::create("MS_bg.png"));
    before->addChild(Sprite::create("Language_3.png"));
    Director::getInstance()->runWithScene(before);
    h.frames(1);
    TextureCache& cache = TextureCache::getInstance();
    cache.addImage("Language_1.png");
    RefPtr<Texture2D> kept = cache.addImage("Hair_1_front.png");
    // A plain pointer adds no reference, so the sprites alone must carry this texture through the
    // change. It is only compared below, not read through.
    Texture2D* shownOnBoth = cache.getTextureForKey("Language_3.png");

    Scene* after = Scene::create();
    after->addChild(Sprite::create("Language_2.png"));
    after->addChild(Sprite::create("Language_3.png"));
    // The new scene is built in full first. Its sprite already holds Language_3.png when the old
    // scene lets go, so that texture never becomes unused.
    Director::getInstance()->replaceScene(after);
    // The change of scene and the clean-up that follows it take effect while a frame runs, so the
    // checks come after this one.
    h.frames(1);
    EXPECT_EQ(cache.getTextureForKey("MS_bg.png"), nullptr) << "only the old scene showed it";
    EXPECT_EQ(cache.getTextureForKey("Language_1.png"), nullptr) << "only the cache held it";
    EXPECT_NE(cache.getTextureForKey("Language_2.png"), nullptr);
    EXPECT_EQ(cache.getTextureForKey("Language_3.png"), shownOnBoth);
    EXPECT_EQ(cache.getTextureForKey("Hair_1_front.png"), kept.get());
    // The dropped picture is still listed, so asking again gives a placeholder of the listed width
    // and not the small one.
    Texture2D* again = cache.addImage("MS_bg.png");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->getPixelsWide(), 768);
}

TEST_F(RenderManifest, SpriteFramesCoverTheWholePictureAndAreLookedUpByName) {
    SpriteFrame* f = SpriteFrame::create("Language_2.png");
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->getRect(), Rect(0, 0, 300, 240));
    // A full path to a file that doesn't exist gives no frame. An unlisted short name is treated
    // differently: addImage answers it with a small placeholder.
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
    // The game folder is looked for beside the assets folder. The assets path must not end in a
    // slash, since parent_path would then remove only the slash and the search would go inside the
    // assets.
    const fs::path game = fs::path(MAKEOVER_ASSETS_DIR).parent_path() / "game";
    if (!fs::exists(game)) GTEST_SKIP() << "no game sources";
    // Files the game writes into the writable folder itself.
    const std::set<std::string> written = {"Image_Save.png", "Girl.png", "Camera_Screen_Full_main.png"};
    FileUtils::getInstance().setSearchPaths({MAKEOVER_ASSETS_DIR});
    PictureManifest::getInstance().reset();
    // The set reports a name used several times in one source file once, and gives the failures in
    // sorted order.
    std::set<std::string> missing;
    for (const auto& entry : fs::recursive_directory_iterator(game)) {
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Each string literal ending in ".png" (a plain scan: escapes never occur in picture names).
        for (std::size_t end = text.find(".png\""); end != std::string::npos; end = text.find(".png\"", end + 1)) {
            // Searching back from the dot finds the opening quote. With that quote at 0,
            // "MS_bg.png" has its dot at 6, and the length 6 + 4 - 0 - 1 = 9 takes the name with
            // its extension and without quotes.
            const std::size_t open = text.rfind('"', end);
            // A line break between the quote and the extension means the quote belongs to an
            // earlier line and doesn't open this literal.
            if (open == std::string::npos || text.find('\n', open) < end) continue;
            const std::string name = text.substr(open + 1, end + 4 - open - 1);
            // Passes over a bare ".png" and strings starting with a dot or slash, which are
            // endings or paths rather than picture names, as well as the files the game writes
            // itself.
            if (name.size() <= 4 || name[0] == '.' || name[0] == '/' || written.count(name)) continue;
            // A name with a percent sign is a format string. It must match the pattern of a
            // numbered family, because contains answers for finished names.
            const bool listed = name.find('%') == std::string::npos ? PictureManifest::getInstance().contains(name)
                                                                    : PictureManifest::getInstance().hasFamily(name);
            if (!listed) missing.insert(name + " (" + entry.path().filename().string() + ")");
        }
    }
    // One failure for each name, so a single run shows them all.
    for (const std::string& m : missing) ADD_FAILURE() << "not in assets/pictures.manifest: " << m;
}

// ---- placeholder looks: options after the sizes shape the placeholder and cut transparent holes ----

namespace {

using Look = PictureManifest::Look;
using Shape = PictureManifest::Shape;

// Every texel keeps premultiplied colour: no channel above its alpha.
::testing::AssertionResult premultiplied(const Image& img) {
    // A fully transparent texel must therefore be all zeros. The check stops at the first offender
    // and reports the texel's number: byte 12 is texel 3.
    for (std::size_t i = 0; i < img.pixels.size(); i += 4) {
        const uint8_t a = img.pixels[i + 3];
        if (img.pixels[i] > a || img.pixels[i + 1] > a || img.pixels[i + 2] > a)
            return ::testing::AssertionFailure() << "texel " << i / 4 << " brighter than its alpha " << int(a);
    }
    return ::testing::AssertionSuccess();
}

// With the defaults nothing is cut out: a centre radius of 0 means no disc, and the list of holes
// is empty.
Look lookWith(Shape shape, float centreHole = 0, std::vector<PictureManifest::Hole> holes = {}) {
    Look l;
    l.shape = shape;
    l.centreHole = centreHole;
    l.holes = std::move(holes);
    return l;
}

}  // namespace

TEST_F(RenderManifest, OptionsAfterTheSizesSetTheLookAndNamesStayWhole) {
    // An equals sign marks an option only after the two sizes, so "a=b.png" remains a name.
    // Options apply from left to right and the last shape wins.
    PictureManifest::getInstance().parse("Plain.png 10 10\n"
                                         "Bubble.png 40 40 shape=ellipse\n"
                                         "Nothing 0.png 30 30 shape=clear\n"
                                         "Iris.png 768 1024 shape=disc-hole:40\n"
                                         "a=b.png 20 20\n"
                                         "Face parts.png 200 300 holes=50,100,12;150.5,100,12\n"
                                         "Ring.png 120 120 shape=ellipse holes=60,60,40\n"
                                         "Drop_%d.png 1..3 35 35 shape=ellipse\n"
                                         "Later wins.png 8 8 shape=clear shape=box\n"
                                         "Hole undone.png 8 8 shape=disc-hole:3 shape=ellipse\n",
                                         "t");
    EXPECT_TRUE(LogRecord::lines().empty());
    struct Case {
        const char* name;
        Shape shape;
        float centreHole;
        std::size_t holes;
        Size size;
    };
    // The disc-hole shape is stored as a Box with a centre radius, so "Iris.png" expects Box and
    // 40. A later shape also clears that radius, which is why "Hole undone.png" ends with 0. An
    // unlisted name gets the plain default look.
    const Case cases[] = {
        {"Plain.png", Shape::Box, 0, 0, {10, 10}},       {"Bubble.png", Shape::Ellipse, 0, 0, {40, 40}},
        {"Nothing 0.png", Shape::Clear, 0, 0, {30, 30}}, {"Iris.png", Shape::Box, 40, 0, {768, 1024}},
        {"a=b.png", Shape::Box, 0, 0, {20, 20}},         {"Face parts.png", Shape::Box, 0, 2, {200, 300}},
        {"Ring.png", Shape::Ellipse, 0, 1, {120, 120}},  {"Drop_3.png", Shape::Ellipse, 0, 0, {35, 35}},
        {"Later wins.png", Shape::Box, 0, 0, {8, 8}},    {"Hole undone.png", Shape::Ellipse, 0, 0, {8, 8}},
        {"Unlisted.png", Shape::Box, 0, 0, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Look l = PictureManifest::getInstance().lookOf(c.name);
        EXPECT_EQ(l.shape, c.shape);
        EXPECT_EQ(l.centreHole, c.centreHole);
        EXPECT_EQ(l.holes.size(), c.holes);
        EXPECT_EQ(PictureManifest::getInstance().sizeOf(c.name).value_or(Size(0, 0)), c.size);
    }
    // Semicolons separate the holes, each given as x, y and radius. Fractions are kept, and the
    // order in the list is the order in the line.
    const Look face = PictureManifest::getInstance().lookOf("Face parts.png");
    ASSERT_EQ(face.holes.size(), 2u);
    EXPECT_EQ(face.holes[1].x, 150.5f);
    EXPECT_EQ(face.holes[1].y, 100.0f);
    EXPECT_EQ(face.holes[1].r, 12.0f);
}

TEST_F(RenderManifest, ABadOptionIsLoggedAndDroppedWhileItsPictureStaysListed) {
    // These cover an unknown shape, an absent, negative or non-numeric radius, a hole with too few
    // numbers or zero radius, a trailing semicolon, and unknown or empty keys. In
    // "holes=1,2,3;4,5,x" the first hole is valid, yet the whole option is dropped.
    const char* bad[] = {"shape=star",  "shape=disc-hole:", "shape=disc-hole:-3", "shape=disc-hole:nan", "holes=1,2",
                         "holes=1,2,0", "holes=1,2,3;",     "holes=1,2,3;4,5,x",  "colour=red",          "=1"};
    for (const char* option : bad) {
        SCOPED_TRACE(option);
        LogRecord::clear();
        PictureManifest::getInstance().parse(std::string("Pic.png 50 40 shape=ellipse ") + option + "\n", "t");
        // The message carries the source name given to parse and the line number, here "t" and 1.
        EXPECT_EQ(LogRecord::count("picture manifest t:1: option"), 1);
        EXPECT_EQ(LogRecord::lines().size(), 1u);
        EXPECT_EQ(PictureManifest::getInstance().sizeOf("Pic.png"), Size(50, 40));
        const Look l = PictureManifest::getInstance().lookOf("Pic.png");
        EXPECT_EQ(l.shape, Shape::Ellipse);  // the good option before it still counts
        EXPECT_TRUE(l.holes.empty());
        EXPECT_EQ(l.centreHole, 0.0f);
    }
    // Options without sizes are no entry at all.
    LogRecord::clear();
    PictureManifest::getInstance().parse("Pic.png shape=ellipse\n", "t");
    // The loop above left Pic.png listed, so this also shows that each parse replaces the earlier
    // entries instead of adding to them.
    EXPECT_FALSE(PictureManifest::getInstance().contains("Pic.png"));
    EXPECT_EQ(LogRecord::count("expected 'name width height'"), 1);
}

TEST_F(RenderManifest, EachShapeIsTransparentWhereItShouldBeAndPremultiplied) {
    // Points count from the bottom left, as the holes in a look do.
    struct Probe {
        int x, yUp;
        int alpha;  // -1: partly covered (an anti-aliased edge), strictly between 0 and 255
    };
    struct Case {
        const char* what;
        int w, h;
        Look look;
        std::vector<Probe> probes;
    };
    // Probes are judged at pixel centres. In the 60 x 40 ellipse, pixel (4,4) gives (25.5/30)² +
    // (15.5/20)² = 1.32, outside, while (10,10) gives 0.65, inside. For the radius 40 disc, the
    // offset (28,28) is 28.5 × √2 = 40.3 from the centre, right on the rim, so it must be partly
    // covered.
    const Case cases[] = {
        {"box", 60, 40, lookWith(Shape::Box), {{0, 0, 255}, {59, 39, 255}, {30, 20, 255}}},
        {"clear", 60, 40, lookWith(Shape::Clear), {{0, 0, 0}, {30, 20, 0}, {59, 39, 0}}},
        // Corners out; the centre and (a pixel in from) the middle of each side in.
        {"ellipse",
         60,
         40,
         lookWith(Shape::Ellipse),
         {{0, 0, 0},
          {59, 0, 0},
          {0, 39, 0},
          {59, 39, 0},
          {4, 4, 0},
          {30, 20, 255},
          {1, 20, 255},
          {58, 19, 255},
          {30, 1, 255},
          {29, 38, 255},
          {10, 10, 255},
          {0, 20, -1}}},
        // A thin strand: still closed at both ends, open along its middle.
        {"strand",
         40,
         480,
         lookWith(Shape::Ellipse),
         {{20, 3, 255}, {0, 0, 0}, {39, 479, 0}, {1, 240, 255}, {20, 470, 255}}},
        // The centre disc of radius 40 in a 768 x 1024 box: clear inside, soft at its rim, opaque outside.
        {"disc hole",
         768,
         1024,
         lookWith(Shape::Box, 40),
         {{384, 512, 0},
          {384 + 38, 512, 0},
          {384, 512 - 39, 0},
          {384 + 28, 512 + 28, -1},
          {384 + 43, 512, 255},
          {384, 512 + 43, 255},
          {0, 0, 255},
          {767, 1023, 255}}},
        // Holes measured from the bottom left: the mirrored point at the top stays opaque.
        {"holes",
         100,
         50,
         lookWith(Shape::Box, 0, {{20, 10, 6}, {80.5f, 25, 4}}),
         {{20, 10, 0}, {24, 10, 0}, {20, 39, 255}, {80, 25, 0}, {80, 30, 255}, {50, 25, 255}, {20, 17, 255}}},
        // An ellipse with a hole makes a ring.
        {"ring",
         120,
         120,
         lookWith(Shape::Ellipse, 0, {{60, 60, 40}}),
         {{60, 60, 0}, {60 + 35, 60, 0}, {60 + 50, 60, 255}, {60, 60 - 50, 255}, {2, 2, 0}}},
        // A hole partly outside the picture only cuts the part inside.
        {"hole over the edge", 50, 50, lookWith(Shape::Box, 0, {{0, 0, 10}}), {{0, 0, 0}, {5, 5, 0}, {20, 20, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The look is passed in directly, so these cases don't depend on what the manifest lists.
        const Image img = PictureManifest::makePlaceholder("Probe.png", c.w, c.h, c.look);
        ASSERT_EQ(img.width, c.w);
        ASSERT_EQ(img.height, c.h);
        EXPECT_TRUE(premultiplied(img));
        for (const Probe& p : c.probes) {
            SCOPED_TRACE(::testing::Message() << "at " << p.x << "," << p.yUp);
            const Color4B px = pixels::at(img, p.x, p.yUp);
            if (p.alpha < 0) {
                EXPECT_GT(px.a, 0);
                EXPECT_LT(px.a, 255);
            } else {
                EXPECT_EQ(px.a, p.alpha);
                // Colour left under zero alpha would break the premultiplied rule, so the whole
                // texel has to be zero.
                if (p.alpha == 0) {
                    EXPECT_TRUE(px == Color4B(0, 0, 0, 0));
                }
            }
        }
    }
}

TEST_F(RenderManifest, ShapedEdgesGetTheDarkOutlineToo) {
    // The plain box supplies the reference colours. The ring uses the same name, so it gets the
    // same fill and outline and can be compared with them.
    const Image box = PictureManifest::makePlaceholder("Probe.png", 120, 120, lookWith(Shape::Box));
    const Color4B fill = pixels::at(box, 10, 10), outline = pixels::at(box, 0, 60);
    ASSERT_LT(outline.r + outline.g + outline.b, fill.r + fill.g + fill.b);
    const Image ring =
        PictureManifest::makePlaceholder("Probe.png", 120, 120, lookWith(Shape::Ellipse, 0, {{60, 60, 40}}));
    // Just inside the outer edge and just outside the hole: outline; between them: fill.
    EXPECT_TRUE(pixels::near(pixels::at(ring, 1, 60), outline, 1));
    // Pixel 101 is centred 41.5 from the middle, 1.5 beyond the hole's radius of 40, and so falls
    // in the outline. Pixel 110 is at 50.5, about ten pixels from both edges, and so shows the
    // fill.
    EXPECT_TRUE(pixels::near(pixels::at(ring, 60 + 41, 60), outline, 1));
    EXPECT_TRUE(pixels::near(pixels::at(ring, 60 + 50, 60), fill, 1));
}

TEST_F(RenderManifest, ListedShapesReachTheTextureCache) {
    PictureManifest::getInstance().parse("Bubble.png 40 40 shape=ellipse\nDot.png 30 30\nNone.png 16 16 shape=clear\n",
                                         "t");
    Texture2D* bubble = TextureCache::getInstance().addImage("Bubble.png");
    ASSERT_NE(bubble, nullptr);
    // The opaque flag has to follow the shape, since an ellipse has clear corners. The plain box
    // below keeps the flag set.
    EXPECT_FALSE(bubble->isOpaque());
    EXPECT_EQ(pixels::at(bubble->getImage(), 0, 0).a, 0);
    EXPECT_EQ(pixels::at(bubble->getImage(), 20, 20).a, 255);
    EXPECT_TRUE(TextureCache::getInstance().addImage("Dot.png")->isOpaque());
    // The reference points into a texture owned by the cache, so it is valid only while that entry
    // stays cached.
    const Image& none = TextureCache::getInstance().addImage("None.png")->getImage();
    EXPECT_TRUE(std::all_of(none.pixels.begin(), none.pixels.end(), [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(LogRecord::lines().empty());
}

namespace {

// The shipped manifest's placeholder for a name, at its listed size and look.
Image shippedPlaceholder(const std::string& name) {
    // An unlisted name gives an empty image, which callers must check for. No look is passed to
    // makePlaceholder, so the one listed under the name applies.
    const auto size = PictureManifest::getInstance().sizeOf(name);
    if (!size) return Image{};
    return PictureManifest::makePlaceholder(name, int(size->width), int(size->height));
}

// Alpha of a picture centred at c at design point p (uniform scale s), or -1 outside the picture.
int alphaOver(const Image& img, Vec2 c, float s, Vec2 p) {
    // Undoes the drawing: move to the picture's centre, divide by the scale, then count from its
    // bottom left. For a 768 x 1024 picture centred at (384,512) at scale 17, the point (1024,512)
    // gives 640 / 17 + 384 = 421.6, so pixel 421.
    const float x = (p.x - c.x) / s + img.width / 2.0f, y = (p.y - c.y) / s + img.height / 2.0f;
    // Tested before the conversion to int, which rounds towards zero and would turn -0.5 into
    // pixel 0.
    if (x < 0 || y < 0 || x >= img.width || y >= img.height) return -1;
    return pixels::at(img, int(x), int(y)).a;
}

}  // namespace

// The iris covers the canvas at scale 1 but for a small disc, and at scale 17 lets the whole canvas show (640 is
// the canvas's half diagonal): both for the shipped picture and for its placeholder.
TEST_F(RenderManifestShipped, TheIrisClosesOverTheCanvasAndOpensClearOfIt) {
    FileUtils::getInstance().setSearchPaths({MAKEOVER_ASSETS_DIR});
    PictureManifest::getInstance().reset();
    // A RoundFade.png cached under another search path would otherwise be returned in place of the
    // one meant here.
    TextureCache::getInstance().removeAllTextures();
    std::vector<std::pair<std::string, Image>> pictures = {{"placeholder", shippedPlaceholder("RoundFade.png")}};
    if (Texture2D* t = TextureCache::getInstance().addImage("RoundFade.png"))
        pictures.emplace_back("shipped", t->getImage());
    const Vec2 centre(384, 512);
    for (const auto& [what, img] : pictures) {
        SCOPED_TRACE(what);
        ASSERT_GE(img.width, 768);
        ASSERT_GE(img.height, 1024);
        // Tries 32 directions at the centre, half way and the full 640. At scale 17 the farthest
        // points land 640 / 17 = 37.6 pixels from the picture's centre, so the disc must be fully
        // clear out to there. A result of -1 fails too.
        for (int i = 0; i < 32; ++i) {
            const float a = float(i) * 6.2831853f / 32;
            for (float r : {0.0f, 320.0f, 640.0f}) {
                const Vec2 p(centre.x + r * std::cos(a), centre.y + r * std::sin(a));
                EXPECT_EQ(alphaOver(img, centre, 17.0f, p), 0) << "open, at " << p.x << "," << p.y;
            }
        }
        int covered = 0, total = 0;
        for (int y = 0; y < 1024; y += 8)
            for (int x = 0; x < 768; x += 8) {
                // Leaves out the small opening and its soft rim, where full cover isn't expected
                // at scale 1.
                if (std::hypot(x - centre.x, y - centre.y) < 48) continue;
                ++total;
                // Only alpha 255 counts as covered. A point off the picture returns -1 and fails
                // as well, so the picture must reach the canvas edges.
                covered += alphaOver(img, centre, 1.0f, Vec2(float(x), float(y))) == 255;
            }
        EXPECT_EQ(covered, total) << "closed";
    }
}

// The salon girl's face parts drawn over the eyes (body, open eyes, lashes) are clear over both lenses, and
// whatever they let through lies on the eye white drawn behind them, never on the hair or the sofa.
TEST_F(RenderManifestShipped, TheSalonGirlsEyeOpeningsShowTheEyesAndNothingElse) {
    const std::string table = std::string(MAKEOVER_ASSETS_DIR) + "/HairSalonConfig.plist";
    if (!std::filesystem::exists(table)) GTEST_SKIP() << "no salon layout table";
    FileUtils::getInstance().setSearchPaths({MAKEOVER_ASSETS_DIR});
    PictureManifest::getInstance().reset();
    const ValueMap layout = PropertyList::readFile(table);
    // Reads an entry's position from the layout table. A coordinate the entry doesn't give counts
    // as 0.
    auto place = [&](const char* entry) {
        const auto it = layout.find(entry);
        if (it == layout.end()) return Vec2(NAN, NAN);
        const ValueMap& m = it->second.asValueMap();
        return Vec2(m.count("PosX") ? m.at("PosX").asFloat() : 0, m.count("PosY") ? m.at("PosY").asFloat() : 0);
    };
    const Vec2 white = place("Character_EyeWhitePart");
    const auto whiteSize = PictureManifest::getInstance().sizeOf("HV_Character_EyeWhitePart.png");
    const auto lensSize = PictureManifest::getInstance().sizeOf("HV_Character_EyeLance.png");
    ASSERT_TRUE(whiteSize && lensSize);
    // Positions in the table are picture centres, so half the size is taken off to get the lower
    // left corner.
    const Rect whiteRect(white.x - whiteSize->width / 2, white.y - whiteSize->height / 2, whiteSize->width,
                         whiteSize->height);
    // Half the shorter side, so the circle tested fits inside the lens picture even if that isn't
    // square.
    const float lensR = std::min(lensSize->width, lensSize->height) / 2;
    const struct {
        const char* picture;
        const char* entry;
    } over[] = {{"HV_Character_Body.png", "Character_Body"},
                {"HV_Character_openEye.png", "Character_EyeAnimation"},
                {"HV_Character_eyelash.png", "Character_EyeLash"}};
    for (const auto& o : over) {
        SCOPED_TRACE(o.picture);
        const Image img = shippedPlaceholder(o.picture);
        // An unlisted picture has to stop here. On an empty image alphaOver would return -1
        // everywhere and the leak loop would not run, so both checks would succeed without testing
        // anything.
        ASSERT_GT(img.width, 0);
        const Vec2 at = place(o.entry);
        for (const char* lens : {"Character_EyeLance1", "Character_EyeLance2"}) {
            const Vec2 l = place(lens);
            // Steps over the lens in a grid of 2, keeping 4 inside its rim so that soft edges of
            // the opening don't count.
            for (float dx = -lensR + 4; dx <= lensR - 4; dx += 2)
                for (float dy = -lensR + 4; dy <= lensR - 4; dy += 2) {
                    if (std::hypot(dx, dy) > lensR - 4) continue;
                    // Both 0 (clear) and -1 (the picture doesn't reach this point) let the eye
                    // show through.
                    EXPECT_LE(alphaOver(img, at, 1.0f, Vec2(l.x + dx, l.y + dy)), 0) << lens << " " << dx << "," << dy;
                }
        }
        int leaks = 0;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x) {
                // Partly covered pixels count as see-through too, including soft edges along the
                // outside of the picture.
                if (pixels::at(img, x, y).a == 255) continue;
                // The reverse of alphaOver at scale 1, taken at the pixel's centre: a picture 200
                // wide placed at x = 400 has its first pixel at 300.5.
                const Vec2 p(at.x - img.width / 2.0f + x + 0.5f, at.y - img.height / 2.0f + y + 0.5f);
                leaks += !whiteRect.containsPoint(p);
            }
        EXPECT_EQ(leaks, 0) << "see-through pixels off the eye white";
    }
}
