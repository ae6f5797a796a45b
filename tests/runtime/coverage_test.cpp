#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "runtime/sdl/coverage.h"
#include "runtime/sdl/paint_log.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

Pixels pixelsOf(const std::vector<SDL_Rect>& rects, bool* overlapped = nullptr) {
    Pixels pixels;
    for (const SDL_Rect& r : rects)
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x)
                if (!pixels.insert({x, y}).second && overlapped) *overlapped = true;
    return pixels;
}

TEST(Coverage, LeavesExactlyTheAreaNoRectCoversOnceAndInFewRectangles) {
    const SDL_Rect area{10, 20, 60, 40};
    const std::vector<SDL_Rect> covers = {{0, 0, 30, 30}, {25, 25, 10, 1}, {40, 30, 100, 5}, {45, 50, 5, 5}, {44, 51, 2, 1}};
    rt::Coverage coverage;
    coverage.reset({0, 0, 5, 5});
    coverage.add(covers.data(), 2);  // forgotten by the reset below
    coverage.reset(area);
    coverage.add(covers.data(), int(covers.size()));
    std::vector<SDL_Rect> left;
    coverage.uncovered(left);

    bool overlapped = false;
    Pixels got = pixelsOf(left, &overlapped), covered = pixelsOf(covers);
    EXPECT_FALSE(overlapped);
    for (int y = area.y; y < area.y + area.h; ++y)
        for (int x = area.x; x < area.x + area.w; ++x)
            EXPECT_NE(got.count({x, y}), covered.count({x, y})) << x << "," << y;
    for (auto [x, y] : got) {
        const SDL_Point p{x, y};
        EXPECT_TRUE(SDL_PointInRect(&p, &area)) << x << "," << y;
    }
    EXPECT_LE(left.size(), 12u);  // rows alike are merged: bands, not one rectangle per row

    coverage.reset(area);
    coverage.uncovered(left);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0].w * left[0].h, area.w * area.h);
}

// Over the area and past its edges, what a rect leaves is exactly its pixels in the area that no
// rect added covers, it is covered in part exactly when it leaves less than that, and the rows it
// keeps run from the first to the last row of what it leaves.
TEST(Coverage, LeavesOfEachRectExactlyWhatNoRectCovers) {
    auto byRow = [](const std::pair<int, int>& a, const std::pair<int, int>& b) { return a.second < b.second; };
    const SDL_Rect area{10, 20, 130, 40};
    const std::vector<SDL_Rect> covers = {{0, 0, 30, 30}, {25, 25, 10, 1}, {40, 30, 100, 5}, {45, 50, 5, 5}, {70, 40, 66, 9}};
    rt::Coverage coverage;
    coverage.reset(area);
    coverage.add(covers.data(), int(covers.size()));
    const Pixels covered = pixelsOf(covers);
    for (const SDL_Rect& r : std::vector<SDL_Rect>{
             {0, 0, 200, 100}, {12, 22, 5, 5}, {50, 22, 60, 6}, {100, 28, 38, 30}, {60, 45, 3, 2}, {150, 0, 10, 10}, {20, 20, 0, 9},
             {75, 36, 20, 13}, {50, 30, 20, 8}, {80, 42, 10, 3}}) {
        std::vector<SDL_Rect> left = {{-5, -5, 1, 1}};  // what was there stays
        coverage.uncoveredIn(r, left);
        ASSERT_FALSE(left.empty());
        EXPECT_EQ(left[0].x, -5);
        left.erase(left.begin());
        bool overlapped = false;
        const Pixels got = pixelsOf(left, &overlapped);
        EXPECT_FALSE(overlapped);
        Pixels want;
        bool anyCovered = false;
        for (int y = std::max(r.y, area.y); y < std::min(r.y + r.h, area.y + area.h); ++y)
            for (int x = std::max(r.x, area.x); x < std::min(r.x + r.w, area.x + area.w); ++x) {
                if (covered.count({x, y}))
                    anyCovered = true;
                else
                    want.insert({x, y});
            }
        EXPECT_EQ(got, want) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        EXPECT_EQ(coverage.coversAny(r), anyCovered) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        EXPECT_LE(left.size(), std::size_t(std::max(r.h, 0) * 3));
        // Less the rows wholly covered at its top and bottom, it keeps the rows of what it leaves.
        const SDL_Rect rows = coverage.uncoveredRows(r);
        if (want.empty()) {
            EXPECT_EQ(rows.h, 0) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        } else {
            const int left = std::max(r.x, area.x), top = std::min_element(want.begin(), want.end(), byRow)->second;
            const int bottom = std::max_element(want.begin(), want.end(), byRow)->second + 1;
            const SDL_Rect expected{left, top, std::min(r.x + r.w, area.x + area.w) - left, bottom - top};
            EXPECT_TRUE(SDL_RectEquals(&rows, &expected)) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        }
    }
}

constexpr SDL_Rect kStage{0, 0, 800, 480};
constexpr SDL_Color kBlush{253, 228, 236, 255}, kPink{216, 27, 96, 255}, kWhite{255, 255, 255, 255};

bool same(std::optional<SDL_Color> got, std::optional<SDL_Color> want) {
    if (!got || !want) return !got && !want;
    return got->r == want->r && got->g == want->g && got->b == want->b;
}

// A button in the middle of the stage: a pink body, a white ring round it, see-through paint
// over its right end.
struct GroundCase {
    const char* name;
    SDL_Rect box;
    std::optional<SDL_Color> ground;
};
void PrintTo(const GroundCase& c, std::ostream* os) { *os << c.name; }

class SolidUnder : public ::testing::TestWithParam<GroundCase> {};

TEST_P(SolidUnder, IsTheLatestPaintThatReachesTheBoxWhenItCoversAllOfIt) {
    rt::PaintLog log;
    log.reset(kStage, kBlush);
    const std::vector<SDL_Rect> body = {{300, 200, 200, 10}, {295, 210, 210, 60}, {300, 270, 200, 10}};
    const std::vector<SDL_Rect> ring = {{290, 190, 220, 4}, {290, 286, 220, 4}, {290, 194, 4, 92}, {506, 194, 4, 92}};
    log.fill(body.data(), int(body.size()), kPink);
    log.fill(ring.data(), int(ring.size()), kWhite);
    const SDL_Rect glaze{480, 180, 100, 100};
    log.fill(&glaze, 1, SDL_Color{0, 0, 0, 60});
    log.unknown({600, 400, 50, 50});
    EXPECT_TRUE(same(log.solidUnder(GetParam().box), GetParam().ground));
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, SolidUnder,
    ::testing::Values(GroundCase{"OnTheBackground", {100, 100, 50, 20}, kBlush},
                      GroundCase{"InsideTheRing", {310, 215, 150, 50}, kPink},
                      GroundCase{"WhereTheBodyIsNarrower", {296, 205, 50, 20}, std::nullopt},
                      GroundCase{"AcrossTheRing", {280, 220, 30, 20}, std::nullopt},
                      GroundCase{"UnderSeeThroughPaint", {470, 220, 20, 20}, std::nullopt},
                      GroundCase{"OverSomethingUnknown", {640, 440, 20, 20}, std::nullopt},
                      GroundCase{"PartlyOffTheStage", {790, 10, 20, 20}, std::nullopt},
                      GroundCase{"Empty", {100, 100, 0, 20}, std::nullopt}));

}  // namespace
