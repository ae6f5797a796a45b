/*
 * Builds the points and index triples that describe filled and stroked shapes. The segment counts
 * set how finely a curve is cut, the ring builders place its points, and the ring is then either
 * filled by triangulate or widened into a band by strokeRing. The sign of a cross product decides
 * turns, convexity and ears throughout, and filling works for rings wound either way.
 */
#include "runtime/sdl/tessellate.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

// Twice the signed area of the triangle. With y growing downwards it is positive for a clockwise
// turn on screen: (0,0), (1,0), (1,1) gives 1.
double cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The shoelace sum, of which triangulate uses only the sign, to learn which way the ring winds.
double signedArea(const std::vector<Point>& ring) {
    double area = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        const Point& a = ring[i];
        const Point& b = ring[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    return area / 2;
}

// A vector too short to have a direction gives zero instead of a division by almost nothing;
// strokeRing tests for that zero.
Point unit(double x, double y) {
    double length = std::hypot(x, y);
    return length > 1e-12 ? Point{x / length, y / length} : Point{0, 0};
}

// Strictly inside, so a vertex shared with the ear or lying on its edge does not block it.
bool insideTriangle(Point p, Point a, Point b, Point c, double orientation) {
    return cross(a, b, p) * orientation > 0 && cross(b, c, p) * orientation > 0 && cross(c, a, p) * orientation > 0;
}

// The nearest point along the ring, stepping by `step` (1 forwards, size - 1 backwards), that
// lies somewhere else than point i.
const Point& distinctNeighbour(const std::vector<Point>& ring, size_t i, size_t step) {
    const Point& here = ring[i];
    for (size_t k = 1, j = (i + step) % ring.size(); k < ring.size(); ++k, j = (j + step) % ring.size())
        if (std::abs(ring[j].x - here.x) > 1e-9 || std::abs(ring[j].y - here.y) > 1e-9) return ring[j];
    // All points coincide, so the caller gets a zero direction from here.
    return here;
}

void fan(const std::vector<int>& corners, std::vector<int>& triangles) {
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
        triangles.push_back(corners[0]);
        triangles.push_back(corners[i]);
        triangles.push_back(corners[i + 1]);
    }
}

}  // namespace

// The count grows with the square root of the radius: 100 gives 50 segments, while 4 gives 10,
// which is raised to 12. A negative radius counts as zero, keeping the root defined.
int ellipseSegments(double radiusPixels) {
    return std::clamp(int(std::ceil(std::sqrt(std::max(radiusPixels, 0.0)) * 5)), 12, 128);
}

int cornerSegments(double radiusPixels) {
    return std::clamp(int(std::ceil(std::sqrt(std::max(radiusPixels, 0.0)) * 1.5)), 2, 32);
}

void ellipseRing(const Rect& box, int segments, std::vector<Point>& ring) {
    ring.clear();
    Point c = box.centre();
    double rx = box.width() / 2, ry = box.height() / 2;
    for (int i = 0; i < segments; ++i) {
        double angle = 2 * std::numbers::pi * i / segments;
        ring.push_back({c.x + rx * std::cos(angle), c.y + ry * std::sin(angle)});
    }
}

void roundRectRing(const Rect& box, double radius, int segmentsPerCorner, std::vector<Point>& ring) {
    ring.clear();
    // A 40 by 10 box with radius 8 gets 5, so its short sides become half circles.
    double r = std::min({radius, box.width() / 2, box.height() / 2});
    if (r <= 0) {
        ring.insert(ring.end(), {{box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}, {box.left, box.bottom}});
        return;
    }
    // Corners clockwise on screen from the top left, each a quarter turn starting where the last ended.
    const Point centres[4] = {{box.left + r, box.top + r},
                              {box.right - r, box.top + r},
                              {box.right - r, box.bottom - r},
                              {box.left + r, box.bottom - r}};
    // Both ends of each quarter are added, giving 4 * (segmentsPerCorner + 1) points, and at least
    // one segment is needed for the division. When the radius is half a side, the end of one
    // corner and the start of the next coincide, which strokeRing allows for.
    for (int corner = 0; corner < 4; ++corner) {
        double start = std::numbers::pi * (1 + corner * 0.5);
        for (int i = 0; i <= segmentsPerCorner; ++i) {
            double angle = start + std::numbers::pi / 2 * i / segmentsPerCorner;
            ring.push_back({centres[corner].x + r * std::cos(angle), centres[corner].y + r * std::sin(angle)});
        }
    }
}

bool isConvex(const std::vector<Point>& ring) {
    int sign = 0;
    for (size_t i = 0, n = ring.size(); i < n; ++i) {
        double turn = cross(ring[i], ring[(i + 1) % n], ring[(i + 2) % n]);
        // Straight runs and repeated points have no turn and say nothing about convexity.
        if (std::abs(turn) < 1e-12) continue;
        int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return true;
}

void triangulate(const std::vector<Point>& ring, std::vector<int>& triangles, std::vector<int>& scratch) {
    triangles.clear();
    scratch.clear();
    if (ring.size() < 3) return;
    for (int i = 0; i < int(ring.size()); ++i) scratch.push_back(i);
    if (isConvex(ring)) {
        fan(scratch, triangles);
        return;
    }
    double orientation = signedArea(ring) >= 0 ? 1 : -1;
    // Each round cuts off one ear, a corner triangle with no other vertex inside, and starts again
    // on the smaller ring. scratch holds the indices still left, so the triangles keep pointing
    // into the original ring.
    while (scratch.size() > 3) {
        size_t m = scratch.size();
        bool clipped = false;
        for (size_t i = 0; i < m && !clipped; ++i) {
            int a = scratch[(i + m - 1) % m], b = scratch[i], c = scratch[(i + 1) % m];
            if (cross(ring[a], ring[b], ring[c]) * orientation <= 0) continue;  // reflex or flat: no ear
            bool blocked = false;
            for (int v : scratch)
                if (v != a && v != b && v != c && insideTriangle(ring[v], ring[a], ring[b], ring[c], orientation)) {
                    blocked = true;
                    break;
                }
            if (blocked) continue;
            triangles.insert(triangles.end(), {a, b, c});
            scratch.erase(scratch.begin() + long(i));
            clipped = true;
        }
        // Without an ear the ring would never shrink, and the loop would not end.
        if (!clipped) break;
    }
    fan(scratch, triangles);
}

void strokeRing(const std::vector<Point>& ring, double width, std::vector<Point>& points, std::vector<int>& triangles) {
    size_t n = ring.size();
    if (n < 2 || width <= 0) return;
    double half = width / 2;
    // The buffers may already hold other shapes, so the indices start after the points present.
    int base = int(points.size());
    for (size_t i = 0; i < n; ++i) {
        const Point& here = ring[i];
        // A repeated point takes the corner of its neighbours, so it adds nothing to the band.
        const Point& prev = distinctNeighbour(ring, i, n - 1);
        const Point& next = distinctNeighbour(ring, i, 1);
        Point in = unit(here.x - prev.x, here.y - prev.y), out = unit(next.x - here.x, next.y - here.y);
        Point n0{-in.y, in.x}, n1{-out.y, out.x};
        Point mitre = unit(n0.x + n1.x, n0.y + n1.y);
        if (mitre.x == 0 && mitre.y == 0) mitre = n0;  // the outline turns right back
        // The dot product is the cosine of half the turn, and dividing by it keeps both sides half
        // a width from the ring. For width 2 a right angle gives 1 / 0.707, about 1.41; the floor
        // of 0.25 stops a sharp corner at 4.
        double length = half / std::max(mitre.x * n0.x + mitre.y * n0.y, 0.25);
        points.push_back({here.x + mitre.x * length, here.y + mitre.y * length});
        points.push_back({here.x - mitre.x * length, here.y - mitre.y * length});
    }
    for (int i = 0; i < int(n); ++i) {
        int j = (i + 1) % int(n);
        // Which point of a pair really lies outside depends on the winding, but the band is the
        // same. The modulo joins the last pair to the first.
        int outerI = base + 2 * i, innerI = outerI + 1, outerJ = base + 2 * j, innerJ = outerJ + 1;
        triangles.insert(triangles.end(), {outerI, innerI, outerJ, innerI, innerJ, outerJ});
    }
}

}  // namespace rt
