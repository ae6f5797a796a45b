/*
 * Draws small scenes through rt::Renderer and reads the resulting pixels back. RenderTest builds a
 * root holding a parent and its child, and draw() makes a one-off image of the stage with the
 * fixture's options. Tests about redrawing, letterboxing or trace lines instead keep an
 * rt::Renderer on an Offscreen surface and call render() repeatedly, since its return value tells
 * whether a frame was drawn. Expected pixels come from hand-worked probes, from the independent
 * PlainPainter, or from a fresh drawing of the same stage.
 */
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
#include "runtime/sdl/render/text_cache.h"

namespace rttest {
namespace {

// A symbol of one frame whose art spans frames 1 to 1 << 30, so the art does not depend on which
// frame is current.
rt::Symbol drawing(std::string name, std::vector<rt::Shape> shapes, std::vector<rt::ChildPlacement> children = {}) {
    return symbol(std::move(name), 1, std::move(children), {rt::ArtSpan{1, 1 << 30, std::move(shapes)}}, "");
}

rt::Color pixelAt(SDL_Surface* surface, int x, int y) {
    // The pitch counts bytes, so the row is found through a byte pointer before being read as
    // 32-bit pixels. The surface must have four bytes per pixel and the point must lie inside it,
    // as neither is checked. Alpha is not read back.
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
    // Must stay declared before the renderer: members are initialised in this order and destroyed
    // in reverse, so the surface exists before the renderer that draws into it and outlives it.
    rt::SurfacePtr surface;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer;
};

// A stage whose root holds `parent`, which holds `child`; each test gives them their art.
class RenderTest : public RuntimeTest {
public:
    // Defines the child before the parent and the parent before the scene, then creates the root.
    // Both clips exist even when their art is empty, so a test can still move them or give them a
    // picture. Call it before parent() or child(), which look inside this root.
    void scene(std::vector<rt::Shape> parentArt, std::vector<rt::Shape> childArt = {}) {
        define(drawing("Child", std::move(childArt)));
        define(drawing("Parent", std::move(parentArt), {place("child", "Child")}));
        define(drawing("Scene", {}, {place("parent", "Parent")}));
        runtime.createRoot("Scene", [](rt::Clip&) {});
    }
    rt::Clip& parent() { return root().child("parent"); }
    rt::Clip& child() { return root().at("parent.child"); }

    rt::SurfacePtr draw(const rt::OverlaySource* overlay = nullptr) {
        // Reads the options as they are now, so a test has to change them before drawing.
        rt::SurfacePtr surface = rt::renderStage(runtime.stage(), trace, overlay, options);
        // An ASSERT cannot be used in a function that returns a value. A caller that goes on to
        // read pixels has to stop for itself if the surface is null.
        EXPECT_TRUE(surface);
        return surface;
    }

    rt::RendererOptions options;
};

struct Probe {
    int x, y;
    rt::Color colour;
};

// The build step is a function rather than a finished scene because the stage belongs to the
// fixture, which gtest creates anew for each test.
struct DrawCase {
    const char* name;
    std::function<void(RenderTest&)> build;
    std::vector<Probe> probes;
};
void PrintTo(const DrawCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter through WithParamInterface because RenderTest already brings in gtest's Test
// base; TestWithParam would add a second one.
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

// Appends four bytes, RGBA, for each pixel, so the data is exactly width * height * 4 bytes long,
// such as 48 for 4 by 3.
rt::PicturePtr bluePicture(int width, int height) {
    auto picture = std::make_shared<rt::Picture>();
    picture->width = width;
    picture->height = height;
    for (int i = 0; i < width * height; ++i) picture->rgba.insert(picture->rgba.end(), {0, 0, 255, 255});
    return picture;
}

// Probes sit on both sides of an edge where they can. The outline of width 4 on the box from 100
// to 200 covers 98 to 102 on the left and 198 to 202 at the bottom, so row 201 is red and row 202
// is white.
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
                     // The parent's scale applies to the child's offset as well as to its art. The
                     // square starts at 200 + 10 * 2 = 220 across and 5 * 2 = 10 down, and is 20
                     // wide and high, ending at 240 and 30.
                     t.parent().x = 200, t.parent().scaleX = t.parent().scaleY = 2;
                     t.child().x = 10, t.child().y = 5;
                 },
                 {{221, 11, kRed}, {239, 29, kRed}, {219, 20, kWhite}, {241, 20, kWhite}, {230, 31, kWhite}}},
        DrawCase{"HiddenParentHidesItsChildren",
                 [](RenderTest& t) {
                     t.scene({rt::rect(0, 0, 10, 10, kRed)}, {rt::rect(20, 0, 10, 10, kRed)});
                     // The child's own flag stays true, so the white pixel at 25,5 shows that the
                     // parent's flag reaches down to it.
                     t.parent().visible = false;
                 },
                 {{5, 5, kWhite}, {25, 5, kWhite}}},
        DrawCase{"AlphaMultipliesDownTheTree",
                 [](RenderTest& t) {
                     t.scene({}, {rt::rect(0, 0, 10, 10, kBlack)});
                     // The opacities multiply to 0.25. Black over white then leaves 255 * 0.75 =
                     // 191, which is 0xBF.
                     t.parent().alpha = 0.5, t.child().alpha = 0.5;
                 },
                 {{5, 5, rt::rgb(0xBFBFBF)}}},
        DrawCase{"BrightnessLightensTowardWhite",
                 [](RenderTest& t) {
                     t.scene({rt::rect(0, 0, 10, 10, kBlack)}, {rt::rect(20, 0, 10, 10, kBlack)});
                     // Each level goes half of the remaining way to white. The parent's black
                     // becomes 128, and the child's, lightened by both clips, becomes 191.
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
                     // An L with arms 40 wide. The point 55,55 lies in the notch but inside the
                     // shape's convex hull, so a fill that took the outline for convex would paint
                     // it red.
                     t.scene({rt::polygon({{100, 40}, {40, 40}, {40, 100}, {0, 100}, {0, 0}, {100, 0}}, kRed)});
                 },
                 {{90, 20, kRed}, {20, 90, kRed}, {55, 55, kWhite}, {70, 70, kWhite}, {95, 95, kWhite}}},
        DrawCase{"PictureAtTheClipOriginAtItsOwnSize",
                 [](RenderTest& t) {
                     t.scene({});
                     t.parent().x = 300, t.parent().y = 200;
                     // The picture's corner is the clip's origin, so it covers columns 300 to 303
                     // and rows 200 to 202. The two white probes are the first pixels past it.
                     t.parent().picture = bluePicture(4, 3);
                 },
                 {{300, 200, rt::rgb(0x0000FF)}, {303, 202, rt::rgb(0x0000FF)}, {304, 200, kWhite}, {300, 203, kWhite}}},
        // A script can send the pointer, and so what follows it, as far as a double goes.
        DrawCase{"ArtFarOffTheStageDrawsNothing",
                 [](RenderTest& t) {
                     t.scene({rt::rect(0, 0, 50, 50, kRed), rt::ellipse(0, 0, 20, 20, kRed),
                              rt::roundRect(0, 0, 40, 40, 8, kRed), rt::label(0, 0, 100, 30, "far", 20, kRed)});
                     // These positions are far outside the range of int, where converting a double
                     // directly is undefined behaviour. Shapes, label and picture each have to
                     // cope with that.
                     t.parent().x = 1e300, t.parent().y = -1e300;
                     t.parent().picture = bluePicture(4, 4);
                 },
                 {{0, 0, kWhite}, {400, 240, kWhite}}},
        DrawCase{"ArtReachingInFromFarAwayCoversTheStage",
                 [](RenderTest& t) {
                     // The rectangle runs from -1e300 to 1e300 both ways. The triangle's top edge
                     // is at y = 100, so 400,50 stays red and 400,300 turns black. The label's box
                     // is centred on 0,0, which keeps its words away from the probes.
                     t.scene({rt::rect(-1e300, -1e300, 2e300, 2e300, kRed),
                              rt::polygon({{-1e300, 100}, {1e300, 100}, {0, 1e300}}, kBlack),
                              rt::label(-1e300, -1e300, 2e300, 2e300, "wide", 20, kBlack)});
                 },
                 {{400, 50, kRed}, {400, 300, kBlack}}},
        DrawCase{"BrightPictureLightens",
                 [](RenderTest& t) {
                     t.scene({});
                     t.parent().picture = bluePicture(4, 4);
                     // Brightness acts on pictures as it does on shapes: red and green rise from 0
                     // to 128, while blue is already at 255.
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
    // Drawn while the clip has no text yet, which shows that dark pixels counted later come from
    // the words.
    rt::SurfacePtr blank = draw();
    EXPECT_EQ(darkPixels(blank.get()), 0);
    parent().text = "Play";
    rt::SurfacePtr shown = draw();
    // This can be asked only after the second drawing, the first one to have words to draw and so
    // a reason to trace a missing font.
    if (trace.contains("text is not drawn")) GTEST_SKIP() << "no font on this machine";
    int dark = darkPixels(shown.get());
    EXPECT_GT(dark, 50);
    // Centred: as much ink left of the middle as right of it, near enough.
    int left = 0;
    // Counts the ink in the left half of the 200-pixel box. Letters are not symmetrical, so a
    // share from 0.35 to 0.65 passes; words set against either side would fall outside it.
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x) left += pixelAt(shown.get(), x, y).r < 128;
    EXPECT_NEAR(double(left) / dark, 0.5, 0.15);
}

// The plain way to paint rectangles, outlines and labels: every shape in order, over the whole
// of its area, text blended in from its whole rendered surface.
class PlainPainter {
public:
    PlainPainter()
        : surface(SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGB888)),
          renderer_(SDL_CreateSoftwareRenderer(surface.get())) {
        // SDL_ttf counts its initialisations, so this call and the TTF_Quit() in the destructor
        // balance each other without ending another user's. The size given here is provisional, as
        // text() sets its own before drawing.
        TTF_Init();
        font_ = TTF_OpenFont(rt::kDefaultFontPath, 16);
        if (font_) TTF_SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
    }
    // The font has to be closed while SDL_ttf is still running. The renderer goes here, in the
    // destructor's body, which runs before the surface member it draws into is freed.
    ~PlainPainter() {
        if (font_) TTF_CloseFont(font_);
        TTF_Quit();
        SDL_DestroyRenderer(renderer_);
    }
    bool hasFont() const { return font_ != nullptr; }

    void paint(const std::vector<rt::Shape>& shapes) {
        fill({0, 0, 800, 480}, kWhite);
        for (const rt::Shape& s : shapes) {
            // Truncating to int loses nothing as long as the cases use whole numbers. Any shape
            // that is not text is painted as its box, so ellipses, polygons and rounded corners do
            // not belong in these cases.
            const SDL_Rect box{int(s.x), int(s.y), int(s.w), int(s.h)};
            if (s.kind == rt::Shape::Kind::Text) {
                text(s, box);
                continue;
            }
            if (s.filled) fill(box, s.fill);
            if (s.strokeWidth <= 0) continue;
            const int w = int(s.strokeWidth), half = w / 2;
            // The four bands meet without overlapping. For the box 300,200 200x80 and width 4, the
            // top band covers rows 198 to 201, the sides rows 202 to 277 and the bottom rows 278
            // to 281. Widths must be even for half to be exact.
            fill({box.x - half, box.y - half, box.w + w, w}, s.stroke);
            fill({box.x - half, box.y + box.h - half, box.w + w, w}, s.stroke);
            fill({box.x - half, box.y + half, w, box.h - w}, s.stroke);
            fill({box.x + box.w - half, box.y + half, w, box.h - w}, s.stroke);
        }
        // SDL may hold drawing commands back in a queue. Presenting carries them out, so the
        // pixels are in the surface when the caller reads them.
        SDL_RenderPresent(renderer_);
    }
    rt::SurfacePtr surface;

private:
    void fill(const SDL_Rect& r, rt::Color c) {
        // Opaque paint replaces what is there and other paint is blended with it, which is why the
        // order of the shapes matters.
        SDL_SetRenderDrawBlendMode(renderer_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, c.a);
        SDL_RenderFillRect(renderer_, &r);
    }
    void text(const rt::Shape& s, const SDL_Rect& box) {
        TTF_SetFontSize(font_, int(s.fontSize));
        // The ink is opaque whatever the shape's alpha. The fade is applied once, to the whole
        // texture, by the alpha modulation below.
        const SDL_Color ink{s.fill.r, s.fill.g, s.fill.b, 255};
        // The plain call draws a single line, so text with a newline goes through the wrapping
        // one. Its width of 0 breaks lines at newlines alone.
        rt::SurfacePtr rendered(s.text.find('\n') == std::string::npos
                                    ? TTF_RenderUTF8_Blended(font_, s.text.c_str(), ink)
                                    : TTF_RenderUTF8_Blended_Wrapped(font_, s.text.c_str(), ink, 0));
        SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, rendered.get());
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureAlphaMod(texture, s.fill.a);
        const double cx = box.x + box.w / 2.0, cy = box.y + box.h / 2.0;
        // Adding 0.5 and flooring rounds to the nearest pixel on both sides of zero. Text 300 wide
        // centred on 50 gives -99.5, which floors to -100; a bare cast would give -99. The text is
        // not clipped to its box, so it may overflow.
        SDL_Rect at{int(std::floor(cx - rendered->w / 2.0 + 0.5)), int(std::floor(cy - rendered->h / 2.0 + 0.5)),
                    rendered->w, rendered->h};
        SDL_RenderCopy(renderer_, texture, nullptr, &at);
        SDL_DestroyTexture(texture);
    }
    SDL_Renderer* renderer_;
    TTF_Font* font_ = nullptr;
};

struct PaintCase {
    const char* name;
    std::vector<rt::Shape> shapes;
};
void PrintTo(const PaintCase& c, std::ostream* os) { *os << c.name; }

class PaintsAsInOrder : public RenderTest, public ::testing::WithParamInterface<PaintCase> {
public:
    void expectAsThePlainPainter() {
        scene(GetParam().shapes);
        rt::SurfacePtr drawn = draw();
        ASSERT_TRUE(drawn);
        PlainPainter plain;
        // Comes after draw(), since that is what would have traced a missing font. Skipping
        // returns from this helper only, so a test should do nothing after calling it.
        if (!plain.hasFont() || trace.contains("text is not drawn")) GTEST_SKIP() << "no font on this machine";
        plain.paint(GetParam().shapes);
        // One total is checked instead of each pixel, so a failure prints a single line and not up
        // to 384000. Unlike the Draws probes, this allows no rounding step.
        int differing = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x) {
                rt::Color a = pixelAt(drawn.get(), x, y), b = pixelAt(plain.surface.get(), x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differing, 0);
    }
};

// The renderer leaves out of a fill what the opaque fill right after it hides, draws text in the
// boxes that hold ink and lays text and see-through paint on the solid colour under them ahead of
// time; none of that changes a pixel.
TEST_P(PaintsAsInOrder, EveryPixelAsThePlainPainterHasIt) { expectAsThePlainPainter(); }

// Drawing as on an accelerated target leaves out the software renderer's own passes: the
// background is filled whole and every text blended; again not a pixel changes.
TEST_P(PaintsAsInOrder, EveryPixelAsThePlainPainterHasItOnAnAcceleratedTarget) {
    // Has to be set before the helper runs, because draw() passes the options on when it is
    // called.
    options.asAccelerated = true;
    expectAsThePlainPainter();
}

constexpr rt::Color kBlush = rt::rgb(0xfde4ec), kPink = rt::rgb(0xd81b60), kLilac = rt::rgb(0xce93d8);

// All cases but one start with an opaque rectangle over the whole stage; the other leaves the text
// on the stage's own white. In ShadowAcrossTwoColoursUnderAPanel the shadow ends at 504,306 and
// the ringed panel at 502,302. What shows is a strip 2 wide on the right and one 4 high below, and
// the lower one crosses the change of colour at x = 300.
INSTANTIATE_TEST_SUITE_P(
    Scenes, PaintsAsInOrder,
    ::testing::Values(
        PaintCase{"TextOnTheBackground",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::label(100, 50, 600, 100, "Nail Salon, yes", 40, kPink),
                   rt::label(150, 250, 500, 200, "two\nlines", 40, kPink)}},
        PaintCase{"TextPartlyOffTheStage",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::label(-150, 420, 400, 100, "off the edge", 40, kPink)}},
        PaintCase{"TextOnTheStageWithoutABackground", {rt::label(100, 50, 600, 100, "Play", 40, kBlack)}},
        PaintCase{"TextOnARingedButton",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::withOutline(rt::rect(300, 200, 200, 80, kPink), kWhite, 4),
                   rt::label(300, 200, 200, 80, "Play", 34, kWhite)}},
        PaintCase{"TextAcrossTwoColours",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::rect(0, 0, 400, 480, kLilac),
                   rt::label(200, 100, 400, 100, "half and half", 40, kPink)}},
        PaintCase{"TextOverflowingItsButton",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::rect(350, 100, 100, 40, kLilac),
                   rt::label(350, 100, 100, 40, "More games and more", 20, kWhite)}},
        PaintCase{"TextOnATranslucentStrip",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::rect(200, 0, 400, 60, rt::rgb(0xffffff, 90)),
                   rt::label(200, 0, 400, 60, "advert", 20, kPink)}},
        PaintCase{"FadedText", {rt::rect(0, 0, 800, 480, kBlush), rt::label(200, 0, 400, 60, "faded", 30, rt::rgb(0xd81b60, 120))}},
        PaintCase{"OpaqueAndTranslucentPaintOverText",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::label(100, 100, 600, 100, "under the paint", 50, kPink),
                   rt::rect(200, 120, 100, 200, kLilac), rt::rect(450, 90, 200, 60, rt::rgb(0x000000, 60))}},
        PaintCase{"TextOverText",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::label(100, 100, 600, 100, "first words", 50, kPink),
                   rt::label(120, 110, 600, 100, "second words", 50, kLilac)}},
        PaintCase{"SeeThroughPaintPartlyUnderOpaquePaint",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::rect(100, 100, 500, 250, rt::rgb(0x000000, 70)),
                   rt::rect(104, 106, 480, 200, kLilac), rt::rect(300, 50, 100, 400, rt::rgb(0xffffff, 150)),
                   rt::label(320, 120, 200, 60, "on top", 30, kPink), rt::rect(350, 300, 40, 40, kPink)}},
        PaintCase{"SeeThroughPaintOnOneColourOverText",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::label(100, 100, 600, 100, "under two coats", 50, kPink),
                   rt::rect(150, 80, 400, 300, kLilac), rt::rect(200, 120, 300, 150, rt::rgb(0xffffff, 120)),
                   rt::rect(250, 140, 100, 60, rt::rgb(0x000000, 90))}},
        PaintCase{"ShadowAcrossTwoColoursUnderAPanel",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::rect(0, 0, 300, 480, kLilac),
                   rt::rect(104, 106, 400, 200, rt::rgb(0x000000, 70)),
                   rt::withOutline(rt::rect(100, 100, 400, 200, kWhite), kPink, 4),
                   rt::label(100, 100, 400, 60, "More games", 28, kPink)}},
        PaintCase{"ShapesOverShapes",
                  {rt::rect(0, 0, 800, 480, kBlush), rt::rect(13, 7, 333, 101, kLilac),
                   rt::withOutline(rt::rect(101, 51, 417, 203, kPink), kBlack, 2), rt::rect(0, 300, 800, 9, kWhite),
                   rt::rect(77, 77, 5, 301, rt::rgb(0x00ff00, 128))}}));

TEST_F(RenderTest, MissingFontWritesOneLineAndStillDrawsTheShapes) {
    options.fontPath = "/nonexistent/font.ttf";
    scene({rt::rect(0, 0, 10, 10, kRed), rt::label(0, 0, 200, 60, "Play", 30, kBlack)});
    Offscreen target(800, 480);
    rt::Renderer renderer(target.surface.get(), trace, options);
    renderer.render(runtime.stage(), rt::Letterbox::fit(800, 480));
    // The second call must not add another trace line, which the count of one below checks.
    renderer.render(runtime.stage(), rt::Letterbox::fit(800, 480));
    // Green is the channel that tells red paint from the white stage, as both have full red.
    EXPECT_EQ(pixelAt(target.surface.get(), 5, 5).g, 0);
    EXPECT_EQ(pixelAt(target.surface.get(), 50, 30).r, 255);
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_NE(trace.lines()[0].find("/nonexistent/font.ttf"), std::string::npos);
}

TEST_F(RenderTest, LetterboxKeepsTheBarsBlackWhateverTheArtReaches) {
    // At 1000x480 the stage keeps its size and is centred, leaving (1000 - 800) / 2 = 100 columns
    // on each side. The art spans -100 to 900 on the stage, which is 0 to 1000 here, so without
    // clipping it would cover both bars.
    scene({rt::rect(-100, -100, 1000, 700, kRed)});
    Offscreen target(1000, 480);
    rt::Renderer renderer(target.surface.get(), trace, options);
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
    // Ten by ten pixels need 400 bytes and this holds 12, so reading by the stated size would run
    // far past the end.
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
    // A single opaque green box in the top right corner, with no text, so the test that uses it
    // does not depend on a font.
    std::vector<Box> overlays() const override { return {{rt::Rect::of(700, 0, 100, 50), rt::rgb(0x00FF00), ""}}; }
    bool pointerDown(rt::Point) override { return false; }
};

TEST_F(RenderTest, OverlayBoxesGoAboveTheStage) {
    scene({rt::rect(0, 0, 800, 480, kRed)});
    Boxes boxes;
    rt::SurfacePtr surface = draw(&boxes);
    rt::Color over = pixelAt(surface.get(), 750, 25), beside = pixelAt(surface.get(), 650, 25);
    EXPECT_EQ(over.g, 255);
    // Red at 0 shows that the box covers the stage's art and is not mixed with it.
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
    // Runs between two renders of a scene that has already settled, so whatever the next render
    // does is down to this change.
    std::function<void(RenderTest&)> change;
    bool redraws;
};
void PrintTo(const RedrawCase& c, std::ostream* os) { *os << c.name; }

class Redraws : public RenderTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(Redraws, OnlyWhenWhatShowsHasChanged) {
    define(drawing("Marker", {rt::rect(0, 0, 10, 10, kRed)}));
    // Two frames with art on the first alone, so going to frame 2 takes away something visible.
    define(symbol("Twoframes", 2, {}, {rt::ArtSpan{1, 1, {rt::rect(0, 0, 5, 5, kRed)}}}, ""));
    define(drawing("Words", {rt::dynamicLabel(0, 0, 100, 20, 12, kBlack)}));
    scene({rt::rect(0, 0, 50, 50, kBlack)}, {rt::rect(60, 0, 10, 10, kRed)});
    // Added hidden before the first render, so one case can show it and another can move it while
    // it stays out of sight.
    parent().addChild("Marker", "hidden").visible = false;
    parent().addChild("Twoframes", "steps");
    parent().addChild("Words", "words");
    Offscreen target(800, 480);
    rt::Renderer renderer(target.surface.get(), trace, options);
    const rt::Letterbox view = rt::Letterbox::fit(800, 480);
    // The first render has to draw and the second, with nothing changed, must not. These are
    // ASSERTs because the result after the change means nothing without that baseline.
    ASSERT_TRUE(renderer.render(runtime.stage(), view));
    ASSERT_FALSE(renderer.render(runtime.stage(), view));
    GetParam().change(*this);
    EXPECT_EQ(renderer.render(runtime.stage(), view), GetParam().redraws);
    // Whatever the change was, one render is enough to take it in; a further one finds nothing
    // new.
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
                       // Given in full, with four bytes for its one pixel, so the redraw is for a
                       // picture that can be drawn.
                       auto picture = std::make_shared<rt::Picture>();
                       picture->width = picture->height = 1;
                       picture->rgba = {0, 0, 255, 255};
                       t.child().picture = picture;
                   },
                   true},
        RedrawCase{"AClipIsAdded", [](RenderTest& t) { t.parent().addChild("Marker", "late"); }, true}));

// A renderer keeps the spans of what it drew, and paints again only where the paint changed
// unless told to draw whole frames; whatever moves, scales, hides or comes back, its frames are
// the ones a renderer drawing for the first time makes.
TEST_F(RenderTest, FramesAfterChangesMatchFreshlyDrawnOnes) {
    scene({rt::withOutline(rt::roundRect(20, 20, 200, 80, 26, kRed), kBlack, 3), rt::ellipse(400, 300, 120, 70, kBlack),
           rt::label(300, 80, 300, 60, "Nail Salon", 30, kRed)},
          {rt::polygon({{0, 0}, {60, 10}, {30, 50}}, kRed), rt::withOutline(rt::ellipse(0, 0, 25, 25, kBlack), kRed, 2)});
    // A picture whose every pixel differs from its neighbours shows how it is sampled, scaled,
    // where a shape comes over a part of it.
    auto stripes = std::make_shared<rt::Picture>();
    stripes->width = 40, stripes->height = 30;
    // The conversions wrap at 256: pixel 7 has red 259 - 256 = 3. Neighbours in a row differ by 37
    // in red, and those in a column by 40 * 37, which is 200 after wrapping.
    for (int i = 0; i < 40 * 30; ++i)
        stripes->rgba.insert(stripes->rgba.end(), {uint8_t(i * 37), uint8_t(i * 11), 90, 255});
    parent().picture = stripes;
    Offscreen target(800, 480);
    rt::Renderer renderer(target.surface.get(), trace, options);
    const rt::Letterbox view = rt::Letterbox::fit(800, 480);
    // Each step builds on the one before. Fractions and uneven scales put edges between pixels: in
    // the fourth step the child stands at 30.5 * 1.5 = 45.75 and 10.25 * 0.75 = 7.6875. The last
    // step restores scale and position, so the list can be run again from the same state.
    const std::vector<std::function<void()>> changes = {
        [] {},
        [this] { child().x = 333.25, child().y = 101.5; },
        [this] { parent().scaleX = 1.5, parent().scaleY = 0.75; },
        [this] { child().x = 30.5, child().y = 10.25; },
        [this] { child().visible = false; },
        [this] { child().visible = true; },
        [this] { parent().scaleX = parent().scaleY = 1, child().x = child().y = 0; },
    };
    // Goes through the list twice: turns 0 to 6 invalidate before rendering, and turns 7 to 13
    // leave the renderer to work out what to repaint.
    for (std::size_t turn = 0; turn < 2 * changes.size(); ++turn) {
        const std::size_t step = turn % changes.size();
        const bool whole = turn < changes.size();
        changes[step]();
        if (whole) renderer.invalidate();
        const bool drawn = renderer.render(runtime.stage(), view);
        // An invalidated renderer must draw even in the first step, which changes nothing. In the
        // second round a render may return false, and the comparison below still applies to what
        // the target holds.
        ASSERT_TRUE(drawn || !whole);
        rt::SurfacePtr fresh = draw();
        ASSERT_TRUE(fresh);
        int differing = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x) {
                rt::Color a = pixelAt(target.surface.get(), x, y), b = pixelAt(fresh.get(), x, y);
                differing += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        EXPECT_EQ(differing, 0) << "after change " << step << (whole ? ", drawn whole" : ", drawn in part");
    }
}

// Its fields are public so that a test can alter the overlay between two renders of the same
// renderer, with the stage itself left alone.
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
    rt::Renderer renderer(target.surface.get(), trace, options);
    const rt::Letterbox view = rt::Letterbox::fit(800, 480);
    ASSERT_TRUE(renderer.render(runtime.stage(), view, &box));
    EXPECT_FALSE(renderer.render(runtime.stage(), view, &box));
    box.text = "Closed";
    EXPECT_TRUE(renderer.render(runtime.stage(), view, &box));
    box.shown = false;
    // An overlay that disappears is a change too: what it covered has to be painted again.
    EXPECT_TRUE(renderer.render(runtime.stage(), view, &box));
    EXPECT_FALSE(renderer.render(runtime.stage(), view, &box));
    // Nothing on the stage or in the overlay differs here. The view alone does, at half the scale,
    // so the stage now fills 400x240 of the 800x480 target.
    EXPECT_TRUE(renderer.render(runtime.stage(), rt::Letterbox::fit(400, 240), &box));
    renderer.invalidate();
    EXPECT_TRUE(renderer.render(runtime.stage(), rt::Letterbox::fit(400, 240), &box));
    EXPECT_EQ(pixelAt(target.surface.get(), 10, 10).g, 255);  // the box went with the overlay
    // Red is the telling channel: the green box would leave it at 0, and the white stage has it at
    // 255.
    EXPECT_EQ(pixelAt(target.surface.get(), 10, 10).r, 255);
    EXPECT_EQ(pixelAt(target.surface.get(), 500, 300).r, 0);   // the bar below a smaller stage
}

}  // namespace
}  // namespace rttest
