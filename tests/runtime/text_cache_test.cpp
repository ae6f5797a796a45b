/*
 * Runs the text cache on a software renderer that draws into a small surface in memory, so no
 * window is needed. Texture pointers tell a reused text from a newly made one, and the cache's
 * size tells how many entries the lookups left. Tests that need real glyphs skip themselves when
 * the font can't be had.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "runtime/sdl/screenshot.h"
#include "runtime/default_font.h"
#include "runtime/sdl/render/text_cache.h"

namespace {

constexpr SDL_Color kInk{20, 30, 40, 255};

class TextCacheTest : public ::testing::Test {
public:
    TextCacheTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}
    // Each test's cache is a local variable and is gone before this runs, so it never outlives the
    // renderer its textures belong to.
    ~TextCacheTest() override { SDL_DestroyRenderer(renderer_); }

protected:
    // Declared before the renderer because members are initialised in this order and the renderer
    // is created from the surface. It is also freed later, after the destructor's body has
    // destroyed the renderer.
    rt::SurfacePtr surface_;
    SDL_Renderer* renderer_;
    rt::Trace trace_;
};

TEST_F(TextCacheTest, KeepsAtMostItsLimitAndLetsTheLeastRecentlyUsedGo) {
    rt::TextCache cache(renderer_, trace_, rt::kDefaultFontPath, 3);
    if (!cache.hasFont()) GTEST_SKIP() << "no font on this machine";
    const rt::TextCache::Text* first = cache.find("one", 20, kInk);
    ASSERT_NE(first, nullptr);
    // Kept only to be compared with later results; the test never reads through it.
    SDL_Texture* firstTexture = first->texture;
    cache.find("two", 20, kInk);
    cache.find("three", 20, kInk);
    EXPECT_EQ(cache.find("one", 20, kInk)->texture, firstTexture);  // used again: now the most recent
    cache.find("four", 20, kInk);                                    // "two" goes
    EXPECT_EQ(cache.size(), 3u);
    // This hit puts "one" ahead of "four" and leaves "three" as the least recently used.
    EXPECT_EQ(cache.find("one", 20, kInk)->texture, firstTexture);
    EXPECT_EQ(cache.size(), 3u);
    cache.find("two", 20, kInk);  // made again, and "three" goes
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_TRUE(trace_.lines().empty());
}

TEST_F(TextCacheTest, SizeAndColourArePartOfTheKeyButAlphaIsNot) {
    rt::TextCache cache(renderer_, trace_, rt::kDefaultFontPath, 8);
    if (!cache.hasFont()) GTEST_SKIP() << "no font on this machine";
    int small = cache.find("Play", 10, kInk)->height;
    int large = cache.find("Play", 40, kInk)->height;
    // The size asked for is four times as large; requiring only more than double leaves room for
    // rounding in the font's metrics.
    EXPECT_GT(large, 2 * small);
    SDL_Texture* ink = cache.find("Play", 40, kInk)->texture;
    EXPECT_NE(cache.find("Play", 40, SDL_Color{200, 30, 40, 255})->texture, ink);
    // Only the alpha differs from kInk, 100 against 255, so the same texture has to serve both.
    EXPECT_EQ(cache.find("Play", 40, SDL_Color{20, 30, 40, 100})->texture, ink);
    // The three are size 10, size 40 and size 40 in the other colour.
    EXPECT_EQ(cache.size(), 3u);
}

TEST_F(TextCacheTest, ATextOnAGroundIsAnotherTextureLaidOutTheSame) {
    rt::TextCache cache(renderer_, trace_, rt::kDefaultFontPath, 8);
    if (!cache.hasFont()) GTEST_SKIP() << "no font on this machine";
    const rt::TextCache::Text* clear = cache.find("Play", 30, kInk);
    const SDL_Color blush{253, 228, 236, 255}, pink{216, 27, 96, 255};
    const rt::TextCache::Text* onBlush = cache.find("Play", 30, kInk, blush);
    ASSERT_NE(clear, nullptr);
    ASSERT_NE(onBlush, nullptr);
    EXPECT_NE(onBlush->texture, clear->texture);
    EXPECT_NE(cache.find("Play", 30, kInk, pink)->texture, onBlush->texture);
    EXPECT_EQ(cache.find("Play", 30, kInk, blush)->texture, onBlush->texture);
    // One entry without a ground, one on blush and one on pink; the repeated lookup on blush added
    // none.
    EXPECT_EQ(cache.size(), 3u);
    clear = cache.find("Play", 30, kInk);
    EXPECT_EQ(onBlush->width, clear->width);
    EXPECT_EQ(onBlush->height, clear->height);
    // Equal ink boxes mean a text can change between the two textures without shifting.
    EXPECT_TRUE(SDL_RectEquals(&onBlush->ink, &clear->ink));
    // The ink lies inside the layout, and a box cut to it is smaller than the layout.
    EXPECT_GE(clear->ink.x, 0);
    EXPECT_LE(clear->ink.x + clear->ink.w, clear->width);
    EXPECT_LT(clear->ink.w * clear->ink.h, clear->width * clear->height);
    Uint32 format = 0;
    SDL_QueryTexture(onBlush->texture, &format, nullptr, nullptr, nullptr);
    EXPECT_FALSE(SDL_ISPIXELFORMAT_ALPHA(format));  // opaque: copied, not blended
}

TEST_F(TextCacheTest, NothingToDrawGivesNoTexture) {
    // No font check is needed: an empty text or size 0 gives null with or without a font, and
    // takes no place in the cache.
    rt::TextCache cache(renderer_, trace_, rt::kDefaultFontPath, 8);
    EXPECT_EQ(cache.find("", 20, kInk), nullptr);
    EXPECT_EQ(cache.find("Play", 0, kInk), nullptr);
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
