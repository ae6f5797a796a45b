/*
 * Builds drawable shapes and answers whether a point lies in one. The builders start from rect()
 * or an empty Shape and change what differs, so every kind but the polygon is stored by its box.
 * withOutline() and decoration() take a shape by value and return the changed copy, which lets
 * calls be nested.
 */
#include "runtime/art.h"

#include <algorithm>
#include <utility>

namespace rt {

Rect Shape::box() const {
    if (kind != Kind::Polygon) return Rect::of(x, y, w, h);
    Rect r;
    // Each corner joins as a box without extent, so the result is the tightest box around them
    // all.
    for (const Point& p : points) r.unite(Rect{p.x, p.y, p.x, p.y, false});
    return r;
}

namespace {

// Even-odd test: counts the edges crossed by a ray from p to the right. In a square from 0 to 10,
// the point (5, 5) crosses only the right edge, and one crossing means inside.
bool polygonContains(const std::vector<Point>& points, Point p) {
    bool inside = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
        const Point &a = points[i], &b = points[j];
        // The first condition skips horizontal edges, so the division never has a zero divisor.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
    }
    return inside;
}

}  // namespace

// Tests geometry alone; the hittable flag is not looked at here.
bool Shape::contains(Point p) const {
    const Rect b = box();
    if (!b.contains(p)) return false;
    switch (kind) {
        case Kind::Rect:
        case Kind::Text:
            return true;
        case Kind::Ellipse: {
            double dx = (p.x - (x + w / 2)) / (w / 2), dy = (p.y - (y + h / 2)) / (h / 2);
            return dx * dx + dy * dy <= 1;
        }
        case Kind::RoundRect: {
            // The corner circles are centred on the corners of the box brought in by the radius,
            // a radius over half a side cut to fit, as the shape is drawn.
            double r = std::min({radius, b.width() / 2, b.height() / 2});
            if (r <= 0) return true;
            // Measures from p to the nearest point of the inner box, which is zero along the
            // straight parts. For a 100 by 40 box with r = 20, the corner (0, 0) is 20 away on
            // both axes, and 800 > 400 puts it outside.
            double dx = p.x - std::clamp(p.x, b.left + r, b.right - r), dy = p.y - std::clamp(p.y, b.top + r, b.bottom - r);
            return dx * dx + dy * dy <= r * r;
        }
        case Kind::Polygon:
            return polygonContains(points, p);
    }
    return false;
}

Shape rect(double x, double y, double w, double h, Color fill) {
    Shape s;
    s.kind = Shape::Kind::Rect;
    s.x = x, s.y = y, s.w = w, s.h = h, s.fill = fill;
    return s;
}

Shape outlineRect(double x, double y, double w, double h, Color stroke, double width) {
    Shape s = rect(x, y, w, h, {});
    s.filled = false;
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

Shape roundRect(double x, double y, double w, double h, double radius, Color fill) {
    Shape s = rect(x, y, w, h, fill);
    s.kind = Shape::Kind::RoundRect;
    s.radius = radius;
    return s;
}

Shape ellipse(double cx, double cy, double rx, double ry, Color fill) {
    // Takes a centre and radii but stores the enclosing box, which contains() turns back into a
    // centre.
    Shape s = rect(cx - rx, cy - ry, 2 * rx, 2 * ry, fill);
    s.kind = Shape::Kind::Ellipse;
    return s;
}

Shape polygon(std::vector<Point> points, Color fill) {
    Shape s;
    s.kind = Shape::Kind::Polygon;
    s.points = std::move(points);
    s.fill = fill;
    return s;
}

Shape label(double x, double y, double w, double h, std::string text, double size, Color colour) {
    Shape s = rect(x, y, w, h, colour);
    s.kind = Shape::Kind::Text;
    s.text = std::move(text);
    s.fontSize = size;
    // Text takes no hits, so a press on a caption can reach what lies under it.
    s.hittable = false;
    return s;
}

Shape dynamicLabel(double x, double y, double w, double h, double size, Color colour) {
    Shape s = label(x, y, w, h, "", size, colour);
    s.dynamicText = true;
    return s;
}

Shape withOutline(Shape s, Color stroke, double width) {
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

Shape decoration(Shape s) {
    s.hittable = false;
    return s;
}

}  // namespace rt
