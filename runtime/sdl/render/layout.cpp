/*
 * Turns what a frame shows into its list of paints, in painting order. The public layOut looks for
 * a background item, sends the items from there on to the method for their kind, then adds the
 * overlay boxes, which so end up on top. The methods share frame_ and the working buffers, so one
 * Layout works on one frame at a time. Rectangles and overlay boxes meet in layOutFill; curved
 * shapes go through the span cache, which is handed callbacks that scan their rows.
 */
#include "runtime/sdl/render/layout.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/render/outlines.h"
#include "runtime/sdl/render/shade.h"
#include "runtime/sdl/render/span_difference.h"
#include "runtime/sdl/render/whole_pixel.h"

namespace rt {

namespace {

constexpr double kOverlayTextSize = 16;

// The scale a stroke takes under a transform that may stretch one axis more than the other.
double meanScale(const Transform& t) { return std::sqrt(std::abs(t.sx * t.sy)); }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

// Searches from the last item back, so the first match hides everything listed before it. Without
// a match, colour keeps what the caller put there.
long Layout::backgroundItem(SDL_Color& colour) const {
    for (long i = long(frame_->items.size()) - 1; i >= 0; --i) {
        const DisplayItem& item = frame_->items[size_t(i)];
        if (!item.shape || item.shape->kind != Shape::Kind::Rect || !item.shape->filled) continue;
        const SDL_Color fill = shade(item.shape->fill, item.tint);
        if (fill.a == 255 && contains(pixelsOf(item.t.apply(item.shape->box())), frame_->stage)) {
            colour = fill;
            return i;
        }
    }
    return -1;
}

void Layout::layOut(const DisplayItem& item, bool isBackground) {
    if (!item.shape) return layOutPicture(item);
    const Shape& shape = *item.shape;
    switch (shape.kind) {
        case Shape::Kind::Rect:
            layOutRect(shape, item.t, item.tint, isBackground);
            break;
        case Shape::Kind::RoundRect:
        case Shape::Kind::Ellipse:
        case Shape::Kind::Polygon:
            layOutOutline(shape, item.t, item.tint);
            break;
        case Shape::Kind::Text:
            layOutText(item.words, item.t.apply(shape.box()), shape.fontSize * std::abs(item.t.sy),
                       shade(shape.fill, item.tint));
            break;
    }
}

void Layout::layOutFill(const Rect& r, SDL_Color colour) {
    // Cut to the stage here: cut by the clip afterwards, rows cut at cache lines would start
    // again wherever the stage's edge falls.
    SDL_Rect pixels = pixelsOf(r), shown;
    // SDL_IntersectRect also refuses empty rectangles, so a fill with no pixel on the stage adds
    // no paint.
    if (colour.a == 0 || !SDL_IntersectRect(&pixels, &frame_->stage, &shown)) return;
    frame_->paints.push_back({.kind = Paint::Kind::Fill, .colour = colour, .box = shown});
}

void Layout::layOutRect(const Shape& shape, const Transform& t, Tint tint, bool isBackground) {
    Rect box = t.apply(shape.box());
    if (box.empty) return;
    // The background item's fill is already the frame's background colour, but its stroke is still
    // laid out.
    if (shape.filled && !isBackground) layOutFill(box, shade(shape.fill, tint));
    if (shape.strokeWidth <= 0) return;
    // The outline is centred on the edge, as four bands that do not overlap.
    double wx = shape.strokeWidth * std::abs(t.sx), wy = shape.strokeWidth * std::abs(t.sy);
    Rect outer{box.left - wx / 2, box.top - wy / 2, box.right + wx / 2, box.bottom + wy / 2, false};
    SDL_Color stroke = shade(shape.stroke, tint);
    double innerHeight = outer.height() - 2 * wy;
    // When the side bands would meet, one fill stands for all four; overlapping bands would blend
    // a translucent stroke twice. A box 3 wide with a stroke of 4 has an outer width of 7, which
    // is not over 8, so it is filled whole.
    if (outer.width() <= 2 * wx || innerHeight <= 0) {
        layOutFill(outer, stroke);
        return;
    }
    layOutFill(Rect::of(outer.left, outer.top, outer.width(), wy), stroke);
    layOutFill(Rect::of(outer.left, outer.bottom - wy, outer.width(), wy), stroke);
    // The sides start below the top band and end above the bottom one, so the corners are covered
    // once.
    layOutFill(Rect::of(outer.left, outer.top + wy, wx, innerHeight), stroke);
    layOutFill(Rect::of(outer.right - wx, outer.top + wy, wx, innerHeight), stroke);
}

void Layout::layOutOutline(const Shape& shape, const Transform& t, Tint tint) {
    const SDL_Color fill = shade(shape.fill, tint), stroke = shade(shape.stroke, tint);
    // The paint points at the cache's entry instead of copying its rows, and notes the version it
    // was laid out with.
    auto addSpans = [this](SpanCache::Spans& spans, SDL_Color colour) {
        if (!spans.rows.empty())
            frame_->paints.push_back({.kind = Paint::Kind::Fill,
                                      .colour = colour,
                                      .box = spans.bounds,
                                      .spans = &spans,
                                      .spansVersion = spans.version});
    };
    // The stroke's spans are found first, as the fill below may leave out their rows, yet they are
    // painted last. The pointer is read again after another call to spans(), so the cache has to
    // keep earlier entries in place.
    SpanCache::Spans* outline = nullptr;
    if (shape.strokeWidth > 0 && stroke.a > 0) {
        outline = &spanCache_.spans(shape, t, SpanCache::Part::Stroke, frame_->stage, [&](std::vector<SDL_Rect>& out) {
            // The callbacks overwrite outline_, outer_, inner_ and fill_, so nothing may count on
            // these buffers once another shape is scanned.
            buildOutline(shape, t);
            // Scales of 4 and 1 have a mean of 2, so a stroke of 3 becomes 6 pixels wide all
            // round.
            strokeOutlines(outline_, shape.strokeWidth * meanScale(t), outer_, inner_);
            fill_.clear();
            fill_.addOutline(outer_);
            fill_.addOutline(inner_);
            fill_.spans(frame_->stage, out);
        });
    }
    auto scanFill = [&](std::vector<SDL_Rect>& out) {
        buildOutline(shape, t);
        fill_.clear();
        fill_.addOutline(outline_);
        fill_.spans(frame_->stage, out);
    };
    if (shape.filled && fill.a > 0 && outline && stroke.a == 255) {
        // An opaque outline, painted right after, hides the fill under it: the fill leaves those
        // pixels out, so its rows meet no cover there.
        addSpans(spanCache_.spans(shape, t, SpanCache::Part::FillInsideStroke, frame_->stage,
                                  [&](std::vector<SDL_Rect>& out) {
                                      scanFill(wholeFill_);
                                      subtractSpans(wholeFill_, outline->rows, out);
                                  }),
                 fill);
    } else if (shape.filled && fill.a > 0) {
        // A translucent stroke lets the fill show through, so here the fill keeps all its rows.
        addSpans(spanCache_.spans(shape, t, SpanCache::Part::Fill, frame_->stage, scanFill), fill);
    }
    if (outline) addSpans(*outline, stroke);
}

void Layout::buildOutline(const Shape& shape, const Transform& t) {
    // The outline is built in the clip's coordinates, with as many segments as its size on
    // the output needs, then carried to the output.
    Rect local = shape.box();
    Rect out = t.apply(local);
    if (shape.kind == Shape::Kind::Ellipse) {
        ellipseOutline(local, ellipseSegments(std::max(out.width(), out.height()) / 2), outline_);
    } else if (shape.kind == Shape::Kind::RoundRect) {
        roundRectOutline(local, shape.radius, cornerSegments(shape.radius * meanScale(t)), outline_);
    } else {
        outline_.assign(shape.points.begin(), shape.points.end());
    }
    for (Point& p : outline_) p = t.apply(p);
}

void Layout::layOutText(std::string_view words, const Rect& box, double pixelSize, SDL_Color colour) {
    if (words.empty() || colour.a == 0 || box.empty) return;
    const int size = wholePixel(std::round(pixelSize));
    const TextCache::Text* text = texts_.find(words, size, colour);
    if (!text) return;
    // Whole pixels keep the glyphs sharp.
    Point c = box.centre();
    // The whole text is centred first and the ink's offset added after: a text 31 wide centred on
    // 100 starts at floor(100 - 15.5 + 0.5) = 85, and ink at offset 2 begins at 87.
    const SDL_Rect ink{wholePixel(std::floor(c.x - text->width / 2.0 + 0.5)) + text->ink.x,
                       wholePixel(std::floor(c.y - text->height / 2.0 + 0.5)) + text->ink.y, text->ink.w,
                       text->ink.h};
    frame_->paints.push_back(
        {.kind = Paint::Kind::Text, .colour = colour, .box = ink, .words = words, .textSize = size});
}

void Layout::layOutPicture(const DisplayItem& item) {
    SDL_Rect dest = pixelsOf(item.t.apply(Rect::of(0, 0, item.picture->width, item.picture->height)));
    // Unlike a fill, the box is not cut to the stage here. The paint points into the frame's
    // items, so that list must stay unchanged while the paints are in use.
    frame_->paints.push_back({.kind = Paint::Kind::Picture, .box = dest, .picture = &item});
}

void Layout::layOutOverlays() {
    const Letterbox& view = frame_->view;
    const Transform t = view.transform();
    for (const OverlaySource::Box& box : frame_->boxes) {
        Rect area = t.apply(box.area);
        layOutFill(area, shade(box.fill, 1, 1));
        // Dark words on a light box, light words on a dark one.
        double luminance = 0.299 * box.fill.r + 0.587 * box.fill.g + 0.114 * box.fill.b;
        // A yellow of 255, 255, 0 comes to about 226 and gets black words. The box's alpha does
        // not count.
        SDL_Color words = luminance > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
        layOutText(box.text, area, kOverlayTextSize * view.scale, words);
    }
}

void Layout::layOut(Frame& frame) {
    frame_ = &frame;
    frame.paints.clear();
    frame.background = shade(background_, 1, 1);
    if (!frame.stageShows()) return;
    const long first = backgroundItem(frame.background);
    // With no background item, first is -1: the loop starts at 0 and no index equals it. With
    // first at 3, items 0 to 2 are skipped.
    for (std::size_t i = std::max(first, 0L); i < frame.items.size(); ++i) layOut(frame.items[i], long(i) == first);
    layOutOverlays();
}

}  // namespace rt
