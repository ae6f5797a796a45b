#pragma once

#include <SDL.h>

#include "runtime/art.h"
#include "runtime/sdl/render/frame.h"
#include "runtime/sdl/render/paint.h"
#include "runtime/sdl/render/picture_cache.h"
#include "runtime/sdl/render/text_cache.h"

namespace rt {

// Draws paints with SDL's calls: fills as filled rectangles, blended only when see-through,
// texts from their textures (a text laid on its ground in one copy, any other box by box of
// its ink), pictures from theirs, flipped as placed and lightened by their own shape in white.
class SdlDrawing {
public:
    SdlDrawing(SDL_Renderer* target, TextCache& texts, PictureCache& pictures, Color bars)
        : target_(target), texts_(texts), pictures_(pictures), bars_{bars.r, bars.g, bars.b, 255} {}
    // The whole frame: the bars around the stage, then on the stage the background and every
    // paint in order. Every pixel is drawn, so there is no clear.
    void drawFrame(const Frame& frame);
    void draw(const Paint& paint);

private:
    void drawText(const Paint& paint);
    void drawPicture(const Paint& paint);
    void fillRects(const SDL_Rect* rects, int count, SDL_Color colour);
    void fillPixels(const SDL_Rect& r, SDL_Color colour);
    void useColour(SDL_Color colour);

    SDL_Renderer* target_;
    TextCache& texts_;
    PictureCache& pictures_;
    SDL_Color bars_;
};

}  // namespace rt
