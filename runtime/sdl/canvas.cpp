#include "runtime/sdl/canvas.h"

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

void Canvas::blend(uint32_t* pixels, int count, const Ink& ink) const {
    // XRGB keeps nothing in its top byte, as SDL writes it.
    const uint32_t under = hasAlpha_ ? 0xFFFFFFFFu : 0x00FFFFFFu;
    for (int x = 0; x < count; ++x) {
        const uint32_t p = pixels[x] & under;
        const uint32_t redBlue = dividedBy255((p & 0x00FF00FFu) * ink.keep) + ink.redBlue;
        const uint32_t alphaGreen = dividedBy255((p >> 8 & 0x00FF00FFu) * ink.keep) + ink.alphaGreen;
        pixels[x] = redBlue | alphaGreen << 8;
    }
}

}  // namespace rt
