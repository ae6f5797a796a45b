/*
 * Checks that rt::inkBoxes() finds the rectangles of a surface that hold ink. The tests paint
 * known blots on a clear surface with inked(), then look at the boxes that come back. The
 * parameterised cases fix the exact boxes and their order, while the last test checks coverage
 * pixel by pixel and leaves the number and shape of the boxes open.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <set>
#include <utility>
#include <vector>

#include "runtime/sdl/render/ink_boxes.h"
#include "runtime/sdl/screenshot.h"

namespace {

// A clear ARGB surface with inked boxes on it, some of them only faintly.
rt::SurfacePtr inked(int w, int h, const std::vector<SDL_Rect>& blots, uint8_t alpha = 255) {
    // SDL_FillRect stores the raw value without blending. Clear pixels therefore keep white colour
    // bits under zero alpha, and a scan that tested the whole pixel instead of its alpha would
    // take them for ink.
    rt::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(s.get(), nullptr, 0x00ffffff);
    for (const SDL_Rect& b : blots) SDL_FillRect(s.get(), &b, uint32_t(alpha) << 24 | 0x102030);
    return s;
}

bool operator==(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }

struct InkCase {
    const char* name;
    int w, h;
    std::vector<SDL_Rect> blots;
    std::vector<SDL_Rect> boxes;
};
void PrintTo(const InkCase& c, std::ostream* os) { *os << c.name; }

class InkBoxes : public ::testing::TestWithParam<InkCase> {};

TEST_P(InkBoxes, BoxTheInkAndNothingElse) {
    const InkCase& c = GetParam();
    rt::SurfacePtr s = inked(c.w, c.h, c.blots);
    std::vector<SDL_Rect> got = rt::inkBoxes(*s);
    // Stops here on a mismatch, because the loop indexes both lists by the same count.
    ASSERT_EQ(got.size(), c.boxes.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        EXPECT_TRUE(got[i] == c.boxes[i]) << i << ": " << got[i].x << "," << got[i].y << " " << got[i].w << "x" << got[i].h;
}

// Joining the close pair gives 18x20, 360 pixels for 240 of blots; joining the far pair would take
// 148x20, 2960 pixels.
INSTANTIATE_TEST_SUITE_P(
    Surfaces, InkBoxes,
    ::testing::Values(
        InkCase{"Clear", 60, 30, {}, {}},
        InkCase{"OneBlotCutToItsInk", 60, 30, {{10, 5, 8, 12}}, {{10, 5, 8, 12}}},
        // Apart: two small boxes cost less than one with the clear gap between them.
        InkCase{"FarApartGlyphsApart", 200, 30, {{10, 5, 8, 20}, {150, 12, 8, 10}}, {{10, 5, 8, 20}, {150, 12, 8, 10}}},
        InkCase{"CloseGlyphsTogether", 60, 30, {{10, 5, 8, 20}, {20, 12, 8, 10}}, {{10, 5, 18, 20}}},
        InkCase{"LinesApart", 60, 60, {{10, 5, 30, 10}, {20, 40, 10, 10}}, {{10, 5, 30, 10}, {20, 40, 10, 10}}}));

TEST(InkBoxesCover, FaintInkCountsAndNoBoxOverlapsAnother) {
    // Alpha 1 is the faintest ink there is. The blots touch the first and the last row and column,
    // where a scan could stop one short.
    rt::SurfacePtr s = inked(300, 40, {{0, 0, 3, 3}, {40, 30, 5, 10}, {42, 2, 1, 1}, {297, 37, 3, 3}, {100, 10, 90, 2}}, 1);
    std::vector<SDL_Rect> boxes = rt::inkBoxes(*s);
    std::set<std::pair<int, int>> covered;
    for (const SDL_Rect& p : boxes)
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) EXPECT_TRUE(covered.insert({x, y}).second) << x << "," << y;
    const auto* pixels = static_cast<const uint32_t*>(s->pixels);
    // This goes one way: ink outside the boxes fails, clear pixels inside them do not.
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 300; ++x)
            if (pixels[y * s->pitch / 4 + x] >> 24) {
                EXPECT_TRUE(covered.count({x, y})) << x << "," << y;
            }
}

}  // namespace
