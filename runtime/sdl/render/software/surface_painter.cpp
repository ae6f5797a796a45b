#include "runtime/sdl/render/software/surface_painter.h"

#include "runtime/sdl/render/rect_bounds.h"
#include "runtime/sdl/render/software/grounds.h"

namespace rt {

namespace {

// What of the fill right before `next` that one paints over: none unless it is an opaque fill.
SDL_Rect hiddenBy(const Paint& next) {
    if (next.kind != Paint::Kind::Fill || next.colour.a != 255) return {};
    return next.spans ? next.spans->largest : next.box;
}

}  // namespace

void SurfacePainter::paintFrame(Frame& frame) {
    // Whatever SDL still has to draw lands before the pixels are written.
    SDL_RenderFlush(software_);
    Canvas canvas(surface_);
    paintBars(canvas, frame);
    if (!frame.stageShows()) return;
    std::vector<Paint>& paints = frame.paints;
    findGrounds(paints, frame.stage, frame.background);
    const SDL_Rect& s = frame.stage;
    canvas.fill(s.y, s.y + s.h, s.x, s.x + s.w, canvas.ink(frame.background));
    SDL_RenderSetClipRect(software_, &s);
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const Paint& paint = paints[i];
        if (paint.kind == Paint::Kind::Fill) {
            paintFill(canvas, paint, i + 1 < paints.size() ? hiddenBy(paints[i + 1]) : SDL_Rect{});
        } else if (!(paint.ground && copyLaidText(canvas, paint))) {
            sdl_.draw(paint);
            // SDL draws it before the next pixels are written.
            SDL_RenderFlush(software_);
        }
    }
    SDL_RenderSetClipRect(software_, nullptr);
}

void SurfacePainter::paintFill(Canvas& canvas, const Paint& paint, const SDL_Rect& hidden) {
    const Canvas::Ink ink = canvas.ink(paint.colour);
    auto fill = [&](int top, int bottom, int left, int right) { canvas.fill(top, bottom, left, right, ink); };
    auto paintRect = [&](const SDL_Rect& r) {
        const SDL_Rect h = cutTo(hidden, r);
        if (h.w <= 0 || h.h <= 0) return fill(r.y, r.y + r.h, r.x, r.x + r.w);
        fill(r.y, h.y, r.x, r.x + r.w);
        fill(h.y, h.y + h.h, r.x, h.x);
        fill(h.y, h.y + h.h, h.x + h.w, r.x + r.w);
        fill(h.y + h.h, r.y + r.h, r.x, r.x + r.w);
    };
    if (!paint.spans) return paintRect(paint.box);
    for (const SDL_Rect& r : paint.spans->rows) paintRect(r);
}

void SurfacePainter::paintBars(Canvas& canvas, const Frame& frame) {
    const int width = frame.width, height = frame.height;
    const SDL_Rect& s = frame.stage;
    const Canvas::Ink bars = canvas.ink(bars_);
    if (!frame.stageShows()) return canvas.fill(0, height, 0, width, bars);
    canvas.fill(0, s.y, 0, width, bars);
    canvas.fill(s.y, s.y + s.h, 0, s.x, bars);
    canvas.fill(s.y, s.y + s.h, s.x + s.w, width, bars);
    canvas.fill(s.y + s.h, height, 0, width, bars);
}

bool SurfacePainter::copyLaidText(Canvas& canvas, const Paint& paint) {
    const TextCache::Text* text = texts_.find(paint.words, paint.textSize, paint.colour, paint.ground);
    // SDL would stretch a texture whose size is not the box's.
    if (text && (text->laid.empty() || text->ink.w != paint.box.w || text->ink.h != paint.box.h)) return false;
    // A text has a ground only where its box lies wholly on the stage, so nothing of it is cut;
    // one that cannot be drawn leaves its ground there.
    const SDL_Rect& box = paint.box;
    if (text)
        canvas.copy(box.y, box.x, box.w, box.h, text->laid.data(), box.w);
    else
        canvas.fill(box.y, box.y + box.h, box.x, box.x + box.w, canvas.ink(*paint.ground));
    return true;
}

}  // namespace rt
