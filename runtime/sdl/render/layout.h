#pragma once

#include <SDL.h>

#include <string_view>
#include <vector>

#include "runtime/art.h"
#include "runtime/geometry.h"
#include "runtime/sdl/render/frame.h"
#include "runtime/sdl/render/scanline.h"
#include "runtime/sdl/render/span_cache.h"
#include "runtime/sdl/render/text_cache.h"

namespace rt {

// Lays a frame's display items, then its overlay boxes, out on the output's pixels as its
// paints, cut to the stage: rectangles and their outlines as rectangle fills, curved shapes as
// fills of row spans (see ScanlineFill), kept between frames for shapes that stay put (see
// SpanCache), texts where their ink goes, pictures where they are placed. The last opaque
// rectangle that covers the whole stage becomes the frame's background, and nothing before it
// is laid out.
class Layout {
public:
    Layout(TextCache& texts, Color background) : texts_(texts), background_(background) {}
    void layOut(Frame& frame);
    // After each frame drawn: lets go of the spans it did not use.
    void sweep() { spanCache_.sweep(); }

private:
    // The last item that paints the whole stage opaque, whose fill is then the background; -1 for none.
    long backgroundItem(SDL_Color& colour) const;
    void layOut(const DisplayItem& item, bool isBackground);
    void layOutRect(const Shape& shape, const Transform& t, Tint tint, bool isBackground);
    void layOutOutline(const Shape& shape, const Transform& t, Tint tint);
    void buildOutline(const Shape& shape, const Transform& t);
    void layOutText(std::string_view words, const Rect& box, double pixelSize, SDL_Color colour);
    void layOutPicture(const DisplayItem& item);
    void layOutOverlays();
    void layOutFill(const Rect& r, SDL_Color colour);

    TextCache& texts_;
    Color background_;
    SpanCache spanCache_;
    Frame* frame_ = nullptr;  // the one being laid out
    // Working buffers, kept so that a frame allocates nothing once they have grown.
    std::vector<Point> outline_, outer_, inner_;
    std::vector<SDL_Rect> wholeFill_;
    ScanlineFill fill_;
};

}  // namespace rt
