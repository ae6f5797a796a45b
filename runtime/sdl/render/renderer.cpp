/*
 * Draws a stage and its overlay boxes on an SDL renderer, or on a surface through a software
 * renderer it creates. A render() call gathers frame_, compares it with shown_, the last one
 * drawn, and stops there if nothing differs. Otherwise the layout fills in the paints, painter_ or
 * sdl_ draws them, and the two frames swap places.
 */
#include "runtime/sdl/render/renderer.h"

#include <utility>

#include "runtime/sdl/render/scanline.h"

namespace rt {

Renderer::Renderer(SDL_Renderer* target, Trace& trace, const RendererOptions& options)
    : Renderer(target, nullptr, trace, options) {}

Renderer::Renderer(SDL_Surface* target, Trace& trace, const RendererOptions& options)
    : Renderer(target ? SDL_CreateSoftwareRenderer(target) : nullptr, target, trace, options) {
    // The delegated constructor has only stored the pointer; ownership is taken here.
    ownRenderer_.reset(target_);
    if (!target_) trace.line(std::string("cannot draw on the surface: ") + (target ? SDL_GetError() : "there is none"));
}

Renderer::Renderer(SDL_Renderer* target, SDL_Surface* surface, Trace& trace, const RendererOptions& options)
    : target_(target),
      texts_(target, trace, options.fontPath, options.textCacheLimit),
      pictures_(target, trace),
      layout_(texts_, options.background),
      sdl_(target, texts_, pictures_, options.bars) {
    if (surface && target && !options.asAccelerated) painter_.emplace(surface, target, sdl_, texts_, options.bars);
}

void Renderer::forgetTextures() {
    invalidate();
    texts_.forgetTextures();
    pictures_.forgetTextures();
}

bool Renderer::render(const Stage& stage, const Letterbox& view, const OverlaySource* overlay) {
    if (!target_) return false;
    frame_.view = view;
    SDL_GetRendererOutputSize(target_, &frame_.width, &frame_.height);
    const SDL_Rect output{0, 0, frame_.width, frame_.height};
    const SDL_Rect stagePixels = pixelsOf(view.stageArea());
    // A stage wholly off the output becomes empty, so stageShows() is false.
    if (!SDL_IntersectRect(&stagePixels, &output, &frame_.stage)) frame_.stage = {0, 0, 0, 0};
    if (stage.hasRoot())
        surveyDisplay(stage.root(), view.transform(), frame_.items);
    else
        frame_.items.clear();
    frame_.boxes.clear();
    if (overlay) frame_.boxes = overlay->overlays();
    if (drawn_ && frame_.looksLike(shown_)) return false;

    layout_.layOut(frame_);
    const bool painted = painter_ && painter_->paints();
    if (painted) {
        // The previous frame is passed when the painter itself drew it; after sdl_ drew, or before
        // the first frame, the painter gets null.
        drawnArea_ = painter_->paintFrame(frame_, drawn_ && painted_ ? &shown_ : nullptr);
    } else {
        sdl_.drawFrame(frame_);
        drawnArea_ = {0, 0, frame_.width, frame_.height};
    }
    painted_ = painted;
    // Swapping keeps both frames' buffers, and the addresses of the items that the paints point
    // at.
    std::swap(frame_, shown_);
    drawn_ = true;
    pictures_.sweep();
    layout_.sweep();
    return true;
}

}  // namespace rt
