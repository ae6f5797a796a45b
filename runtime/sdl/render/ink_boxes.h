#pragma once

#include <SDL.h>

#include <vector>

namespace rt {

// The boxes around the ink of rendered text, in the surface's coordinates: line by line, then
// glyph run by glyph run within a line, each cut to the rows its ink reaches. A blit costs the
// software renderer for every pixel, clear ones too, so drawing only these boxes draws the same
// picture for a fraction of the work; neighbours whose gap costs less to blit than one more blit
// call are kept in one box. The boxes do not overlap. `surface` has 32-bit pixels with alpha.
std::vector<SDL_Rect> inkBoxes(const SDL_Surface& surface);

}  // namespace rt
