#pragma once

#include <SDL.h>

#include <span>

#include "runtime/sdl/render/paint.h"

namespace rt {

inline bool sameColour(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Whether two paints paint the same pixels wherever they are painted on the same pixels.
bool samePaint(const Paint& a, const Paint& b);

// The smallest box that holds every paint of `was` and of `now` that is not the same in both:
// the paints the two lists start with alike and end with alike aside, whatever lies between.
// Outside it, painting `now` over what `was` painted leaves every pixel as it was, since the
// paints that reach a pixel there are the same ones in the same order. Empty when the lists
// paint alike.
SDL_Rect changedArea(std::span<const Paint> was, std::span<const Paint> now);

}  // namespace rt
