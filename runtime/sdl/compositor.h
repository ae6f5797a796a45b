#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstddef>
#include <span>
#include <utility>
#include <vector>

#include "runtime/sdl/canvas.h"
#include "runtime/sdl/coverage.h"
#include "runtime/sdl/reached_tiles.h"

namespace rt {

// Writes a frame's fills into the stage's pixels itself. From the top of the frame down it walks
// the fills, finding where each still shows under the opaque paint above it, and writes the
// opaque parts at once, each pixel once; then the background wherever no opaque paint goes;
// then the see-through parts in painting order over what lies under them.
// Finding where a fill shows costs by the row, and a narrow fill's rows are many for its pixels:
// a fill that no walked fill comes over, see-through or narrow, is not walked but painted over
// the rest afterwards, in painting order. The pixels under it are then written all the same.
// What SDL draws (texts, pictures) is left to the caller, who draws it afterwards in painting
// order, with the parts of later fills that lie over its box: those are left to the caller too.
class Compositor {
public:
    // An opaque fill is narrow when its rows, each worth `rowWorth` pixels written, are worth
    // more than its pixels are.
    static constexpr int kRowWorth = 500;
    explicit Compositor(int rowWorth = kRowWorth) : rowWorth_(rowWorth) {}

    struct Layer {
        enum class Kind : unsigned char {
            Fill,         // `rects` in `colour`
            Drawn,        // drawn by the caller somewhere inside `bounds`
            OpaqueDrawn,  // drawn by the caller over every pixel of `bounds`
        };
        Kind kind = Kind::Fill;
        SDL_Color colour{};
        const SDL_Rect* rects = nullptr;  // a fill's
        int count = 0;
        SDL_Rect bounds{};  // a fill's rects', or a drawn layer's box
    };
    // What a layer leaves to the caller.
    struct Left {
        bool drawn = false;                        // a drawn layer that shows at all
        std::size_t firstRect = 0, rectCount = 0;  // a fill's parts over a drawn layer's box, in rects()
    };

    // Composes `layers` over `background` within `area`, which lies inside the canvas. The
    // pixels that only what is left to the caller covers are left as they are.
    void compose(Canvas& canvas, const SDL_Rect& area, SDL_Color background, std::span<const Layer> layers);
    const Left& left(std::size_t layer) const { return left_[layer]; }
    const SDL_Rect* rects() const { return leftRects_.data(); }

private:
    // What the walk keeps of each layer for the frame.
    struct Walk {
        SDL_Rect bounds{};                     // what it reaches within the area
        bool mayShow = false;                  // a drawn layer that no later opaque rectangle wholly hides
        std::size_t firstOver = 0, overCount = 0;  // the drawn boxes before it that it may come over
        int overTop = 0, overBottom = 0;           // the rows those boxes reach
        Canvas::Ink ink{};
        // The rows of [top, bottom) that the boxes reach, as [first, second).
        std::pair<int, int> rowsOver(int top, int bottom) const {
            const int from = std::clamp(overTop, top, bottom);
            return {from, std::clamp(overBottom, from, bottom)};
        }
    };
    struct Block {
        std::size_t layer;
        int top, bottom, left, right;
    };
    void prepare(Canvas& canvas, std::span<const Layer> layers);
    // Whether a drawn layer lies wholly inside one rectangle of a later opaque fill.
    bool hiddenLater(std::span<const Layer> layers, std::size_t index) const;
    void composeFill(Canvas& canvas, const Layer& layer, std::size_t index);
    // Whether a fill is painted over the rest rather than walked, the walk having reached the
    // layers above it.
    bool paintsOver(const Layer& layer, const SDL_Rect& bounds) const;
    void paintOver(Canvas& canvas, const Layer& layer, std::size_t index);
    // Splits row `y`'s run that shows into the parts over the boxes `over`, left to the caller,
    // and the rest, given to `early`.
    template <class Early>
    void splitAtBoxes(std::span<const SDL_Rect> over, int y, int left, int right, Early&& early);

    int rowWorth_;
    SDL_Rect area_{};
    Coverage coverage_;
    ReachedTiles walked_;  // what the fills the walk took reach
    std::vector<std::size_t> paintedOver_;  // the fills painted over the rest, the top one first
    std::vector<Walk> walks_;
    std::vector<Left> left_;
    std::vector<std::size_t> drawn_;  // the drawn layers that may show, in order
    std::vector<SDL_Rect> overs_;
    std::vector<Block> blends_;
    std::vector<SDL_Rect> leftRects_;  // each layer's in a block of its own
    std::vector<std::pair<int, int>> cuts_;
};

}  // namespace rt
