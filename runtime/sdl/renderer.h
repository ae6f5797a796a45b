#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/default_font.h"
#include "runtime/sdl/coverage.h"
#include "runtime/sdl/fill_rows.h"
#include "runtime/sdl/letterbox.h"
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
};

// Draws a stage's display list onto an SDL renderer: the root and every descendant in depth
// order (a clip's own art, then its picture, then its children), hidden clips and everything in
// them left out, alpha and brightness multiplied down the tree, positions and scales composed
// down the tree. Shapes are filled as row spans (see ScanlineFill), which the software renderer
// draws as fast as it fills rectangles; the spans of shapes that stay put are kept between
// frames (see SpanCache). Drawing leaves out the stage's background wherever opaque paint comes
// over it (see Coverage), and lays each text that sits on one solid colour on that colour ahead
// of time, so that it is copied rather than blended (see PaintLog); neither changes a pixel of
// the frame. The renderer keeps its textures between frames, so it serves one SDL renderer for
// as long as that lives.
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
    // What the ancestors do to a clip's colours: alpha multiplied, and the share of each colour
    // that brightness leaves (1 - brightness, multiplied down the tree).
    struct Tint {
        double alpha = 1;
        double keep = 1;
        bool operator==(const Tint&) const = default;
    };
    // The survey notes what decides each clip's look and finds the last opaque rectangle that
    // covers the whole stage: its fill is the stage's background, and nothing before it could
    // show. When the look has changed, the occlusion pass goes through what would be drawn,
    // noting where opaque paint goes and what lies under each text; then the background is
    // filled where that paint leaves it, and the draw pass draws the rest.
    enum class Pass { Survey, Occlude, Draw };
    // What decides one shown clip's drawing, all its ancestors' effects included.
    struct ClipLook {
        const Symbol* symbol;
        int frame;
        double tx, ty, sx, sy;
        Tint tint;
        std::size_t textHash;
        const Picture* picture;
        bool operator==(const ClipLook&) const = default;
    };
    struct FrameLook {
        int width = 0, height = 0;
        Letterbox view;
        bool operator==(const FrameLook&) const = default;
    };

    void walk(const Clip& clip, const Transform& parent, Tint tint);
    bool coversStage(const Shape& shape, const Transform& t, Tint tint) const;
    void drawShape(const Shape& shape, const Clip& clip, const Transform& t, Tint tint, bool isBackground);
    void drawRect(const Shape& shape, const Transform& t, Tint tint, bool isBackground);
    void drawOutline(const Shape& shape, const Transform& t, Tint tint);
    void buildOutline(const Shape& shape, const Transform& t);
    void drawText(const std::string& words, const Rect& box, double pixelSize, SDL_Color colour);
    void noteText(const TextCache::Text& text, SDL_Point at, SDL_Color colour);
    void drawPicture(const Clip& clip, const Transform& t, Tint tint);
    void drawOverlays(const Letterbox& view);
    bool lookChanged(const Stage& stage, const FrameLook& frame, const OverlaySource* overlay);
    void fillBars(int width, int height);
    void fillBackground(SDL_Color colour);

    // `kept`: where the rects' cut for SDL's fill is kept between frames, made when empty.
    void fillRects(const SDL_Rect* rects, int count, SDL_Color colour, std::vector<SDL_Rect>* kept = nullptr);
    void fillRect(const Rect& r, SDL_Color colour);
    void fillPixels(const SDL_Rect& r, SDL_Color colour);
    void useColour(SDL_Color colour);

    SDL_Renderer* target_;
    bool softwareTarget_ = false;  // SDL's own pixel loops draw, so how rows are cut matters
    RendererOptions options_;
    TextCache texts_;
    PictureCache pictures_;
    SDL_Rect stagePixels_{};  // where this frame's stage lies on the output
    Pass pass_ = Pass::Survey;
    long cover_ = 0;            // the draw pass starts at this shape or picture
    SDL_Color coverColour_{};   // its fill, the background
    long index_ = 0;            // shapes and pictures met so far in this pass
    Coverage coverage_;         // where the opaque paint after the background goes
    PaintLog paintLog_;         // what lies where, for the texts
    // The solid colour under each text of the frame, when there is one, in drawing order.
    std::vector<std::optional<SDL_Color>> grounds_;
    std::size_t textIndex_ = 0;  // texts met so far in the draw pass
    SpanCache spanCache_;
    // The look of the last frame drawn and of this one; the pictures it showed are held so that
    // none of their addresses can be taken by a new picture while they are compared.
    bool drawn_ = false;
    FrameLook lastFrame_;
    std::vector<ClipLook> look_, lastLook_;
    std::vector<OverlaySource::Box> boxes_, lastBoxes_;
    std::vector<PicturePtr> picturesNow_, picturesDrawn_;
    // Working buffers, kept so that a frame allocates nothing once they have grown.
    std::vector<Point> outline_, outer_, inner_;
    ScanlineFill fill_;
    LineCutter cutter_;
    std::vector<SDL_Rect> cut_, background_;
};

}  // namespace rt
