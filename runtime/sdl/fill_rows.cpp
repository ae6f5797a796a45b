#include "runtime/sdl/fill_rows.h"

namespace rt {

namespace {
constexpr int kLinePixels = 16;  // 64-byte cache lines of 4-byte pixels

int lineAtOrAfter(int x) { return (x + kLinePixels - 1) / kLinePixels * kLinePixels; }
int lineAtOrBefore(int x) { return x / kLinePixels * kLinePixels; }
}  // namespace

void cutAtCacheLines(const SDL_Rect* rects, int count, std::vector<SDL_Rect>& out) {
    out.clear();
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        if (r.w <= 0 || r.h <= 0) continue;
        // Narrow rows and rows at negative columns (clipped away by SDL anyway) stay whole.
        if (r.w < kLinePixels || r.x < 0) {
            out.push_back(r);
            continue;
        }
        const int right = r.x + r.w, middleLeft = lineAtOrAfter(r.x), middleRight = lineAtOrBefore(right);
        if (middleLeft > r.x) out.push_back({r.x, r.y, middleLeft - r.x, r.h});
        if (middleRight > middleLeft) out.push_back({middleLeft, r.y, middleRight - middleLeft, r.h});
        if (right > middleRight) out.push_back({middleRight, r.y, right - middleRight, r.h});
    }
}

}  // namespace rt
