#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "runtime/geometry.h"

namespace rt {

// Fills closed outlines row by row, as one-pixel-high spans: the pixels of a row whose centres
// lie inside by the even-odd rule over all the outlines given (so an outline inside another
// cuts a hole, which is how an outline's stroke is a band). Rows that repeat the spans of the
// row above make the spans above taller instead of adding more, so a shape with straight sides
// comes out as few rectangles. On the software renderer a span is a row fill, far cheaper than
// rasterising triangles.
class ScanlineFill {
public:
    void clear() { edges_.clear(); }
    void addOutline(const std::vector<Point>& outline);
    // Refills `spans` with the shape's spans inside `clip`.
    void spans(const SDL_Rect& clip, std::vector<SDL_Rect>& spans);

private:
    struct Edge {
        double top, bottom;  // top < bottom
        double xAtTop, slope;
    };
    std::vector<Edge> edges_;
    std::vector<std::size_t> active_;
    std::vector<double> crossings_;
};

// After one row's spans were appended to `spans` from `rowStart` on: when they are the spans of
// the row right above (`previousCount` of them from `previousStart`), that row grows instead and
// they go; otherwise they are the row above for the next one.
void mergeWithRowAbove(std::vector<SDL_Rect>& spans, std::size_t rowStart, std::size_t& previousStart,
                       std::size_t& previousCount);

// The pixels a box covers: those whose centres lie inside it. Empty when it covers none.
SDL_Rect pixelsOf(const Rect& box);

}  // namespace rt
