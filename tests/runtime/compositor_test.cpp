#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <vector>

#include "runtime/sdl/compositor.h"
#include "runtime/sdl/rect_bounds.h"

namespace {

using Kind = rt::Compositor::Layer::Kind;

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

constexpr int kWidth = 150, kHeight = 90;
constexpr uint32_t kUntouched = 0x00ABCDEF;
constexpr SDL_Color kGround{250, 240, 245, 255};

Surface untouched() {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_RGB888));
    auto* p = static_cast<uint32_t*>(s->pixels);
    std::fill(p, p + kWidth * kHeight, kUntouched);
    return s;
}

uint32_t pixel(const Surface& s, int x, int y) { return static_cast<const uint32_t*>(s->pixels)[y * kWidth + x]; }

// Every layer over its whole area in order, on the background: what the compositor must match.
Surface paintedInOrder(const std::vector<rt::Compositor::Layer>& layers, const SDL_Rect& area) {
    Surface s = untouched();
    rt::Canvas canvas(s.get());
    canvas.fill(area.y, area.y + area.h, area.x, area.x + area.w, canvas.ink(kGround));
    for (const auto& layer : layers)
        for (int k = 0; k < layer.count; ++k) {
            SDL_Rect r;
            if (SDL_IntersectRect(&layer.rects[k], &area, &r)) canvas.fill(r.y, r.y + r.h, r.x, r.x + r.w, canvas.ink(layer.colour));
        }
    return s;
}

Surface composed(rt::Compositor& compositor, const std::vector<rt::Compositor::Layer>& layers, const SDL_Rect& area) {
    Surface s = untouched();
    rt::Canvas canvas(s.get());
    compositor.compose(canvas, area, kGround, layers);
    return s;
}

// An opaque fill's rows worth no pixels: every fill under another is walked. Worth a few: some
// are walked, some painted over. Worth any number: every fill is painted over.
constexpr int kRowWorths[] = {0, 40, 1 << 20};

// Random fills, some opaque, some see-through, some in several rows from the top, some past
// the area's edges, in areas that do and do not start at the corner: each pixel as painting
// them in order leaves it, and nothing outside the area touched. One compositor serves every
// frame, as the renderer's does.
TEST(Compositor, WritesWhatPaintingEveryFillInOrderWrites) {
    for (const int rowWorth : kRowWorths) {
        rt::Compositor compositor(rowWorth);
        std::mt19937 random(7);
        auto between = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
        for (const SDL_Rect& area : {SDL_Rect{0, 0, kWidth, kHeight}, SDL_Rect{7, 3, 130, 77}}) {
            for (int frame = 0; frame < 40; ++frame) {
                std::vector<std::vector<SDL_Rect>> rects(between(1, 25));
                std::vector<rt::Compositor::Layer> layers;
                for (auto& shape : rects) {
                    int y = between(-10, kHeight);
                    for (int row = between(1, 4); row > 0; --row) {
                        const int h = between(1, 30);
                        shape.push_back({between(-20, kWidth), y, between(1, 120), h});
                        y += h;
                    }
                    const uint8_t alpha = between(0, 2) == 0 ? uint8_t(between(1, 254)) : 255;
                    layers.push_back({.colour = {uint8_t(between(0, 255)), uint8_t(between(0, 255)), 40, alpha},
                                      .rects = shape.data(),
                                      .count = int(shape.size()),
                                      .bounds = rt::boundsOf(shape.data(), int(shape.size()))});
                }
                const Surface want = paintedInOrder(layers, area), got = composed(compositor, layers, area);
                int differing = 0;
                for (int y = 0; y < kHeight; ++y)
                    for (int x = 0; x < kWidth; ++x) differing += pixel(want, x, y) != pixel(got, x, y);
                ASSERT_EQ(differing, 0) << "frame " << frame << " of the area at " << area.x << "," << area.y
                                        << ", a row worth " << rowWorth;
            }
        }
    }
}

// A text between fills: SDL draws it afterwards, so the parts of later fills over its box are
// left for afterwards too; earlier fills and the parts of later ones beside it are written,
// whether walked or painted over.
TEST(Compositor, LeavesTheCallerWhatComesOverWhatItDraws) {
    for (const int rowWorth : {0, 1 << 20}) {
        const SDL_Rect under{0, 0, 100, 50}, text{20, 10, 40, 20}, over{50, 15, 30, 30}, beside{90, 60, 20, 20};
        const std::vector<rt::Compositor::Layer> layers = {
            {.colour = {255, 0, 0, 255}, .rects = &under, .count = 1, .bounds = under},
            {.kind = Kind::Drawn, .bounds = text},
            {.colour = {0, 0, 255, 255}, .rects = &over, .count = 1, .bounds = over},
            {.colour = {0, 255, 0, 128}, .rects = &beside, .count = 1, .bounds = beside},
        };
        rt::Compositor compositor(rowWorth);
        const Surface got = composed(compositor, layers, {0, 0, kWidth, kHeight});
        EXPECT_TRUE(compositor.left(1).drawn);
        ASSERT_EQ(compositor.left(2).rectCount, 15u);  // the rows of the blue fill's part over the text's box
        for (std::size_t k = 0; k < 15; ++k) {
            const SDL_Rect& r = compositor.rects()[compositor.left(2).firstRect + k];
            EXPECT_TRUE(r.x == 50 && r.w == 10 && r.y == 15 + int(k) && r.h == 1) << k;
        }
        EXPECT_EQ(compositor.left(0).rectCount + compositor.left(3).rectCount, 0u);
        EXPECT_EQ(pixel(got, 25, 15), 0xFF0000u);  // the red under the text, written for it to go on
        // The blue part left for afterwards will cover it: the walk writes nothing there, painting
        // over writes the red under it.
        EXPECT_EQ(pixel(got, 55, 20), rowWorth == 0 ? kUntouched : 0xFF0000u);
        EXPECT_EQ(pixel(got, 65, 20), 0x0000FFu);  // the blue beside the text's box
        EXPECT_EQ(pixel(got, 55, 40), 0x0000FFu);  // and below its rows
        EXPECT_NE(pixel(got, 95, 65), kUntouched);
    }
}

// What the caller draws is drawn only if some of its box shows; what it draws opaque hides
// what lies under it, so that the walk writes nothing there.
TEST(Compositor, DrawsOnlyWhatShowsAndNothingUnderWhatHidesIt) {
    const SDL_Rect hiddenText{10, 10, 20, 10}, cover{0, 0, 50, 40}, shownText{40, 30, 30, 20}, ground{60, 0, 40, 40},
        opaqueText{65, 5, 20, 10};
    const std::vector<rt::Compositor::Layer> layers = {
        {.kind = Kind::Drawn, .bounds = hiddenText},
        {.kind = Kind::Drawn, .bounds = shownText},
        {.colour = {10, 20, 30, 255}, .rects = &cover, .count = 1, .bounds = cover},
        {.colour = {200, 100, 50, 255}, .rects = &ground, .count = 1, .bounds = ground},
        {.kind = Kind::OpaqueDrawn, .bounds = opaqueText},
    };
    rt::Compositor compositor(0);
    const Surface got = composed(compositor, layers, {0, 0, kWidth, kHeight});
    EXPECT_FALSE(compositor.left(0).drawn);
    EXPECT_TRUE(compositor.left(1).drawn);
    EXPECT_TRUE(compositor.left(4).drawn);
    EXPECT_EQ(pixel(got, 70, 10), kUntouched);  // the opaque text's box is the caller's
    EXPECT_EQ(pixel(got, 62, 10), 0xC86432u);
    EXPECT_EQ(pixel(got, 120, 80), 0xFAF0F5u);  // the background
}

}  // namespace
