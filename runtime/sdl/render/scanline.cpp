/*
 * Turns boxes and closed outlines into whole-pixel rectangles by one rule: a pixel belongs when
 * its centre lies inside. Outlines are gathered as edges first, then swept from top to bottom,
 * keeping at each row just the edges that cross its centre. The sorted crossings pair up into
 * spans, and a finished row is folded into the one above where the two match. The edges outlast a
 * sweep, so they must be cleared before another shape is added.
 */
#include "runtime/sdl/render/scanline.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "runtime/sdl/render/whole_pixel.h"

namespace rt {

namespace {
// The first pixel whose centre lies at or past v.
int firstPixelFrom(double v) { return wholePixel(std::ceil(v - 0.5)); }
}  // namespace

// Both ends round the same way, so boxes that share a side neither overlap nor leave a gap. From
// 1.5 to 3.5 takes pixels 1 and 2; from 1.6 to 1.9 holds no centre and comes out zero wide.
SDL_Rect pixelsOf(const Rect& box) {
    if (box.empty) return {0, 0, 0, 0};
    int left = firstPixelFrom(box.left), top = firstPixelFrom(box.top);
    int right = firstPixelFrom(box.right), bottom = firstPixelFrom(box.bottom);
    return {left, top, std::max(right - left, 0), std::max(bottom - top, 0)};
}

void ScanlineFill::addOutline(const std::vector<Point>& outline) {
    for (std::size_t i = 0, n = outline.size(); i < n; ++i) {
        Point a = outline[i], b = outline[(i + 1) % n];
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) continue;
        if (a.y == b.y) continue;  // a level edge crosses no row centre
        if (a.y > b.y) std::swap(a, b);
        // Stored running downwards, with the slope as x gained per unit of y; level edges are gone
        // by now, so the divisor is above zero.
        edges_.push_back({a.y, b.y, a.x, (b.x - a.x) / (b.y - a.y)});
    }
}

void ScanlineFill::spans(const SDL_Rect& clip, std::vector<SDL_Rect>& spans) {
    spans.clear();
    if (edges_.empty() || clip.w <= 0 || clip.h <= 0) return;
    // The active list holds indices into the edges, so the order must be settled before the sweep
    // starts.
    std::sort(edges_.begin(), edges_.end(), [](const Edge& a, const Edge& b) { return a.top < b.top; });
    double lowest = -std::numeric_limits<double>::infinity();
    for (const Edge& e : edges_) lowest = std::max(lowest, e.bottom);

    int firstRow = std::max(clip.y, firstPixelFrom(edges_.front().top));
    int endRow = std::min(clip.y + clip.h, firstPixelFrom(lowest));
    active_.clear();
    std::size_t nextEdge = 0;
    std::size_t rowStart = 0, previousStart = 0, previousCount = 0;
    for (int row = firstRow; row < endRow; ++row) {
        const double centre = row + 0.5;
        while (nextEdge < edges_.size() && edges_[nextEdge].top <= centre) active_.push_back(nextEdge++);
        // An edge counts from its top up to, but not including, its bottom. Where one edge ends at
        // y 2.5 and the next runs on down from there, row 2 drops the first and keeps the second,
        // so the corner gives one crossing instead of two.
        std::erase_if(active_, [&](std::size_t e) { return edges_[e].bottom <= centre; });

        crossings_.clear();
        for (std::size_t e : active_) crossings_.push_back(edges_[e].xAtTop + (centre - edges_[e].top) * edges_[e].slope);
        std::sort(crossings_.begin(), crossings_.end());

        rowStart = spans.size();
        for (std::size_t i = 0; i + 1 < crossings_.size(); i += 2) {
            // Crossings at 1.2 and 4.5 give pixels 1 to 3; a pair starting at 4.5 would begin at
            // pixel 4.
            int left = std::max(firstPixelFrom(crossings_[i]), clip.x);
            int right = std::min(firstPixelFrom(crossings_[i + 1]), clip.x + clip.w);
            if (right > left) spans.push_back({left, row, right - left, 1});
        }
        mergeWithRowAbove(spans, rowStart, previousStart, previousCount);
    }
}

void mergeWithRowAbove(std::vector<SDL_Rect>& spans, std::size_t rowStart, std::size_t& previousStart,
                       std::size_t& previousCount) {
    const std::size_t count = spans.size() - rowStart;
    // Comparing counts first means the row above is indexed only when it has spans. The check on y
    // keeps spans apart when rows between them were empty.
    bool repeats = count > 0 && count == previousCount && spans[previousStart].y + spans[previousStart].h == spans[rowStart].y;
    for (std::size_t i = 0; repeats && i < count; ++i)
        repeats = spans[rowStart + i].x == spans[previousStart + i].x && spans[rowStart + i].w == spans[previousStart + i].w;
    if (repeats) {
        for (std::size_t i = 0; i < count; ++i) ++spans[previousStart + i].h;
        // The start and count of the row above stay as they are, so the next row can make the same
        // spans taller again.
        spans.resize(rowStart);
    } else {
        previousStart = rowStart;
        previousCount = count;
    }
}

}  // namespace rt
