// A drawn scene, read back and written as a PNG a person can open: a background, rotated and scaled coloured
// sprites and a label, through the director's frame.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/FileUtils.h"
#include "engine/render/GLRenderer.h"
#include "engine/render/PngImage.h"
#include "engine/runtime/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "fixtures/render/PixelSupport.h"

using namespace engine;
using pixels::at;
using pixels::near;

class RenderScene : public pixels::RenderTest {};

TEST_F(RenderScene, DrawnSceneIsCapturedUprightAndWrittenAsPng) {
    pixels::TempFolder tmp;
    FileUtils::getInstance().setWritablePath(tmp.dir());
    auto r = GLRenderer::createHeadless(768, 1024);
    ASSERT_TRUE(r);

    Scene* scene = Scene::create();
    Sprite* bg =
        Sprite::createWithTexture(Texture2D::createWithImage(pixels::solid(8, 8, Color4B(40, 60, 90, 255)), "bg"));
    bg->setScale(96, 128);
    bg->setPosition(384, 512);
    scene->addChild(bg, -1);
    struct Piece {
        Color4B colour;
        Vec2 at;
        float rotation, scale;
    };
    const Piece pieces[] = {
        {{220, 40, 40, 255}, {200, 800}, 30, 1.5f},
        {{40, 200, 60, 255}, {560, 800}, -45, 1.0f},
        {{240, 200, 40, 255}, {384, 512}, 10, 2.5f},
        {{120, 60, 200, 255}, {200, 250}, 75, 1.2f},
    };
    for (const Piece& p : pieces) {
        Sprite* s = Sprite::createWithTexture(Texture2D::createWithImage(pixels::solid(80, 60, p.colour), "piece"));
        s->setPosition(p.at);
        s->setRotation(p.rotation);
        s->setScale(p.scale);
        scene->addChild(s);
    }
    // Half-transparent white over the yellow one.
    Sprite* veil = Sprite::createWithTexture(
        Texture2D::createWithImage(pixels::solid(40, 40, Color4B(128, 128, 128, 128)), "veil"));
    veil->setPosition(450, 512);
    scene->addChild(veil, 5);
    Label* title = Label::createWithSystemFont("Makeover", "arial", 64);
    title->setPosition(384, 960);
    scene->addChild(title, 10);

    Director* d = Director::getInstance();
    d->setRenderer(r.get());
    d->runWithScene(scene);
    d->mainLoop();
    const Image img = r->readPixels();
    d->setRenderer(nullptr);
    d->reset();

    ASSERT_EQ(img.width, 768);
    ASSERT_EQ(img.height, 1024);
    EXPECT_TRUE(near(at(img, 20, 20), Color4B(40, 60, 90, 255)));
    for (const Piece& p : pieces) EXPECT_TRUE(near(at(img, int(p.at.x) + 3, int(p.at.y) - 3), p.colour));
    EXPECT_TRUE(near(at(img, 450, 512), Color4B(248, 228, 148, 255)));  // 128 + yellow x (1 - 0.5)
    // A 45-degree square: its corner cell (inside the unrotated box, outside the turned one) shows the background.
    EXPECT_TRUE(near(at(img, 560 + 36, 800 + 26), Color4B(40, 60, 90, 255)));
    int lit = 0;
    for (int x = 384 - 120; x < 384 + 120; ++x) lit += at(img, x, 960).r > 200;
    EXPECT_GT(lit, 10);  // the title's glyphs

    const std::string path = tmp.dir() + "scene.png";
    ASSERT_TRUE(PngImage::write(path, img, false));
    Image back;
    ASSERT_TRUE(PngImage::read(path, back));
    EXPECT_TRUE(near(at(back, 200 + 3, 800 - 3), pieces[0].colour, 0));
    // A copy beside the test run, for a person to look at.
    std::error_code ec;
    std::filesystem::copy_file(path, "render_scene_capture.png", std::filesystem::copy_options::overwrite_existing, ec);
}
