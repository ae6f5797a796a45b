#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
};

inline constexpr Color rgb(uint32_t hex, uint8_t alpha = 255) {
    return {uint8_t(hex >> 16), uint8_t(hex >> 8), uint8_t(hex), alpha};
}

// One placeholder drawing primitive in the clip's own coordinates.
struct Shape {
    enum class Kind { Rect, RoundRect, Ellipse, Polygon, Text };
    Kind kind = Kind::Rect;
    double x = 0, y = 0, w = 0, h = 0;  // box (for Text: the box the text is centred in)
    double radius = 0;                  // RoundRect corners
    std::vector<Point> points;          // Polygon, in order
    Color fill{}, stroke{};
    bool filled = true;
    double strokeWidth = 0;  // 0: no outline
    std::string text;        // Text; empty with dynamicText draws the clip's text
    double fontSize = 16;
    bool dynamicText = false;
    bool hittable = true;  // false: drawn and counted in bounds, but never under the pointer

    Rect box() const;
    // Whether the point, in the clip's coordinates, lies inside the shape's own outline (its
    // box for a rectangle or a text; by the even-odd rule for a polygon, as it is filled).
    bool contains(Point p) const;
};

// Art shown while the clip's current frame lies in [first, last].
struct ArtSpan {
    int first = 1;
    int last = 1 << 30;
    std::vector<Shape> shapes;
};

// Builders for layouts, so placeholder art reads as a list of shapes.
Shape rect(double x, double y, double w, double h, Color fill);
Shape outlineRect(double x, double y, double w, double h, Color stroke, double width = 2);
Shape roundRect(double x, double y, double w, double h, double radius, Color fill);
Shape ellipse(double cx, double cy, double rx, double ry, Color fill);
Shape polygon(std::vector<Point> points, Color fill);
Shape label(double x, double y, double w, double h, std::string text, double size, Color colour);
Shape dynamicLabel(double x, double y, double w, double h, double size, Color colour);
Shape withOutline(Shape s, Color stroke, double width = 2);
Shape decoration(Shape s);  // never under the pointer

}  // namespace rt
