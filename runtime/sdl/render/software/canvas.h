#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <cwchar>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace rt {

// Pixels in one of the two 32-bit formats a window or an offscreen stage has (XRGB or ARGB, 8
// bits a channel), filled in runs exactly as SDL's software renderer fills them: an opaque
// colour written as the format's pixel value, a see-through one blended as SDL blends a fill (the
// colour premultiplied by its alpha, whole-number division by 255).
class Canvas {
public:
    // A colour made ready for the format.
    struct Ink {
        bool opaque = true;
        uint32_t pixel = 0;                    // an opaque colour's pixel value
        uint32_t redBlue = 0, alphaGreen = 0;  // a blend's premultiplied colour, two channels a word
        uint32_t keep = 0;                     // 255 less the alpha: the share of the pixel under it kept
    };

    static bool takes(const SDL_Surface* surface);
    // `surface` is one it takes, locked if it must be, for as long as the canvas is used.
    explicit Canvas(SDL_Surface* surface);

    Ink ink(SDL_Color colour) const;
    // The opaque colour a pixel of `under` takes when `colour`, see-through, is blended over it.
    static SDL_Color over(SDL_Color under, SDL_Color colour);
    // Fills pixels [left, right) of row `y` with an opaque ink; the caller keeps them inside the canvas.
    void fillOpaque(int y, int left, int right, const Ink& ink) { fillPixels(at(left, y), right - left, ink.pixel); }
    // Fills pixels [left, right) of rows [top, bottom); the caller keeps them inside the canvas.
    // What the run's length decides is decided once for all its rows: an outline is mostly
    // columns a pixel or two wide and many rows tall.
    void fill(int top, int bottom, int left, int right, const Ink& ink) {
        if (left >= right || top >= bottom) return;
        const int count = right - left;
        uint32_t* row = at(left, top);
        if (!ink.opaque) {
            for (int y = top; y < bottom; ++y, row += pitch_) blend(row, count, ink);
        } else if (count < 4) {
            for (int y = top; y < bottom; ++y, row += pitch_) fillShort(row, count, ink.pixel);
        } else {
            for (int y = top; y < bottom; ++y, row += pitch_) fillPixels(row, count, ink.pixel);
        }
    }

    // Copies a block of opaque XRGB8888 pixels, `pitch` pixels a row apart, to [left, left + width)
    // x [top, top + height), as SDL copies an opaque texture: as they are, with an opaque alpha
    // on a canvas that has one. The caller keeps the block inside the canvas.
    void copy(int top, int left, int width, int height, const uint32_t* pixels, std::ptrdiff_t pitch) {
        if (width <= 0) return;
        uint32_t* row = at(left, top);
        for (int y = 0; y < height; ++y, row += pitch_, pixels += pitch) {
            if (!hasAlpha_) {
                std::memcpy(row, pixels, std::size_t(width) * sizeof(uint32_t));
                continue;
            }
            for (int x = 0; x < width; ++x) row[x] = pixels[x] | 0xFF000000u;
        }
    }

private:
    // A long run goes to the C library's fill of wide characters, 32 bits each here: it writes
    // with the widest stores the processor has and the longest runs without reading their lines.
    static constexpr int kLongRun = 64;
    // Four pixels a store. Runs are of every length, so each branch on the length is a guess the
    // processor often gets wrong: a run of four or more is its first and last four pixels, then
    // one loop of aligned stores between them; shorter runs take three stores and no loop.
    static void fillPixels(uint32_t* pixels, int count, uint32_t value) {
        if constexpr (sizeof(wchar_t) == sizeof(uint32_t)) {
            if (count >= kLongRun) {
                std::wmemset(reinterpret_cast<wchar_t*>(pixels), wchar_t(value), std::size_t(count));
                return;
            }
        }
#if defined(__SSE2__)
        if (count >= 4) {
            const __m128i four = _mm_set1_epi32(int(value));
            uint32_t* const last = pixels + count - 4;
            _mm_storeu_si128(reinterpret_cast<__m128i*>(pixels), four);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(last), four);
            // The 16-byte blocks from the first boundary past the run's start to the last one
            // that starts before `last`: the last of them first, then two a turn, so that an odd
            // count needs no test of its own.
            auto* aligned = reinterpret_cast<__m128i*>((reinterpret_cast<uintptr_t>(pixels) + 16) & ~uintptr_t(15));
            const std::ptrdiff_t blocks = (reinterpret_cast<uint8_t*>(last) - reinterpret_cast<uint8_t*>(aligned) + 15) / 16;
            if (blocks <= 0) return;
            _mm_store_si128(aligned + blocks - 1, four);
            for (std::ptrdiff_t i = 0; i + 1 < blocks; i += 2) {
                _mm_store_si128(aligned + i, four);
                _mm_store_si128(aligned + i + 1, four);
            }
            return;
        }
        if (count > 0) fillShort(pixels, count, value);
        return;
#endif
        for (int x = 0; x < count; ++x) pixels[x] = value;
    }
    // One to three pixels in three stores, whichever their count.
    static void fillShort(uint32_t* pixels, int count, uint32_t value) {
        pixels[0] = pixels[count - 1] = pixels[count / 2] = value;
    }
    void blend(uint32_t* pixels, int count, const Ink& ink) const;
    uint32_t* at(int x, int y) const { return pixels_ + std::ptrdiff_t(y) * pitch_ + x; }

    uint32_t* pixels_;
    int pitch_;  // in pixels
    bool hasAlpha_;
};

}  // namespace rt
