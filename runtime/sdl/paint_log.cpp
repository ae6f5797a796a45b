#include "runtime/sdl/paint_log.h"

#include <algorithm>
#include <span>

#include "runtime/sdl/rect_bounds.h"

namespace rt {

void PaintLog::reset(const SDL_Rect& stage, SDL_Color background) {
    stage_ = stage;
    background_ = background;
    paints_.clear();
}

void PaintLog::fill(const SDL_Rect* rects, int count, const SDL_Rect& bounds, SDL_Color colour) {
    if (count <= 0 || colour.a == 0) return;
    const bool solid = colour.a == 255;
    paints_.push_back({bounds, solid, colour, rects, solid ? count : 0});
}

void PaintLog::unknown(const SDL_Rect& box) { paints_.push_back({box, false, {}, nullptr, 0}); }

std::optional<SDL_Color> PaintLog::solidUnder(const SDL_Rect& box) const {
    SDL_Rect inside;
    if (box.w <= 0 || box.h <= 0 || !SDL_IntersectRect(&box, &stage_, &inside) || !SDL_RectEquals(&inside, &box))
        return std::nullopt;
    // The latest paint that reaches into the box decides: all of the box's rows under its spans,
    // or nothing known. A solid paint reaches only where its spans do (a ring round the box does
    // not), and one shape's spans never overlap, so the rows they cover add up.
    for (auto paint = paints_.rbegin(); paint != paints_.rend(); ++paint) {
        if (!overlap(paint->bounds, box)) continue;
        if (!paint->solid) return std::nullopt;
        bool reaches = false;
        int rows = 0;
        for (const SDL_Rect& s : std::span(paint->spans, std::size_t(paint->count))) {
            if (!overlap(s, box)) continue;
            reaches = true;
            if (s.x <= box.x && s.x + s.w >= box.x + box.w)
                rows += std::min(s.y + s.h, box.y + box.h) - std::max(s.y, box.y);
        }
        if (!reaches) continue;
        if (rows == box.h) return paint->colour;
        return std::nullopt;
    }
    return background_;
}

}  // namespace rt
