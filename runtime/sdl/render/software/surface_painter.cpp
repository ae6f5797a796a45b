#include "runtime/sdl/render/software/surface_painter.h"

#include "runtime/sdl/render/changed_area.h"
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

SDL_Rect SurfacePainter::paintFrame(Frame& frame, const Frame* shown) {
    // Whatever SDL still has to draw lands before the pixels are written.
    SDL_RenderFlush(software_);
    Canvas canvas(surface_);
    if (frame.stageShows()) findGrounds(frame.paints, frame.stage, frame.background);
    const bool onTheSameGround = shown && shown->width == frame.width && shown->height == frame.height &&
                                 SDL_RectEquals(&shown->stage, &frame.stage) &&
                                 sameColour(shown->background, frame.background);
    if (!onTheSameGround) {
        paintBars(canvas, frame);
        if (frame.stageShows()) paintStage(canvas, frame, frame.stage);
        return {0, 0, frame.width, frame.height};
    }
    const SDL_Rect area = widenedToWhatSdlDraws(frame, cutTo(changedArea(shown->paints, frame.paints), frame.stage));
    if (area.w <= 0 || area.h <= 0) return {0, 0, 0, 0};
    paintStage(canvas, frame, area);
    return area;
}

SDL_Rect SurfacePainter::widenedToWhatSdlDraws(const Frame& frame, SDL_Rect area) {
    // SDL's drawing of a text or a picture is not cut short, as a picture scaled and cut is
    // sampled otherwise: one that the area meets widens it to hold all of it on the stage,
    // which may bring the area onto others.
    for (bool widened = area.w > 0 && area.h > 0; widened;) {
        widened = false;
        for (const Paint& paint : frame.paints) {
            if (paint.kind == Paint::Kind::Fill || !overlap(paint.box, area)) continue;
            const SDL_Rect shown = cutTo(paint.box, frame.stage);
            SDL_Rect both;
            SDL_UnionRect(&area, &shown, &both);
            if (SDL_RectEquals(&both, &area)) continue;
            area = both;
            widened = true;
        }
    }
    return area;
}

void SurfacePainter::paintStage(Canvas& canvas, const Frame& frame, const SDL_Rect& area) {
    const std::vector<Paint>& paints = frame.paints;
    canvas.fill(area.y, area.y + area.h, area.x, area.x + area.w, canvas.ink(frame.background));
    SDL_RenderSetClipRect(software_, &area);
    for (std::size_t i = 0; i < paints.size(); ++i) {
        const Paint& paint = paints[i];
        if (!overlap(paint.box, area)) continue;
        if (paint.kind == Paint::Kind::Fill) {
            paintFill(canvas, paint, i + 1 < paints.size() ? hiddenBy(paints[i + 1]) : SDL_Rect{}, area);
        } else if (!(paint.ground && copyLaidText(canvas, paint))) {
            sdl_.draw(paint);
            // SDL draws it before the next pixels are written.
            SDL_RenderFlush(software_);
        }
    }
    SDL_RenderSetClipRect(software_, nullptr);
}

void SurfacePainter::paintFill(Canvas& canvas, const Paint& paint, const SDL_Rect& hidden, const SDL_Rect& area) {
    const Canvas::Ink ink = canvas.ink(paint.colour);
    auto fill = [&](int top, int bottom, int left, int right) { canvas.fill(top, bottom, left, right, ink); };
    auto paintRect = [&](const SDL_Rect& rect) {
        const SDL_Rect r = cutTo(rect, area), h = cutTo(hidden, r);
        if (r.w <= 0 || r.h <= 0) return;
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
    const Canvas::Ink ink = canvas.ink(bars_);
    for (const SDL_Rect& bar : frame.bars()) canvas.fill(bar.y, bar.y + bar.h, bar.x, bar.x + bar.w, ink);
}

bool SurfacePainter::copyLaidText(Canvas& canvas, const Paint& paint) {
    const TextCache::Text* text = texts_.find(paint.words, paint.textSize, paint.colour, paint.ground);
    // SDL would stretch a texture whose size is not the box's.
    if (text && (text->laid.empty() || text->ink.w != paint.box.w || text->ink.h != paint.box.h)) return false;
    // A text has a ground only where its box lies wholly on the stage, and the area painted holds
    // the whole of any text it meets, so nothing of it is cut; one that cannot be drawn leaves
    // its ground there.
    const SDL_Rect& box = paint.box;
    if (text)
        canvas.copy(box.y, box.x, box.w, box.h, text->laid.data(), box.w);
    else
        canvas.fill(box.y, box.y + box.h, box.x, box.x + box.w, canvas.ink(*paint.ground));
    return true;
}

}  // namespace rt
