#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace rt {

// Outlines of the renderer's curved shapes and of strokes. An outline is closed, its first
// point not repeated; every function refills the caller's buffers, so a frame reuses the same
// memory.

// How many segments make a curve of this radius in output pixels look smooth.
int ellipseSegments(double radiusPixels);
int cornerSegments(double radiusPixels);

void ellipseOutline(const Rect& box, int segments, std::vector<Point>& outline);
// A radius of zero or less gives the plain rectangle; a radius over half a side is cut to fit.
void roundRectOutline(const Rect& box, double radius, int segmentsPerCorner, std::vector<Point>& outline);

// The two edges of a band of the given width centred on the outline, mitred at its corners
// (long mitres cut short); filled together by the even-odd rule they are the stroke.
void strokeOutlines(const std::vector<Point>& outline, double width, std::vector<Point>& outer,
                    std::vector<Point>& inner);

}  // namespace rt
