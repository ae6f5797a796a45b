#pragma once

#include <SDL.h>

#include <vector>

namespace rt {

// SDL's software fill writes the middle of each row with streaming stores from the first 16-byte
// boundary on, and its ends with plain stores. When a row of the fill does not start on a cache
// line, plain and streaming stores land in one line and the row costs several times what an
// aligned one does (seven times on rows of a few hundred pixels). Cutting every rectangle at
// 16-pixel columns gives ends under 16 pixels, which SDL fills with plain stores alone, and a
// middle of whole cache lines wherever the target's rows start on one (as they do on a surface
// 16 pixels wide or a multiple of that, whose pixels SDL aligns). The pixels filled are the same.
void cutAtCacheLines(const SDL_Rect* rects, int count, std::vector<SDL_Rect>& out);

}  // namespace rt
