/*
 * Saves the stage of a small scene as a PNG, reads it back and checks its size and two pixels,
 * then checks that a failed write returns false and leaves a trace line.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "fixture.h"
#include "runtime/sdl/screenshot.h"

namespace rttest {
namespace {

class ScreenshotTest : public RuntimeTest {
public:
    ScreenshotTest() {
        define(symbol("Scene", 1, {}, {rt::ArtSpan{1, 1, {rt::rect(0, 0, 400, 480, rt::rgb(0xFF0000)),
                                                          rt::label(400, 0, 400, 100, "Nail", 40, rt::rgb(0))}}},
                      ""));
        runtime.createRoot("Scene", [](rt::Clip&) {});
        // The process id in the name keeps test processes running at the same time from
        // overwriting each other's file.
        file = (std::filesystem::temp_directory_path() / ("screenshot_test_" + std::to_string(::getpid()) + ".png")).string();
    }
    ~ScreenshotTest() override { std::filesystem::remove(file); }

    std::string file;
};

TEST_F(ScreenshotTest, WritesThePngAtTheStagesSize) {
    ASSERT_TRUE(rt::screenshot(runtime.stage(), file, trace));
    rt::SurfacePtr png(IMG_Load(file.c_str()));
    ASSERT_TRUE(png) << IMG_GetError();
    EXPECT_EQ(png->w, 800);
    EXPECT_EQ(png->h, 480);
    // Converting gives 32-bit pixels whatever layout the PNG was loaded in. The pitch is in bytes,
    // hence the division by 4, and the mask drops the unused top byte.
    rt::SurfacePtr rgb(SDL_ConvertSurfaceFormat(png.get(), SDL_PIXELFORMAT_RGB888, 0));
    ASSERT_TRUE(rgb);
    auto pixel = [&](int x, int y) { return static_cast<const uint32_t*>(rgb->pixels)[y * rgb->pitch / 4 + x] & 0xFFFFFF; };
    EXPECT_EQ(pixel(10, 10), 0xFF0000u);
    // Right of the red half and below the label, so only the white background shows here.
    EXPECT_EQ(pixel(790, 470), 0xFFFFFFu);
}

TEST_F(ScreenshotTest, UnwritableFileIsTracedNotThrown) {
    EXPECT_FALSE(rt::screenshot(runtime.stage(), "/nonexistent/folder/shot.png", trace));
    ASSERT_FALSE(trace.lines().empty());
    EXPECT_NE(trace.lines().back().find("cannot write the screenshot /nonexistent/folder/shot.png"), std::string::npos);
}

}  // namespace
}  // namespace rttest
