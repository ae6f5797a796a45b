#include <SDL.h>
#include <SDL_ttf.h>

#include <cmath>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fixture.h"
#include "runtime/sdl/screenshot.h"
#include "runtime/sdl/text_cache.h"

namespace rttest {
namespace {

rt::Symbol drawing(std::string name, std::vector<rt::Shape> shapes, std::vector<rt::ChildPlacement> children = {}) {
    return symbol(std::move(name), 1, std::move(children), {rt::ArtSpan{1, 1 << 30, std::move(shapes)}}, "");
}

rt::Color pixelAt(SDL_Surface* surface, int x, int y) {
    const uint8_t* row = static_cast<const uint8_t*>(surface->pixels) + y * surface->pitch;
    uint32_t value = reinterpret_cast<const uint32_t*>(row)[x];
    rt::Color c;
    SDL_GetRGB(value, surface->format, &c.r, &c.g, &c.b);
    return c;
}

constexpr rt::Color kWhite = rt::rgb(0xFFFFFF);
constexpr rt::Color kRed = rt::rgb(0xFF0000);
constexpr rt::Color kBlack = rt::rgb(0x000000);

// A software renderer drawing into a surface of its own.
struct Offscreen {
    struct RendererFree {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    Offscreen(int width, int height)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)),
          renderer(SDL_CreateSoftwareRenderer(surface.get())) {}
    rt::SurfacePtr surface;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer;
};

// A stage whose root holds `parent`, which holds `child`; each test gives them their art.
class RenderTest : public RuntimeTest {
public:
    void scene(std::vector<rt::Shape> parentArt, std::vector<rt::Shape> childArt = {}) {
        define(drawing("Child", std::move(childArt)));
        define(drawing("Parent", std::move(parentArt), {place("child", "Child")}));
        define(drawing("Scene", {}, {place("parent", "Parent")}));
        runtime.createRoot("Scene", [](rt::Clip&) {});
    }
    rt::Clip& parent() { return root().child("parent"); }
    rt::Clip& child() { return root().at("parent.child"); }

    rt::SurfacePtr draw(const rt::OverlaySource* overlay = nullptr) {
        rt::SurfacePtr surface = rt::renderStage(runtime.stage(), trace, overlay, options);
        EXPECT_TRUE(surface);
        return surface;
    }

    rt::RendererOptions options;
};

struct Probe {
    int x, y;
    rt::Color colour;
};

struct DrawCase {
    const char* name;
    std::function<void(RenderTest&)> build;
    std::vector<Probe> probes;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

class Draws : public RenderTest, public ::testing::WithParamInterface<DrawCase> {};

TEST_P(Draws, PaintsTheDisplayListAsItStands) {
    const DrawCase& c = GetParam();
    c.build(*this);
    rt::SurfacePtr surface = draw();
    ASSERT_TRUE(surface);
    for (const Probe& probe : c.probes) {
        rt::Color got = pixelAt(surface.get(), probe.x, probe.y);
        // A step of rounding either way is the same colour.
        EXPECT_NEAR(got.r, probe.colour.r, 1) << "red at " << probe.x << "," << probe.y;
        EXPECT_NEAR(got.g, probe.colour.g, 1) << "green at " << probe.x << "," << probe.y;
        EXPECT_NEAR(got.b, probe.colour.b, 1) << "blue at " << probe.x << "," << probe.y;
    }
}

rt::PicturePtr bluePicture(int width, int height) {
    auto picture = std::make_shared<rt::Picture>();
    picture->width = width;
    picture->height = height;
    for (int i = 0; i < width * height; ++i) picture->rgba.insert(picture->rgba.end(), {0, 0, 255, 255});
    return picture;
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, Draws,
    ::testing::Values(
        DrawCase{"RectOnTheWhiteStage",
                 [](RenderTest& t) { t.scene({rt::rect(100, 100, 50, 50, kRed)}); },
                 {{125, 125, kRed}, {99, 125, kWhite}, {150, 125, kWhite}, {0, 0, kWhite}, {799, 479, kWhite}}},
        DrawCase{"ChildOnTopOfItsParentsArt",
                 [](RenderTest& t) { t.scene({rt::rect(0, 0, 100, 100, kRed)}, {rt::rect(0, 0, 50, 50, kBlack)}); },
                 {{25, 25, kBlack}, {75, 75, kRed}}},
        DrawCase{"PositionAndScaleComposeDownTheTree",
                 [](RenderTest& t) {
                     t.scene({}, {rt::rect(0, 0, 10, 10, kRed)});
                     t.parent().x = 200, t.parent().scaleX = t.parent().scaleY = 2;
                     t.child().x = 10, t.child().y = 5;
                 },
                 {{221, 11, kRed}, {239, 29, kRed}, {219, 20, kWhite}, {241, 20, kWhite}, {230, 31, kWhite}}},
        DrawCase{"HiddenParentHidesItsChildren",
                 [](RenderTest& t) {
                     t.scene({rt::rect(0, 0, 10, 10, kRed)}, {rt::rect(20, 0, 10, 10, kRed)});
                     t.parent().visible = false;
                 },
                 {{5, 5, kWhite}, {25, 5, kWhite}}},
        DrawCase{"AlphaMultipliesDownTheTree",
                 [](RenderTest& t) {
                     t.scene({}, {rt::rect(0, 0, 10, 10, kBlack)});
                     t.parent().alpha = 0.5, t.child().alpha = 0.5;
                 },
                 {{5, 5, rt::rgb(0xBFBFBF)}}},
        DrawCase{"BrightnessLightensTowardWhite",
                 [](RenderTest& t) {
                     t.scene({rt::rect(0, 0, 10, 10, kBlack)}, {rt::rect(20, 0, 10, 10, kBlack)});
                     t.parent().brightness = 0.5;
                     t.child().brightness = 0.5;
                 },
                 {{5, 5, rt::rgb(0x808080)}, {25, 5, rt::rgb(0xBFBFBF)}}},
        DrawCase{"OutlineIsCentredOnTheEdge",
                 [](RenderTest& t) { t.scene({rt::outlineRect(100, 100, 100, 100, kRed, 4)}); },
                 {{98, 150, kRed}, {101, 150, kRed}, {150, 150, kWhite}, {150, 202, kWhite}, {150, 201, kRed}}},
        DrawCase{"EllipseFillsItsBoxButNotTheCorners",
                 [](RenderTest& t) { t.scene({rt::ellipse(100, 100, 50, 30, kRed)}); },
                 {{100, 100, kRed}, {145, 100, kRed}, {100, 75, kRed}, {55, 72, kWhite}, {145, 128, kWhite}}},
        DrawCase{"RoundRectCutsItsCorners",
                 [](RenderTest& t) { t.scene({rt::roundRect(0, 0, 100, 60, 20, kRed)}); },
                 {{50, 30, kRed}, {1, 30, kRed}, {50, 1, kRed}, {1, 1, kWhite}, {98, 58, kWhite}}},
        DrawCase{"ConcavePolygonLeavesItsNotch",
                 [](RenderTest& t) {
                     t.scene({rt::polygon({{100, 40}, {40, 40}, {40, 100}, {0, 100}, {0, 0}, {100, 0}}, kRed)});
                 },
                 {{90, 20, kRed}, {20, 90, kRed}, {55, 55, kWhite}, {70, 70, kWhite}, {95, 95, kWhite}}},
        DrawCase{"PictureAtTheClipOriginAtItsOwnSize",
                 [](RenderTest& t) {
                     t.scene({});
                     t.parent().x = 300, t.parent().y = 200;
                     t.parent().picture = bluePicture(4, 3);
                 },
                 {{300, 200, rt::rgb(0x0000FF)}, {303, 202, rt::rgb(0x0000FF)}, {304, 200, kWhite}, {300, 203, kWhite}}},
        DrawCase{"BrightPictureLightens",
                 [](RenderTest& t) {
                     t.scene({});
                     t.parent().picture = bluePicture(4, 4);
                     t.parent().brightness = 0.5;
                 },
                 {{1, 1, rt::rgb(0x8080FF)}}}));

TEST_F(RenderTest, DynamicTextShowsTheClipsText) {
    scene({rt::dynamicLabel(0, 0, 200, 60, 30, kBlack)});
    auto darkPixels = [](SDL_Surface* s) {
        int dark = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 200; ++x) dark += pixelAt(s, x, y).r < 128;
        return dark;
    };
    rt::SurfacePtr blank = draw();
    EXPECT_EQ(darkPixels(blank.get()), 0);
    parent().text = "Play";
    rt::SurfacePtr shown = draw();
    if (trace.contains("text is not drawn")) GTEST_SKIP() << "no font on this machine";
    int dark = darkPixels(shown.get());
    EXPECT_GT(dark, 50);
    // Centred: as much ink left of the middle as right of it, near enough.
    int left = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) left += pixelAt(shown.get(), x, y).r < 128;
    EXPECT_NEAR(double(left) / dark, 0.5, 0.15);
}

// Text is drawn as the pieces of its texture that hold ink: the same pixels as the whole
// rendered text blended in where the label centres it, for one line and for several.
TEST_F(RenderTest, TextLooksAsTheWholeRenderedTextBlendedIn) {
    struct Label {
        const char* words;
        rt::Rect box;
    };
    const Label labels[] = {{"Nail Salon, yes", rt::Rect::of(100, 50, 600, 100)},
                            {"two\nlines", rt::Rect::of(150, 250, 500, 200)}};
    const SDL_Color ink{216, 27, 96, 255};
    std::vector<rt::Shape> art{rt::rect(0, 0, 800, 480, rt::rgb(0xfde4ec))};
    for (const Label& l : labels)
        art.push_back(rt::label(l.box.left, l.box.top, l.box.width(), l.box.height(), l.words, 40, rt::rgb(0xd81b60)));
    scene(art);
    rt::SurfacePtr drawn = draw();
    if (trace.contains("text is not drawn")) GTEST_SKIP() << "no font on this machine";
    ASSERT_TRUE(drawn);

    rt::SurfacePtr expected(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGB888));
    SDL_FillRect(expected.get(), nullptr, SDL_MapRGB(expected->format, 0xfd, 0xe4, 0xec));
    ASSERT_EQ(TTF_Init(), 0);
    TTF_Font* font = TTF_OpenFont(rt::defaultFontPath().c_str(), 40);
    ASSERT_NE(font, nullptr);
    TTF_SetFontWrappedAlign(font, TTF_WRAPPED_ALIGN_CENTER);
    for (const Label& l : labels) {
        rt::SurfacePtr text(std::string(l.words).find('\n') == std::string::npos
                                ? TTF_RenderUTF8_Blended(font, l.words, ink)
                                : TTF_RenderUTF8_Blended_Wrapped(font, l.words, ink, 0));
        ASSERT_TRUE(text);
        rt::Point c = l.box.centre();
        SDL_Rect at{int(std::floor(c.x - text->w / 2.0 + 0.5)), int(std::floor(c.y - text->h / 2.0 + 0.5)), 0, 0};
        SDL_SetSurfaceBlendMode(text.get(), SDL_BLENDMODE_BLEND);
        SDL_BlitSurface(text.get(), nullptr, expected.get(), &at);
    }
    TTF_CloseFont(font);
    TTF_Quit();

    int differing = 0;
    for (int y = 0; y < 480; ++y)
        for (int x = 0; x < 800; ++x) {
            rt::Color a = pixelAt(drawn.get(), x, y), b = pixelAt(expected.get(), x, y);
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differing, 0);
}

TEST_F(RenderTest, MissingFontWritesOneLineAndStillDrawsTheShapes) {
    options.fontPath = "/nonexistent/font.ttf";
    scene({rt::rect(0, 0, 10, 10, kRed), rt::label(0, 0, 200, 60, "Play", 30, kBlack)});
    Offscreen target(800, 480);
    rt::Renderer renderer(target.renderer.get(), trace, options);
    renderer.render(runtime.stage(), rt::Letterbox::fit(800, 480));
    renderer.render(runtime.stage(), rt::Letterbox::fit(800, 480));
    EXPECT_EQ(pixelAt(target.surface.get(), 5, 5).g, 0);
    EXPECT_EQ(pixelAt(target.surface.get(), 50, 30).r, 255);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("/nonexistent/font.ttf"), std::string::npos);
}

TEST_F(RenderTest, LetterboxKeepsTheBarsBlackWhateverTheArtReaches) {
    scene({rt::rect(-100, -100, 1000, 700, kRed)});
    Offscreen target(1000, 480);
    rt::Renderer renderer(target.renderer.get(), trace, options);
    renderer.render(runtime.stage(), rt::Letterbox::fit(1000, 480));
    const Probe probes[] = {{99, 240, kBlack}, {100, 240, kRed}, {899, 240, kRed}, {900, 240, kBlack}, {0, 0, kBlack}};
    for (const Probe& probe : probes) {
        rt::Color got = pixelAt(target.surface.get(), probe.x, probe.y);
        EXPECT_EQ(got.r, probe.colour.r) << probe.x;
    }
}

TEST_F(RenderTest, BrokenPictureIsTracedAndDrawsNothing) {
    scene({});
    auto broken = std::make_shared<rt::Picture>();
    broken->width = 10;
    broken->height = 10;
    broken->rgba.resize(12);
    parent().picture = broken;
    rt::SurfacePtr surface = draw();
    EXPECT_EQ(pixelAt(surface.get(), 5, 5).b, 255);
    EXPECT_EQ(pixelAt(surface.get(), 5, 5).r, 255);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("picture not drawn"), std::string::npos);
}

class Boxes : public rt::OverlaySource {
public:
    std::vector<Box> overlays() const override { return {{rt::Rect::of(700, 0, 100, 50), rt::rgb(0x00FF00), ""}}; }
    bool pointerDown(rt::Point) override { return false; }
};

TEST_F(RenderTest, OverlayBoxesGoAboveTheStage) {
    scene({rt::rect(0, 0, 800, 480, kRed)});
    Boxes boxes;
    rt::SurfacePtr surface = draw(&boxes);
    rt::Color over = pixelAt(surface.get(), 750, 25), beside = pixelAt(surface.get(), 650, 25);
    EXPECT_EQ(over.g, 255);
    EXPECT_EQ(over.r, 0);
    EXPECT_EQ(beside.r, 255);
}

}  // namespace
}  // namespace rttest

namespace rttest {
namespace {

// A frame is drawn again exactly when something it shows has changed since the last one drawn.
struct RedrawCase {
    const char* name;
    std::function<void(RenderTest&)> change;
    bool redraws;
};
void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

class Redraws : public RenderTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(Redraws, OnlyWhenWhatShowsHasChanged) {
    define(drawing("Marker", {rt::rect(0, 0, 10, 10, kRed)}));
    define(symbol("Twoframes", 2, {}, {rt::ArtSpan{1, 1, {rt::rect(0, 0, 5, 5, kRed)}}}, ""));
    define(drawing("Words", {rt::dynamicLabel(0, 0, 100, 20, 12, kBlack)}));
    scene({rt::rect(0, 0, 50, 50, kBlack)}, {rt::rect(60, 0, 10, 10, kRed)});
    parent().addChild("Marker", "hidden").visible = false;
    parent().addChild("Twoframes", "steps");
    parent().addChild("Words", "words");
    Offscreen target(800, 480);
    rt::Renderer renderer(target.renderer.get(), trace, options);
    const rt::Letterbox view = rt::Letterbox::fit(800, 480);
    ASSERT_TRUE(renderer.render(runtime.stage(), view));
    ASSERT_FALSE(renderer.render(runtime.stage(), view));
    GetParam().change(*this);
    EXPECT_EQ(renderer.render(runtime.stage(), view), GetParam().redraws);
    EXPECT_FALSE(renderer.render(runtime.stage(), view));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, Redraws,
    ::testing::Values(
        RedrawCase{"Nothing", [](RenderTest&) {}, false},
        RedrawCase{"AnAncestorMoves", [](RenderTest& t) { t.parent().x += 1; }, true},
        RedrawCase{"AChildScales", [](RenderTest& t) { t.child().scaleY = 2; }, true},
        RedrawCase{"AlphaChanges", [](RenderTest& t) { t.child().alpha = 0.5; }, true},
        RedrawCase{"BrightnessChanges", [](RenderTest& t) { t.parent().brightness = 0.2; }, true},
        RedrawCase{"AClipIsHidden", [](RenderTest& t) { t.child().visible = false; }, true},
        RedrawCase{"AHiddenClipIsShown", [](RenderTest& t) { t.parent().child("hidden").visible = true; }, true},
        RedrawCase{"AHiddenClipMoves", [](RenderTest& t) { t.parent().child("hidden").x = 300; }, false},
        RedrawCase{"AFrameChanges", [](RenderTest& t) { t.parent().child("steps").gotoAndStop(2); }, true},
        RedrawCase{"TextChanges", [](RenderTest& t) { t.parent().child("words").text = "Score 10"; }, true},
        RedrawCase{"APictureArrives",
                   [](RenderTest& t) {
                       auto picture = std::make_shared<rt::Picture>();
                       picture->width = picture->height = 1;
                       picture->rgba = {0, 0, 255, 255};
                       t.child().picture = picture;
                   },
                   true},
        RedrawCase{"AClipIsAdded", [](RenderTest& t) { t.parent().addChild("Marker", "late"); }, true}));

// A renderer keeps the spans of what it drew; whatever moves, scales, hides or comes back, its
// frames are the ones a renderer drawing for the first time makes.
TEST_F(RenderTest, FramesAfterChangesMatchFreshlyDrawnOnes) {
    scene({rt::withOutline(rt::roundRect(20, 20, 200, 80, 26, kRed), kBlack, 3), rt::ellipse(400, 300, 120, 70, kBlack)},
          {rt::polygon({{0, 0}, {60, 10}, {30, 50}}, kRed), rt::withOutline(rt::ellipse(0, 0, 25, 25, kBlack), kRed, 2)});
    Offscreen target(800, 480);
    rt::Renderer renderer(target.renderer.get(), trace, options);
    const rt::Letterbox view = rt::Letterbox::fit(800, 480);
    const std::vector<std::function<void()>> changes = {
        [] {},
        [this] { child().x = 333.25, child().y = 101.5; },
        [this] { parent().scaleX = 1.5, parent().scaleY = 0.75; },
        [this] { child().visible = false; },
        [this] { child().visible = true; },
        [this] { parent().scaleX = parent().scaleY = 1, child().x = child().y = 0; },
    };
    for (std::size_t step = 0; step < changes.size(); ++step) {
        changes[step]();
        renderer.invalidate();
        ASSERT_TRUE(renderer.render(runtime.stage(), view));
        rt::SurfacePtr fresh = draw();
        ASSERT_TRUE(fresh);
        int differing = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x) {
                rt::Color a = pixelAt(target.surface.get(), x, y), b = pixelAt(fresh.get(), x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differing, 0) << "after change " << step;
    }
}

class OneBox : public rt::OverlaySource {
public:
    std::vector<Box> overlays() const override {
        if (!shown) return {};
        return {{rt::Rect::of(0, 0, 100, 50), fill, text}};
    }
    bool pointerDown(rt::Point) override { return false; }
    bool shown = true;
    rt::Color fill = rt::rgb(0x00FF00);
    std::string text = "Advert";
};

TEST_F(RenderTest, OverlayChangesAndInvalidationRedraw) {
    scene({});
    OneBox box;
    Offscreen target(800, 480);
    rt::Renderer renderer(target.renderer.get(), trace, options);
    const rt::Letterbox view = rt::Letterbox::fit(800, 480);
    ASSERT_TRUE(renderer.render(runtime.stage(), view, &box));
    EXPECT_FALSE(renderer.render(runtime.stage(), view, &box));
    box.text = "Closed";
    EXPECT_TRUE(renderer.render(runtime.stage(), view, &box));
    box.shown = false;
    EXPECT_TRUE(renderer.render(runtime.stage(), view, &box));
    EXPECT_FALSE(renderer.render(runtime.stage(), view, &box));
    EXPECT_TRUE(renderer.render(runtime.stage(), rt::Letterbox::fit(400, 240), &box));
    renderer.invalidate();
    EXPECT_TRUE(renderer.render(runtime.stage(), rt::Letterbox::fit(400, 240), &box));
    EXPECT_EQ(pixelAt(target.surface.get(), 10, 10).g, 255);  // the box went with the overlay
    EXPECT_EQ(pixelAt(target.surface.get(), 10, 10).r, 255);
    EXPECT_EQ(pixelAt(target.surface.get(), 500, 300).r, 0);   // the bar below a smaller stage
}

}  // namespace
}  // namespace rttest
