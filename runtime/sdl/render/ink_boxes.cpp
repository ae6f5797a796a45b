#include "runtime/sdl/render/ink_boxes.h"

#include <algorithm>
#include <cstdint>

namespace rt {

namespace {

// What one more blit call costs the software renderer, in clear pixels blitted, as bench/blit_call
// measures it.
constexpr long kCallInPixels = 128;

long area(const SDL_Rect& r) { return long(r.w) * r.h; }

SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    SDL_Rect u;
    SDL_UnionRect(&a, &b, &u);
    return u;
}

class Ink {
public:
    explicit Ink(const SDL_Surface& s) : s_(s) {}
    bool at(int x, int y) const {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s_.pixels) + y * s_.pitch);
        return (row[x] & s_.format->Amask) != 0;
    }
    bool inRow(int y, int left, int right) const {
        for (int x = left; x < right; ++x)
            if (at(x, y)) return true;
        return false;
    }
    bool inColumn(int x, int top, int bottom) const {
        for (int y = top; y < bottom; ++y)
            if (at(x, y)) return true;
        return false;
    }

private:
    const SDL_Surface& s_;
};

// The runs of inked columns between two rows, each cut to the rows its ink reaches.
void glyphRuns(const Ink& ink, int width, int top, int bottom, std::vector<SDL_Rect>& runs) {
    for (int x = 0; x < width;) {
        if (!ink.inColumn(x, top, bottom)) {
            ++x;
            continue;
        }
        const int left = x;
        while (x < width && ink.inColumn(x, top, bottom)) ++x;
        int runTop = top, runBottom = bottom;
        while (!ink.inRow(runTop, left, x)) ++runTop;
        while (!ink.inRow(runBottom - 1, left, x)) --runBottom;
        runs.push_back({left, runTop, x - left, runBottom - runTop});
    }
}

}  // namespace

std::vector<SDL_Rect> inkBoxes(const SDL_Surface& surface) {
    std::vector<SDL_Rect> boxes, runs;
    if (!surface.pixels || surface.format->BytesPerPixel != 4 || !surface.format->Amask) return boxes;
    const Ink ink(surface);
    for (int y = 0; y < surface.h;) {
        if (!ink.inRow(y, 0, surface.w)) {
            ++y;
            continue;
        }
        const int top = y;
        while (y < surface.h && ink.inRow(y, 0, surface.w)) ++y;
        runs.clear();
        glyphRuns(ink, surface.w, top, y, runs);
        // Left to right along the line, a run joins the box before it when the clear pixels
        // that adds cost less than a blit of its own.
        SDL_Rect box = runs.front();
        for (std::size_t i = 1; i < runs.size(); ++i) {
            SDL_Rect joined = unite(box, runs[i]);
            if (area(joined) - area(box) - area(runs[i]) < kCallInPixels) {
                box = joined;
            } else {
                boxes.push_back(box);
                box = runs[i];
            }
        }
        boxes.push_back(box);
    }
    return boxes;
}

}  // namespace rt
