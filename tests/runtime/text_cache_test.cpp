#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "runtime/sdl/screenshot.h"
#include "runtime/sdl/text_cache.h"

namespace {

class TextCacheTest : public ::testing::Test {
public:
    TextCacheTest()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_.get())) {}
    ~TextCacheTest() override { SDL_DestroyRenderer(renderer_); }

protected:
    rt::SurfacePtr surface_;
    SDL_Renderer* renderer_;
    rt::Trace trace_;
};

TEST_F(TextCacheTest, KeepsAtMostItsLimitAndLetsTheLeastRecentlyUsedGo) {
    rt::TextCache cache(renderer_, trace_, rt::defaultFontPath(), 3);
    if (!cache.hasFont()) GTEST_SKIP() << "no font on this machine";
    const rt::TextCache::Text* first = cache.find("one", 20);
    ASSERT_NE(first, nullptr);
    SDL_Texture* firstTexture = first->texture;
    cache.find("two", 20);
    cache.find("three", 20);
    EXPECT_EQ(cache.find("one", 20)->texture, firstTexture);  // used again: now the most recent
    cache.find("four", 20);                                    // "two" goes
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_EQ(cache.find("one", 20)->texture, firstTexture);
    EXPECT_EQ(cache.size(), 3u);
    cache.find("two", 20);  // made again, and "three" goes
    EXPECT_EQ(cache.size(), 3u);
    EXPECT_TRUE(trace_.lines().empty());
}

TEST_F(TextCacheTest, SizeIsPartOfTheKey) {
    rt::TextCache cache(renderer_, trace_, rt::defaultFontPath(), 8);
    if (!cache.hasFont()) GTEST_SKIP() << "no font on this machine";
    int small = cache.find("Play", 10)->height;
    int large = cache.find("Play", 40)->height;
    EXPECT_GT(large, 2 * small);
    EXPECT_EQ(cache.size(), 2u);
}

TEST_F(TextCacheTest, NothingToDrawGivesNoTexture) {
    rt::TextCache cache(renderer_, trace_, rt::defaultFontPath(), 8);
    EXPECT_EQ(cache.find("", 20), nullptr);
    EXPECT_EQ(cache.find("Play", 0), nullptr);
    EXPECT_EQ(cache.size(), 0u);
}

}  // namespace
