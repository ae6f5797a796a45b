/*
 * Turns the rectangles of a scanline fill back into a set of pixels and compares that set with
 * shapes whose area is known. The table cases pass through one helper, which feeds the outlines to
 * a fresh fill, asks for spans within a clip and expands them; other tests use the fill directly
 * to see how few rectangles it makes and how it is emptied for reuse. The expected values rest on
 * one rule: a pixel belongs to a shape when its centre lies inside.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "runtime/sdl/render/scanline.h"
#include "runtime/sdl/render/outlines.h"

namespace {

using Outline = std::vector<rt::Point>;
using Pixels = std::set<std::pair<int, int>>;

constexpr SDL_Rect kStage{0, 0, 800, 480};

// Every pixel the spans cover; a pixel covered twice is reported, since the fill of one shape
// must never blend over itself.
Pixels cover(const std::vector<Outline>& outlines, SDL_Rect clip = kStage, bool* overlapped = nullptr) {
    rt::ScanlineFill fill;
    // The outlines join one fill before any span is asked for, which is what lets an inner outline
    // cut a hole in an outer one.
    for (const Outline& o : outlines) fill.addOutline(o);
    std::vector<SDL_Rect> spans;
    fill.spans(clip, spans);
    Pixels pixels;
    // Rectangles are half open: x 10 with w 10 gives the pixels 10 to 19.
    for (const SDL_Rect& s : spans)
        for (int y = s.y; y < s.y + s.h; ++y)
            for (int x = s.x; x < s.x + s.w; ++x)
                if (!pixels.insert({x, y}).second && overlapped) *overlapped = true;
    return pixels;
}

Outline star() {
    Outline outline;
    for (int i = 0; i < 10; ++i) {
        // Even corners lie 100 from the centre and odd ones 40, in steps of 36 degrees: corner 0
        // is (300, 200), corner 1 about (232.4, 223.5).
        double r = i % 2 ? 40 : 100, angle = std::numbers::pi * i / 5;
        outline.push_back({200 + r * std::cos(angle), 200 + r * std::sin(angle)});
    }
    return outline;
}

struct FillCase {
    const char* name;
    std::vector<Outline> outlines;
    double pixels;
    std::vector<std::pair<int, int>> inside, outside;
    // Zero asks for the exact count. The star's area, about 11755.7, is no whole number, so its
    // case allows 50.
    double tolerance = 0;
};
// The suite gives no name generator, so this printed name is what tells a failing case from the
// others.
void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class Scanline : public ::testing::TestWithParam<FillCase> {};

TEST_P(Scanline, CoversThePixelsWhoseCentresAreInsideOnce) {
    const FillCase& c = GetParam();
    // The helper only ever sets the flag to true, so it has to start as false.
    bool overlapped = false;
    Pixels pixels = cover(c.outlines, kStage, &overlapped);
    EXPECT_FALSE(overlapped);
    // Curved or slanted edges cut pixels: their count is near the area, within the perimeter's share.
    EXPECT_NEAR(double(pixels.size()), c.pixels, c.tolerance);
    for (auto p : c.inside) EXPECT_TRUE(pixels.count(p)) << p.first << "," << p.second;
    for (auto p : c.outside) EXPECT_FALSE(pixels.count(p)) << p.first << "," << p.second;
}

// Right and lower edges fall outside: the square's pixel 19 has its centre at 19.5, inside the
// edge at 20, while pixel 20 has its centre at 20.5.
INSTANTIATE_TEST_SUITE_P(
    Outlines, Scanline,
    ::testing::Values(
        FillCase{"Square", {{{10, 10}, {20, 10}, {20, 20}, {10, 20}}}, 100, {{10, 10}, {19, 19}}, {{20, 10}, {10, 20}}},
        FillCase{"LShapeKeepsItsNotch",
                 {{{100, 40}, {40, 40}, {40, 100}, {0, 100}, {0, 0}, {100, 0}}},
                 100 * 100 - 60 * 60,
                 {{90, 20}, {20, 90}},
                 {{55, 55}, {95, 95}}},
        FillCase{"EitherWayRound",
                 {{{0, 0}, {0, 100}, {40, 100}, {40, 40}, {100, 40}, {100, 0}}},
                 6400,
                 {{90, 20}},
                 {{55, 55}}},
        FillCase{"OutlineInsideAnotherIsAHole",
                 {{{0, 0}, {12, 0}, {12, 12}, {0, 12}}, {{2, 2}, {10, 2}, {10, 10}, {2, 10}}},
                 144 - 64,
                 {{0, 0}, {11, 11}, {1, 6}},
                 {{2, 2}, {6, 6}}},
        FillCase{"Chevron", {{{0, 0}, {50, 30}, {100, 0}, {50, 100}}}, 3500, {{50, 60}}, {{50, 10}}},
        FillCase{"StarLeavesTheGapsBetweenItsPoints", {star()}, 5 * 100 * 40 * std::sin(std::numbers::pi / 5),
                 {{200, 200}, {290, 200}}, {{250, 250}}, 50},
        FillCase{"FlatOutlineCoversNothing", {{{0, 0}, {100, 0}, {50, 0}}}, 0, {}, {}}));

TEST(Scanline, StraightSidedShapesComeOutAsFewRectangles) {
    rt::ScanlineFill fill;
    fill.addOutline({{10, 10}, {210, 10}, {210, 110}, {10, 110}});
    std::vector<SDL_Rect> spans;
    fill.spans(kStage, spans);
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].x, 10);
    EXPECT_EQ(spans[0].y, 10);
    EXPECT_EQ(spans[0].w, 200);
    EXPECT_EQ(spans[0].h, 100);

    Outline outline;
    rt::roundRectOutline(rt::Rect::of(0, 0, 200, 100), 10, 8, outline);
    // Without this the box would still take part in the next scan, along with the rounded outline.
    fill.clear();
    fill.addOutline(outline);
    fill.spans(kStage, spans);
    EXPECT_LE(spans.size(), 21u);  // ten rows per rounded end and one block between them
}

TEST(Scanline, StaysInsideTheClip) {
    // The outline passes the clip on all four sides, so the result is the clip itself, whose last
    // column is 50 + 100 - 1 = 149.
    const SDL_Rect clip{50, 50, 100, 100};
    Pixels pixels = cover({{{-1000, -1000}, {1000, -1000}, {1000, 1000}, {-1000, 1000}}}, clip);
    EXPECT_EQ(pixels.size(), 100u * 100u);
    EXPECT_TRUE(pixels.count({50, 50}));
    EXPECT_TRUE(pixels.count({149, 149}));
    EXPECT_FALSE(pixels.count({150, 100}));
}

TEST(Scanline, PixelsOfABoxAreThoseWhoseCentresItHolds) {
    // The box spans 9.6 to 19.6 across: centre 9.5 is out, 10.5 to 19.5 are in, so ten pixels from
    // 10. Down, 10.4 to 20.4 also holds 10.5 to 19.5.
    SDL_Rect r = rt::pixelsOf(rt::Rect::of(9.6, 10.4, 10, 10));
    EXPECT_EQ(r.x, 10);
    EXPECT_EQ(r.y, 10);
    EXPECT_EQ(r.w, 10);
    EXPECT_EQ(r.h, 10);
    // From 5 to 5.2 there is no pixel centre, as the nearest is 5.5, so a thin box has no width at
    // all.
    EXPECT_EQ(rt::pixelsOf(rt::Rect::of(5, 5, 0.2, 3)).w, 0);
    EXPECT_EQ(rt::pixelsOf(rt::Rect{}).w, 0);
}

}  // namespace
