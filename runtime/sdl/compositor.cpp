/*
 * Works in three stages: a pass that clips every layer to the area and lists the caller-drawn
 * boxes under each fill, a walk from the top layer down, and painting put off until the walk has
 * ended. The walk's fills share one coverage map, so layers must be met strictly top down, and the
 * background goes in only once that map is complete. Blends and painted-over fills wait in lists,
 * since what lies under them must be written first.
 */
#include "runtime/sdl/compositor.h"

#include <algorithm>

#include "runtime/sdl/rect_bounds.h"

namespace rt {

void Compositor::compose(Canvas& canvas, const SDL_Rect& area, SDL_Color background, std::span<const Layer> layers) {
    area_ = area;
    prepare(canvas, layers);
    coverage_.reset(area);
    walked_.reset(area);
    blends_.clear();
    leftRects_.clear();
    paintedOver_.clear();
    for (std::size_t i = layers.size(); i-- > 0;) {
        const Layer& layer = layers[i];
        const Walk& walk = walks_[i];
        if (walk.bounds.w <= 0) continue;
        if (layer.kind == Layer::Kind::Fill) {
            if (layer.colour.a == 0) continue;
            if (paintsOver(layer, walk.bounds)) {
                paintedOver_.push_back(i);
                continue;
            }
            // Only walked fills are marked. Fills put off to the end are painted bottom up, so one
            // lying under another put-off fill still comes out in the right order.
            walked_.mark(walk.bounds);
            composeFill(canvas, layer, i);
            continue;
        }
        // This also catches a box hidden by several walked rectangles together, which the
        // single-rectangle test in hiddenLater misses.
        const SDL_Rect& box = walk.bounds;
        if (!walk.mayShow || coverage_.shows(box.y, box.y + box.h, box.x, box.x + box.w) == Coverage::Shows::None)
            continue;
        left_[i].drawn = true;
        if (layer.kind == Layer::Kind::OpaqueDrawn) coverage_.cover(box.y, box.y + box.h, box.x, box.x + box.w);
    }
    // The background's own alpha is ignored: fillOpaque writes only the ink's pixel value, which a
    // see-through ink leaves at 0.
    const Canvas::Ink ground = canvas.ink({background.r, background.g, background.b, 255});
    coverage_.walk(area.y, area.y + area.h, area.x, area.x + area.w, false,
                   [&](int y, int l, int r) { canvas.fillOpaque(y, l, r, ground); });
    // The walk down met the see-through parts from the top layer down: from the end back they go
    // in painting order.
    for (auto b = blends_.rbegin(); b != blends_.rend(); ++b)
        canvas.fill(b->top, b->bottom, b->left, b->right, walks_[b->layer].ink);
    for (auto i = paintedOver_.rbegin(); i != paintedOver_.rend(); ++i) paintOver(canvas, layers[*i], *i);
}

// Painting over comes after the walk, so a fill lying under a walked one would land on top of it.
// Such a fill has to be walked too.
bool Compositor::paintsOver(const Layer& layer, const SDL_Rect& bounds) const {
    if (walked_.meets(bounds)) return false;
    // Walked, a see-through fill would spare no pixel under it: it covers none.
    if (layer.colour.a < 255) return true;
    // No row of a fill narrower than the row's worth can be worth less.
    if (bounds.w < rowWorth_) return true;
    // With a row worth of 500, two rectangles 300 wide and 10 tall side by side have 20 rows and
    // 6000 pixels: 10000 > 6000, so they are painted over. One rectangle of 600 by 10 gives 5000
    // against 6000 and is walked.
    long rows = 0, pixels = 0;
    for (const SDL_Rect& rect : std::span(layer.rects, std::size_t(layer.count))) {
        rows += rect.h;
        pixels += long(rect.w) * rect.h;
    }
    return rows * rowWorth_ > pixels;
}

void Compositor::paintOver(Canvas& canvas, const Layer& layer, std::size_t index) {
    const Walk& walk = walks_[index];
    const std::span<const SDL_Rect> over(overs_.data() + walk.firstOver, walk.overCount);
    auto paint = [&](int y, int l, int r) { canvas.fill(y, y + 1, l, r, walk.ink); };
    Left& left = left_[index];
    left.firstRect = leftRects_.size();
    for (const SDL_Rect& rect : std::span(layer.rects, std::size_t(layer.count))) {
        // Canvas::fill does not clip, unlike Coverage::walk, so the rectangle is cut to the area
        // here.
        const SDL_Rect shown = cutTo(rect, area_);
        if (shown.w <= 0 || shown.h <= 0) continue;
        const int top = shown.y, bottom = shown.y + shown.h;
        if (over.empty()) {
            canvas.fill(top, bottom, shown.x, shown.x + shown.w, walk.ink);
            continue;
        }
        const auto [splitFrom, splitTo] = walk.rowsOver(top, bottom);
        canvas.fill(top, splitFrom, shown.x, shown.x + shown.w, walk.ink);
        for (int y = splitFrom; y < splitTo; ++y) splitAtBoxes(over, y, shown.x, shown.x + shown.w, paint);
        canvas.fill(splitTo, bottom, shown.x, shown.x + shown.w, walk.ink);
    }
    left.rectCount = leftRects_.size() - left.firstRect;
}

void Compositor::prepare(Canvas& canvas, std::span<const Layer> layers) {
    walks_.assign(layers.size(), {});
    left_.assign(layers.size(), {});
    overs_.clear();
    drawn_.clear();
    // All bounds are settled before the second loop, because hiddenLater looks ahead at later
    // layers. A layer with nothing to show gets width 0, so later steps need test only the width.
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Walk& walk = walks_[i];
        const bool empty = layers[i].kind == Layer::Kind::Fill && layers[i].count <= 0;
        walk.bounds = cutTo(layers[i].bounds, area_);
        if (empty || walk.bounds.w <= 0 || walk.bounds.h <= 0) walk.bounds = {0, 0, 0, 0};
        walk.ink = canvas.ink(layers[i].colour);
    }
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const SDL_Rect& bounds = walks_[i].bounds;
        if (bounds.w <= 0) continue;
        if (layers[i].kind != Layer::Kind::Fill) {
            walks_[i].mayShow = !hiddenLater(layers, i);
            if (walks_[i].mayShow) drawn_.push_back(i);
            continue;
        }
        Walk& walk = walks_[i];
        walk.firstOver = overs_.size();
        walk.overTop = bounds.y + bounds.h, walk.overBottom = bounds.y;
        // Layers come in painting order, so drawn_ holds only boxes under this fill. A box above
        // it needs no split, as the caller draws it afterwards.
        for (std::size_t d : drawn_) {
            const SDL_Rect& box = walks_[d].bounds;
            if (!overlap(box, bounds)) continue;
            overs_.push_back(box);
            walk.overTop = std::min(walk.overTop, box.y), walk.overBottom = std::max(walk.overBottom, box.y + box.h);
        }
        walk.overCount = overs_.size() - walk.firstOver;
    }
}

bool Compositor::hiddenLater(std::span<const Layer> layers, std::size_t index) const {
    const SDL_Rect& box = walks_[index].bounds;
    auto holds = [&box](const SDL_Rect& r) {
        return r.x <= box.x && r.y <= box.y && r.x + r.w >= box.x + box.w && r.y + r.h >= box.y + box.h;
    };
    // A fill's bounds are tried first, as no rectangle inside them can hold the box if they do
    // not. Two rectangles that hide the box only together do not count.
    for (std::size_t k = index + 1; k < layers.size(); ++k) {
        const Layer& later = layers[k];
        if (later.kind != Layer::Kind::Fill || later.colour.a != 255 || !holds(walks_[k].bounds)) continue;
        if (std::any_of(later.rects, later.rects + later.count, holds)) return true;
    }
    return false;
}

// For an opaque fill the walk covers whole stretches, including the parts over boxes that go to
// the caller, so neither lower fills nor the background write there.
void Compositor::composeFill(Canvas& canvas, const Layer& layer, std::size_t index) {
    const Walk& walk = walks_[index];
    const std::span<const SDL_Rect> over(overs_.data() + walk.firstOver, walk.overCount);
    const bool opaque = layer.colour.a == 255;
    // Kept inline in the walk, which the compiler does not do by itself at every level of
    // optimisation: it runs for each stretch of every row.
    auto early = [&](int y, int l, int r) __attribute__((always_inline)) {
        if (opaque) return canvas.fillOpaque(y, l, r, walk.ink);
        // A see-through part right under the last one, as wide, makes that one taller.
        if (!blends_.empty()) {
            // A stretch from 10 to 20 on rows 3, 4 and 5 becomes one block with top 3 and bottom
            // 6.
            Block& last = blends_.back();
            if (last.layer == index && last.bottom == y && last.left == l && last.right == r) return void(++last.bottom);
        }
        blends_.push_back({index, y, y + 1, l, r});
    };
    Left& left = left_[index];
    left.firstRect = leftRects_.size();
    for (const SDL_Rect& rect : std::span(layer.rects, std::size_t(layer.count))) {
        const int top = rect.y, bottom = rect.y + rect.h;
        if (over.empty()) {
            coverage_.walk(top, bottom, rect.x, rect.x + rect.w, opaque, early);
            continue;
        }
        // Only the rows that the boxes reach are split at them.
        const auto [splitFrom, splitTo] = walk.rowsOver(top, bottom);
        coverage_.walk(top, splitFrom, rect.x, rect.x + rect.w, opaque, early);
        coverage_.walk(splitFrom, splitTo, rect.x, rect.x + rect.w, opaque,
                       [&](int y, int l, int r) { splitAtBoxes(over, y, l, r, early); });
        coverage_.walk(splitTo, bottom, rect.x, rect.x + rect.w, opaque, early);
    }
    left.rectCount = leftRects_.size() - left.firstRect;
}

template <class Early>
void Compositor::splitAtBoxes(std::span<const SDL_Rect> over, int y, int left, int right, Early&& early) {
    cuts_.clear();
    for (const SDL_Rect& box : over)
        if (y >= box.y && y < box.y + box.h && box.x < right && box.x + box.w > left)
            cuts_.push_back({std::max(box.x, left), std::min(box.x + box.w, right)});
    std::sort(cuts_.begin(), cuts_.end());
    // For a run from 0 to 100 and boxes 10 to 30 and 20 to 50, `early` gets 0 to 10 and 50 to 100,
    // and the caller gets 10 to 30 and 30 to 50. Overlapping boxes thus never leave a pixel twice,
    // which would blend a see-through colour twice.
    int x = left;
    for (auto [from, to] : cuts_) {
        if (to <= x) continue;
        from = std::max(from, x);
        if (from > x) early(y, x, from);
        leftRects_.push_back({from, y, to - from, 1});
        x = to;
    }
    if (x < right) early(y, x, right);
}

}  // namespace rt
