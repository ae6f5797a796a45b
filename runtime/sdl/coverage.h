#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// The pixels of an area that opaque fills are going to cover, row by row, and what they leave.
// The renderer fills the stage's background only where nothing opaque comes over it: SDL's
// software fill streams wide rows out to memory, and a shape then drawn over a streamed line
// waits for the line to come back. A row is a bit per pixel.
class Coverage {
public:
    void reset(const SDL_Rect& area);
    void add(const SDL_Rect* rects, int count);
    // Refills `out` with the parts of the area no rect added covers, rows that are alike merged
    // into taller rectangles.
    void uncovered(std::vector<SDL_Rect>& out) const;
    // Whether any pixel of `r` inside the area is covered.
    bool coversAny(const SDL_Rect& r) const;
    // `r` inside the area, less the rows at its top and bottom that are wholly covered; empty
    // when all of it is.
    SDL_Rect uncoveredRows(const SDL_Rect& r) const;
    // Appends to `out` the parts of `r` inside the area that no rect added covers, in rows from
    // the top, rows that are alike merged into taller rectangles.
    void uncoveredIn(const SDL_Rect& r, std::vector<SDL_Rect>& out) const;

private:
    const uint64_t* row(int i) const { return bits_.data() + std::size_t(i) * words_; }
    uint64_t* row(int i) { return bits_.data() + std::size_t(i) * words_; }
    int nextClear(const uint64_t* row, int from) const;
    int nextSet(const uint64_t* row, int from) const;

    SDL_Rect area_{};
    std::size_t words_ = 0;
    std::vector<uint64_t> bits_;  // set: covered; the bits past the area's right edge are set
};

}  // namespace rt
