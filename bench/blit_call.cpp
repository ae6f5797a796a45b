// What one more blit call of a text's texture costs SDL's software renderer, in pixels blitted:
// the worth of a call by which the ink boxes of a text join neighbours across clear pixels
// rather than blit them apart (kCallInPixels in ink_boxes.cpp).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "bench/frame_bench.h"

namespace {

constexpr int kBlock = 64;

// A text's texture as the text cache makes one: its colours where the window's are, with alpha,
// blended; its pixels half inked.
struct TextBlit {
    bench::SoftwareTarget target;
    SDL_Texture* texture = SDL_CreateTexture(target.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC,
                                             kBlock, kBlock);
    TextBlit() {
        std::vector<uint32_t> pixels(kBlock * kBlock);
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = (i % 2 ? 0xFF000000u : 0u) | 0xD81B60u;
        SDL_UpdateTexture(texture, nullptr, pixels.data(), kBlock * 4);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    ~TextBlit() { SDL_DestroyTexture(texture); }
    void blit(int side) {
        const SDL_Rect from{0, 0, side, side}, to{100, 100, side, side};
        SDL_RenderCopy(target.renderer, texture, &from, &to);
        SDL_RenderFlush(target.renderer);
    }
};

void BlitOnePixel(benchmark::State& state) {
    TextBlit t;
    for (auto _ : state) t.blit(1);
}
BENCHMARK(BlitOnePixel);

void BlitBlock(benchmark::State& state) {
    TextBlit t;
    for (auto _ : state) t.blit(kBlock);
}
BENCHMARK(BlitBlock);

}  // namespace

int main(int argc, char** argv) {
    SDL_Init(0);
    benchmark::Initialize(&argc, argv);
    bench::RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    const double call = reporter.times["BlitOnePixel"], block = reporter.times["BlitBlock"];
    const double perPixel = (block - call) / (kBlock * kBlock - 1);
    if (call > 0 && perPixel > 0) std::printf("one blit call costs as much as %.0f pixels blitted\n", call / perPixel);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
