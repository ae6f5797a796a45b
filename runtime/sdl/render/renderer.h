#pragma once

#include <SDL.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "runtime/art.h"
#include "runtime/default_font.h"
#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/render/frame.h"
#include "runtime/sdl/render/layout.h"
#include "runtime/sdl/render/picture_cache.h"
#include "runtime/sdl/render/sdl_drawing.h"
#include "runtime/sdl/render/software/surface_painter.h"
#include "runtime/sdl/render/text_cache.h"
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
// brightness multiplied down the tree, positions and scales composed down the tree.
// A frame goes in stages, each reading the one Frame: the survey lists what the display list
// shows (see surveyDisplay); when that differs from the frame the target shows, the layout
// turns it into paints (see Layout), which are drawn with SDL's calls on an SDL renderer (see
// SdlDrawing) or painted in order on a surface in a window's format (see SurfacePainter).
// Neither way changes a pixel of the frame. The renderer keeps its textures between frames, so
// it serves one target for as long as that lives.
class Renderer {
public:
    Renderer(SDL_Renderer* target, Trace& trace, const RendererOptions& options = {});
    Renderer(SDL_Surface* target, Trace& trace, const RendererOptions& options = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One whole frame: the bars, the stage placed by `view`, and the overlay's boxes above it.
    // Nothing is drawn outside the stage's area. When everything that decides the picture is as
    // it was at the last frame drawn, nothing is drawn and the result is false: the target
    // still shows that frame, so the caller presents only on true (a window keeps showing what
    // it last presented). Whoever draws anything else on the target calls invalidate() first.
    // On a surface the frame is in its pixels when this returns.
    // On a surface that showed the last frame drawn, only the part whose paint changed is drawn.
    bool render(const Stage& stage, const Letterbox& view, const OverlaySource* overlay = nullptr);
    // The part of the target the last render that drew changed, to be presented: the whole
    // output unless only a part was drawn; empty when nothing of it changed.
    const SDL_Rect& drawnArea() const { return drawnArea_; }
    // The next render draws whatever happens (the window was uncovered, the target was drawn on).
    void invalidate() { drawn_ = false; }
    // After a render-device reset every texture is gone; they are made again as needed.
    void forgetTextures();
    bool hasFont() const { return texts_.hasFont(); }

private:
    struct SdlRendererFree {
        void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    };

    Renderer(SDL_Renderer* target, SDL_Surface* surface, Trace& trace, const RendererOptions& options);

    std::unique_ptr<SDL_Renderer, SdlRendererFree> ownRenderer_;  // on a surface; goes after the textures
    SDL_Renderer* target_;
    TextCache texts_;
    PictureCache pictures_;
    Layout layout_;
    SdlDrawing sdl_;
    std::optional<SurfacePainter> painter_;  // on a surface, unless drawn as on an accelerated target
    // The frame being drawn, and the one the target shows once a frame has been drawn.
    Frame frame_, shown_;
    bool drawn_ = false;
    bool painted_ = false;  // the frame shown was painted by the painter
    SDL_Rect drawnArea_{};
};

}  // namespace rt
