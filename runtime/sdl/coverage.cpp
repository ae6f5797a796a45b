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
    const std::vector<Run>* previousRow = nullptr;
    for (int i = 0; i < int(rows_.size()); ++i) {
        std::vector<Run>& row = rows_[i];
        const int y = area_.y + i;
        // Under the same tall rectangles as the row above, a row leaves what that one left.
        if (previousRow && row == *previousRow) {
            for (std::size_t k = 0; k < previousCount; ++k) ++out[previousStart + k].h;
            continue;
        }
        previousRow = &row;
        const std::size_t rowStart = out.size();
        if (std::is_sorted(row.begin(), row.end())) {
            complement(row, y, right, out);
        } else {
            sorted_.assign(row.begin(), row.end());  // the row as added stays, to be told from the next
            std::sort(sorted_.begin(), sorted_.end());
            complement(sorted_, y, right, out);
        }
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

void Coverage::complement(const std::vector<Run>& sorted, int y, int right, std::vector<SDL_Rect>& out) const {
    int x = area_.x;
    for (const Run& run : sorted) {
        if (run.first > x) out.push_back({x, y, run.first - x, 1});
        x = std::max(x, run.second);
    }
    if (x < right) out.push_back({x, y, right - x, 1});
}

}  // namespace rt
