#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "runtime/sdl/line_cutter.h"

namespace {

using Pixels = std::set<std::pair<int, int>>;

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

// Each test has its own cutter; one that cuts many times keeps it, as the renderer does.
std::vector<SDL_Rect> cut(rt::LineCutter& cutter, std::vector<SDL_Rect> rects) {
    std::vector<SDL_Rect> out;
    cutter.cut(rects.data(), int(rects.size()), out);
    return out;
}

struct CutCase {
    const char* name;
    SDL_Rect rect;
    std::vector<SDL_Rect> blocks;
};
void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

class LineCutter : public ::testing::TestWithParam<CutCase> {};

TEST_P(LineCutter, GivesRaggedEndsApartFromWholeLines) {
    rt::LineCutter cutter;
    std::vector<SDL_Rect> got = cut(cutter, {GetParam().rect});
    ASSERT_EQ(got.size(), GetParam().blocks.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(got[i] == GetParam().blocks[i]) << i << ": " << got[i].x << "," << got[i].y << " " << got[i].w << "x" << got[i].h;
}

INSTANTIATE_TEST_SUITE_P(
    Rects, LineCutter,
    ::testing::Values(CutCase{"NarrowStaysWhole", {21, 3, 15, 2}, {{21, 3, 15, 2}}},
                      CutCase{"OnLinesStaysWhole", {32, 0, 64, 480}, {{32, 0, 64, 480}}},
                      CutCase{"BothEndsRagged", {235, 0, 330, 56}, {{235, 0, 5, 56}, {240, 0, 320, 56}, {560, 0, 5, 56}}},
                      CutCase{"OnlyTheEndRagged", {0, 7, 801, 1}, {{0, 7, 800, 1}, {800, 7, 1, 1}}},
                      CutCase{"NoWholeLineBetween", {10, 0, 20, 4}, {{10, 0, 6, 4}, {16, 0, 14, 4}}},
                      CutCase{"EmptyGoes", {10, 10, 0, 5}, {}}));

// An ellipse's rows: their middles line up and come out as a few tall rectangles, their ends
// stay one per row.
TEST(LineCutterRows, BlocksThatLineUpWithThoseAboveJoinThem) {
    std::vector<SDL_Rect> rows;
    for (int y = 0; y < 40; ++y) {
        const int left = 31 - y % 7, right = 150 + y % 3;  // always the lines from 32 to 144 between
        rows.push_back({left, 100 + y, right - left, 1});
    }
    rows.push_back({0, 140, 50, 10});
    rt::LineCutter cutter;
    std::vector<SDL_Rect> blocks = cut(cutter, rows);
    Pixels pixels;
    for (const SDL_Rect& p : blocks)
        for (int py = p.y; py < p.y + p.h; ++py)
            for (int px = p.x; px < p.x + p.w; ++px) EXPECT_TRUE(pixels.insert({px, py}).second);
    std::size_t expected = 10 * 50;
    for (const SDL_Rect& r : rows) expected += r.h == 1 ? r.w : 0;
    EXPECT_EQ(pixels.size(), expected);
    int middles = 0;
    for (const SDL_Rect& p : blocks) middles += p.w >= 16;
    EXPECT_EQ(middles, 2);                   // the rows' one, and the block's below
    EXPECT_EQ(blocks.size(), 2u + 2 * 40 + 1);  // and each row's two ends, and the block's end
}

TEST(LineCutterCover, FillsTheSamePixelsOnceEachWithNoBlockStartingInsideALine) {
    rt::LineCutter cutter;
    for (int x = 0; x < 40; ++x) {
        for (int w = 0; w < 70; ++w) {
            std::vector<SDL_Rect> blocks = cut(cutter, {{x, 5, w, 2}});
            Pixels pixels;
            for (const SDL_Rect& p : blocks) {
                // A block is short enough for plain stores alone, or whole lines from start to end.
                EXPECT_TRUE(p.w < 16 || (p.x % 16 == 0 && p.w % 16 == 0)) << x << "+" << w;
                for (int py = p.y; py < p.y + p.h; ++py)
                    for (int px = p.x; px < p.x + p.w; ++px) EXPECT_TRUE(pixels.insert({px, py}).second);
            }
            EXPECT_EQ(pixels.size(), std::size_t(2 * w));
            if (w > 0) {
                EXPECT_TRUE(pixels.count({x, 5}) && pixels.count({x + w - 1, 6}));
            }
        }
    }
}

}  // namespace
