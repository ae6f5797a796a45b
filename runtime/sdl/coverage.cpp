#include "runtime/sdl/coverage.h"

#include <algorithm>

namespace rt {

void Coverage::reset(const SDL_Rect& area) {
    area_ = area;
    rows_.resize(std::max(area.h, 0));
    for (auto& row : rows_) row.clear();
}

void Coverage::add(const SDL_Rect* rects, int count) {
    for (int i = 0; i < count; ++i) {
        SDL_Rect r;
        if (!SDL_IntersectRect(&rects[i], &area_, &r)) continue;
        for (int y = r.y; y < r.y + r.h; ++y) rows_[y - area_.y].push_back({r.x, r.x + r.w});
    }
}

void Coverage::uncovered(std::vector<SDL_Rect>& out) {
    out.clear();
    const int right = area_.x + area_.w;
    std::size_t previousStart = 0, previousCount = 0;
    for (int i = 0; i < int(rows_.size()); ++i) {
        std::vector<Run>& row = rows_[i];
        std::sort(row.begin(), row.end());
        const std::size_t rowStart = out.size();
        const int y = area_.y + i;
        int x = area_.x;
        for (const Run& run : row) {
            if (run.first > x) out.push_back({x, y, run.first - x, 1});
            x = std::max(x, run.second);
        }
        if (x < right) out.push_back({x, y, right - x, 1});
        // Left as the row above was: the rectangles above grow instead.
        const std::size_t count = out.size() - rowStart;
        bool repeats = count > 0 && count == previousCount;
        for (std::size_t k = 0; repeats && k < count; ++k)
            repeats = out[rowStart + k].x == out[previousStart + k].x && out[rowStart + k].w == out[previousStart + k].w;
        if (repeats) {
            for (std::size_t k = 0; k < count; ++k) ++out[previousStart + k].h;
            out.resize(rowStart);
        } else {
            previousStart = rowStart;
            previousCount = count;
        }
    }
}

}  // namespace rt
