#include "runtime/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/tessellate.h"

namespace rt {

namespace {

constexpr double kOverlayTextSize = 16;

double unitClamp(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

uint8_t channel(double v) { return uint8_t(std::lround(std::clamp(v, 0.0, 255.0))); }

// The colour as a clip's ancestors leave it: lightened toward white, faded by alpha.
SDL_Color shade(Color c, double alpha, double keep) {
    auto lighten = [keep](uint8_t v) { return channel(255 - (255 - v) * keep); };
    return {lighten(c.r), lighten(c.g), lighten(c.b), channel(c.a * alpha)};
}

SDL_FRect toFRect(const Rect& r) { return {float(r.left), float(r.top), float(r.width()), float(r.height())}; }

bool finite(const Transform& t) {
    return std::isfinite(t.tx) && std::isfinite(t.ty) && std::isfinite(t.sx) && std::isfinite(t.sy);
}

// The scale a stroke or a font size takes under a transform that may stretch one axis more.
double meanScale(const Transform& t) { return std::sqrt(std::abs(t.sx * t.sy)); }

}  // namespace

Renderer::Renderer(SDL_Renderer* target, Trace& trace, RendererOptions options)
    : target_(target),
      options_(std::move(options)),
      texts_(target, trace, options_.fontPath, options_.textCacheLimit),
      pictures_(target, trace) {}

void Renderer::forgetTextures() {
    texts_.forgetTextures();
    pictures_.forgetTextures();
}

void Renderer::useColour(SDL_Color c) {
    // Opaque drawing skips blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
}

void Renderer::fillRect(const Rect& r, SDL_Color colour) {
    if (r.empty || colour.a == 0) return;
    useColour(colour);
    SDL_FRect f = toFRect(r);
    SDL_RenderFillRectF(target_, &f);
}

void Renderer::fillTriangles(const std::vector<Point>& points, const std::vector<int>& triangles, SDL_Color colour) {
    if (triangles.empty() || colour.a == 0) return;
    vertices_.clear();
    for (const Point& p : points) vertices_.push_back({{float(p.x), float(p.y)}, colour, {0, 0}});
    useColour(colour);
    SDL_RenderGeometry(target_, nullptr, vertices_.data(), int(vertices_.size()), triangles.data(),
                       int(triangles.size()));
}

void Renderer::render(const Stage& stage, const Letterbox& view, const OverlaySource* overlay) {
    useColour({options_.bars.r, options_.bars.g, options_.bars.b, 255});
    SDL_RenderSetClipRect(target_, nullptr);
    SDL_RenderClear(target_);

    Rect area = view.stageArea();
    SDL_Rect clipArea{int(area.left), int(area.top), int(std::ceil(area.width())), int(std::ceil(area.height()))};
    SDL_RenderSetClipRect(target_, &clipArea);
    fillRect(area, shade(options_.background, 1, 1));
    if (stage.hasRoot()) drawClip(stage.root(), view.transform(), Tint{});
    if (overlay) drawOverlays(*overlay, view);
    SDL_RenderSetClipRect(target_, nullptr);
    pictures_.sweep();
}

void Renderer::drawClip(const Clip& clip, const Transform& parent, Tint tint) {
    if (!clip.visible) return;
    Tint own{tint.alpha * unitClamp(clip.alpha), tint.keep * (1 - unitClamp(clip.brightness))};
    if (own.alpha <= 0) return;  // nothing inside can show through
    Transform t = parent.then(Transform{clip.x, clip.y, clip.scaleX, clip.scaleY});
    if (!finite(t)) return;

    // The symbol's spans are read in place: Clip::currentArt() would build a list every frame.
    const int frame = clip.currentFrame();
    for (const ArtSpan& span : clip.symbol().art)
        if (frame >= span.first && frame <= span.last)
            for (const Shape& shape : span.shapes) drawShape(shape, clip, t, own);
    if (clip.picture) drawPicture(clip, t, own);
    for (const ClipPtr& child : clip.children()) drawClip(*child, t, own);
}

void Renderer::drawShape(const Shape& shape, const Clip& clip, const Transform& t, Tint tint) {
    switch (shape.kind) {
        case Shape::Kind::Rect:
            drawRect(t.apply(shape.box()), shape, t, tint);
            break;
        case Shape::Kind::RoundRect:
        case Shape::Kind::Ellipse:
        case Shape::Kind::Polygon:
            drawRing(shape, t, tint);
            break;
        case Shape::Kind::Text: {
            const std::string& words = shape.dynamicText && shape.text.empty() ? clip.text : shape.text;
            drawText(words, t.apply(shape.box()), shape.fontSize * std::abs(t.sy), shade(shape.fill, tint.alpha, tint.keep));
            break;
        }
    }
}

void Renderer::drawRect(const Rect& box, const Shape& shape, const Transform& t, Tint tint) {
    if (box.empty) return;
    if (shape.filled) fillRect(box, shade(shape.fill, tint.alpha, tint.keep));
    if (shape.strokeWidth <= 0) return;
    // The outline is centred on the edge, as four bands that do not overlap.
    double wx = shape.strokeWidth * std::abs(t.sx), wy = shape.strokeWidth * std::abs(t.sy);
    Rect outer{box.left - wx / 2, box.top - wy / 2, box.right + wx / 2, box.bottom + wy / 2, false};
    SDL_Color stroke = shade(shape.stroke, tint.alpha, tint.keep);
    double innerHeight = outer.height() - 2 * wy;
    if (outer.width() <= 2 * wx || innerHeight <= 0) {
        fillRect(outer, stroke);
        return;
    }
    fillRect(Rect::of(outer.left, outer.top, outer.width(), wy), stroke);
    fillRect(Rect::of(outer.left, outer.bottom - wy, outer.width(), wy), stroke);
    fillRect(Rect::of(outer.left, outer.top + wy, wx, innerHeight), stroke);
    fillRect(Rect::of(outer.right - wx, outer.top + wy, wx, innerHeight), stroke);
}

void Renderer::drawRing(const Shape& shape, const Transform& t, Tint tint) {
    // The outline is built in the clip's coordinates, with as many segments as its size on
    // the output needs, then carried to the output.
    Rect local = shape.box();
    Rect out = t.apply(local);
    if (shape.kind == Shape::Kind::Ellipse) {
        ellipseRing(local, ellipseSegments(std::max(out.width(), out.height()) / 2), ring_);
    } else if (shape.kind == Shape::Kind::RoundRect) {
        roundRectRing(local, shape.radius, cornerSegments(shape.radius * meanScale(t)), ring_);
    } else {
        ring_.assign(shape.points.begin(), shape.points.end());
    }
    for (Point& p : ring_) p = t.apply(p);

    if (shape.filled) {
        triangulate(ring_, triangles_, scratch_);
        fillTriangles(ring_, triangles_, shade(shape.fill, tint.alpha, tint.keep));
    }
    if (shape.strokeWidth > 0) {
        band_.clear();
        triangles_.clear();
        strokeRing(ring_, shape.strokeWidth * meanScale(t), band_, triangles_);
        fillTriangles(band_, triangles_, shade(shape.stroke, tint.alpha, tint.keep));
    }
}

void Renderer::drawText(const std::string& words, const Rect& box, double pixelSize, SDL_Color colour) {
    if (words.empty() || colour.a == 0 || box.empty) return;
    const TextCache::Text* text = texts_.find(words, int(std::lround(pixelSize)));
    if (!text) return;
    SDL_SetTextureColorMod(text->texture, colour.r, colour.g, colour.b);
    SDL_SetTextureAlphaMod(text->texture, colour.a);
    // Whole pixels keep the glyphs sharp.
    Point c = box.centre();
    SDL_FRect dest{float(std::floor(c.x - text->width / 2.0 + 0.5)), float(std::floor(c.y - text->height / 2.0 + 0.5)),
                   float(text->width), float(text->height)};
    SDL_RenderCopyF(target_, text->texture, nullptr, &dest);
}

void Renderer::drawPicture(const Clip& clip, const Transform& t, Tint tint) {
    SDL_Texture* texture = pictures_.texture(clip.picture);
    if (!texture) return;
    SDL_FRect dest = toFRect(t.apply(Rect::of(0, 0, clip.picture->width, clip.picture->height)));
    int flip = (t.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.sy < 0 ? SDL_FLIP_VERTICAL : 0);
    SDL_SetTextureAlphaMod(texture, channel(255 * tint.alpha));
    SDL_RenderCopyExF(target_, texture, nullptr, &dest, 0, nullptr, SDL_RendererFlip(flip));
    if (tint.keep >= 1) return;
    // Brightness: the picture's own shape in white laid over it, as strong as the brightness.
    SDL_Texture* white = pictures_.silhouette(clip.picture);
    if (!white) return;
    SDL_SetTextureAlphaMod(white, channel(255 * tint.alpha * (1 - tint.keep)));
    SDL_RenderCopyExF(target_, white, nullptr, &dest, 0, nullptr, SDL_RendererFlip(flip));
}

void Renderer::drawOverlays(const OverlaySource& overlay, const Letterbox& view) {
    const Transform t = view.transform();
    for (const OverlaySource::Box& box : overlay.overlays()) {
        Rect area = t.apply(box.area);
        fillRect(area, shade(box.fill, 1, 1));
        // Dark words on a light box, light words on a dark one.
        double luminance = 0.299 * box.fill.r + 0.587 * box.fill.g + 0.114 * box.fill.b;
        SDL_Color words = luminance > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
        drawText(box.text, area, kOverlayTextSize * view.scale, words);
    }
}

}  // namespace rt
