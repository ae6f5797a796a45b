#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "runtime/sdl/render/outlines.h"
#include "runtime/sdl/render/scanline.h"
#include "runtime/sdl/render/span_difference.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const std::vector<SDL_Rect>& rects) {
    Pixels pixels;
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) pixels.insert({x, y});
    return pixels;
}

std::vector<SDL_Rect> scanned(const std::vector<std::vector<rt::Point>>& outlines) {
    rt::ScanlineFill fill;
    for (const auto& outline : outlines) fill.addOutline(outline);
    std::vector<SDL_Rect> spans;
    fill.spans({0, 0, 800, 480}, spans);
    return spans;
}

// A shape's fill less its outline's band, as the renderer makes them: exactly the pixels of the
// one that the other does not cover, in rows from the top with alike rows merged again.
TEST(SubtractSpans, LeavesTheFillsPixelsTheOutlineDoesNotCover) {
    const std::vector<std::vector<rt::Point>> shapes = {
        [] { std::vector<rt::Point> o; rt::ellipseOutline(rt::Rect::of(100, 50, 200, 120), 64, o); return o; }(),
        [] { std::vector<rt::Point> o; rt::roundRectOutline(rt::Rect::of(20, 30, 300, 90), 20, 6, o); return o; }(),
        {{10, 10}, {200, 40}, {60, 190}},
    };
    for (const auto& outline : shapes) {
        for (double width : {1.0, 3.5, 12.0}) {
            std::vector<rt::Point> outer, inner;
            rt::strokeOutlines(outline, width, outer, inner);
            const std::vector<SDL_Rect> fill = scanned({outline}), band = scanned({outer, inner});
            std::vector<SDL_Rect> left = {{1, 1, 1, 1}};  // what was there goes
            rt::subtractSpans(fill, band, left);
            Pixels want = pixelsOf(fill);
            for (const auto& p : pixelsOf(band)) want.erase(p);
            EXPECT_EQ(pixelsOf(left), want) << "width " << width;
            for (std::size_t k = 1; k < left.size(); ++k) EXPECT_LE(left[k - 1].y, left[k].y);
            EXPECT_LT(left.size(), fill.size() * 2 + 4);  // alike rows merged, not a rect a row
        }
    }
    std::vector<SDL_Rect> none;
    rt::subtractSpans({}, scanned({shapes[0]}), none);
    EXPECT_TRUE(none.empty());
    rt::subtractSpans(scanned({shapes[0]}), scanned({shapes[0]}), none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
