#include "runtime/sdl/render/changed_area.h"

namespace rt {

namespace {

bool sameGround(const std::optional<SDL_Color>& a, const std::optional<SDL_Color>& b) {
    return a.has_value() == b.has_value() && (!a || sameColour(*a, *b));
}

// A picture's pixels go by the picture, its box, its tint and which ways it is flipped.
bool samePicture(const DisplayItem* a, const DisplayItem* b) {
    if (!a || !b) return a == b;
    return a->picture == b->picture && a->tint == b->tint && (a->t.sx < 0) == (b->t.sx < 0) &&
           (a->t.sy < 0) == (b->t.sy < 0);
}

}  // namespace

bool samePaint(const Paint& a, const Paint& b) {
    if (a.kind != b.kind || !sameColour(a.colour, b.colour) || !SDL_RectEquals(&a.box, &b.box)) return false;
    switch (a.kind) {
        case Paint::Kind::Fill:
            // Spans of one version are the same rows, whoever asked for them; a paint of a frame
            // gone may point to spans made again since, so only the versions are compared.
            return a.spansVersion == b.spansVersion;
        case Paint::Kind::Text:
            return a.words == b.words && a.textSize == b.textSize && sameGround(a.ground, b.ground);
        case Paint::Kind::Picture:
            return samePicture(a.picture, b.picture);
    }
    return false;
}

SDL_Rect changedArea(std::span<const Paint> was, std::span<const Paint> now) {
    std::size_t first = 0;
    while (first < was.size() && first < now.size() && samePaint(was[first], now[first])) ++first;
    std::size_t wasEnd = was.size(), nowEnd = now.size();
    while (wasEnd > first && nowEnd > first && samePaint(was[wasEnd - 1], now[nowEnd - 1])) --wasEnd, --nowEnd;
    SDL_Rect area{0, 0, 0, 0};
    auto add = [&area](const Paint& paint) {
        if (paint.box.w <= 0 || paint.box.h <= 0) return;
        if (area.w <= 0)
            area = paint.box;
        else
            SDL_UnionRect(&area, &paint.box, &area);
    };
    for (std::size_t i = first; i < wasEnd; ++i) add(was[i]);
    for (std::size_t i = first; i < nowEnd; ++i) add(now[i]);
    return area;
}

}  // namespace rt
