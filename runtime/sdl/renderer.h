#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/default_font.h"
#include "runtime/sdl/coverage.h"
#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/line_cutter.h"
#include "runtime/sdl/paint_list.h"
#include "runtime/sdl/paint_log.h"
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
    // Draw as on an accelerated target, whatever the target is: the software renderer's own
    // passes are left out (for checking that path where no accelerated renderer is at hand).
    bool asAccelerated = false;
};

// Draws a stage's display list onto an SDL renderer: the root and every descendant in depth
// order (a clip's own art, then its picture, then its children), hidden clips and everything in
// them left out, alpha and brightness multiplied down the tree, positions and scales composed
// down the tree. A frame goes in stages: the survey flattens the display list into paint
// operations (see surveyDisplay); when they differ from the last frame's, they are laid out on
// the output's pixels as fills, texts and pictures, and drawn.
// Shapes are filled as row spans (see ScanlineFill), which the software renderer draws as fast
// as it fills rectangles; the spans of shapes that stay put are kept between frames (see
// SpanCache). Nothing before the last opaque rectangle that covers the whole stage is drawn.
// On the software renderer two more passes over the laid-out frame find which texts sit on one
// solid colour, so that each is laid on that colour ahead of time and copied rather than blended
// (see PaintLog), and, from the last paint back, where later opaque paint goes, so that
// see-through fills and the stage's background are drawn only where they show (see Coverage);
// neither changes a pixel of the frame. The renderer keeps its textures between frames, so it
// serves one SDL renderer for as long as that lives.
class Renderer {
public:
    Renderer(SDL_Renderer* target, Trace& trace, RendererOptions options = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One whole frame: the bars, the stage placed by `view`, and the overlay's boxes above it.
    // Nothing is drawn outside the stage's area. When everything that decides the picture is as
    // it was at the last frame drawn, nothing is drawn and the result is false: the target
    // still shows that frame, so the caller presents only on true (a window keeps showing what
    // it last presented). Whoever draws anything else on the target calls invalidate() first.
    bool render(const Stage& stage, const Letterbox& view, const OverlaySource* overlay = nullptr);
    // The next render draws whatever happens (the window was uncovered, the target was drawn on).
    void invalidate() { drawn_ = false; }
    // After a render-device reset every texture is gone; they are made again as needed.
    void forgetTextures();
    bool hasFont() const { return texts_.hasFont(); }

private:
    // One drawing call of the frame, on the output's pixels.
    struct Paint {
        enum class Kind { Fill, Text, Picture } kind;
        SDL_Color colour{};                  // a fill's or a text's
        SDL_Rect box{};                      // a fill of one rectangle; where a text's ink or a picture goes
        SpanCache::Spans* spans = nullptr;   // a fill of a shape's rows instead, their cut kept with them
        std::string_view words{};            // a text's, for as long as the frame is drawn
        int textSize = 0;
        std::optional<SDL_Color> ground{};   // a text to be laid on this solid colour
        const PaintOp* picture = nullptr;    // a picture's op: the picture, its placement and tint
        // A see-through fill that later opaque paint covers in part: the parts left, in shown_.
        std::size_t shownFirst = 0;
        int shownCount = -1;  // -1: all of it shows
    };
    struct FrameLook {
        int width = 0, height = 0;
        Letterbox view;
        bool operator==(const FrameLook&) const = default;
    };

    bool lookChanged(const FrameLook& frame, const OverlaySource* overlay);
    // The last op that paints the whole stage opaque, whose fill is then the background; -1 for none.
    long backgroundOp(SDL_Color& colour) const;
    void layOut(const PaintOp& op, bool isBackground);
    void layOutRect(const Shape& shape, const Transform& t, Tint tint, bool isBackground);
    void layOutOutline(const Shape& shape, const Transform& t, Tint tint);
    void buildOutline(const Shape& shape, const Transform& t);
    void layOutText(std::string_view words, const Rect& box, double pixelSize, SDL_Color colour);
    void layOutPicture(const PaintOp& op);
    void layOutOverlays(const Letterbox& view);
    void layOutFill(const Rect& r, SDL_Color colour);
    void findGrounds(SDL_Color background);
    void leaveOutHidden();
    void draw(const Paint& paint);
    void drawText(const Paint& paint);
    void drawPicture(const Paint& paint);
    void fillBars(int width, int height);

    // `kept`: where the rects' cut for SDL's fill is kept between frames, made when empty.
    void fillRects(const SDL_Rect* rects, int count, SDL_Color colour, std::vector<SDL_Rect>* kept = nullptr);
    void fillPixels(const SDL_Rect& r, SDL_Color colour);
    void useColour(SDL_Color colour);

    SDL_Renderer* target_;
    bool softwareTarget_ = false;  // SDL's own pixel loops draw, so how rows are cut matters
    RendererOptions options_;
    TextCache texts_;
    PictureCache pictures_;
    SDL_Rect stagePixels_{};  // where this frame's stage lies on the output
    Coverage coverage_;       // where the opaque paint after the background goes
    PaintLog paintLog_;       // what lies where, for the texts
    SpanCache spanCache_;
    // What this frame paints and, once it is drawn, what the last frame drawn painted.
    bool drawn_ = false;
    FrameLook lastFrame_;
    std::vector<PaintOp> ops_, lastOps_;
    std::vector<OverlaySource::Box> boxes_, lastBoxes_;
    std::vector<Paint> paints_;
    // Working buffers, kept so that a frame allocates nothing once they have grown.
    std::vector<Point> outline_, outer_, inner_;
    ScanlineFill fill_;
    LineCutter cutter_;
    std::vector<SDL_Rect> cut_, background_, shown_;
};

}  // namespace rt
