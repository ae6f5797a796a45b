/*
 * Works out the points of ellipses, rounded rectangles and stroke edges, and keeps no state of its
 * own. The segment counts come from a radius in output pixels, while the curves are built in
 * whatever coordinates the box has. Layout::buildOutline carries the points to the output before
 * strokeOutlines widens them, so the stroke's width there is in output pixels.
 */
#include "runtime/sdl/render/outlines.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "runtime/sdl/render/whole_pixel.h"

namespace rt {

namespace {

Point unit(double x, double y) {
    double length = std::hypot(x, y);
    return length > 1e-12 ? Point{x / length, y / length} : Point{0, 0};
}

// The nearest point along the outline, stepping by `step` (1 forwards, size - 1 backwards),
// that lies somewhere else than point i.
const Point& distinctNeighbour(const std::vector<Point>& outline, size_t i, size_t step) {
    const Point& here = outline[i];
    for (size_t k = 1, j = (i + step) % outline.size(); k < outline.size(); ++k, j = (j + step) % outline.size())
        if (std::abs(outline[j].x - here.x) > 1e-9 || std::abs(outline[j].y - here.y) > 1e-9) return outline[j];
    // Reached when the points all coincide; the directions then come out zero and both stroke
    // edges fall on the point.
    return here;
}

}  // namespace

int ellipseSegments(double radiusPixels) {
    // A chord's gap from its arc grows as the radius over the segments squared, so between the
    // limits the square root keeps it near 0.2 pixels: a radius of 100 takes 50 segments.
    return std::clamp(wholePixel(std::ceil(std::sqrt(std::max(radiusPixels, 0.0)) * 5)), 12, 128);
}

int cornerSegments(double radiusPixels) {
    return std::clamp(wholePixel(std::ceil(std::sqrt(std::max(radiusPixels, 0.0)) * 1.5)), 2, 32);
}

void ellipseOutline(const Rect& box, int segments, std::vector<Point>& outline) {
    outline.clear();
    Point c = box.centre();
    double rx = box.width() / 2, ry = box.height() / 2;
    for (int i = 0; i < segments; ++i) {
        double angle = 2 * std::numbers::pi * i / segments;
        outline.push_back({c.x + rx * std::cos(angle), c.y + ry * std::sin(angle)});
    }
}

void roundRectOutline(const Rect& box, double radius, int segmentsPerCorner, std::vector<Point>& outline) {
    outline.clear();
    double r = std::min({radius, box.width() / 2, box.height() / 2});
    if (r <= 0) {
        outline.insert(outline.end(),
                       {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
        return;
    }
    // Corners clockwise on screen from the top left, each a quarter turn starting where the last ended.
    const Point centres[4] = {{box.left + r, box.top + r},
                              {box.right - r, box.top + r},
                              {box.right - r, box.bottom - r},
                              {box.left + r, box.bottom - r}};
    for (int corner = 0; corner < 4; ++corner) {
        // An angle of pi points left and y grows downward, so the first arc runs from the left
        // edge up to the top edge.
        double start = std::numbers::pi * (1 + corner * 0.5);
        // Both ends are included; where r is half a side, neighbouring corners repeat a point,
        // which strokeOutlines copes with.
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            double angle = start + std::numbers::pi / 2 * i / segmentsPerCorner;
            outline.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
}

void strokeOutlines(const std::vector<Point>& outline, double width, std::vector<Point>& outer,
                    std::vector<Point>& inner) {
    outer.clear();
    inner.clear();
    size_t n = outline.size();
    if (n < 2 || width <= 0) return;
    // The mitre is turned outward whichever way round the outline runs.
    double turning = 0;
    // This sums to twice the signed area. For a square from 0, 0 to 10, 10 listed clockwise on
    // screen it is 200, so half is negative: with a width of 4, the corner 0, 0 gives -2, -2 in
    // outer and 2, 2 in inner.
    for (size_t i = 0; i < n; ++i) turning += outline[i].x * outline[(i + 1) % n].y - outline[(i + 1) % n].x * outline[i].y;
    double half = turning > 0 ? -width / 2 : width / 2;
    for (size_t i = 0; i < n; ++i) {
        const Point& here = outline[i];
        // A repeated point takes the corner of its neighbours, so it changes nothing.
        const Point& prev = distinctNeighbour(outline, i, n - 1);
        const Point& next = distinctNeighbour(outline, i, 1);
        Point in = unit(here.x - prev.x, here.y - prev.y), out = unit(next.x - here.x, next.y - here.y);
        Point n0{-in.y, in.x}, n1{-out.y, out.x};
        Point mitre = unit(n0.x + n1.x, n0.y + n1.y);
        if (mitre.x == 0 && mitre.y == 0) mitre = n0;  // the outline turns right back
        // The divisor is the cosine of half the turn, which keeps the band's width at corners; its
        // floor of 0.25 holds a sharp mitre to four times half the width.
        double length = half / std::max(mitre.x * n0.x + mitre.y * n0.y, 0.25);
        outer.push_back({here.x + mitre.x * length, here.y + mitre.y * length});
        inner.push_back({here.x - mitre.x * length, here.y - mitre.y * length});
    }
}

}  // namespace rt
