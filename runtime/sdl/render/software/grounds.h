#pragma once

#include <SDL.h>

#include <vector>

#include "runtime/sdl/render/paint.h"

namespace rt {

// Finds what lies under each text and see-through fill of a frame's paints, where it is one
// solid colour: the stage's area starts in `background`, and each opaque fill leaves its colour
// over its rows. A see-through fill on one solid colour leaves the two blended everywhere, so it
// takes the colour they blend to, opaque. An opaque text on one takes that colour as its ground,
// so that it can be laid on it once and then copied rather than blended, which the software
// renderer does pixel by pixel.
void findGrounds(std::vector<Paint>& paints, const SDL_Rect& stage, SDL_Color background);

}  // namespace rt
