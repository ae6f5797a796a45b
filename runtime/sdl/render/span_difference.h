#pragma once

#include <SDL.h>

#include <vector>

namespace rt {

// The pixels of `spans` that `cut` does not cover, into `out` (refilled). All three are spans in
// rows from the top as ScanlineFill gives them: no rect starts above the one before it, a rect may
// stand for several alike rows, and rows alike come out merged into taller rects.
void subtractSpans(const std::vector<SDL_Rect>& spans, const std::vector<SDL_Rect>& cut, std::vector<SDL_Rect>& out);

}  // namespace rt
