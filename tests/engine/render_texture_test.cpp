// Render textures: clear, draw over, own-transform visits, the erase brush, read-back and PNG saves, and drawing a
// render texture as a node.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/PngImage.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Layer.h"
#include "engine/scene/RenderTexture.h"
#include "engine/scene/Sprite.h"
#include "fixtures/render/PixelSupport.h"

using namespace engine;
using pixels::at;
using pixels::near;

namespace {

// The source adds nothing and the target is multiplied by one minus the source alpha, colour and
// alpha alike, so the held pixels stay correctly premultiplied after erasing.
const BlendFunc kErase{blend::ZERO, blend::ONE_MINUS_SRC_ALPHA};

// pos is the centre of the block, in coordinates whose y grows upwards. A 20 x 10 block at (15,
// 10) therefore covers x 5 to 25 and y 5 to 15.
Sprite* block(int w, int h, Color4B c, Vec2 pos) {
    Sprite* s = Sprite::createWithTexture(Texture2D::createWithImage(pixels::solid(w, h, c), "block"));
    s->setPosition(pos);
    return s;
}

// Draws one node on top of what rt already holds. begin() does not clear, so repeated calls add
// up, and the identity parent transform leaves only the node's own position, scale and rotation.
void drawInto(RenderTexture* rt, Node* node) {
    rt->begin();
    node->visit(rt->getRenderer(), AffineTransform::IDENTITY);
    rt->end();
}

}  // namespace

class RenderTarget : public pixels::RenderTest {};

TEST_F(RenderTarget, StartsTransparentAndClearsToPremultipliedColour) {
    RefPtr<RenderTexture> rt = RenderTexture::create(64, 32);
    ASSERT_TRUE(rt);
    EXPECT_EQ(rt->getContentSize(), Size(64, 32));
    EXPECT_EQ(rt->getTexture()->getContentSize(), Size(64, 32));
    Image img = rt->newImage();
    ASSERT_EQ(img.width, 64);
    ASSERT_EQ(img.height, 32);
    EXPECT_TRUE(near(at(img, 10, 10), Color4B(0, 0, 0, 0), 0));
    rt->clear(1.0f, 0.5f, 0.0f, 0.5f);
    // clear() takes straight colour: 0.5 x 0.5 x 255 = 63.75 gives the 64 for green, and 0.5 x 255
    // = 127.5 gives the 128 for red and alpha. The far corner is read to show that the whole
    // target was filled.
    EXPECT_TRUE(near(at(rt->newImage(), 63, 31), Color4B(128, 64, 0, 128)));
    // A zero side gives null instead of an empty texture, so callers have to check the result.
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(RenderTarget, VisitsDrawOverWhatItHoldsWithTheirOwnTransformOnly) {
    RefPtr<RenderTexture> rt = RenderTexture::create(100, 80);
    rt->clear(0, 0, 1, 1);
    // The parent's scale and offset must not reach the capture.
    RefPtr<Layer> parent = Layer::create();
    parent->setScale(0.5f);
    parent->setPosition(30, 30);
    Sprite* red = block(20, 10, Color4B(255, 0, 0, 255), Vec2(15, 10));  // covers x 5..25, y 5..15
    parent->addChild(red);
    Sprite* hidden = block(10, 10, Color4B(0, 255, 0, 255), Vec2(80, 60));
    hidden->setVisible(false);
    parent->addChild(hidden);
    // The child is visited directly instead of through its parent, which is what keeps the
    // parent's scale and offset out.
    drawInto(rt, red);
    drawInto(rt, hidden);
    const Image img = rt->newImage();
    EXPECT_TRUE(near(at(img, 6, 6), Color4B(255, 0, 0, 255)));  // bottom left, origin at the texture's corner
    EXPECT_TRUE(near(at(img, 24, 14), Color4B(255, 0, 0, 255)));
    EXPECT_TRUE(near(at(img, 27, 10), Color4B(0, 0, 255, 255)));  // the clear colour stays around it
    EXPECT_TRUE(near(at(img, 80, 60), Color4B(0, 0, 255, 255)));  // invisible nodes draw nothing
    // Row 0 of the upright image is the top; newImage(false) gives the bottom row first.
    const Image raw = rt->newImage(false);
    // Row 6, column 6 of a 100-wide image starts at byte (6 x 100 + 6) x 4 = 2424. With the bottom
    // row first this is the red pixel checked at (6, 6) above; in the upright order row 6 lies
    // near the top and would be blue.
    EXPECT_TRUE(near(Color4B(raw.pixels[(6 * 100 + 6) * 4], raw.pixels[(6 * 100 + 6) * 4 + 1],
                             raw.pixels[(6 * 100 + 6) * 4 + 2], raw.pixels[(6 * 100 + 6) * 4 + 3]),
                     Color4B(255, 0, 0, 255)));
}

TEST_F(RenderTarget, EraseBrushScalesWhatItHoldsByOneMinusBrushAlpha) {
    RefPtr<RenderTexture> rt = RenderTexture::create(64, 64);
    rt->clear(0.8f, 0.4f, 0.2f, 1.0f);
    struct Stamp {
        Vec2 at;
        uint8_t alpha;
        Color4B colour;  // the brush's own colour must not show
    };
    // Brush colours are premultiplied, so no channel exceeds its alpha. The 8 x 8 stamps sit 28
    // apart and do not overlap, so each erases the base colour just once.
    const Stamp stamps[] = {
        {{12, 12}, 255, Color4B(255, 255, 255, 255)},
        {{40, 12}, 192, Color4B(0, 192, 0, 192)},
        {{12, 40}, 64, Color4B(64, 0, 0, 64)},
    };
    rt->begin();
    for (const Stamp& s : stamps) {
        Sprite* brush = block(8, 8, s.colour, s.at);
        brush->setBlendFunc(kErase);
        brush->visit(rt->getRenderer(), AffineTransform::IDENTITY);
    }
    rt->end();
    const Image img = rt->newImage();
    const Color4B base(204, 102, 51, 255);
    for (const Stamp& s : stamps) {
        SCOPED_TRACE(int(s.alpha));
        // For alpha 192, keep is 63 / 255 = 0.247, so (204, 102, 51, 255) becomes (50, 25, 13,
        // 63). Adding 0.5 makes the truncating cast round to nearest.
        const float keep = 1.0f - s.alpha / 255.0f;
        const Color4B want(uint8_t(204 * keep + 0.5f), uint8_t(102 * keep + 0.5f), uint8_t(51 * keep + 0.5f),
                           uint8_t(255 * keep + 0.5f));
        EXPECT_TRUE(near(at(img, int(s.at.x), int(s.at.y)), want));
    }
    EXPECT_TRUE(near(at(img, 50, 50), base));
    // The premultiplied layer under it now shows through where the stamp erased.
    RefPtr<RenderTexture> screen = RenderTexture::create(64, 64);
    screen->clear(0, 1, 0, 1);
    // The centre of a 64 x 64 texture placed at (32, 32) makes its pixels line up one to one with
    // the screen's, so the same coordinates serve for both.
    rt->setPosition(32, 32);
    drawInto(screen, rt);
    const Image shown = screen->newImage();
    // Pure green needs the erased alpha to be zero as well; had only the colour been erased, an
    // opaque black spot would cover the green.
    EXPECT_TRUE(near(at(shown, 12, 12), Color4B(0, 255, 0, 255)));
    EXPECT_TRUE(near(at(shown, 50, 50), base));
}

TEST_F(RenderTarget, SavedPngsReloadAsTheyWereDrawn) {
    pixels::TempFolder tmp;
    // saveToFile() is given bare names below and places them in this folder.
    FileUtils::getInstance().setWritablePath(tmp.dir());
    RefPtr<RenderTexture> rt = RenderTexture::create(40, 30);
    RefPtr<Sprite> left = block(20, 30, Color4B(0, 0, 128, 128), Vec2(10, 15));    // half-transparent blue
    // Covers x 36 to 40 and y 26 to 30, right in the corner, so an image flipped either way would
    // move it.
    RefPtr<Sprite> corner = block(4, 4, Color4B(255, 255, 0, 255), Vec2(38, 28));  // opaque yellow, top right
    drawInto(rt, left);
    drawInto(rt, corner);
    struct Case {
        const char* file;
        bool rgba;
        Color4B clearPart, halfPart;
    };
    // With alpha the blue half is stored straight, 128 x 255 / 128 = 255, and is premultiplied
    // back to 128 on loading. Without alpha the 128 is kept as it is and becomes opaque.
    const Case cases[] = {
        {"Girl.png", true, Color4B(0, 0, 0, 0), Color4B(0, 0, 128, 128)},
        {"Image_Save.png", false, Color4B(0, 0, 0, 255), Color4B(0, 0, 128, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // Emptied for each case so that the list compared below holds this save alone.
        FileUtils::getInstance().clearWrittenFiles();
        ASSERT_TRUE(rt->saveToFile(c.file, RenderTexture::ImageFormat::PNG, c.rgba));
        EXPECT_EQ(FileUtils::getInstance().writtenFiles(), std::vector<std::string>{tmp.dir() + c.file});
        // Dropping the key makes addImage() decode the saved file instead of returning a texture
        // already cached under that path.
        TextureCache::getInstance().removeTextureForKey(tmp.dir() + c.file);
        Texture2D* back = TextureCache::getInstance().addImage(tmp.dir() + c.file);
        ASSERT_NE(back, nullptr);
        const Image& img = back->getImage();
        EXPECT_TRUE(near(at(img, 5, 5), c.halfPart));
        EXPECT_TRUE(near(at(img, 30, 5), c.clearPart, 0));
        EXPECT_TRUE(near(at(img, 38, 28), Color4B(255, 255, 0, 255), 0));  // upright: the top right stays there
    }
}

TEST_F(RenderTarget, DrawnAsANodeItIsUprightCentredAndFollowsOpacity) {
    auto screen = GLRenderer::createHeadless(768, 1024);
    ASSERT_TRUE(screen);
    RefPtr<RenderTexture> rt = RenderTexture::create(768, 1024);
    rt->clear(0, 0, 0, 0);
    RefPtr<Sprite> mark = block(100, 50, Color4B(255, 0, 0, 255), Vec2(100, 950));  // near the top left
    drawInto(rt, mark);
    // The texture is as large as the screen and centred on it, so positions inside it equal screen
    // positions.
    rt->setPosition(384, 512);
    screen->setClearColor(Color4F(1, 1, 1, 1));
    screen->beginFrame();
    rt->visit(*screen, AffineTransform::IDENTITY);
    screen->endFrame();
    Image img = screen->readPixels();
    EXPECT_TRUE(near(at(img, 100, 950), Color4B(255, 0, 0, 255)));
    // 1024 - 950 = 74 is where the mark would appear if the texture were drawn upside down.
    EXPECT_TRUE(near(at(img, 100, 74), Color4B(255, 255, 255, 255)));
    EXPECT_TRUE(near(at(img, 600, 500), Color4B(255, 255, 255, 255)));  // transparent parts show what is under

    rt->setOpacity(128);
    // The new frame has to start from white again. Red left from the first frame would keep green
    // and blue at 0 instead of 127.
    screen->beginFrame();
    rt->visit(*screen, AffineTransform::IDENTITY);
    screen->endFrame();
    img = screen->readPixels();
    // Opacity scales the premultiplied colour and the alpha together: red is 128 + 255 x (1 - 128
    // / 255) = 255, while green and blue keep just the 127 of white that shows through.
    EXPECT_TRUE(near(at(img, 100, 950), Color4B(255, 127, 127, 255)));
}
