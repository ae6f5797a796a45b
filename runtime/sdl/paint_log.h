#pragma once

#include <SDL.h>

#include <cstddef>
#include <optional>
#include <vector>

namespace rt {

// What a frame paints, in order, as far as the pixels under a box go: opaque fills with their
// spans and colour, and anything else (a blend, text, a picture) as a box of pixels not known.
// It tells the renderer when a text lies on one solid colour, so that the text can be laid on
// that colour once and then copied rather than blended, which the software renderer does pixel
// by pixel.
class PaintLog {
public:
    // A frame starts with the stage's area in its background colour.
    void reset(const SDL_Rect& stage, SDL_Color background);
    // `rects`, within `bounds`, stay where they are until the next reset.
    void fill(const SDL_Rect* rects, int count, const SDL_Rect& bounds, SDL_Color colour);
    void unknown(const SDL_Rect& box);
    // The one colour every pixel of `box` has by now, if they all have the same one.
    std::optional<SDL_Color> solidUnder(const SDL_Rect& box) const;

private:
    struct Paint {
        SDL_Rect bounds;
        bool solid;
        SDL_Color colour;
        const SDL_Rect* spans;
        int count;
    };
    SDL_Rect stage_{};
    SDL_Color background_{};
    std::vector<Paint> paints_;
};

}  // namespace rt
