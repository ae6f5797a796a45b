// The canvas's runs written the portable way against the vector way, for the lengths a frame's
// fills have: the few pixels of an outline's side, a shape's rows, the stage's width. An
// opaque run is a fill; a see-through one is blended over pixels of one colour, as most are,
// and over pixels that change at every one.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "runtime/sdl/render/software/runs.h"

namespace {

constexpr rt::runs::Blend kHalfPink{.redBlue = 0x007F0060, .alphaGreen = 0x0000001C, .keep = 128, .under = 0x00FFFFFF};

// A row of `count` pixels starting a pixel past a 16-byte line, as runs mostly start.
struct Row {
    explicit Row(int count, bool alike) : pixels(std::size_t(count) + 4) {
        for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = alike ? 0x00FDE4EC : uint32_t(i * 2654435761u);
    }
    uint32_t* start() { return pixels.data() + 1; }
    std::vector<uint32_t> pixels;
};

template <void (*fill)(uint32_t*, int, uint32_t)>
void Fill(benchmark::State& state) {
    const int count = int(state.range(0));
    Row row(count, true);
    for (auto _ : state) {
        fill(row.start(), count, 0x00D81B60);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

template <void (*blend)(uint32_t*, int, const rt::runs::Blend&)>
void Blend(benchmark::State& state) {
    const int count = int(state.range(0));
    Row row(count, state.range(1) != 0), fresh = row;
    for (auto _ : state) {
        // Blended again and again, the pixels would all come to one colour: each turn blends over
        // them afresh, and the copy costs both ways the same.
        std::copy(fresh.pixels.begin(), fresh.pixels.end(), row.pixels.begin());
        blend(row.start(), count, kHalfPink);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * count);
}

void Lengths(benchmark::internal::Benchmark* b) {
    for (int count : {2, 7, 40, 200, 800}) b->Arg(count);
}
void LengthsAndUnders(benchmark::internal::Benchmark* b) {
    for (int count : {7, 40, 200, 800})
        for (int alike : {1, 0}) b->Args({count, alike});
}

BENCHMARK(Fill<rt::runs::fillPortable>)->Name("FillPortable")->Apply(Lengths);
BENCHMARK(Fill<rt::runs::fillVector>)->Name("FillVector")->Apply(Lengths);
BENCHMARK(Blend<rt::runs::blendPortable>)->Name("BlendPortable")->Apply(LengthsAndUnders);
BENCHMARK(Blend<rt::runs::blendVector>)->Name("BlendVector")->Apply(LengthsAndUnders);

}  // namespace

BENCHMARK_MAIN();
