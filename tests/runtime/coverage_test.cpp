#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "runtime/sdl/coverage.h"
#include "runtime/sdl/paint_log.h"
#include "runtime/sdl/rect_bounds.h"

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

// Over the area and past its edges, what a rect shows is exactly its pixels in the area that no
// cover has reached, as runs from the left that neither touch nor overlap, and it is all covered
// exactly when it shows nothing.
TEST(Coverage, ShowsOfEachRectExactlyWhatNoCoverReached) {
    const SDL_Rect area{10, 20, 130, 40};
    const std::vector<SDL_Rect> covers = {{0, 0, 30, 30}, {25, 25, 10, 1}, {40, 30, 100, 5}, {45, 50, 5, 5}, {70, 40, 66, 9},
                                          {74, 44, 64, 1}};
    rt::Coverage coverage;
    coverage.reset({0, 0, 5, 5});
    coverage.cover(1, 2, 0, 5);  // forgotten by the reset below
    coverage.reset(area);
    for (const SDL_Rect& c : covers) coverage.cover(c.y, c.y + c.h, c.x, c.x + c.w);
    const Pixels covered = pixelsOf(covers);
    for (const SDL_Rect& r : std::vector<SDL_Rect>{
             {0, 0, 200, 100}, {12, 22, 5, 5}, {50, 22, 60, 6}, {100, 28, 38, 30}, {60, 45, 3, 2}, {150, 0, 10, 10}, {20, 20, 0, 9},
             {75, 36, 20, 13}, {50, 30, 20, 8}, {80, 42, 10, 3}, {10, 20, 130, 40}, {-50, 19, 300, 1}, {45, 50, 5, 5},
             {100, 55, 30, 5}}) {
        std::vector<SDL_Rect> shown;
        int lastRow = INT_MIN, last = INT_MIN;
        coverage.walk(r.y, r.y + r.h, r.x, r.x + r.w, false, [&](int y, int left, int right) {
            if (y != lastRow) lastRow = y, last = INT_MIN;
            EXPECT_LT(last, left) << "runs in order, apart";
            EXPECT_LT(left, right);
            last = right;
            shown.push_back({left, y, right - left, 1});
        });
        Pixels want;
        for (int y = std::max(r.y, area.y); y < std::min(r.y + r.h, area.y + area.h); ++y)
            for (int x = std::max(r.x, area.x); x < std::min(r.x + r.w, area.x + area.w); ++x)
                if (!covered.count({x, y})) want.insert({x, y});
        bool overlapped = false;
        EXPECT_EQ(pixelsOf(shown, &overlapped), want) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        EXPECT_FALSE(overlapped);
        std::size_t inArea = 0;
        for (int y = std::max(r.y, area.y); y < std::min(r.y + r.h, area.y + area.h); ++y)
            inArea += std::size_t(std::max(0, std::min(r.x + r.w, area.x + area.w) - std::max(r.x, area.x)));
        const rt::Coverage::Shows shows = coverage.shows(r.y, r.y + r.h, r.x, r.x + r.w);
        const rt::Coverage::Shows expected = want.empty()              ? rt::Coverage::Shows::None
                                             : want.size() == inArea ? rt::Coverage::Shows::All
                                                                     : rt::Coverage::Shows::Part;
        EXPECT_EQ(shows, expected) << r.x << "," << r.y << " " << r.w << "x" << r.h;
        // Walked again with covering, a rect leaves nothing for the next walk over it.
        rt::Coverage again = coverage;
        again.walk(r.y, r.y + r.h, r.x, r.x + r.w, true, [](int, int, int) {});
        int left = 0;
        again.walk(r.y, r.y + r.h, r.x, r.x + r.w, false, [&](int, int, int) { ++left; });
        EXPECT_EQ(left, 0);
    }
}

// Random covers and walks, with and without covering, in areas one word wide, many words wide
// and wider than a row's summary of its words keeps, the covers' edges often on the words'
// bounds: each walk gives exactly the pixels no cover has reached, in runs from the left
// that neither touch nor overlap.
TEST(Coverage, WalksAsAPixelByPixelRecordInAreasOfEveryWidth) {
    std::mt19937 random(11);
    auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    for (const SDL_Rect& area : {SDL_Rect{3, 2, 60, 6}, SDL_Rect{0, 0, 800, 6}, SDL_Rect{5, 1, 4500, 4}}) {
        rt::Coverage coverage;
        std::vector<bool> covered;
        auto index = [&](int x, int y) { return std::size_t(y - area.y) * std::size_t(area.w) + std::size_t(x - area.x); };
        auto edge = [&] {
            switch (between(0, 2)) {
                case 0: return area.x + 64 * between(0, area.w / 64);
                case 1: return between(area.x - 20, area.x + area.w);
                default: return area.x + area.w - between(0, 600);  // about the words past the summary
            }
        };
        for (int step = 0; step < 600; ++step) {
            // Now and then all over again, so that few covers lie apart as well as many together.
            if (step % 12 == 0) {
                coverage.reset(area);
                covered.assign(std::size_t(area.w) * std::size_t(area.h), false);
            }
            const int left = edge(), right = std::max(edge(), left + between(1, 70)), top = between(area.y - 1, area.y + area.h);
            const int bottom = top + between(1, 3);
            const bool covers = between(0, 2) == 0;
            std::vector<bool> shown(covered.size());
            int lastRow = INT_MIN, last = INT_MIN;
            coverage.walk(top, bottom, left, right, covers, [&](int y, int l, int r) {
                if (y != lastRow) lastRow = y, last = INT_MIN;
                ASSERT_LT(last, l) << "runs in order, apart";
                ASSERT_LT(l, r);
                last = r;
                for (int x = l; x < r; ++x) shown[index(x, y)] = true;
            });
            int differing = 0;
            for (int y = area.y; y < area.y + area.h; ++y)
                for (int x = area.x; x < area.x + area.w; ++x) {
                    const bool inside = x >= left && x < right && y >= top && y < bottom;
                    differing += shown[index(x, y)] != (inside && !covered[index(x, y)]);
                    if (inside && covers) covered[index(x, y)] = true;
                }
            ASSERT_EQ(differing, 0) << "step " << step << " in an area " << area.w << " wide";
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
    log.fill(body.data(), int(body.size()), rt::boundsOf(body.data(), int(body.size())), kPink);
    log.fill(ring.data(), int(ring.size()), rt::boundsOf(ring.data(), int(ring.size())), kWhite);
    const SDL_Rect glaze{480, 180, 100, 100};
    log.fill(&glaze, 1, glaze, SDL_Color{0, 0, 0, 60});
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
