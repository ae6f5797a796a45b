#include "runtime/sdl/compositor.h"

#include <algorithm>

#include "runtime/sdl/rect_bounds.h"

namespace rt {

void Compositor::compose(Canvas& canvas, const SDL_Rect& area, SDL_Color background, std::span<const Layer> layers) {
    area_ = area;
    prepare(canvas, layers);
    const Canvas::Ink ground = canvas.ink({background.r, background.g, background.b, 255});
    for (int top = area.y; top < area.y + area.h; top += kBandRows) {
        const int bottom = std::min(top + kBandRows, area.y + area.h);
        composeBand(canvas, layers, top, bottom);
        for (int y = top; y < bottom; ++y)
            coverage_.eachUncovered(y, area.x, area.x + area.w, [&](int l, int r) { canvas.fill(y, y + 1, l, r, ground); });
        // The walk down met the see-through parts from the top layer down: from the end back they
        // go in painting order.
        for (auto b = blends_.rbegin(); b != blends_.rend(); ++b)
            canvas.fill(b->top, b->bottom, b->left, b->right, walks_[b->layer].ink);
    }
    gatherLeftRects();
}

void Compositor::prepare(Canvas& canvas, std::span<const Layer> layers) {
    walks_.assign(layers.size(), {});
    left_.assign(layers.size(), {});
    overs_.clear();
    lefts_.clear();
    drawn_.clear();
    for (std::size_t i = 0; i < layers.size(); ++i) {
        Walk& walk = walks_[i];
        walk.bounds = boundsOf(layers[i].rects, layers[i].count);
        if (!SDL_IntersectRect(&walk.bounds, &area_, &walk.bounds)) walk.bounds = {0, 0, 0, 0};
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
        for (std::size_t d : drawn_)
            if (SDL_HasIntersection(&walks_[d].bounds, &bounds)) overs_.push_back(walks_[d].bounds);
        walk.overCount = overs_.size() - walk.firstOver;
    }
}

bool Compositor::hiddenLater(std::span<const Layer> layers, std::size_t index) const {
    const SDL_Rect& box = walks_[index].bounds;
    auto holds = [&box](const SDL_Rect& r) {
        return r.x <= box.x && r.y <= box.y && r.x + r.w >= box.x + box.w && r.y + r.h >= box.y + box.h;
    };
    for (std::size_t k = index + 1; k < layers.size(); ++k) {
        const Layer& later = layers[k];
        if (later.kind != Layer::Kind::Fill || later.colour.a != 255 || !holds(walks_[k].bounds)) continue;
        if (std::any_of(later.rects, later.rects + later.count, holds)) return true;
    }
    return false;
}

void Compositor::composeBand(Canvas& canvas, std::span<const Layer> layers, int top, int bottom) {
    coverage_.reset({area_.x, top, area_.w, bottom - top});
    blends_.clear();
    for (std::size_t i = layers.size(); i-- > 0;) {
        const Layer& layer = layers[i];
        const Walk& walk = walks_[i];
        if (walk.bounds.y + walk.bounds.h <= top || walk.bounds.y >= bottom) continue;
        if (layer.kind == Layer::Kind::Fill) {
            composeFill(canvas, layer, i, top, bottom);
            continue;
        }
        if (!walk.mayShow) continue;
        const SDL_Rect& box = walk.bounds;
        const int boxTop = std::max(box.y, top), boxBottom = std::min(box.y + box.h, bottom);
        if (coverage_.shows(boxTop, boxBottom, box.x, box.x + box.w) == Coverage::Shows::None) continue;
        left_[i].drawn = true;
        if (layer.kind == Layer::Kind::OpaqueDrawn) coverage_.cover(boxTop, boxBottom, box.x, box.x + box.w);
    }
}

void Compositor::composeFill(Canvas& canvas, const Layer& layer, std::size_t index, int top, int bottom) {
    if (layer.colour.a == 0) return;
    Walk& walk = walks_[index];
    const std::span<const SDL_Rect> over(overs_.data() + walk.firstOver, walk.overCount);
    const bool opaque = layer.colour.a == 255;
    auto early = [&](int y, int l, int r) {
        if (opaque) return canvas.fill(y, y + 1, l, r, walk.ink);
        // A see-through part right under the last one, as wide, makes that one taller.
        if (!blends_.empty()) {
            Block& last = blends_.back();
            if (last.layer == index && last.bottom == y && last.left == l && last.right == r) return void(++last.bottom);
        }
        blends_.push_back({index, y, y + 1, l, r});
    };
    while (walk.next < std::size_t(layer.count) && layer.rects[walk.next].y + layer.rects[walk.next].h <= top) ++walk.next;
    for (std::size_t k = walk.next; k < std::size_t(layer.count) && layer.rects[k].y < bottom; ++k) {
        const SDL_Rect& rect = layer.rects[k];
        const int from = std::max(rect.y, top), to = std::min(rect.y + rect.h, bottom);
        if (from >= to) continue;
        if (over.empty())
            coverage_.walk(from, to, rect.x, rect.x + rect.w, opaque, early);
        else
            coverage_.walk(from, to, rect.x, rect.x + rect.w, opaque,
                           [&](int y, int l, int r) { splitAtBoxes(over, index, y, l, r, early); });
    }
}

template <class Early>
void Compositor::splitAtBoxes(std::span<const SDL_Rect> over, std::size_t layer, int y, int left, int right,
                              Early&& early) {
    cuts_.clear();
    for (const SDL_Rect& box : over)
        if (y >= box.y && y < box.y + box.h && box.x < right && box.x + box.w > left)
            cuts_.push_back({std::max(box.x, left), std::min(box.x + box.w, right)});
    std::sort(cuts_.begin(), cuts_.end());
    int x = left;
    for (auto [from, to] : cuts_) {
        if (to <= x) continue;
        from = std::max(from, x);
        if (from > x) early(y, x, from);
        lefts_.push_back({layer, {from, y, to - from, 1}});
        x = to;
    }
    if (x < right) early(y, x, right);
}

void Compositor::gatherLeftRects() {
    std::stable_sort(lefts_.begin(), lefts_.end(), [](const LeftRect& a, const LeftRect& b) { return a.layer < b.layer; });
    leftRects_.clear();
    for (const LeftRect& l : lefts_) {
        Left& left = left_[l.layer];
        if (left.rectCount == 0) left.firstRect = leftRects_.size();
        ++left.rectCount;
        leftRects_.push_back(l.rect);
    }
}

}  // namespace rt
