/*
 * Checks the triangles made from closed outlines, mostly by comparing areas. The triangulate cases
 * sum the triangles' areas and compare them with the shoelace area of the ring, so overlaps and
 * spills show up as excess. The ring tests check generated ellipses and rounded rectangles against
 * their formulas, and the stroke test compares a band with the difference of two squares.
 * Triangles are index triples into a point list, so the two vectors have to be kept together.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <vector>

#include "runtime/sdl/tessellate.h"

namespace {

using Ring = std::vector<rt::Point>;

// Half the cross product of two sides, so the sign follows the winding; i is the position of the
// triple's first index in t.
double triangleArea(const Ring& points, const std::vector<int>& t, size_t i) {
    const rt::Point &a = points[t[i]], &b = points[t[i + 1]], &c = points[t[i + 2]];
    return ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
}

// Shoelace sum, with the modulo closing the ring from its last point to its first. Taking the
// absolute value makes the winding irrelevant.
double ringArea(const Ring& ring) {
    double area = 0;
    for (size_t i = 0; i < ring.size(); ++i) {
        const rt::Point &a = ring[i], &b = ring[(i + 1) % ring.size()];
        area += a.x * b.y - b.x * a.y;
    }
    return std::abs(area) / 2;
}

// Unsigned, so triangles that reach outside a concave outline (as a fan's would) add area
// instead of cancelling out.
double coveredArea(const Ring& points, const std::vector<int>& triangles) {
    double sum = 0;
    // Writing i + 2 < size() rather than subtracting from the size keeps an empty list from
    // wrapping around.
    for (size_t i = 0; i + 2 < triangles.size(); i += 3) sum += std::abs(triangleArea(points, triangles, i));
    return sum;
}

Ring star() {
    Ring ring;
    for (int i = 0; i < 10; ++i) {
        double r = i % 2 ? 40 : 100, angle = std::numbers::pi * i / 5;
        ring.push_back({r * std::cos(angle), r * std::sin(angle)});
    }
    return ring;
}

struct FillCase {
    const char* name;
    Ring ring;
    bool convex;
};
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class Triangulate : public ::testing::TestWithParam<FillCase> {};

TEST_P(Triangulate, CoversTheOutlineExactlyOnce) {
    const FillCase& c = GetParam();
    EXPECT_EQ(rt::isConvex(c.ring), c.convex);
    std::vector<int> triangles, scratch;
    rt::triangulate(c.ring, triangles, scratch);
    // A simple ring of n corners splits into n - 2 triangles: the star's 10 points give 8
    // triangles, or 24 indices.
    ASSERT_EQ(triangles.size(), (c.ring.size() - 2) * 3);
    EXPECT_NEAR(coveredArea(c.ring, triangles), ringArea(c.ring), 1e-6);
}

// The chevron shows what the area check catches: its area is 50 - 15 = 35, but a fan from its
// first point would add up to 15 + 50 = 65.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Triangulate,
    ::testing::Values(FillCase{"Triangle", {{0, 0}, {10, 0}, {0, 10}}, true},
                      FillCase{"Square", {{0, 0}, {10, 0}, {10, 10}, {0, 10}}, true},
                      FillCase{"LShape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, false},
                      FillCase{"LShapeTheOtherWayRound", {{0, 10}, {4, 10}, {4, 4}, {10, 4}, {10, 0}, {0, 0}}, false},
                      FillCase{"NotchFacingTheFirstPoint", {{5, 4}, {0, 0}, {10, 0}, {10, 10}, {0, 10}}, false},
                      FillCase{"Chevron", {{0, 0}, {5, 3}, {10, 0}, {5, 10}}, false},
                      FillCase{"Star", star(), false}));

TEST(Triangulate, TooFewPointsGiveNothing) {
    // The old indices are there to show that triangulate replaces its output, unlike strokeRing,
    // which appends.
    std::vector<int> triangles{1, 2, 3}, scratch;
    rt::triangulate({{0, 0}, {1, 1}}, triangles, scratch);
    EXPECT_TRUE(triangles.empty());
}

TEST(Rings, FollowTheirCurves) {
    Ring ring;
    rt::ellipseRing(rt::Rect::of(0, 0, 200, 100), 128, ring);
    EXPECT_NEAR(ringArea(ring), std::numbers::pi * 100 * 50, 0.01 * std::numbers::pi * 100 * 50);
    for (const rt::Point& p : ring) EXPECT_NEAR(std::pow((p.x - 100) / 100, 2) + std::pow((p.y - 50) / 50, 2), 1, 1e-9);

    rt::roundRectRing(rt::Rect::of(0, 0, 100, 60), 10, 32, ring);
    // Each rounded corner loses (1 - π/4) r² of its square, so four at radius 10 take about 86 off
    // 6000.
    EXPECT_NEAR(ringArea(ring), 100 * 60 - (4 - std::numbers::pi) * 100, 2);
    EXPECT_TRUE(rt::isConvex(ring));

    // A radius larger than half the short side makes a stadium, not a bow tie.
    rt::roundRectRing(rt::Rect::of(0, 0, 100, 20), 50, 32, ring);
    for (const rt::Point& p : ring) {
        EXPECT_GE(p.y, -1e-9);
        EXPECT_LE(p.y, 20 + 1e-9);
    }

    // Radius 0 must leave the four plain corners, without repeated points.
    rt::roundRectRing(rt::Rect::of(5, 5, 10, 10), 0, 8, ring);
    EXPECT_EQ(ring.size(), 4u);
}

TEST(StrokeRing, IsABandCentredOnTheOutline) {
    Ring square{{0, 0}, {10, 0}, {10, 10}, {0, 10}}, band;
    std::vector<int> triangles;
    rt::strokeRing(square, 2, band, triangles);
    ASSERT_EQ(band.size(), 8u);
    // Width 2 puts 1 on each side of the edge: a 12 by 12 square around an 8 by 8 hole, 80 in all.
    // The eight points are four outer and four inner corners.
    EXPECT_NEAR(coveredArea(band, triangles), 12 * 12 - 8 * 8, 1e-9);

    // Appends: a second outline's indices point past the first one's points.
    rt::strokeRing(square, 4, band, triangles);
    ASSERT_EQ(band.size(), 16u);
    EXPECT_NEAR(coveredArea(band, triangles), 80 + 14 * 14 - 6 * 6, 1e-9);

    // A repeated point does not break the band.
    Ring repeated{{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Clear both together, as the indices refer to positions in band.
    band.clear();
    triangles.clear();
    // The repeated point makes an edge of length zero, which has no direction to offset along;
    // dividing by its length would give points that are not finite.
    rt::strokeRing(repeated, 2, band, triangles);
    for (const rt::Point& p : band) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(coveredArea(band, triangles), 80, 1e-9);
}

}  // namespace
