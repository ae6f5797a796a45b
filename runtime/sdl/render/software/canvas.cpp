#include "runtime/sdl/render/software/canvas.h"

namespace rt {

namespace {

// Whole-number division by 255 of two 16-bit lanes at once, each at most 255 * 255.
uint32_t dividedBy255(uint32_t lanes) {
    return ((lanes + 0x00010001u + ((lanes >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

uint32_t times(uint32_t channel, uint32_t alpha) { return channel * alpha / 255; }

}  // namespace

bool Canvas::takes(const SDL_Surface* surface) {
    return surface && surface->pixels && surface->pitch % 4 == 0 &&
           (surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

Canvas::Canvas(SDL_Surface* surface)
    : pixels_(static_cast<uint32_t*>(surface->pixels)),
      pitch_(surface->pitch / 4),
      hasAlpha_(surface->format->format == SDL_PIXELFORMAT_ARGB8888) {}

Canvas::Ink Canvas::ink(SDL_Color c) const {
    if (c.a == 255)
        return {.opaque = true, .pixel = (hasAlpha_ ? 0xFF000000u : 0) | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b};
    // The alpha channel takes the fill's alpha itself, not premultiplied.
    const uint32_t alpha = hasAlpha_ ? c.a : 0;
    return {.opaque = false,
            .redBlue = times(c.r, c.a) << 16 | times(c.b, c.a),
            .alphaGreen = alpha << 16 | times(c.g, c.a),
            .keep = 255u - c.a};
}

SDL_Color Canvas::over(SDL_Color under, SDL_Color colour) {
    // The sums of a blend, one channel in a lane.
    const uint32_t keep = 255u - colour.a;
    auto channel = [&](uint8_t below, uint8_t above) {
        return uint8_t(dividedBy255(uint32_t(below) * keep) + times(above, colour.a));
    };
    return {channel(under.r, colour.r), channel(under.g, colour.g), channel(under.b, colour.b), 255};
}

void Canvas::blend(uint32_t* pixels, int count, const Ink& ink) const {
    // XRGB keeps nothing in its top byte, as SDL writes it.
    const uint32_t under = hasAlpha_ ? 0xFFFFFFFFu : 0x00FFFFFFu;
    auto blendOne = [&](uint32_t pixel) {
        const uint32_t p = pixel & under;
        const uint32_t redBlue = dividedBy255((p & 0x00FF00FFu) * ink.keep) + ink.redBlue;
        const uint32_t alphaGreen = dividedBy255((p >> 8 & 0x00FF00FFu) * ink.keep) + ink.alphaGreen;
        return redBlue | alphaGreen << 8;
    };
    int x = 0;
#if defined(__SSE2__)
    // Four pixels a turn, a channel in each 16-bit lane: the same whole-number sums.
    const __m128i zero = _mm_setzero_si128(), one = _mm_set1_epi16(1), keep = _mm_set1_epi16(short(ink.keep));
    const __m128i mask = _mm_set1_epi32(int(under));
    const short blue = short(ink.redBlue & 0xFF), green = short(ink.alphaGreen & 0xFF);
    const short red = short(ink.redBlue >> 16), alpha = short(ink.alphaGreen >> 16);
    const __m128i colour = _mm_setr_epi16(blue, green, red, alpha, blue, green, red, alpha);
    auto lanes = [&](__m128i channels) {
        const __m128i kept = _mm_mullo_epi16(channels, keep);
        const __m128i divided = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(kept, one), _mm_srli_epi16(kept, 8)), 8);
        return _mm_add_epi16(divided, colour);
    };
    // Four pixels of one colour, as most under a see-through fill are, take that colour blended
    // once: the same sums give the same pixel.
    __m128i lastUnder = _mm_set1_epi32(int(~pixels[0])), lastBlended = zero;
    auto blendFour = [&](int at) __attribute__((always_inline)) {
        auto* four = reinterpret_cast<__m128i*>(pixels + at);
        const __m128i was = _mm_loadu_si128(four);
        auto allOf = [&was](__m128i colour) { return _mm_movemask_epi8(_mm_cmpeq_epi32(was, colour)) == 0xFFFF; };
        bool alike = allOf(lastUnder);
        if (!alike && allOf(_mm_set1_epi32(int(pixels[at])))) {
            lastUnder = _mm_set1_epi32(int(pixels[at]));
            lastBlended = _mm_set1_epi32(int(blendOne(pixels[at])));
            alike = true;
        }
        if (alike) return _mm_storeu_si128(four, lastBlended);
        const __m128i p = _mm_and_si128(was, mask);
        const __m128i low = lanes(_mm_unpacklo_epi8(p, zero)), high = lanes(_mm_unpackhi_epi8(p, zero));
        _mm_storeu_si128(four, _mm_packus_epi16(low, high));
    };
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
        for (int k = 0; k < 16; k += 4) blendFour(x + k);
    }
    for (; x + 4 <= count; x += 4) blendFour(x);
#endif
    for (; x < count; ++x) pixels[x] = blendOne(pixels[x]);
}

}  // namespace rt
