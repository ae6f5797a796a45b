#pragma once

#include <SDL.h>

#include <utility>
#include <vector>

namespace rt {

// The pixels of an area that opaque fills are going to cover, row by row, and what they leave.
// The renderer fills the stage's background only where nothing opaque comes over it: SDL's
// software fill streams wide rows out to memory, and a shape then drawn over a streamed line
// waits for the line to come back, so the title screen's shapes over a streamed background
// cost more than twice what they do alone.
class Coverage {
public:
    void reset(const SDL_Rect& area);
    void add(const SDL_Rect* rects, int count);
    // Refills `out` with the parts of the area no rect added covers, rows that are alike merged
    // into taller rectangles.
    void uncovered(std::vector<SDL_Rect>& out);

private:
    using Run = std::pair<int, int>;  // [left, right)
    void complement(const std::vector<Run>& sorted, int y, int right, std::vector<SDL_Rect>& out) const;

    SDL_Rect area_{};
    std::vector<std::vector<Run>> rows_;
    std::vector<Run> sorted_;
};

}  // namespace rt
