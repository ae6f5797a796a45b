#include "runtime/sdl/render/software/grounds.h"

#include <algorithm>
#include <optional>
#include <span>

#include "runtime/sdl/render/software/canvas.h"
#include "runtime/sdl/render/rect_bounds.h"

namespace rt {

namespace {

// The one colour every pixel of `box` has once `below` is painted, if they all have the same one.
std::optional<SDL_Color> solidUnder(std::span<const Paint> below, const SDL_Rect& box, const SDL_Rect& stage,
                                    SDL_Color background) {
    SDL_Rect inside;
    if (box.w <= 0 || box.h <= 0 || !SDL_IntersectRect(&box, &stage, &inside) || !SDL_RectEquals(&inside, &box))
        return std::nullopt;
    // The latest paint that reaches into the box decides: all of the box's rows under an opaque
    // fill's rows, or nothing known. A fill reaches only where its rows do (a ring round the box
    // does not), and one shape's rows never overlap, so the rows they cover add up.
    for (auto paint = below.rbegin(); paint != below.rend(); ++paint) {
        if (!overlap(paint->box, box)) continue;
        if (paint->kind != Paint::Kind::Fill || paint->colour.a != 255) return std::nullopt;
        const std::span<const SDL_Rect> rows = paint->spans ? std::span(paint->spans->rows) : std::span(&paint->box, 1);
        bool reaches = false;
        int covered = 0;
        for (const SDL_Rect& s : rows) {
            if (!overlap(s, box)) continue;
            reaches = true;
            if (s.x <= box.x && s.x + s.w >= box.x + box.w)
                covered += std::min(s.y + s.h, box.y + box.h) - std::max(s.y, box.y);
        }
        if (!reaches) continue;
        if (covered == box.h) return paint->colour;
        return std::nullopt;
    }
    return background;
}

}  // namespace

void findGrounds(std::vector<Paint>& paints, const SDL_Rect& stage, SDL_Color background) {
    for (std::size_t i = 0; i < paints.size(); ++i) {
        Paint& paint = paints[i];
        const std::span<const Paint> below(paints.data(), i);
        if (paint.kind == Paint::Kind::Fill && paint.colour.a < 255) {
            if (const std::optional<SDL_Color> under = solidUnder(below, paint.box, stage, background))
                paint.colour = Canvas::over(*under, paint.colour);
        } else if (paint.kind == Paint::Kind::Text && paint.colour.a == 255) {
            paint.ground = solidUnder(below, paint.box, stage, background);
        }
    }
}

}  // namespace rt
