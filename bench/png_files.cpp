// PNG files of the window's size (768 x 1024), as captures write and the booth reads them back: a flat placeholder
// and a photo-like picture (smooth gradients with noise, as a camera picture or real art gives), encoded with and
// without alpha, and read back; and the shipped pictures the booth frames its photos with, read as it reads them.
// Encoding and decoding run on this thread alone.
#include <benchmark/benchmark.h>

#include <fstream>
#include <iterator>
#include <string>

#include "Pictures.h"
#include "engine/render/PictureManifest.h"
#include "engine/render/PngImage.h"

namespace {

using engine::Image;
using engine::PngImage;

const Image& placeholder() {
    static const Image img = engine::PictureManifest::makePlaceholder("Background_1.png", 768, 1024);
    return img;
}

const Image& photo() {
    static const Image img = bench::photoLike(768, 1024);
    return img;
}

void encode(benchmark::State& state, const Image& img, bool withAlpha) {
    std::string bytes;
    for (auto _ : state) benchmark::DoNotOptimize(PngImage::encode(img, withAlpha, bytes));
    state.counters["file_kb"] = double(bytes.size()) / 1024.0;
}

void decode(benchmark::State& state, const Image& img) {
    std::string bytes;
    PngImage::encode(img, false, bytes);
    Image back;
    for (auto _ : state) benchmark::DoNotOptimize(PngImage::readMemory(bytes, back, "bench"));
}

// A shipped picture's file, read as the texture cache reads it (the bytes are read once, outside the timing).
void decodeAsset(benchmark::State& state, const char* name) {
    std::ifstream in(std::string(MAKEOVER_ASSETS_DIR) + "/" + name, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Image back;
    for (auto _ : state)
        if (!PngImage::readMemory(bytes, back, name)) state.SkipWithError("unreadable asset");
}

void BM_EncodePlaceholderRgb(benchmark::State& state) { encode(state, placeholder(), false); }
BENCHMARK(BM_EncodePlaceholderRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodePlaceholderRgba(benchmark::State& state) { encode(state, placeholder(), true); }
BENCHMARK(BM_EncodePlaceholderRgba)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodePhotoLikeRgb(benchmark::State& state) { encode(state, photo(), false); }
BENCHMARK(BM_EncodePhotoLikeRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_EncodePhotoLikeRgba(benchmark::State& state) { encode(state, photo(), true); }
BENCHMARK(BM_EncodePhotoLikeRgba)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodePlaceholderRgb(benchmark::State& state) { decode(state, placeholder()); }
BENCHMARK(BM_DecodePlaceholderRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_DecodePhotoLikeRgb(benchmark::State& state) { decode(state, photo()); }
BENCHMARK(BM_DecodePhotoLikeRgb)->Unit(benchmark::kMillisecond)->UseRealTime();

// 720 x 1020 RGBA in a file of 6 KB.
void BM_DecodeAssetPhotoFrame(benchmark::State& state) { decodeAsset(state, "PSV_Frame_1.png"); }
BENCHMARK(BM_DecodeAssetPhotoFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// 768 x 1024 RGBA.
void BM_DecodeAssetPopup(benchmark::State& state) { decodeAsset(state, "Complete_PopupBg.png"); }
BENCHMARK(BM_DecodeAssetPopup)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
