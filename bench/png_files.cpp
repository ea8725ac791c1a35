// PNG files of the window's size (768 x 1024), as captures write and the booth reads them back: a flat placeholder
// and a photo-like picture (smooth gradients with noise, as a camera picture or real art gives), encoded with and
// without alpha, and read back. Encoding and decoding run on this thread alone.
#include <benchmark/benchmark.h>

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

}  // namespace
