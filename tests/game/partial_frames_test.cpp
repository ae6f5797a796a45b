#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <functional>
#include <ostream>

#include "game_fixture.h"
#include "runtime/sdl/render/renderer.h"
#include "runtime/sdl/screenshot.h"

namespace {

class PartialFrames;

// A screen, reached as a player reaches it or put up as a test may.
struct ScreenCase {
    const char* name;
    std::function<void(PartialFrames&)> reach;
};
void PrintTo(const ScreenCase& c, std::ostream* os) { *os << c.name; }

class PartialFrames : public GameTest, public ::testing::WithParamInterface<ScreenCase> {
public:
    void goTo(const char* screen) {
        toTitle();
        main().gotoScreen(screen);
    }
    // A design studio with its trays in.
    void studio(const char* screen) {
        goTo(screen);
        game.advanceMs(1100);
    }
    void reach() { GetParam().reach(*this); }

    friend struct ScreenCase;
    using GameTest::tap;
    using GameTest::toSelect;
    using GameTest::toTitle;
    using GameTest::clip;
    using GameTest::game;
};

// Three seconds of each screen as it plays, the pointer sweeping over it, drawn frame after frame
// by one renderer on a surface as a window's, which paints again only the area whose paint
// changed: each frame is, to the pixel, the one a renderer drawing it whole makes. Some frames
// are painted in part, or the comparison shows nothing.
TEST_P(PartialFrames, AreTheWholeFramesToThePixel) {
    reach();
    rt::SurfacePtr window(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGB888));
    rt::Renderer renderer(window.get(), game.trace);
    const rt::Letterbox view = rt::Letterbox::fit(800, 480);
    int inPart = 0;
    for (int tick = 0; tick < 72; ++tick) {
        game.move({double(tick * 37 % 800), double(120 + tick * 53 % 300)});
        game.scheduler.advanceToNextTick();
        if (!renderer.render(game.runtime.stage(), view)) continue;
        const SDL_Rect& area = renderer.drawnArea();
        inPart += area.w * area.h < 800 * 480;
        rt::SurfacePtr whole = rt::renderStage(game.runtime.stage(), game.trace);
        ASSERT_TRUE(whole);
        auto row = [](const SDL_Surface& s, int y) {
            return reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(s.pixels) + y * s.pitch);
        };
        int differing = 0;
        for (int y = 0; y < 480; ++y) {
            const uint32_t *a = row(*window, y), *b = row(*whole, y);
            for (int x = 0; x < 800; ++x) differing += a[x] != b[x];
        }
        ASSERT_EQ(differing, 0) << "tick " << tick << ", the area painted " << area.x << "," << area.y << " "
                                << area.w << "x" << area.h;
    }
    EXPECT_GT(inPart, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Screens, PartialFrames,
    ::testing::Values(ScreenCase{"TitleLeft",
                                 [](PartialFrames& t) {
                                     t.toTitle();
                                     t.tap("play_btn");
                                 }},
                      ScreenCase{"Select", [](PartialFrames& t) { t.toSelect(); }},
                      ScreenCase{"MoreGames",
                                 [](PartialFrames& t) {
                                     t.toSelect();
                                     t.tap("moregames3");
                                     t.game.advanceMs(600);
                                     t.tap("ad_mc2.left_arrow");
                                 }},
                      ScreenCase{"Mixing", [](PartialFrames& t) { t.goTo("level1"); }},
                      ScreenCase{"Manicure", [](PartialFrames& t) { t.goTo("level2"); }},
                      ScreenCase{"HandStudio", [](PartialFrames& t) { t.goTo("level3"); }},
                      ScreenCase{"Pedicure", [](PartialFrames& t) { t.goTo("level4"); }},
                      ScreenCase{"AdvertBreak",
                                 [](PartialFrames& t) {
                                     t.goTo("level4");
                                     t.clip("Loading").visible = true;
                                     t.clip("Loading").gotoAndPlay(2);
                                 }},
                      ScreenCase{"FootStudioTwinkling",
                                 [](PartialFrames& t) {
                                     t.studio("level5");
                                     t.clip("stt").gotoAndStop(2);
                                 }},
                      ScreenCase{"Closing",
                                 [](PartialFrames& t) {
                                     t.studio("level5");
                                     t.tap("nextBtn1");
                                 }}));

}  // namespace
