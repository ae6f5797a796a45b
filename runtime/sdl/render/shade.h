#pragma once

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "runtime/art.h"
#include "runtime/sdl/render/display_items.h"

namespace rt {

// A channel's value, rounded and held to 0 to 255.
inline uint8_t channel(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); }

// The colour as a clip's ancestors leave it: lightened toward white, faded by alpha.
inline SDL_Color shade(Color c, double alpha, double keep) {
    // Most clips are neither faded nor lightened, and most paint of a frame is theirs.
    if (alpha == 1 && keep == 1) return {c.r, c.g, c.b, c.a};
    auto lighten = [keep](uint8_t v) { return channel(255 - (255 - v) * keep); };
    return {lighten(c.r), lighten(c.g), lighten(c.b), channel(c.a * alpha)};
}
inline SDL_Color shade(Color c, Tint tint) { return shade(c, tint.alpha, tint.keep); }

}  // namespace rt
