#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "runtime/sdl/render/scanline.h"
#include "runtime/sdl/render/outlines.h"

namespace {

using Outline = std::vector<rt::Point>;

double area(const Outline& outline) {
    double sum = 0;
    for (size_t i = 0; i < outline.size(); ++i) {
        const rt::Point &a = outline[i], &b = outline[(i + 1) % outline.size()];
        sum += a.x * b.y - b.x * a.y;
    }
    return std::abs(sum) / 2;
}

TEST(Outlines, FollowTheirCurves) {
    Outline outline;
    rt::ellipseOutline(rt::Rect::of(0, 0, 200, 100), 128, outline);
    EXPECT_NEAR(area(outline), std::numbers::pi * 100 * 50, 0.01 * std::numbers::pi * 100 * 50);
    for (const rt::Point& p : outline)
        EXPECT_NEAR(std::pow((p.x - 100) / 100, 2) + std::pow((p.y - 50) / 50, 2), 1, 1e-9);

    rt::roundRectOutline(rt::Rect::of(0, 0, 100, 60), 10, 32, outline);
    EXPECT_NEAR(area(outline), 100 * 60 - (4 - std::numbers::pi) * 100, 2);

    // A radius larger than half the short side makes a stadium, not a bow tie.
    rt::roundRectOutline(rt::Rect::of(0, 0, 100, 20), 50, 32, outline);
    for (const rt::Point& p : outline) {
        EXPECT_GE(p.y, -1e-9);
        EXPECT_LE(p.y, 20 + 1e-9);
    }

    rt::roundRectOutline(rt::Rect::of(5, 5, 10, 10), 0, 8, outline);
    EXPECT_EQ(outline.size(), 4u);
}

TEST(StrokeOutlines, AreTheEdgesOfABandCentredOnTheOutline) {
    const Outline square{{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    Outline outer, inner;
    rt::strokeOutlines(square, 2, outer, inner);
    EXPECT_NEAR(area(outer), 12 * 12, 1e-9);
    EXPECT_NEAR(area(inner), 8 * 8, 1e-9);

    // A repeated point changes nothing, and makes nothing that is not a number.
    rt::strokeOutlines({{0, 0}, {10, 0}, {10, 0}, {10, 10}, {0, 10}}, 2, outer, inner);
    for (const rt::Point& p : outer) EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
    EXPECT_NEAR(area(outer), 12 * 12, 1e-9);
    EXPECT_NEAR(area(inner), 8 * 8, 1e-9);

    // A spike's mitre is cut short rather than reaching far out.
    rt::strokeOutlines({{0, 0}, {100, 5}, {0, 10}}, 2, outer, inner);
    for (const rt::Point& p : outer) EXPECT_LT(p.x, 105);
}

}  // namespace
