#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "runtime/sdl/render/software/runs.h"

namespace rt {

// Pixels in one of the two 32-bit formats a window or an offscreen stage has (XRGB or ARGB, 8
// bits a channel), filled in runs exactly as SDL's software renderer fills them: an opaque
// colour written as the format's pixel value, a see-through one blended as SDL blends a fill (the
// colour premultiplied by its alpha, whole-number division by 255). Runs are written the vector
// way unless the portable one is asked for (see runs.h).
class Canvas {
public:
    // A colour made ready for the format.
    struct Ink {
        bool opaque = true;
        uint32_t pixel = 0;  // an opaque colour's pixel value
        runs::Blend blend;   // a see-through one's
    };

    static bool takes(const SDL_Surface* surface);
    // `surface` is one it takes, locked if it must be, for as long as the canvas is used.
    explicit Canvas(SDL_Surface* surface, bool vector = runs::kVector);

    Ink ink(SDL_Color colour) const;
    // The opaque colour a pixel of `under` takes when `colour`, see-through, is blended over it.
    static SDL_Color over(SDL_Color under, SDL_Color colour);
    // Fills pixels [left, right) of rows [top, bottom); the caller keeps them inside the canvas.
    void fill(int top, int bottom, int left, int right, const Ink& ink) {
        if (left >= right || top >= bottom) return;
        const int count = right - left;
        uint32_t* row = at(left, top);
        if (!ink.opaque) {
            const auto blend = vector_ ? runs::blendVector : runs::blendPortable;
            for (int y = top; y < bottom; ++y, row += pitch_) blend(row, count, ink.blend);
        } else if (vector_) {
            for (int y = top; y < bottom; ++y, row += pitch_) runs::fillVector(row, count, ink.pixel);
        } else {
            for (int y = top; y < bottom; ++y, row += pitch_) runs::fillPortable(row, count, ink.pixel);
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
    uint32_t* at(int x, int y) const { return pixels_ + std::ptrdiff_t(y) * pitch_ + x; }

    uint32_t* pixels_;
    int pitch_;  // in pixels
    bool hasAlpha_;
    bool vector_;
};

}  // namespace rt
