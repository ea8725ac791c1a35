// Draw cost on the headless GL renderer: one busy frame (full-screen background, 150 rotated and scaled sprites, a
// label), and the upload of a 1024 x 1024 picture. Each iteration waits for GL to finish, so the figure is the
// whole draw, not just its submission. The software rasteriser uses LP_NUM_THREADS threads (all cores when unset).
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/render/GLRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

Image picture(int w, int h, uint8_t seed) {
    Image img;
    img.width = w;
    img.height = h;
    img.pixels.resize(std::size_t(w) * std::size_t(h) * 4);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t* p = &img.pixels[(std::size_t(y) * std::size_t(w) + std::size_t(x)) * 4];
            // A soft disc, premultiplied, so blending does real work at the edges.
            const float dx = (x - w / 2.0f) / (w / 2.0f), dy = (y - h / 2.0f) / (h / 2.0f);
            const float a = dx * dx + dy * dy < 1 ? 1.0f - 0.5f * (dx * dx + dy * dy) : 0.0f;
            p[0] = uint8_t((seed * 37 % 255) * a), p[1] = uint8_t(x * 255 / w * a), p[2] = uint8_t(y * 255 / h * a);
            p[3] = uint8_t(255 * a);
        }
    return img;
}

void BM_DrawBusyFrame(benchmark::State& state) {
    auto r = GLRenderer::createHeadless(768, 1024);
    if (!r) {
        state.SkipWithError("no GL context");
        return;
    }
    RefPtr<Scene> scene = Scene::create();
    Sprite* bg = Sprite::createWithTexture(Texture2D::createWithImage(picture(768, 1024, 1), "bg"));
    bg->setPosition(384, 512);
    scene->addChild(bg, -1);
    std::vector<Texture2D*> kinds;
    for (uint8_t k = 0; k < 4; ++k)
        kinds.push_back(Texture2D::createWithImage(picture(96, 96, uint8_t(k + 2)), "piece"));
    std::vector<Sprite*> sprites;
    for (int i = 0; i < 150; ++i) {
        Sprite* s = Sprite::createWithTexture(kinds[std::size_t(i % 4)]);
        s->setPosition(float(40 + (i * 97) % 700), float(40 + (i * 61) % 950));
        s->setScale(0.6f + float(i % 7) * 0.2f);
        s->setRotation(float(i * 13));
        scene->addChild(s, i % 3);
        sprites.push_back(s);
    }
    Label* label = Label::createWithSystemFont("Score 12345", "arial", 40);
    label->setPosition(384, 980);
    scene->addChild(label, 10);
    int frame = 0;
    for (auto _ : state) {
        ++frame;
        for (std::size_t i = 0; i < sprites.size(); ++i) sprites[i]->setRotation(float(i * 13 + frame));
        r->beginFrame();
        scene->visit(*r, AffineTransform::IDENTITY);
        r->endFrame();
        r->finish();
    }
    state.counters["draw_calls"] = r->drawCalls();
}
BENCHMARK(BM_DrawBusyFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_UploadTexture1024(benchmark::State& state) {
    auto r = GLRenderer::createHeadless(64, 64);
    if (!r) {
        state.SkipWithError("no GL context");
        return;
    }
    const Image img = picture(1024, 1024, 9);
    RefPtr<Texture2D> tex = Texture2D::createWithImage(img, "big");
    for (auto _ : state) {
        tex->setDirty(true);
        GLRenderer::uploadTexture(tex);
        r->finish();
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(img.pixels.size()));
}
BENCHMARK(BM_UploadTexture1024)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
