#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/default_font.h"
#include "runtime/sdl/canvas.h"
#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/display_items.h"
#include "runtime/sdl/paint.h"
#include "runtime/sdl/picture_cache.h"
#include "runtime/sdl/scanline.h"
#include "runtime/sdl/span_cache.h"
#include "runtime/sdl/text_cache.h"
#include "runtime/services/overlay.h"
#include "runtime/stage.h"
#include "runtime/trace.h"

namespace rt {

struct RendererOptions {
    std::string fontPath = kDefaultFontPath;
    Color background = rgb(0xFFFFFF);  // the stage behind the root's art
    Color bars = rgb(0x000000);        // the letterbox around the stage
    std::size_t textCacheLimit = 256;  // rendered texts kept as textures
    // On a surface, draw everything through SDL's calls as on an accelerated target (for
    // checking that path where no accelerated renderer is at hand).
    bool asAccelerated = false;
};

// Draws a stage's display list: the root and every descendant in depth order (a clip's own art,
// then its picture, then its children), hidden clips and everything in them left out, alpha and
// brightness multiplied down the tree, positions and scales composed down the tree. A frame goes
// in stages: the survey flattens the display list into items (see surveyDisplay); when they
// differ from those of the frame the target shows, they are laid out on the output's pixels as
// one list of paints (fills, texts and pictures, see Paint), which the later stages read.
// Shapes are filled as row spans (see ScanlineFill); the spans of shapes that stay put are kept
// between frames (see SpanCache). Nothing before the last opaque rectangle that covers the
// whole stage is drawn.
// On an SDL renderer everything is drawn with SDL's calls. On a surface in a window's format the
// renderer paints the frame in order itself, writing the fills into the pixels (see Canvas); a
// fill right under an opaque one leaves out the largest rectangle of it. It lays each text and
// see-through fill that sits on one solid colour on that colour ahead of time, so that the text
// is copied into the pixels rather than blended and the fill written opaque (see findGrounds);
// SDL, with a software renderer of the renderer's own, draws only the other texts and the
// pictures. Neither way changes a pixel of the frame. The renderer keeps its textures between
// frames, so it serves one target for as long as that lives.
class Renderer {
public:
    Renderer(SDL_Renderer* target, Trace& trace, RendererOptions options = {});
    Renderer(SDL_Surface* target, Trace& trace, RendererOptions options = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One whole frame: the bars, the stage placed by `view`, and the overlay's boxes above it.
    // Nothing is drawn outside the stage's area. When everything that decides the picture is as
    // it was at the last frame drawn, nothing is drawn and the result is false: the target
    // still shows that frame, so the caller presents only on true (a window keeps showing what
    // it last presented). Whoever draws anything else on the target calls invalidate() first.
    // On a surface the frame is in its pixels when this returns.
    bool render(const Stage& stage, const Letterbox& view, const OverlaySource* overlay = nullptr);
    // The next render draws whatever happens (the window was uncovered, the target was drawn on).
    void invalidate() { drawn_ = false; }
    // After a render-device reset every texture is gone; they are made again as needed.
    void forgetTextures();
    bool hasFont() const { return texts_.hasFont(); }

private:
    struct SdlRendererFree {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };
    // Everything that decides a frame's pixels.
    struct Frame {
        int width = 0, height = 0;
        Letterbox view;
        std::vector<DisplayItem> items;
        std::vector<OverlaySource::Box> boxes;
        // Laid out from the rest once the frame is drawn.
        SDL_Color background{};
        std::vector<Paint> paints;
        // Whether the two frames' pixels are the same, as far as their survey tells.
        bool looksLike(const Frame& other) const;
    };

    Renderer(SDL_Renderer* target, SDL_Surface* surface, Trace& trace, RendererOptions options);
    // The last item that paints the whole stage opaque, whose fill is then the background; -1 for none.
    long backgroundItem(SDL_Color& colour) const;
    void layOutFrame();
    void layOut(const DisplayItem& item, bool isBackground);
    void layOutRect(const Shape& shape, const Transform& t, Tint tint, bool isBackground);
    void layOutOutline(const Shape& shape, const Transform& t, Tint tint);
    void buildOutline(const Shape& shape, const Transform& t);
    void layOutText(std::string_view words, const Rect& box, double pixelSize, SDL_Color colour);
    void layOutPicture(const DisplayItem& item);
    void layOutOverlays();
    void layOutFill(const Rect& r, SDL_Color colour);
    // The frame through SDL's calls alone, or painted on the surface.
    void drawWithSdl();
    void paintOnSurface();
    void paintBars(Canvas& canvas);
    // What of a fill right before `next` that fill paints over: none unless it is opaque.
    static SDL_Rect hiddenBy(const Paint& next);
    void paintFill(Canvas& canvas, const Paint& paint, const SDL_Rect& hidden);
    void draw(const Paint& paint);
    void drawText(const Paint& paint);
    // A text laid on its ground, written into the surface's pixels; false when it must be drawn
    // by SDL instead.
    bool copyLaidText(Canvas& canvas, const Paint& paint);
    void drawPicture(const Paint& paint);
    void fillBars();

    void fillRects(const SDL_Rect* rects, int count, SDL_Color colour);
    void fillPixels(const SDL_Rect& r, SDL_Color colour);
    void useColour(SDL_Color colour);

    std::unique_ptr<SDL_Renderer, SdlRendererFree> ownRenderer_;  // on a surface; goes after the textures
    SDL_Renderer* target_;
    SDL_Surface* surface_ = nullptr;  // the pixels the fills are written into, when they are
    RendererOptions options_;
    TextCache texts_;
    PictureCache pictures_;
    SDL_Rect stagePixels_{};  // where this frame's stage lies on the output
    SpanCache spanCache_;
    // The frame being drawn, and the one the target shows once a frame has been drawn.
    Frame frame_, shown_;
    bool drawn_ = false;
    // Working buffers, kept so that a frame allocates nothing once they have grown.
    std::vector<Point> outline_, outer_, inner_;
    std::vector<SDL_Rect> wholeFill_;
    ScanlineFill fill_;
};

}  // namespace rt
