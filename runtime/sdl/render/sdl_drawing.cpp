#include "runtime/sdl/render/sdl_drawing.h"

#include "runtime/sdl/render/shade.h"

namespace rt {

void SdlDrawing::drawFrame(const Frame& frame) {
    SDL_RenderSetClipRect(target_, nullptr);
    for (const SDL_Rect& bar : frame.bars()) fillPixels(bar, bars_);
    if (!frame.stageShows()) return;
    SDL_RenderSetClipRect(target_, &frame.stage);
    fillPixels(frame.stage, frame.background);
    for (const Paint& paint : frame.paints) draw(paint);
    SDL_RenderSetClipRect(target_, nullptr);
}

void SdlDrawing::draw(const Paint& paint) {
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

void SdlDrawing::drawText(const Paint& paint) {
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
    SDL_SetTextureAlphaMod(text->texture, paint.colour.a);
    for (const SDL_Rect& box : text->boxes) {
        SDL_Rect dest{paint.box.x + box.x, paint.box.y + box.y, box.w, box.h};
        SDL_RenderCopy(target_, text->texture, &box, &dest);
    }
}

void SdlDrawing::drawPicture(const Paint& paint) {
    const DisplayItem& item = *paint.picture;
    SDL_Texture* texture = pictures_.texture(item.picture);
    if (!texture) return;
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
    SDL_SetTextureAlphaMod(white, channel(255 * item.tint.alpha * (1 - item.tint.keep)));
    copy(white);
}

void SdlDrawing::useColour(SDL_Color c) {
    // Opaque drawing skips blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
}

void SdlDrawing::fillRects(const SDL_Rect* rects, int count, SDL_Color colour) {
    if (count <= 0 || colour.a == 0) return;
    useColour(colour);
    SDL_RenderFillRects(target_, rects, count);
}

void SdlDrawing::fillPixels(const SDL_Rect& r, SDL_Color colour) {
    if (r.w > 0 && r.h > 0) fillRects(&r, 1, colour);
}

}  // namespace rt
