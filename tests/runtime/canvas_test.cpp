#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <memory>
#include <numeric>
#include <tuple>
#include <vector>

#include "runtime/sdl/render/software/canvas.h"

namespace {

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;

// Stretches of one colour, long and short, that start and end anywhere in a turn of pixels.
constexpr int kStretches[] = {16, 21, 40, 5, 33, 64, 17};
constexpr int kStretched = std::accumulate(std::begin(kStretches), std::end(kStretches), 0);
constexpr int kRow = 256 * 5 + kStretched + 2;

// A row of pixels: first, pixel d holding a different value in each channel, the top byte too;
// then each of those four times over; then stretches of one colour each; then two more, which
// no four-pixel turn takes.
Surface underRow(Uint32 format) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, kRow, 1, 32, format));
    auto* pixels = static_cast<uint32_t*>(s->pixels);
    auto value = [](uint32_t d) { return d << 24 | (255 - d) << 16 | (d * 7 & 255) << 8 | d; };
    for (uint32_t d = 0; d < 256; ++d) pixels[d] = value(d);
    for (uint32_t d = 0; d < 256 * 4; ++d) pixels[256 + d] = value(d / 4);
    int x = 256 * 5;
    for (const int length : kStretches) {
        std::fill(pixels + x, pixels + x + length, value(uint32_t(x % 251)));
        x += length;
    }
    pixels[kRow - 2] = value(3), pixels[kRow - 1] = value(250);
    return s;
}

// Each pixel format, its runs written the vector way and the portable way.
class CanvasFill : public ::testing::TestWithParam<std::tuple<Uint32, bool>> {
protected:
    static Uint32 format() { return std::get<0>(GetParam()); }
    static bool vector() { return std::get<1>(GetParam()); }
};

// Every alpha over every colour value on every pixel value under it, each channel apart, alone and
// among pixels of its own colour: the canvas writes what SDL's own software fill writes, to the bit.
TEST_P(CanvasFill, WritesWhatSdlsSoftwareFillWrites) {
    Surface sdlRow = underRow(format()), canvasRow = underRow(format()), start = underRow(format());
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(sdlRow.get());
    ASSERT_NE(sdl, nullptr);
    rt::Canvas canvas(canvasRow.get(), vector());
    const SDL_Rect run{0, 0, kRow, 1};
    int differing = 0;
    for (int a = 1; a <= 255; ++a)
        for (int c = 0; c < 256; ++c) {
            const SDL_Color colour{uint8_t(c), uint8_t(255 - c), uint8_t(c * 3), uint8_t(a)};
            std::memcpy(sdlRow->pixels, start->pixels, kRow * 4);
            std::memcpy(canvasRow->pixels, start->pixels, kRow * 4);
            SDL_SetRenderDrawBlendMode(sdl, a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
            SDL_SetRenderDrawColor(sdl, colour.r, colour.g, colour.b, colour.a);
            SDL_RenderFillRect(sdl, &run);
            SDL_RenderFlush(sdl);
            canvas.fill(0, 1, 0, kRow, canvas.ink(colour));
            differing += std::memcmp(sdlRow->pixels, canvasRow->pixels, kRow * 4) != 0;
        }
    SDL_DestroyRenderer(sdl);
    EXPECT_EQ(differing, 0);
}

// A see-through colour blended over an opaque one leaves the very pixel that the colour `over`
// gives, written opaque, leaves: for every alpha, every colour value and every value under it.
TEST_P(CanvasFill, BlendsOverOneColourAsTheOpaqueColourItLeaves) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 256, 1, 32, format()));
    auto* pixels = static_cast<uint32_t*>(s->pixels);
    rt::Canvas canvas(s.get(), vector());
    auto under = [](int d) { return SDL_Color{uint8_t(d), uint8_t(255 - d), uint8_t(d * 7), 255}; };
    int differing = 0;
    for (int a = 1; a <= 254; ++a)
        for (int c = 0; c < 256; ++c) {
            const SDL_Color colour{uint8_t(c), uint8_t(255 - c), uint8_t(c * 3), uint8_t(a)};
            for (int d = 0; d < 256; ++d) canvas.fill(0, 1, d, d + 1, canvas.ink(under(d)));
            canvas.fill(0, 1, 0, 256, canvas.ink(colour));
            for (int d = 0; d < 256; ++d)
                differing += pixels[d] != canvas.ink(rt::Canvas::over(under(d), colour)).pixel;
        }
    EXPECT_EQ(differing, 0);
}

// A block of opaque pixels, whatever their spare byte holds, lands as SDL's software renderer
// copies an opaque texture of them, to the bit, on either format.
TEST_P(CanvasFill, CopiesAsSdlCopiesAnOpaqueTexture) {
    constexpr int kWidth = 40, kHeight = 9, kLeft = 3, kTop = 2;
    std::vector<uint32_t> block(kWidth * kHeight);
    for (std::size_t i = 0; i < block.size(); ++i) block[i] = uint32_t(i * 2654435761u);
    Surface sdlCopy(SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, format()));
    Surface canvasCopy(SDL_CreateRGBSurfaceWithFormat(0, 64, 16, 32, format()));
    for (SDL_Surface* s : {sdlCopy.get(), canvasCopy.get()}) std::memset(s->pixels, 0x5A, std::size_t(s->pitch) * 16);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(sdlCopy.get());
    ASSERT_NE(sdl, nullptr);
    SDL_Texture* texture = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, kWidth, kHeight);
    ASSERT_NE(texture, nullptr);
    SDL_UpdateTexture(texture, nullptr, block.data(), kWidth * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    const SDL_Rect to{kLeft, kTop, kWidth, kHeight};
    SDL_RenderCopy(sdl, texture, nullptr, &to);
    SDL_RenderFlush(sdl);
    SDL_DestroyTexture(texture);
    SDL_DestroyRenderer(sdl);
    rt::Canvas(canvasCopy.get(), vector()).copy(kTop, kLeft, kWidth, kHeight, block.data(), kWidth);
    EXPECT_EQ(std::memcmp(sdlCopy->pixels, canvasCopy->pixels, std::size_t(sdlCopy->pitch) * 16), 0);
}

INSTANTIATE_TEST_SUITE_P(FormatsAndWays, CanvasFill,
                         ::testing::Combine(::testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888),
                                            ::testing::Bool()));

class CanvasRuns : public ::testing::TestWithParam<bool> {};

TEST_P(CanvasRuns, FillOnlyTheirPixels) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_RGB888));
    std::memset(s->pixels, 0, std::size_t(s->pitch) * 2);
    rt::Canvas canvas(s.get(), GetParam());
    canvas.fill(1, 2, 2, 5, canvas.ink({0x12, 0x34, 0x56, 255}));
    canvas.fill(1, 2, 6, 6, canvas.ink({0xFF, 0xFF, 0xFF, 255}));
    canvas.fill(0, 0, 0, 8, canvas.ink({0xFF, 0xFF, 0xFF, 255}));
    const auto* second = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s->pixels) + s->pitch);
    const uint32_t expected[8] = {0, 0, 0x123456, 0x123456, 0x123456, 0, 0, 0};
    for (int x = 0; x < 8; ++x) {
        EXPECT_EQ(second[x], expected[x]) << x;
        EXPECT_EQ(static_cast<const uint32_t*>(s->pixels)[x], 0u) << x;
    }
    // Every length from none to many 16-byte lines, from every start within a line, in one row
    // and in a block of rows: the run's pixels take the colour and none beside it or in the
    // rows around it do.
    constexpr int kWidth = 96, kRows = 5;
    Surface rows(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kRows, 32, SDL_PIXELFORMAT_RGB888));
    rt::Canvas rowsCanvas(rows.get(), GetParam());
    const rt::Canvas::Ink ink = rowsCanvas.ink({1, 2, 3, 255});
    for (int left = 0; left < 8; ++left)
        for (int count = 0; count <= 80; ++count) {
            for (int y = 0; y < kRows; ++y) {
                auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rows->pixels) + y * rows->pitch);
                std::fill(row, row + kWidth, 0xABCDEFu);
            }
            rowsCanvas.fill(0, 1, left, left + count, ink);
            rowsCanvas.fill(2, 4, left, left + count, ink);
            for (int y = 0; y < kRows; ++y) {
                const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(rows->pixels) + y * rows->pitch);
                const bool filled = y == 0 || y == 2 || y == 3;
                for (int x = 0; x < kWidth; ++x)
                    ASSERT_EQ(row[x], filled && x >= left && x < left + count ? 0x010203u : 0xABCDEFu)
                        << left << " " << count << " " << x << " " << y;
            }
        }
}

INSTANTIATE_TEST_SUITE_P(Ways, CanvasRuns, ::testing::Bool());

TEST(Canvas, TakesOnlyItsFormats) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_RGB888));
    EXPECT_TRUE(rt::Canvas::takes(s.get()));
    Surface rgb565(SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 16, SDL_PIXELFORMAT_RGB565));
    Surface abgr(SDL_CreateRGBSurfaceWithFormat(0, 8, 2, 32, SDL_PIXELFORMAT_ABGR8888));
    EXPECT_FALSE(rt::Canvas::takes(rgb565.get()));
    EXPECT_FALSE(rt::Canvas::takes(abgr.get()));
    EXPECT_FALSE(rt::Canvas::takes(nullptr));
}

}  // namespace
