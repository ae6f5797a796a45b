#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

namespace rt {

// SDL's software fill writes the middle of each row with streaming stores from the first 16-byte
// boundary on, and its ends with plain stores. When a row of the fill does not start on a cache
// line, plain and streaming stores land in one line and the row costs far more than an aligned
// one does. Cutting every rectangle at 16-pixel columns gives ends under 16 pixels, which SDL
// fills with plain stores alone, and a middle of whole cache lines wherever the target's rows
// start on one (as a window's do: its pixels start on a cache line and its width is a multiple
// of 16 pixels). The pixels filled are the same.
class LineCutter {
public:
    // Refills `out` with the rectangles cut. Given in rows from the top, as ScanlineFill and
    // Coverage give them, blocks that line up with blocks right above them join those, so that
    // a curved shape's middles come out as tall rectangles rather than one per row.
    void cut(const SDL_Rect* rects, int count, std::vector<SDL_Rect>& out);

private:
    void place(const SDL_Rect& block, std::vector<SDL_Rect>& out);

    std::vector<std::size_t> above_, here_;  // blocks ending on the current band's top, and the band's
    std::size_t next_ = 0;                   // the first block above not yet passed
    int bandTop_ = 0;
};

}  // namespace rt
