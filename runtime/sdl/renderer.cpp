/*
 * Turns a stage and its overlays into a list of paints and draws that list, either through SDL or
 * straight into a surface's pixels. Each render surveys the stage into frame_, stops if the result
 * looks like shown_, and otherwise lays the items out from the background upward, overlays last.
 * Paints point into the frame's items and the span cache, so both must stay untouched until the
 * drawing is done. Only then are the frames swapped and the caches swept.
 */
#include "runtime/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/grounds.h"
#include "runtime/sdl/outlines.h"
#include "runtime/sdl/rect_bounds.h"
#include "runtime/sdl/span_difference.h"
#include "runtime/sdl/whole_pixel.h"

namespace rt {

namespace {

// In stage units: layOutOverlays multiplies it by the view's scale.
constexpr double kOverlayTextSize = 16;

uint8_t channel(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); }

// The colour as a clip's ancestors leave it: lightened toward white, faded by alpha.
SDL_Color shade(Color c, double alpha, double keep) {
    // Most clips are neither faded nor lightened, and most paint of a frame is theirs.
    if (alpha == 1 && keep == 1) return {c.r, c.g, c.b, c.a};
    // Shrinks the distance to white: with keep 0.5 a channel of 55 becomes 255 - 200 * 0.5 = 155,
    // and with keep 0 any channel is 255.
    auto lighten = [keep](uint8_t v) { return channel(255 - (255 - v) * keep); };
    return {lighten(c.r), lighten(c.g), lighten(c.b), channel(c.a * alpha)};
}
SDL_Color shade(Color c, Tint tint) { return shade(c, tint.alpha, tint.keep); }

// The scale a stroke takes under a transform that may stretch one axis more than the other.
double meanScale(const Transform& t) { return std::sqrt(std::abs(t.sx * t.sy)); }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

bool sameBox(const OverlaySource::Box& a, const OverlaySource::Box& b) {
    return a.area.left == b.area.left && a.area.top == b.area.top && a.area.right == b.area.right &&
           a.area.bottom == b.area.bottom && a.area.empty == b.area.empty && a.fill.r == b.fill.r &&
           a.fill.g == b.fill.g && a.fill.b == b.fill.b && a.fill.a == b.fill.a && a.text == b.text;
}

}  // namespace

// With no surface to write into, render takes the SDL path every time.
Renderer::Renderer(SDL_Renderer* target, Trace& trace, RendererOptions options)
    : Renderer(target, nullptr, trace, std::move(options)) {}

Renderer::Renderer(SDL_Surface* target, Trace& trace, RendererOptions options)
    : Renderer(target ? SDL_CreateSoftwareRenderer(target) : nullptr, target, trace, std::move(options)) {
    // The delegated constructor has only stored the software renderer in target_; ownership is
    // taken here. If it could not be created, target_ is null and render returns false from then
    // on.
    ownRenderer_.reset(target_);
    if (!target_) trace.line(std::string("cannot draw on the surface: ") + (target ? SDL_GetError() : "there is none"));
}

// The font path and cache limit are read from options_, since the parameter has been moved from.
Renderer::Renderer(SDL_Renderer* target, SDL_Surface* surface, Trace& trace, RendererOptions options)
    : target_(target),
      surface_(surface),
      options_(std::move(options)),
      texts_(target, trace, options_.fontPath, options_.textCacheLimit),
      pictures_(target, trace) {}

void Renderer::forgetTextures() {
    invalidate();
    texts_.forgetTextures();
    pictures_.forgetTextures();
}

// Returns true when a frame was drawn, false when there is no target or the output already shows
// this frame.
bool Renderer::render(const Stage& stage, const Letterbox& view, const OverlaySource* overlay) {
    if (!target_) return false;
    frame_.view = view;
    SDL_GetRendererOutputSize(target_, &frame_.width, &frame_.height);
    const SDL_Rect output{0, 0, frame_.width, frame_.height};
    SDL_Rect stagePixels = pixelsOf(view.stageArea());
    // Without an overlap the rect is zeroed outright, so the later tests for an empty stage and
    // the bar arithmetic can rely on it.
    if (!SDL_IntersectRect(&stagePixels, &output, &stagePixels_)) stagePixels_ = {0, 0, 0, 0};
    if (stage.hasRoot())
        surveyDisplay(stage.root(), view.transform(), frame_.items);
    else
        frame_.items.clear();
    frame_.boxes.clear();
    if (overlay) frame_.boxes = overlay->overlays();
    // Compared before the layout, so an unchanged frame costs only the survey. The caches are left
    // unswept as well: a frame that asked for no spans would make the sweep drop them all.
    if (drawn_ && frame_.looksLike(shown_)) return false;

    layOutFrame();
    if (surface_ && !options_.asAccelerated && Canvas::takes(surface_))
        paintOnSurface();
    else
        drawWithSdl();
    // The drawn frame becomes the one to compare with, and the older one's vectors are refilled
    // next time.
    std::swap(frame_, shown_);
    drawn_ = true;
    pictures_.sweep();
    // Runs after the drawing, as the paints point at spans held in this cache.
    spanCache_.sweep();
    return true;
}

// Compares what a frame is made from, not its paints, which are not laid out yet for the new
// frame.
bool Renderer::Frame::looksLike(const Frame& other) const {
    return width == other.width && height == other.height && view == other.view && items == other.items &&
           std::equal(boxes.begin(), boxes.end(), other.boxes.begin(), other.boxes.end(), sameBox);
}

// Searches from the topmost item down for an opaque filled rect that covers the whole visible
// stage. Everything below it is hidden, so layout can start there with its colour as the
// background. Returns -1 and leaves `colour` alone when there is none.
long Renderer::backgroundItem(SDL_Color& colour) const {
    for (long i = long(frame_.items.size()) - 1; i >= 0; --i) {
        const DisplayItem& item = frame_.items[size_t(i)];
        if (!item.shape || item.shape->kind != Shape::Kind::Rect || !item.shape->filled) continue;
        const SDL_Color fill = shade(item.shape->fill, item.tint);
        // Coverage is judged on whole pixels, the same ones a fill of this rect would take.
        if (fill.a == 255 && contains(pixelsOf(item.t.apply(item.shape->box())), stagePixels_)) {
            colour = fill;
            return i;
        }
    }
    return -1;
}

void Renderer::layOut(const DisplayItem& item, bool isBackground) {
    // An item without a shape is a picture.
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
            // The size follows the vertical scale, and a mirrored clip still gets a positive one.
            layOutText(item.words, item.t.apply(shape.box()), shape.fontSize * std::abs(item.t.sy),
                       shade(shape.fill, item.tint));
            break;
    }
}

void Renderer::layOutFill(const Rect& r, SDL_Color colour) {
    // Cut to the stage here: cut by the clip afterwards, rows cut at cache lines would start
    // again wherever the stage's edge falls.
    SDL_Rect pixels = pixelsOf(r), shown;
    if (colour.a == 0 || !SDL_IntersectRect(&pixels, &stagePixels_, &shown)) return;
    frame_.paints.push_back({.kind = Paint::Kind::Fill, .colour = colour, .box = shown});
}

void Renderer::layOutRect(const Shape& shape, const Transform& t, Tint tint, bool isBackground) {
    Rect box = t.apply(shape.box());
    if (box.empty) return;
    // The background item's fill is already the frame's background colour, but its outline must
    // still be laid out.
    if (shape.filled && !isBackground) layOutFill(box, shade(shape.fill, tint));
    if (shape.strokeWidth <= 0) return;
    // The outline is centred on the edge, as four bands that do not overlap.
    double wx = shape.strokeWidth * std::abs(t.sx), wy = shape.strokeWidth * std::abs(t.sy);
    // A box from 10 to 20 with a stroke of 2 at scale 1 gets outer edges at 9 and 21.
    Rect outer{box.left - wx / 2, box.top - wy / 2, box.right + wx / 2, box.bottom + wy / 2, false};
    SDL_Color stroke = shade(shape.stroke, tint);
    double innerHeight = outer.height() - 2 * wy;
    // When the bands would meet, one fill stands for all of them, so a translucent stroke is not
    // blended twice. A 3 by 3 box with a stroke of 4 has an outer width of 7, less than two bands
    // of 4.
    if (outer.width() <= 2 * wx || innerHeight <= 0) {
        layOutFill(outer, stroke);
        return;
    }
    // Top and bottom take the full width and the sides only the height between them, so each
    // corner belongs to one band.
    layOutFill(Rect::of(outer.left, outer.top, outer.width(), wy), stroke);
    layOutFill(Rect::of(outer.left, outer.bottom - wy, outer.width(), wy), stroke);
    layOutFill(Rect::of(outer.left, outer.top + wy, wx, innerHeight), stroke);
    layOutFill(Rect::of(outer.right - wx, outer.top + wy, wx, innerHeight), stroke);
}

// The outline's spans are fetched first because the fill may need them, but the fill's paint is
// added first so that the outline lies on top.
void Renderer::layOutOutline(const Shape& shape, const Transform& t, Tint tint) {
    const SDL_Color fill = shade(shape.fill, tint), stroke = shade(shape.stroke, tint);
    auto addSpans = [this](SpanCache::Spans& spans, SDL_Color colour) {
        if (!spans.rows.empty())
            frame_.paints.push_back({.kind = Paint::Kind::Fill, .colour = colour, .box = spans.bounds, .spans = &spans});
    };
    SpanCache::Spans* outline = nullptr;
    if (shape.strokeWidth > 0 && stroke.a > 0) {
        // The pointer stays good through the next request, as an unordered_map does not move its
        // elements when it grows. The lambda runs only when the spans must be made.
        outline = &spanCache_.spans(shape, t, SpanCache::Part::Stroke, stagePixels_, [&](std::vector<SDL_Rect>& out) {
            buildOutline(shape, t);
            // The stroke has one width all round: scales of 4 and 1 average to 2, so a width of 3
            // becomes 6. A rect's bands are scaled per axis instead.
            strokeOutlines(outline_, shape.strokeWidth * meanScale(t), outer_, inner_);
            fill_.clear();
            fill_.addOutline(outer_);
            fill_.addOutline(inner_);
            fill_.spans(stagePixels_, out);
        });
    }
    auto scanFill = [&](std::vector<SDL_Rect>& out) {
        buildOutline(shape, t);
        fill_.clear();
        fill_.addOutline(outline_);
        fill_.spans(stagePixels_, out);
    };
    // The kept difference cannot outlive the outline it was cut by: both entries share shape,
    // transform and clip, and the geometry check covers the stroke width too.
    if (shape.filled && fill.a > 0 && outline && stroke.a == 255) {
        // An opaque outline, painted right after, hides the fill under it: the fill leaves those
        // pixels out, so its rows meet no cover there.
        addSpans(spanCache_.spans(shape, t, SpanCache::Part::FillInsideStroke, stagePixels_,
                                  [&](std::vector<SDL_Rect>& out) {
                                      scanFill(wholeFill_);
                                      subtractSpans(wholeFill_, outline->rows, out);
                                  }),
                 fill);
    } else if (shape.filled && fill.a > 0) {
        // Under a translucent outline, or none, the fill stays whole, since it shows through.
        addSpans(spanCache_.spans(shape, t, SpanCache::Part::Fill, stagePixels_, scanFill), fill);
    }
    if (outline) addSpans(*outline, stroke);
}

// Overwrites outline_, which the stroke and the fill share as scratch space, so each builds it
// anew before scanning.
void Renderer::buildOutline(const Shape& shape, const Transform& t) {
    // The outline is built in the clip's coordinates, with as many segments as its size on
    // the output needs, then carried to the output.
    Rect local = shape.box();
    Rect out = t.apply(local);
    if (shape.kind == Shape::Kind::Ellipse) {
        // The segments follow the larger radius on the output: an ellipse 40 by 20 pixels there
        // counts as radius 20.
        ellipseOutline(local, ellipseSegments(std::max(out.width(), out.height()) / 2), outline_);
    } else if (shape.kind == Shape::Kind::RoundRect) {
        roundRectOutline(local, shape.radius, cornerSegments(shape.radius * meanScale(t)), outline_);
    } else {
        outline_.assign(shape.points.begin(), shape.points.end());
    }
    // Transforming the finished points lets uneven scales and mirroring apply to curves and
    // polygons alike.
    for (Point& p : outline_) p = t.apply(p);
}

void Renderer::layOutText(std::string_view words, const Rect& box, double pixelSize, SDL_Color colour) {
    if (words.empty() || colour.a == 0 || box.empty) return;
    // Bounded before the cache sees it, as a huge scale would overflow a plain conversion to int.
    const int size = wholePixel(std::round(pixelSize));
    // Asked for here only to learn the ink's place and size. The pointer is not kept in the paint,
    // because a later lookup may evict the entry; drawing looks it up again.
    const TextCache::Text* text = texts_.find(words, size, colour);
    if (!text) return;
    // Whole pixels keep the glyphs sharp.
    Point c = box.centre();
    // The layout is centred, rounded to a pixel, then moved to its ink: a centre at 50 and a width
    // of 21 give 40, and ink starting at 3 puts the box at 43.
    const SDL_Rect ink{wholePixel(std::floor(c.x - text->width / 2.0 + 0.5)) + text->ink.x,
                       wholePixel(std::floor(c.y - text->height / 2.0 + 0.5)) + text->ink.y, text->ink.w,
                       text->ink.h};
    // The words are kept as a view, so the string behind them must last until the frame is drawn.
    frame_.paints.push_back({.kind = Paint::Kind::Text, .colour = colour, .box = ink, .words = words, .textSize = size});
}

void Renderer::layOutPicture(const DisplayItem& item) {
    SDL_Rect dest = pixelsOf(item.t.apply(Rect::of(0, 0, item.picture->width, item.picture->height)));
    // The box is not cut to the stage, as that would squeeze the picture into what is left; the
    // clip rect does the cutting. The paint points at the item, so frame_.items must not be
    // changed before drawing.
    frame_.paints.push_back({.kind = Paint::Kind::Picture, .box = dest, .picture = &item});
}

void Renderer::layOutOverlays() {
    const Letterbox& view = frame_.view;
    const Transform t = view.transform();
    for (const OverlaySource::Box& box : frame_.boxes) {
        Rect area = t.apply(box.area);
        layOutFill(area, shade(box.fill, 1, 1));
        // Dark words on a light box, light words on a dark one.
        double luminance = 0.299 * box.fill.r + 0.587 * box.fill.g + 0.114 * box.fill.b;
        // Yellow (255, 255, 0) has a luminance of about 226 and gets black words; pure blue has
        // about 29 and gets white ones. The box's alpha is not counted.
        SDL_Color words = luminance > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
        layOutText(box.text, area, kOverlayTextSize * view.scale, words);
    }
}

void Renderer::layOutFrame() {
    frame_.paints.clear();
    // The default stands unless backgroundItem finds a covering rect and overwrites it.
    frame_.background = shade(options_.background, 1, 1);
    if (stagePixels_.w <= 0 || stagePixels_.h <= 0) return;
    const long first = backgroundItem(frame_.background);
    // With no covering rect, first is -1: the loop starts at 0 and no item is taken for the
    // background.
    for (std::size_t i = std::max(first, 0L); i < frame_.items.size(); ++i)
        layOut(frame_.items[i], long(i) == first);
    layOutOverlays();
}

void Renderer::drawWithSdl() {
    // The bars lie outside the stage, so a clip left set would cut them away.
    SDL_RenderSetClipRect(target_, nullptr);
    // Every pixel is drawn each frame, by the bars or the stage, so there is no clear.
    fillBars();
    if (stagePixels_.w <= 0 || stagePixels_.h <= 0) return;
    // Texts and pictures keep their full boxes in the layout and may reach past the stage; this
    // keeps them off the bars.
    SDL_RenderSetClipRect(target_, &stagePixels_);
    fillPixels(stagePixels_, frame_.background);
    for (const Paint& paint : frame_.paints) draw(paint);
    SDL_RenderSetClipRect(target_, nullptr);
}

void Renderer::paintOnSurface() {
    // A surface that must be locked is not written directly; SDL draws the frame instead.
    if (SDL_MUSTLOCK(surface_)) return drawWithSdl();
    // Whatever SDL still has to draw lands before the pixels are written.
    SDL_RenderFlush(target_);
    Canvas canvas(surface_);
    paintBars(canvas);
    if (stagePixels_.w <= 0 || stagePixels_.h <= 0) return;
    std::vector<Paint>& paints = frame_.paints;
    // Done before anything is painted, since the loop reads each text's ground to choose between
    // copying and drawing.
    findGrounds(paints, stagePixels_, frame_.background);
    const SDL_Rect& s = stagePixels_;
    canvas.fill(s.y, s.y + s.h, s.x, s.x + s.w, canvas.ink(frame_.background));
    // Needed only for what SDL draws: the fills were already cut to the stage during layout.
    SDL_RenderSetClipRect(target_, &stagePixels_);
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const Paint& paint = paints[i];
        if (paint.kind == Paint::Kind::Fill) {
            // Only the paint directly after may hide part of this one. With another paint between
            // them, the pixels left out could show through it or be blended with.
            paintFill(canvas, paint, i + 1 < paints.size() ? hiddenBy(paints[i + 1]) : SDL_Rect{});
        } else if (!(paint.ground && copyLaidText(canvas, paint))) {
            // Pictures come here, and texts that have no ground or could not be copied.
            draw(paint);
            // SDL draws it before the next pixels are written.
            SDL_RenderFlush(target_);
        }
    }
    SDL_RenderSetClipRect(target_, nullptr);
}

// The part of the next paint that is sure to cover what lies under it. A curved shape gives its
// largest row rect, not its bounds, whose corners it may leave unpainted. Translucent fills, texts
// and pictures give an empty rect.
SDL_Rect Renderer::hiddenBy(const Paint& next) {
    if (next.kind != Paint::Kind::Fill || next.colour.a != 255) return {};
    return next.spans ? next.spans->largest : next.box;
}

void Renderer::paintFill(Canvas& canvas, const Paint& paint, const SDL_Rect& hidden) {
    const Canvas::Ink ink = canvas.ink(paint.colour);
    auto fill = [&](int top, int bottom, int left, int right) { canvas.fill(top, bottom, left, right, ink); };
    auto paintRect = [&](const SDL_Rect& r) {
        const SDL_Rect h = cutTo(hidden, r);
        if (h.w <= 0 || h.h <= 0) return fill(r.y, r.y + r.h, r.x, r.x + r.w);
        // The opaque fill right after this one paints over `hidden`: only the rest is painted.
        fill(r.y, h.y, r.x, r.x + r.w);
        // With r covering 0 to 10 both ways and h at x 2 to 6, y 3 to 8, the pieces are rows 0 to
        // 3 in full, rows 3 to 8 from 0 to 2 and from 6 to 10, then rows 8 to 10 in full.
        fill(h.y, h.y + h.h, r.x, h.x);
        fill(h.y, h.y + h.h, h.x + h.w, r.x + r.w);
        fill(h.y + h.h, r.y + r.h, r.x, r.x + r.w);
    };
    if (!paint.spans) return paintRect(paint.box);
    for (const SDL_Rect& r : paint.spans->rows) paintRect(r);
}

void Renderer::paintBars(Canvas& canvas) {
    const int width = frame_.width, height = frame_.height;
    const SDL_Rect& s = stagePixels_;
    const Canvas::Ink bars = canvas.ink({options_.bars.r, options_.bars.g, options_.bars.b, 255});
    // With no stage in view, the whole output is bar.
    if (s.w <= 0 || s.h <= 0) return canvas.fill(0, height, 0, width, bars);
    canvas.fill(0, s.y, 0, width, bars);
    canvas.fill(s.y, s.y + s.h, 0, s.x, bars);
    canvas.fill(s.y, s.y + s.h, s.x + s.w, width, bars);
    canvas.fill(s.y + s.h, height, 0, width, bars);
}

// Serves both paths, though on the surface path fills never reach it.
void Renderer::draw(const Paint& paint) {
    switch (paint.kind) {
        case Paint::Kind::Fill:
            if (paint.spans)
                fillRects(paint.spans->rows.data(), int(paint.spans->rows.size()), paint.colour);
            else
                fillPixels(paint.box, paint.colour);
            break;
        case Paint::Kind::Text:
            drawText(paint);
            break;
        case Paint::Kind::Picture:
            drawPicture(paint);
            break;
    }
}

void Renderer::drawText(const Paint& paint) {
    if (paint.ground) {
        // Laid on its ground, the whole box is drawn in one copy; nothing under it was drawn,
        // so a text that cannot be drawn so leaves its ground there.
        const TextCache::Text* text = texts_.find(paint.words, paint.textSize, paint.colour, paint.ground);
        if (text)
            SDL_RenderCopy(target_, text->texture, nullptr, &paint.box);
        else
            fillPixels(paint.box, *paint.ground);
        return;
    }
    const TextCache::Text* text = texts_.find(paint.words, paint.textSize, paint.colour);
    if (!text) return;
    // Set before each draw, because texts of different alpha share one cached texture and the last
    // value stays on it.
    SDL_SetTextureAlphaMod(text->texture, paint.colour.a);
    for (const SDL_Rect& box : text->boxes) {
        // The cached boxes count from the ink's corner, which is where paint.box lies: a box at 2
        // in a text placed at 43 goes to 45.
        SDL_Rect dest{paint.box.x + box.x, paint.box.y + box.y, box.w, box.h};
        SDL_RenderCopy(target_, text->texture, &box, &dest);
    }
}

// Succeeds even when the text cannot be had, by filling the box with its ground; false sends the
// paint on to draw.
bool Renderer::copyLaidText(Canvas& canvas, const Paint& paint) {
    const TextCache::Text* text = texts_.find(paint.words, paint.textSize, paint.colour, paint.ground);
    // SDL would stretch a texture whose size is not the box's.
    if (text && (text->laid.empty() || text->ink.w != paint.box.w || text->ink.h != paint.box.h)) return false;
    // A text has a ground only where its box lies wholly on the stage, so nothing of it is cut.
    const SDL_Rect& box = paint.box;
    // laid holds rows of ink.w pixels without gaps, and the check above made that equal to box.w,
    // so box.w is also the step between rows.
    if (text)
        canvas.copy(box.y, box.x, box.w, box.h, text->laid.data(), box.w);
    else
        canvas.fill(box.y, box.y + box.h, box.x, box.x + box.w, canvas.ink(*paint.ground));
    return true;
}

void Renderer::drawPicture(const Paint& paint) {
    const DisplayItem& item = *paint.picture;
    SDL_Texture* texture = pictures_.texture(item.picture);
    if (!texture) return;
    // The destination box carries only place and size, so the mirroring of a negative scale has to
    // be passed on as a flip.
    int flip = (item.t.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (item.t.sy < 0 ? SDL_FLIP_VERTICAL : 0);
    auto copy = [&](SDL_Texture* source) {
        // A flip takes the software renderer's slow path, so only a flipped picture goes there.
        if (flip)
            SDL_RenderCopyEx(target_, source, nullptr, &paint.box, 0, nullptr, SDL_RendererFlip(flip));
        else
            SDL_RenderCopy(target_, source, nullptr, &paint.box);
    };
    SDL_SetTextureAlphaMod(texture, channel(255 * item.tint.alpha));
    copy(texture);
    if (item.tint.keep >= 1) return;
    // Brightness: the picture's own shape in white laid over it, as strong as the brightness.
    SDL_Texture* white = pictures_.silhouette(item.picture);
    if (!white) return;
    // At full alpha and keep 0.75 the white gets 255 * 0.25, rounded to 64. On opaque parts that
    // blend matches what shade does to a plain colour.
    SDL_SetTextureAlphaMod(white, channel(255 * item.tint.alpha * (1 - item.tint.keep)));
    copy(white);
}

void Renderer::fillBars() {
    const int width = frame_.width, height = frame_.height;
    const SDL_Rect& s = stagePixels_;
    const SDL_Color bars{options_.bars.r, options_.bars.g, options_.bars.b, 255};
    fillPixels({0, 0, width, s.y}, bars);
    // When the stage is empty its rect is all zeros, and this bar alone covers the whole output.
    fillPixels({0, s.y + s.h, width, height - s.y - s.h}, bars);
    fillPixels({0, s.y, s.x, s.h}, bars);
    fillPixels({s.x + s.w, s.y, width - s.x - s.w, s.h}, bars);
}

void Renderer::useColour(SDL_Color c) {
    // Opaque drawing skips blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
}

void Renderer::fillRects(const SDL_Rect* rects, int count, SDL_Color colour) {
    // A colour with no alpha would change nothing, so the call to SDL is spared.
    if (count <= 0 || colour.a == 0) return;
    useColour(colour);
    SDL_RenderFillRects(target_, rects, count);
}

void Renderer::fillPixels(const SDL_Rect& r, SDL_Color colour) {
    // Drops the empty bars left where the stage touches the output's edge.
    if (r.w > 0 && r.h > 0) fillRects(&r, 1, colour);
}

}  // namespace rt
