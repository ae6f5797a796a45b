/*
 * Blends one see-through colour, already premultiplied, over a run of pixels in place. The
 * portable loop goes pixel by pixel, while the vector one takes sixteen at a time, then four, and
 * hands the last few to the portable loop. Both remember a pixel value and its blended result, so
 * that stretches of one colour skip the arithmetic.
 */
#include "runtime/sdl/render/software/runs.h"

namespace rt::runs {

namespace {

// Each word carries two channels in 16-bit lanes, leaving room for the products. What is kept of a
// channel is at most 255 less the alpha, and the premultiplied colour at most the alpha, so a sum
// cannot spill into its neighbour. Red at alpha 128 over white keeps 127 of each channel and adds
// 128 to red, giving 255, 127, 127.
uint32_t blendOne(uint32_t pixel, const Blend& b) {
    // On a format without alpha this clears the top byte, so stray bits there do not reach the
    // result.
    const uint32_t p = pixel & b.under;
    const uint32_t redBlue = dividedBy255((p & 0x00FF00FFu) * b.keep) + b.redBlue;
    const uint32_t alphaGreen = dividedBy255((p >> 8 & 0x00FF00FFu) * b.keep) + b.alphaGreen;
    return redBlue | alphaGreen << 8;
}

}  // namespace

void blendPortable(uint32_t* pixels, int count, const Blend& blend) {
    if (count <= 0) return;
    // The first pixel is read ahead of the loop, hence the early return for an empty run.
    uint32_t lastUnder = pixels[0], lastBlended = blendOne(pixels[0], blend);
    for (int x = 0; x < count; ++x) {
        if (pixels[x] != lastUnder) lastUnder = pixels[x], lastBlended = blendOne(pixels[x], blend);
        pixels[x] = lastBlended;
    }
}

void blendVector(uint32_t* pixels, int count, const Blend& blend) {
#if defined(__SSE2__)
    if (count <= 0) return;
    // Four pixels a turn, a channel in each 16-bit lane: the same whole-number sums.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), keep = _mm_set1_epi16(short(blend.keep));
    const __m128i mask = _mm_set1_epi32(int(blend.under));
    const short blue = short(blend.redBlue & 0xFF), green = short(blend.alphaGreen & 0xFF);
    const short red = short(blend.redBlue >> 16), alpha = short(blend.alphaGreen >> 16);
    // Lanes follow the bytes of a pixel in memory, lowest first: blue, green, red, alpha, for two
    // pixels.
    const __m128i colour = _mm_setr_epi16(blue, green, red, alpha, blue, green, red, alpha);
    auto lanes = [&](__m128i channels) {
        const __m128i kept = _mm_mullo_epi16(channels, keep);
        // The same division as dividedBy255. The largest product, 65025, becomes 65025 + 1 + 254 =
        // 65280, which still fits an unsigned 16-bit lane and shifts down to 255.
        const __m128i divided = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(kept, one), _mm_srli_epi16(kept, 8)), 8);
        return _mm_add_epi16(divided, colour);
    };
    // Four pixels of one colour take that colour blended once.
    __m128i lastUnder = _mm_set1_epi32(int(~pixels[0])), lastBlended = zero;
    auto blendFour = [&](int at) {
        auto* four = reinterpret_cast<__m128i*>(pixels + at);
        // Unaligned loads and stores, since a run may start at any pixel of a row.
        const __m128i was = _mm_loadu_si128(four);
        auto allOf = [&was](__m128i colour) { return _mm_movemask_epi8(_mm_cmpeq_epi32(was, colour)) == 0xFFFF; };
        bool alike = allOf(lastUnder);
        // Four equal pixels of a new colour are worked out once and replace the remembered pair.
        if (!alike && allOf(_mm_set1_epi32(int(pixels[at])))) {
            lastUnder = _mm_set1_epi32(int(pixels[at]));
            lastBlended = _mm_set1_epi32(int(blendOne(pixels[at], blend)));
            alike = true;
        }
        if (alike) return _mm_storeu_si128(four, lastBlended);
        const __m128i p = _mm_and_si128(was, mask);
        // Bytes are widened to 16-bit lanes, two pixels in each half, then packed back in the same
        // order.
        const __m128i low = lanes(_mm_unpacklo_epi8(p, zero)), high = lanes(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(four, _mm_packus_epi16(low, high));
    };
    int x = 0;
    // Sixteen pixels under the last colour, the most common case of all, in one test.
    for (; x + 16 <= count; x += 16) {
        auto* sixteen = reinterpret_cast<__m128i*>(pixels + x);
        const __m128i alike = _mm_and_si128(
            _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(sixteen), lastUnder),
                          _mm_cmpeq_epi32(_mm_loadu_si128(sixteen + 1), lastUnder)),
            _mm_and_si128(_mm_cmpeq_epi32(_mm_loadu_si128(sixteen + 2), lastUnder),
                          _mm_cmpeq_epi32(_mm_loadu_si128(sixteen + 3), lastUnder)));
        if (_mm_movemask_epi8(alike) == 0xFFFF) {
            for (int k = 0; k < 4; ++k) _mm_storeu_si128(sixteen + k, lastBlended);
            continue;
        }
        // A mixed block falls back to fours, which may change the remembered colour for the blocks
        // after it.
        for (int k = 0; k < 16; k += 4) blendFour(x + k);
    }
    for (; x + 4 <= count; x += 4) blendFour(x);
    // At most three pixels are left: a run of 23 is one sixteen, one four and three here. With
    // none left the call returns before reading a pixel.
    blendPortable(pixels + x, count - x, blend);
#else
    blendPortable(pixels, count, blend);
#endif
}

}  // namespace rt::runs
