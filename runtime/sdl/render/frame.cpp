/*
 * Tells whether two frames would show the same picture, and cuts the output around the stage into
 * four rectangles.
 */
#include "runtime/sdl/render/frame.h"

#include <algorithm>

namespace rt {

namespace {

bool sameBox(const OverlaySource::Box& a, const OverlaySource::Box& b) {
    return a.area.left == b.area.left && a.area.top == b.area.top && a.area.right == b.area.right &&
           a.area.bottom == b.area.bottom && a.area.empty == b.area.empty && a.fill.r == b.fill.r &&
           a.fill.g == b.fill.g && a.fill.b == b.fill.b && a.fill.a == b.fill.a && a.text == b.text;
}

}  // namespace

// Background and paints take no part: Renderer::render asks before the layout has filled them.
bool Frame::looksLike(const Frame& other) const {
    return width == other.width && height == other.height && view == other.view && items == other.items &&
           std::equal(boxes.begin(), boxes.end(), other.boxes.begin(), other.boxes.end(), sameBox);
}

std::array<SDL_Rect, 4> Frame::bars() const {
    const SDL_Rect& s = stage;
    // With an 800 x 600 output and the stage at {100, 0, 600, 600}, the right bar is {700, 0, 100,
    // 600}.
    return {SDL_Rect{0, 0, width, s.y}, SDL_Rect{0, s.y + s.h, width, height - s.y - s.h}, SDL_Rect{0, s.y, s.x, s.h},
            SDL_Rect{s.x + s.w, s.y, width - s.x - s.w, s.h}};
}

}  // namespace rt
