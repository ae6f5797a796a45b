#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/render/display_items.h"
#include "runtime/sdl/render/paint.h"
#include "runtime/services/overlay.h"

namespace rt {

// Everything that decides a frame's pixels: the output's size, the stage placed on it, what the
// display list and the overlay show, and, once laid out, the background and the paints.
struct Frame {
    int width = 0, height = 0;
    Letterbox view;
    SDL_Rect stage{};  // the stage's pixels on the output
    std::vector<DisplayItem> items;
    std::vector<OverlaySource::Box> boxes;
    SDL_Color background{};
    std::vector<Paint> paints;

    bool stageShows() const { return stage.w > 0 && stage.h > 0; }
    // The output around the stage, where the bars go: above, below, left and right of it (all
    // of it, when the stage does not show).
    std::array<SDL_Rect, 4> bars() const;
    // Whether the two frames' pixels are the same, as far as what they show tells.
    bool looksLike(const Frame& other) const;
};

}  // namespace rt
