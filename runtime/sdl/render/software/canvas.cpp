#include "runtime/sdl/render/software/canvas.h"

namespace rt {

namespace {

uint32_t times(uint32_t channel, uint32_t alpha) { return channel * alpha / 255; }

}  // namespace

bool Canvas::takes(const SDL_Surface* surface) {
    return surface && surface->pixels && surface->pitch % 4 == 0 &&
           (surface->format->format == SDL_PIXELFORMAT_RGB888 || surface->format->format == SDL_PIXELFORMAT_ARGB8888);
}

Canvas::Canvas(SDL_Surface* surface, bool vector)
    : pixels_(static_cast<uint32_t*>(surface->pixels)),
      pitch_(surface->pitch / 4),
      hasAlpha_(surface->format->format == SDL_PIXELFORMAT_ARGB8888),
      vector_(vector) {}

Canvas::Ink Canvas::ink(SDL_Color c) const {
    if (c.a == 255)
        return {.opaque = true,
                .pixel = (hasAlpha_ ? 0xFF000000u : 0) | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b,
                .blend = {}};
    // The alpha channel takes the fill's alpha itself, not premultiplied.
    const uint32_t alpha = hasAlpha_ ? c.a : 0;
    // XRGB keeps nothing in its top byte, as SDL writes it.
    return {.opaque = false,
            .blend = {.redBlue = times(c.r, c.a) << 16 | times(c.b, c.a),
                      .alphaGreen = alpha << 16 | times(c.g, c.a),
                      .keep = 255u - c.a,
                      .under = hasAlpha_ ? 0xFFFFFFFFu : 0x00FFFFFFu}};
}

SDL_Color Canvas::over(SDL_Color under, SDL_Color colour) {
    // The sums of a blend, one channel in a lane.
    const uint32_t keep = 255u - colour.a;
    auto channel = [&](uint8_t below, uint8_t above) {
        return uint8_t(runs::dividedBy255(uint32_t(below) * keep) + times(above, colour.a));
    };
    return {channel(under.r, colour.r), channel(under.g, colour.g), channel(under.b, colour.b), 255};
}

}  // namespace rt
