#pragma once

#include <SDL.h>

#include "runtime/art.h"
#include "runtime/sdl/render/frame.h"
#include "runtime/sdl/render/paint.h"
#include "runtime/sdl/render/sdl_drawing.h"
#include "runtime/sdl/render/software/canvas.h"
#include "runtime/sdl/render/text_cache.h"

namespace rt {

// Paints a frame in order on a surface in a window's format: the bars, the background and the
// fills written into the pixels (see Canvas), each text laid on its ground copied in, and the
// other texts and the pictures drawn by SDL, whose software renderer draws on the same
// surface. First it finds the grounds (see findGrounds). A fill right under an opaque one
// leaves out the largest rectangle of that one, which paints over it.
// On a surface that shows a frame painted before on the same ground (the same size, stage and
// background), only the area whose paint changed is painted again (see changedArea), by the
// same painting cut to that area, so its pixels are exactly those of the whole frame painted.
class SurfacePainter {
public:
    // `software` is SDL's software renderer on `surface`, which `sdl` draws with.
    SurfacePainter(SDL_Surface* surface, SDL_Renderer* software, SdlDrawing& sdl, TextCache& texts, Color bars)
        : surface_(surface), software_(software), sdl_(sdl), texts_(texts), bars_{bars.r, bars.g, bars.b, 255} {}
    // Whether the surface's pixels can be written now: in a format the canvas takes and not
    // locked away.
    bool paints() const { return Canvas::takes(surface_) && !SDL_MUSTLOCK(surface_); }
    // Paints `frame` over `shown`, the frame the surface shows (null when it shows none or
    // something else), and returns the area painted.
    SDL_Rect paintFrame(Frame& frame, const Frame* shown);

private:
    SDL_Rect widenedToWhatSdlDraws(const Frame& frame, SDL_Rect area);
    void paintBars(Canvas& canvas, const Frame& frame);
    // The background and every paint, cut to `area` on the stage.
    void paintStage(Canvas& canvas, const Frame& frame, const SDL_Rect& area);
    void paintFill(Canvas& canvas, const Paint& paint, const SDL_Rect& hidden, const SDL_Rect& area);
    // A text laid on its ground, written into the pixels; false when SDL must draw it instead.
    bool copyLaidText(Canvas& canvas, const Paint& paint);

    SDL_Surface* surface_;
    SDL_Renderer* software_;
    SdlDrawing& sdl_;
    TextCache& texts_;
    SDL_Color bars_;
};

}  // namespace rt
