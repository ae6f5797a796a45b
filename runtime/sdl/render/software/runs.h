#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt::runs {

// A run of pixels written in one colour, in two ways that write the same pixels: in portable
// C++, and with the processor's vector instructions where the build has them (SSE2), which
// bench/canvas_runs shows worth having. Where the build has none the vector way is the portable
// one. The fills are inline, as a canvas fills row after row of a few pixels each.

// A see-through colour made ready for blending: premultiplied by its alpha, two channels a word.
struct Blend {
    uint32_t redBlue = 0, alphaGreen = 0;
    uint32_t keep = 0;   // 255 less the alpha: the share of the pixel under it kept
    uint32_t under = 0;  // the bits of a pixel under it that the blend reads
};

// Whole-number division by 255 of two 16-bit lanes at once, each at most 255 * 255.
inline uint32_t dividedBy255(uint32_t lanes) {
    return ((lanes + 0x00010001u + ((lanes >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

constexpr bool kVector =
#if defined(__SSE2__)
    true;
#else
    false;
#endif

inline void fillPortable(uint32_t* pixels, int count, uint32_t value) { std::fill_n(pixels, count, value); }

// Four pixels a store. Runs are of every length, so each branch on the length is a guess the
// processor often gets wrong: a run of four or more is its first and last four pixels, then
// one loop of aligned stores between them; shorter runs take three stores and no loop.
inline void fillVector(uint32_t* pixels, int count, uint32_t value) {
#if defined(__SSE2__)
    if (count <= 0) return;
    if (count < 4) {
        pixels[0] = pixels[count - 1] = pixels[count / 2] = value;
        return;
    }
    const __m128i four = _mm_set1_epi32(int(value));
    uint32_t* const last = pixels + count - 4;
    _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), four);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(last), four);
    // The 16-byte blocks from the first boundary past the run's start to the last one that
    // starts before `last`: the last of them first, then two a turn, so that an odd count needs
    // no test of its own.
    auto* aligned = reinterpret_cast<__m128i*>((reinterpret_cast<uintptr_t>(pixels) + 16) & ~uintptr_t(15));
    const std::ptrdiff_t blocks = (reinterpret_cast<uint8_t*>(last) - reinterpret_cast<uint8_t*>(aligned) + 15) / 16;
    if (blocks <= 0) return;
    _mm_store_si128(aligned + blocks - 1, four);
    for (std::ptrdiff_t i = 0; i + 1 < blocks; i += 2) {
        _mm_store_si128(aligned + i, four);
        _mm_store_si128(aligned + i + 1, four);
    }
#else
    fillPortable(pixels, count, value);
#endif
}

// Blends the colour over each pixel of the run. A pixel like the one before it takes the
// colour blended once, as most under a see-through fill are.
void blendPortable(uint32_t* pixels, int count, const Blend& blend);
void blendVector(uint32_t* pixels, int count, const Blend& blend);

}  // namespace rt::runs
