#pragma once

#include <SDL.h>

#include <algorithm>
#include <climits>
#include <vector>

namespace rt {

// The smallest rectangle that holds every one of `rects` that is not empty; {0, 0, 0, 0} when
// none is. Inline, as it runs over every rectangle of every fill of a frame.
inline SDL_Rect boundsOf(const SDL_Rect* rects, int count) {
    int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
    for (int k = 0; k < count; ++k) {
        const SDL_Rect& r = rects[k];
        if (r.w <= 0 || r.h <= 0) continue;
        left = std::min(left, r.x), top = std::min(top, r.y);
        right = std::max(right, r.x + r.w), bottom = std::max(bottom, r.y + r.h);
    }
    return left < right ? SDL_Rect{left, top, right - left, bottom - top} : SDL_Rect{0, 0, 0, 0};
}

// The one of `rects` with the most pixels; {0, 0, 0, 0} when there is none.
inline SDL_Rect largestOf(const std::vector<SDL_Rect>& rects) {
    SDL_Rect largest{0, 0, 0, 0};
    for (const SDL_Rect& r : rects)
        if (long(r.w) * r.h > long(largest.w) * largest.h) largest = r;
    return largest;
}

// Whether two rectangles share a pixel; inline, as it runs for rectangles by the thousand.
inline bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h && a.w > 0 && a.h > 0 &&
           b.w > 0 && b.h > 0;
}

// The part of `r` inside `area`, empty (no width or no height) when there is none; inline where
// SDL's own is a call, as it runs for every rectangle of a fill.
inline SDL_Rect cutTo(const SDL_Rect& r, const SDL_Rect& area) {
    const int left = std::max(r.x, area.x), top = std::max(r.y, area.y);
    const int right = std::min(r.x + r.w, area.x + area.w), bottom = std::min(r.y + r.h, area.y + area.h);
    return {left, top, right - left, bottom - top};
}

}  // namespace rt
