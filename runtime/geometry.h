/*
 * Holds the value types for placing clips: points, boxes and scale-and-shift transforms. Boxes are
 * gathered with unite from an empty start, and emptiness has its own flag because a box of zero
 * width can still be touched.
 */
#pragma once

#include <algorithm>

namespace rt {

struct Point {
    double x = 0;
    double y = 0;
};

// An axis-aligned box; an empty box contains nothing and overlaps nothing.
struct Rect {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty = true;

    static Rect of(double x, double y, double w, double h) { return {x, y, x + w, y + h, false}; }
    double width() const { return empty ? 0 : right - left; }
    double height() const { return empty ? 0 : bottom - top; }
    Point centre() const { return {(left + right) / 2, (top + bottom) / 2}; }
    // Points on the edges count as inside, and likewise boxes that only touch overlap.
    bool contains(Point p) const { return !empty && p.x >= left && p.x <= right && p.y >= top && p.y <= bottom; }
    bool overlaps(const Rect& o) const {
        return !empty && !o.empty && left <= o.right && o.left <= right && top <= o.bottom && o.top <= bottom;
    }
    void unite(const Rect& o) {
        if (o.empty) return;
        // Merging with an empty box's zero corners would stretch the result to the origin.
        if (empty) { *this = o; return; }
        left = std::min(left, o.left);
        top = std::min(top, o.top);
        right = std::max(right, o.right);
        bottom = std::max(bottom, o.bottom);
    }
};

// Translation plus scale: all the runtime's clips need (no rotation).
struct Transform {
    double tx = 0, ty = 0, sx = 1, sy = 1;

    Point apply(Point p) const { return {tx + p.x * sx, ty + p.y * sy}; }
    // A zero scale has no inverse, so that axis gives 0 instead of dividing by zero.
    Point invert(Point p) const { return {sx == 0 ? 0 : (p.x - tx) / sx, sy == 0 ? 0 : (p.y - ty) / sy}; }
    Transform then(const Transform& inner) const {
        return {tx + inner.tx * sx, ty + inner.ty * sy, sx * inner.sx, sy * inner.sy};
    }
    Rect apply(const Rect& r) const {
        if (r.empty) return r;
        Point a = apply(Point{r.left, r.top}), b = apply(Point{r.right, r.bottom});
        // A negative scale swaps the corners: 0 to 10 at scale -1 becomes -10 to 0.
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y), false};
    }
};

}  // namespace rt
