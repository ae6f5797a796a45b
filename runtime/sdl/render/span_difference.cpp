/*
 * Subtracts one list of row spans from another by sweeping down one pixel row at a time. For each
 * row, two forward-only walkers give the stretches of both lists, the uncut parts go out as rects
 * one pixel high, and the finished row is offered for merging with the one above.
 */
#include "runtime/sdl/render/span_difference.h"

#include "runtime/sdl/render/scanline.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace rt {

namespace {

using Runs = std::vector<std::pair<int, int>>;  // [left, right) stretches of one row, from the left

// Walks spans in rows from the top, one row after another, giving the stretches of each.
class Rows {
public:
    explicit Rows(const std::vector<SDL_Rect>& spans) : spans_(spans) {}
    // Rows must be asked for from the top down: next_ never steps back, and a span dropped from
    // active_ does not return.
    void at(int y, Runs& out) {
        while (next_ < spans_.size() && spans_[next_].y <= y) active_.push_back(next_++);
        std::erase_if(active_, [&](std::size_t k) { return spans_[k].y + spans_[k].h <= y; });
        out.clear();
        for (std::size_t k : active_) out.push_back({spans_[k].x, spans_[k].x + spans_[k].w});
        std::sort(out.begin(), out.end());
    }

private:
    const std::vector<SDL_Rect>& spans_;
    std::size_t next_ = 0;
    std::vector<std::size_t> active_;
};

}  // namespace

void subtractSpans(const std::vector<SDL_Rect>& spans, const std::vector<SDL_Rect>& cut, std::vector<SDL_Rect>& out) {
    out.clear();
    if (spans.empty()) return;
    int bottom = spans.front().y;
    for (const SDL_Rect& r : spans) bottom = std::max(bottom, r.y + r.h);
    Rows shown(spans), cutRows(cut);
    Runs here, away;
    std::size_t previousStart = 0, previousCount = 0;
    for (int y = spans.front().y; y < bottom; ++y) {
        shown.at(y, here);
        cutRows.at(y, away);
        const std::size_t rowStart = out.size();
        std::size_t c = 0;
        for (auto [left, right] : here) {
            int x = left;
            // Cuts ending at or before x cannot reach this stretch or a later one. A cut that
            // reaches further stays at c, as it may also cut the next stretch.
            for (; c < away.size() && away[c].second <= x; ++c) {}
            for (std::size_t k = c; k < away.size() && away[k].first < right && x < right; ++k) {
                // Cutting [4, 6) from [2, 10) gives [2, 4) here and [6, 10) after the loop.
                if (away[k].first > x) out.push_back({x, y, away[k].first - x, 1});
                x = std::max(x, away[k].second);
            }
            if (x < right) out.push_back({x, y, right - x, 1});
        }
        mergeWithRowAbove(out, rowStart, previousStart, previousCount);
    }
}

}  // namespace rt
