#include "runtime/sdl/renderer.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/tessellate.h"
#include "runtime/sdl/whole_pixel.h"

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

bool finite(const Transform& t) {
    return std::isfinite(t.tx) && std::isfinite(t.ty) && std::isfinite(t.sx) && std::isfinite(t.sy);
}

// The scale a stroke takes under a transform that may stretch one axis more than the other.
double meanScale(const Transform& t) { return std::sqrt(std::abs(t.sx * t.sy)); }

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, Trace& trace, RendererOptions options)
    : target_(target),
      options_(std::move(options)),
      texts_(target, trace, options_.fontPath, options_.textCacheLimit),
      pictures_(target, trace) {
    SDL_RendererInfo info;
    softwareTarget_ = SDL_GetRendererInfo(target, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Renderer::forgetTextures() {
    invalidate();
    texts_.forgetTextures();
    pictures_.forgetTextures();
}

void Renderer::useColour(SDL_Color c) {
    // Opaque drawing skips blending, which the software renderer does pixel by pixel.
    SDL_SetRenderDrawBlendMode(target_, c.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(target_, c.r, c.g, c.b, c.a);
}

void Renderer::fillRects(const SDL_Rect* rects, int count, SDL_Color colour, std::vector<SDL_Rect>* kept) {
    if (count <= 0 || colour.a == 0) return;
    if (pass_ == Pass::Occlude) {
        if (colour.a == 255) coverage_.add(rects, count);
        paintLog_.fill(rects, count, colour);
        return;
    }
    useColour(colour);
    // Only opaque fills take SDL's streaming path; blending goes pixel by pixel wherever it starts.
    if (softwareTarget_ && colour.a == 255) {
        std::vector<SDL_Rect>& cut = kept ? *kept : cut_;
        if (!kept || kept->empty()) cutter_.cut(rects, count, cut);
        rects = cut.data();
        count = int(cut.size());
    }
    SDL_RenderFillRects(target_, rects, count);
}

void Renderer::fillPixels(const SDL_Rect& r, SDL_Color colour) {
    if (r.w > 0 && r.h > 0) fillRects(&r, 1, colour);
}

void Renderer::fillRect(const Rect& r, SDL_Color colour) {
    // Cut to the stage here: cut by the clip afterwards, rows cut at cache lines would start
    // again wherever the stage's edge falls.
    SDL_Rect pixels = pixelsOf(r), shown;
    if (SDL_IntersectRect(&pixels, &stagePixels_, &shown)) fillPixels(shown, colour);
}

void Renderer::fillBackground(SDL_Color colour) {
    coverage_.uncovered(background_);
    fillRects(background_.data(), int(background_.size()), colour);
}

void Renderer::fillBars(int width, int height) {
    const SDL_Rect& s = stagePixels_;
    const SDL_Color bars{options_.bars.r, options_.bars.g, options_.bars.b, 255};
    fillPixels({0, 0, width, s.y}, bars);
    fillPixels({0, s.y + s.h, width, height - s.y - s.h}, bars);
    fillPixels({0, s.y, s.x, s.h}, bars);
    fillPixels({s.x + s.w, s.y, width - s.x - s.w, s.h}, bars);
}

bool Renderer::render(const Stage& stage, const Letterbox& view, const OverlaySource* overlay) {
    FrameLook frame{0, 0, view};
    SDL_GetRendererOutputSize(target_, &frame.width, &frame.height);
    const SDL_Rect output{0, 0, frame.width, frame.height};
    SDL_Rect stagePixels = pixelsOf(view.stageArea());
    if (!SDL_IntersectRect(&stagePixels, &output, &stagePixels_)) stagePixels_ = {0, 0, 0, 0};
    if (!lookChanged(stage, frame, overlay)) return false;

    SDL_RenderSetClipRect(target_, nullptr);
    // Every pixel is drawn each frame, by the bars or the stage, so there is no clear.
    pass_ = Pass::Draw;
    fillBars(frame.width, frame.height);
    if (stagePixels_.w > 0 && stagePixels_.h > 0) {
        SDL_RenderSetClipRect(target_, &stagePixels_);
        const SDL_Color background = cover_ < 0 ? shade(options_.background, 1, 1) : coverColour_;
        coverage_.reset(stagePixels_);
        paintLog_.reset(stagePixels_, background);
        grounds_.clear();
        for (Pass pass : {Pass::Occlude, Pass::Draw}) {
            pass_ = pass;
            if (pass == Pass::Draw) fillBackground(background);
            index_ = 0;
            textIndex_ = 0;
            if (stage.hasRoot()) walk(stage.root(), view.transform(), Tint{});
            drawOverlays(view);
        }
        SDL_RenderSetClipRect(target_, nullptr);
    }
    pictures_.sweep();
    spanCache_.sweep();
    return true;
}

bool Renderer::lookChanged(const Stage& stage, const FrameLook& frame, const OverlaySource* overlay) {
    look_.clear();
    picturesNow_.clear();
    pass_ = Pass::Survey;
    cover_ = -1;
    index_ = 0;
    if (stage.hasRoot()) walk(stage.root(), frame.view.transform(), Tint{});
    boxes_.clear();
    if (overlay) boxes_ = overlay->overlays();
    auto sameBox = [](const OverlaySource::Box& a, const OverlaySource::Box& b) {
        return a.area.left == b.area.left && a.area.top == b.area.top && a.area.right == b.area.right &&
               a.area.bottom == b.area.bottom && a.area.empty == b.area.empty && a.fill.r == b.fill.r &&
               a.fill.g == b.fill.g && a.fill.b == b.fill.b && a.fill.a == b.fill.a && a.text == b.text;
    };
    bool same = drawn_ && frame == lastFrame_ && look_ == lastLook_ &&
                std::equal(boxes_.begin(), boxes_.end(), lastBoxes_.begin(), lastBoxes_.end(), sameBox);
    if (same) return false;
    drawn_ = true;
    lastFrame_ = frame;
    look_.swap(lastLook_);
    boxes_.swap(lastBoxes_);
    picturesNow_.swap(picturesDrawn_);
    return true;
}

void Renderer::walk(const Clip& clip, const Transform& parent, Tint tint) {
    if (!clip.visible) return;
    Tint own{tint.alpha * unitClamp(clip.alpha), tint.keep * (1 - unitClamp(clip.brightness))};
    if (own.alpha <= 0) return;  // nothing inside can show through
    Transform t = parent.then(Transform{clip.x, clip.y, clip.scaleX, clip.scaleY});
    if (!finite(t)) return;
    if (pass_ == Pass::Survey) {
        look_.push_back({&clip.symbol(), clip.currentFrame(), t.tx, t.ty, t.sx, t.sy, own,
                         clip.text.empty() ? 0 : std::hash<std::string>{}(clip.text), clip.picture.get()});
        if (clip.picture) picturesNow_.push_back(clip.picture);
    }

    // The symbol's spans are read in place: Clip::currentArt() would build a list every frame.
    const int frame = clip.currentFrame();
    for (const ArtSpan& span : clip.symbol().art) {
        if (frame < span.first || frame > span.last) continue;
        for (const Shape& shape : span.shapes) {
            if (pass_ == Pass::Survey) {
                if (coversStage(shape, t, own)) {
                    cover_ = index_;
                    coverColour_ = shade(shape.fill, own.alpha, own.keep);
                }
            } else if (index_ >= cover_) {
                drawShape(shape, clip, t, own, index_ == cover_);
            }
            ++index_;
        }
    }
    if (clip.picture) {
        if (pass_ != Pass::Survey && index_ >= cover_) drawPicture(clip, t, own);
        ++index_;
    }
    for (const ClipPtr& child : clip.children()) walk(*child, t, own);
}

bool Renderer::coversStage(const Shape& shape, const Transform& t, Tint tint) const {
    return shape.kind == Shape::Kind::Rect && shape.filled && shade(shape.fill, tint.alpha, tint.keep).a == 255 &&
           contains(pixelsOf(t.apply(shape.box())), stagePixels_);
}

void Renderer::drawShape(const Shape& shape, const Clip& clip, const Transform& t, Tint tint, bool isBackground) {
    switch (shape.kind) {
        case Shape::Kind::Rect:
            drawRect(shape, t, tint, isBackground);
            break;
        case Shape::Kind::RoundRect:
        case Shape::Kind::Ellipse:
        case Shape::Kind::Polygon:
            drawOutline(shape, t, tint);
            break;
        case Shape::Kind::Text: {
            const std::string& words = shape.dynamicText && shape.text.empty() ? clip.text : shape.text;
            drawText(words, t.apply(shape.box()), shape.fontSize * std::abs(t.sy),
                     shade(shape.fill, tint.alpha, tint.keep));
            break;
        }
    }
}

void Renderer::drawRect(const Shape& shape, const Transform& t, Tint tint, bool isBackground) {
    Rect box = t.apply(shape.box());
    if (box.empty) return;
    if (shape.filled && !isBackground) fillRect(box, shade(shape.fill, tint.alpha, tint.keep));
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

void Renderer::drawOutline(const Shape& shape, const Transform& t, Tint tint) {
    const SDL_Color fill = shade(shape.fill, tint.alpha, tint.keep), stroke = shade(shape.stroke, tint.alpha, tint.keep);
    if (shape.filled && fill.a > 0) {
        auto& spans = spanCache_.spans(shape, t, SpanCache::Paint::Fill, stagePixels_, [&](std::vector<SDL_Rect>& out) {
            buildOutline(shape, t);
            fill_.clear();
            fill_.addOutline(outline_);
            fill_.spans(stagePixels_, out);
        });
        fillRects(spans.rows.data(), int(spans.rows.size()), fill, &spans.cut);
    }
    if (shape.strokeWidth > 0 && stroke.a > 0) {
        auto& spans = spanCache_.spans(shape, t, SpanCache::Paint::Stroke, stagePixels_, [&](std::vector<SDL_Rect>& out) {
            buildOutline(shape, t);
            strokeOutlines(outline_, shape.strokeWidth * meanScale(t), outer_, inner_);
            fill_.clear();
            fill_.addOutline(outer_);
            fill_.addOutline(inner_);
            fill_.spans(stagePixels_, out);
        });
        fillRects(spans.rows.data(), int(spans.rows.size()), stroke, &spans.cut);
    }
}

void Renderer::buildOutline(const Shape& shape, const Transform& t) {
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

void Renderer::drawText(const std::string& words, const Rect& box, double pixelSize, SDL_Color colour) {
    if (words.empty() || colour.a == 0 || box.empty) return;
    const int size = wholePixel(std::round(pixelSize));
    const TextCache::Text* text = texts_.find(words, size, colour);
    // Both passes meet the same texts, so each text's ground is found by its place in the frame.
    std::optional<SDL_Color> ground;
    if (pass_ == Pass::Draw && textIndex_ < grounds_.size()) ground = grounds_[textIndex_++];
    if (!text) {
        if (pass_ == Pass::Occlude) grounds_.push_back(std::nullopt);
        return;
    }
    // Whole pixels keep the glyphs sharp.
    Point c = box.centre();
    const SDL_Point at{wholePixel(std::floor(c.x - text->width / 2.0 + 0.5)) + text->ink.x,
                       wholePixel(std::floor(c.y - text->height / 2.0 + 0.5)) + text->ink.y};
    if (pass_ == Pass::Occlude) {
        noteText(*text, at, colour);
        return;
    }
    if (ground) {
        // Laid on its ground, the whole box is drawn in one copy; the background left it out,
        // so a text that cannot be drawn so leaves its ground there.
        SDL_Rect dest{at.x, at.y, text->ink.w, text->ink.h};
        text = texts_.find(words, size, colour, ground);
        if (text)
            SDL_RenderCopy(target_, text->texture, nullptr, &dest);
        else
            fillPixels(dest, *ground);
        return;
    }
    SDL_SetTextureAlphaMod(text->texture, colour.a);
    for (const SDL_Rect& box : text->boxes) {
        SDL_Rect dest{at.x + box.x, at.y + box.y, box.w, box.h};
        SDL_RenderCopy(target_, text->texture, &box, &dest);
    }
}

void Renderer::noteText(const TextCache::Text& text, SDL_Point at, SDL_Color colour) {
    const SDL_Rect box{at.x, at.y, text.ink.w, text.ink.h};
    std::optional<SDL_Color> ground;
    if (colour.a == 255) ground = paintLog_.solidUnder(box);
    grounds_.push_back(ground);
    if (ground) coverage_.add(&box, 1);  // laid on its ground, the text is an opaque box
    paintLog_.unknown(box);
}

void Renderer::drawPicture(const Clip& clip, const Transform& t, Tint tint) {
    SDL_Rect dest = pixelsOf(t.apply(Rect::of(0, 0, clip.picture->width, clip.picture->height)));
    if (pass_ == Pass::Occlude) {
        paintLog_.unknown(dest);
        return;
    }
    SDL_Texture* texture = pictures_.texture(clip.picture);
    if (!texture) return;
    int flip = (t.sx < 0 ? SDL_FLIP_HORIZONTAL : 0) | (t.sy < 0 ? SDL_FLIP_VERTICAL : 0);
    auto copy = [&](SDL_Texture* source) {
        // A flip takes the software renderer's slow path, so only a flipped picture goes there.
        if (flip)
            SDL_RenderCopyEx(target_, source, nullptr, &dest, 0, nullptr, SDL_RendererFlip(flip));
        else
            SDL_RenderCopy(target_, source, nullptr, &dest);
    };
    SDL_SetTextureAlphaMod(texture, channel(255 * tint.alpha));
    copy(texture);
    if (tint.keep >= 1) return;
    // Brightness: the picture's own shape in white laid over it, as strong as the brightness.
    SDL_Texture* white = pictures_.silhouette(clip.picture);
    if (!white) return;
    SDL_SetTextureAlphaMod(white, channel(255 * tint.alpha * (1 - tint.keep)));
    copy(white);
}

void Renderer::drawOverlays(const Letterbox& view) {
    const Transform t = view.transform();
    for (const OverlaySource::Box& box : lastBoxes_) {
        Rect area = t.apply(box.area);
        fillRect(area, shade(box.fill, 1, 1));
        // Dark words on a light box, light words on a dark one.
        double luminance = 0.299 * box.fill.r + 0.587 * box.fill.g + 0.114 * box.fill.b;
        SDL_Color words = luminance > 140 ? SDL_Color{0, 0, 0, 255} : SDL_Color{255, 255, 255, 255};
        drawText(box.text, area, kOverlayTextSize * view.scale, words);
    }
}

}  // namespace rt
