#pragma once

#include <vector>

#include "runtime/geometry.h"

namespace rt {

// Outlines and triangles for the renderer's shapes. A ring is a closed outline without its first
// point repeated; triangles are index triples into the points they were made from. Every
// function appends to or refills the caller's buffers, so a frame reuses the same memory.

// How many segments make a curve of this radius in output pixels look smooth.
int ellipseSegments(double radiusPixels);
int cornerSegments(double radiusPixels);

void ellipseRing(const Rect& box, int segments, std::vector<Point>& ring);
// A radius of zero or less gives the plain rectangle; a radius over half a side is cut to fit.
void roundRectRing(const Rect& box, double radius, int segmentsPerCorner, std::vector<Point>& ring);

bool isConvex(const std::vector<Point>& ring);
// A fan for a convex ring, ear clipping for a simple concave one. A ring that is not simple
// (it crosses itself) gets ears while they can be found and a fan for what is left.
void triangulate(const std::vector<Point>& ring, std::vector<int>& triangles, std::vector<int>& scratch);

// A band of the given width centred on the ring, mitred at its corners (long mitres are cut
// short). Appends two points per ring point and the band's triangles.
void strokeRing(const std::vector<Point>& ring, double width, std::vector<Point>& points, std::vector<int>& triangles);

}  // namespace rt
