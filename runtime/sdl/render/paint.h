#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <string_view>

#include "runtime/sdl/render/display_items.h"
#include "runtime/sdl/render/span_cache.h"

namespace rt {

// One drawing call of a frame on the output's pixels, laid out from the display list: every
// stage of the frame after the layout reads and amends the one list of them.
struct Paint {
    enum class Kind { Fill, Text, Picture } kind;
    SDL_Color colour{};  // a fill's or a text's
    // A fill's bounds (its one rectangle, when it has no spans); where a text's ink or a picture goes.
    SDL_Rect box{};
    const SpanCache::Spans* spans = nullptr;  // a fill of a shape's rows
    uint64_t spansVersion = 0;                // theirs as they were laid out, which they may not stay
    std::string_view words{};                 // a text's, held by its display item
    int textSize = 0;
    std::optional<SDL_Color> ground{};        // a text to be laid on this solid colour
    const DisplayItem* picture = nullptr;     // a picture's item: the picture, its placement and tint
};

}  // namespace rt
