#pragma once

#include <SDL.h>

#include <cstddef>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/sdl/letterbox.h"
#include "runtime/sdl/picture_cache.h"
#include "runtime/sdl/text_cache.h"
#include "runtime/services/overlay.h"
#include "runtime/stage.h"
#include "runtime/trace.h"

namespace rt {

struct RendererOptions {
    std::string fontPath = defaultFontPath();
    Color background = rgb(0xFFFFFF);  // the stage behind the root's art
    Color bars = rgb(0x000000);        // the letterbox around the stage
    std::size_t textCacheLimit = 256;  // rendered texts kept as textures
};

// Draws a stage's display list onto an SDL renderer: the root and every descendant in depth
// order (a clip's own art, then its picture, then its children), hidden clips and everything in
// them left out, alpha and brightness multiplied down the tree, positions and scales composed
// down the tree. The renderer keeps its textures between frames, so it serves one SDL renderer
// for as long as that lives.
class Renderer {
public:
    Renderer(SDL_Renderer* target, Trace& trace, RendererOptions options = {});
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // One whole frame, presented by the caller: the bars, the stage placed by `view`, and the
    // overlay's boxes above it. Nothing is drawn outside the stage's area.
    void render(const Stage& stage, const Letterbox& view, const OverlaySource* overlay = nullptr);
    // After a render-device reset every texture is gone; they are made again as needed.
    void forgetTextures();
    bool hasFont() const { return texts_.hasFont(); }

private:
    // What the ancestors do to a clip's colours: alpha multiplied, and the share of each colour
    // that brightness leaves (1 - brightness, multiplied down the tree).
    struct Tint {
        double alpha = 1;
        double keep = 1;
    };

    void drawClip(const Clip& clip, const Transform& parent, Tint tint);
    void drawShape(const Shape& shape, const Clip& clip, const Transform& t, Tint tint);
    void drawRect(const Rect& box, const Shape& shape, const Transform& t, Tint tint);
    void drawRing(const Shape& shape, const Transform& t, Tint tint);
    void drawText(const std::string& words, const Rect& box, double pixelSize, SDL_Color colour);
    void drawPicture(const Clip& clip, const Transform& t, Tint tint);
    void drawOverlays(const OverlaySource& overlay, const Letterbox& view);

    void fillRect(const Rect& r, SDL_Color colour);
    void fillTriangles(const std::vector<Point>& points, const std::vector<int>& triangles, SDL_Color colour);
    void useColour(SDL_Color colour);

    SDL_Renderer* target_;
    RendererOptions options_;
    TextCache texts_;
    PictureCache pictures_;
    // Working buffers, kept so that a frame allocates nothing once they have grown.
    std::vector<Point> ring_, band_;
    std::vector<int> triangles_, scratch_;
    std::vector<SDL_Vertex> vertices_;
};

}  // namespace rt
