/*
 * Renders text through SDL_ttf into textures and keeps them for later frames. A lookup packs the
 * text's look into one number; a miss lays the text out, crops it to its ink, blends it onto a
 * ground when one is given, and uploads it. Failures and texts without ink are kept too, as
 * entries with no texture, and a use clock decides which entry goes when the limit is passed. A
 * returned pointer holds only until its entry is evicted or the textures are forgotten.
 */
#include "runtime/sdl/render/text_cache.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "runtime/sdl/render/ink_boxes.h"

namespace rt {

namespace {
constexpr int kOpeningSize = 16;

// The window's colour channels with alpha in the spare byte: ARGB8888 on the usual XRGB8888
// window. Without a window (an offscreen surface) ARGB8888, which suits the surfaces drawn on.
Uint32 textFormatFor(SDL_Renderer* target) {
    SDL_Window* window = SDL_RenderGetWindow(target);
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    if (window && SDL_PixelFormatEnumToMasks(SDL_GetWindowPixelFormat(window), &bits, &r, &g, &b, &a)) {
        // On XRGB8888 the colour masks fill the low 24 bits, so their complement is the alpha byte
        // and the result is ARGB8888. On a 16-bit window the complement fits no known format, and
        // the fallback below is taken.
        Uint32 withAlpha = SDL_MasksToPixelFormatEnum(32, r, g, b, ~(r | g | b));
        if (withAlpha != SDL_PIXELFORMAT_UNKNOWN && SDL_ISPIXELFORMAT_ALPHA(withAlpha)) return withAlpha;
    }
    return SDL_PIXELFORMAT_ARGB8888;
}

Uint32 withoutAlpha(Uint32 format) {
    int bits = 0;
    Uint32 r = 0, g = 0, b = 0, a = 0;
    SDL_PixelFormatEnumToMasks(format, &bits, &r, &g, &b, &a);
    return SDL_MasksToPixelFormatEnum(32, r, g, b, 0);
}

uint64_t rgbOf(SDL_Color c) { return uint64_t(c.r) << 16 | uint64_t(c.g) << 8 | c.b; }

struct SurfaceFree {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
}  // namespace

// The limit is at least 1, as with 0 find would evict the very entry it is about to return.
TextCache::TextCache(SDL_Renderer* target, Trace& trace, const std::string& fontPath, std::size_t limit)
    : target_(target),
      format_(textFormatFor(target)),
      opaqueFormat_(withoutAlpha(format_)),
      trace_(trace),
      limit_(std::max<std::size_t>(limit, 1)) {
    if (TTF_Init() != 0) {
        trace_.line(std::string("text is not drawn: the font library did not start: ") + TTF_GetError());
        return;
    }
    ttfStarted_ = true;
    font_ = TTF_OpenFont(fontPath.c_str(), kOpeningSize);
    if (!font_) {
        trace_.line("text is not drawn: cannot open the font " + fontPath + ": " + TTF_GetError());
        return;
    }
    fontSize_ = kOpeningSize;
    TTF_SetFontWrappedAlign(font_, TTF_WRAPPED_ALIGN_CENTER);
}

TextCache::~TextCache() {
    forgetTextures();
    // The font is closed while the library still runs, and TTF_Quit answers only a TTF_Init that
    // succeeded, whether or not a font was opened.
    if (font_) TTF_CloseFont(font_);
    if (ttfStarted_) TTF_Quit();
}

void TextCache::forgetTextures() {
    for (auto& [key, entry] : entries_)
        if (entry.text.texture) SDL_DestroyTexture(entry.text.texture);
    entries_.clear();
}

const TextCache::Text* TextCache::find(std::string_view text, int pixelSize, SDL_Color colour,
                                       std::optional<SDL_Color> ground) {
    if (!font_ || text.empty() || pixelSize < 1) return nullptr;
    // The cap also keeps the size within bits 50 to 59 of the packed look.
    pixelSize = std::min(pixelSize, kMaxPixelSize);
    const uint64_t look = uint64_t(pixelSize) << 50 | (ground ? 1ULL << 49 | rgbOf(*ground) << 24 : 0) | rgbOf(colour);
    // The view is looked up as it is, so a hit copies no string.
    auto found = entries_.find(KeyView{text, look});
    if (found == entries_.end()) {
        std::string owned(text);
        Text made = render(owned, pixelSize, colour, ground);
        found = entries_.emplace(Key{std::move(owned), look}, Entry{made, 0}).first;
        // Stamped before the eviction: still at 0, the new entry would count as the oldest and be
        // erased, leaving found dangling.
        found->second.lastUsed = ++useClock_;
        if (entries_.size() > limit_) evictOldest();
    } else {
        found->second.lastUsed = ++useClock_;
    }
    return found->second.text.texture ? &found->second.text : nullptr;
}

// Scans the whole table, but only when a miss has taken the cache past its limit.
void TextCache::evictOldest() {
    auto oldest = std::min_element(entries_.begin(), entries_.end(),
                                   [](const auto& a, const auto& b) { return a.second.lastUsed < b.second.lastUsed; });
    if (oldest->second.text.texture) SDL_DestroyTexture(oldest->second.text.texture);
    entries_.erase(oldest);
}

TextCache::Text TextCache::render(const std::string& text, int pixelSize, SDL_Color colour,
                                  std::optional<SDL_Color> ground) {
    // fontSize_ changes only when the font did, so a size that could not be set is tried again by
    // the next render that wants it.
    if (pixelSize != fontSize_ && TTF_SetFontSize(font_, pixelSize) == 0) fontSize_ = pixelSize;
    // Alpha is no part of the key, so texts that differ only in alpha share this opaque rendering.
    colour.a = 255;
    Surface laidOut(text.find('\n') == std::string::npos ? TTF_RenderUTF8_Blended(font_, text.c_str(), colour)
                                                          : TTF_RenderUTF8_Blended_Wrapped(font_, text.c_str(), colour, 0));
    // A failure is kept in the cache as an empty entry, so it is traced once, not every frame.
    if (!laidOut) {
        trace_.line("cannot draw the text '" + text + "': " + TTF_GetError());
        return {};
    }
    Surface surface(SDL_ConvertSurfaceFormat(laidOut.get(), format_, 0));
    if (!surface) {
        trace_.line("cannot draw the text '" + text + "': " + SDL_GetError());
        return {};
    }
    Text made{nullptr, surface->w, surface->h, {}, inkBoxes(*surface), {}};
    if (made.boxes.empty()) return made;  // only spaces
    SDL_Rect& ink = made.ink;
    ink = made.boxes.front();
    for (const SDL_Rect& box : made.boxes) SDL_UnionRect(&ink, &box, &ink);
    // Boxes become relative to the texture's corner: with the ink starting at x 3, a box at x 5
    // moves to 2.
    for (SDL_Rect& box : made.boxes) box.x -= ink.x, box.y -= ink.y;
    // The ink's box alone, or the ink laid on its ground as the software renderer would blend it.
    Surface source;
    if (ground) {
        source.reset(SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, opaqueFormat_));
        if (source) {
            SDL_FillRect(source.get(), nullptr, SDL_MapRGB(source->format, ground->r, ground->g, ground->b));
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_BLEND);
            SDL_BlitSurface(surface.get(), &ink, source.get(), nullptr);
        }
    } else {
        source.reset(SDL_CreateRGBSurfaceWithFormat(0, ink.w, ink.h, 32, format_));
        if (source) {
            // Copied without blending, so the ink's alpha reaches the texture unchanged instead of
            // being mixed into the empty surface.
            SDL_SetSurfaceBlendMode(surface.get(), SDL_BLENDMODE_NONE);
            SDL_BlitSurface(surface.get(), &ink, source.get(), nullptr);
        }
    }
    if (ground && source && source->format->format == SDL_PIXELFORMAT_RGB888) {
        made.laid.resize(std::size_t(ink.w) * std::size_t(ink.h));
        // Row by row, since the surface's pitch may be wider than its pixels while laid has no
        // gaps.
        for (int y = 0; y < ink.h; ++y)
            std::memcpy(made.laid.data() + std::size_t(y) * std::size_t(ink.w),
                        static_cast<const uint8_t*>(source->pixels) + std::ptrdiff_t(y) * source->pitch,
                        std::size_t(ink.w) * sizeof(uint32_t));
    }
    if (source) made.texture = SDL_CreateTexture(target_, source->format->format, SDL_TEXTUREACCESS_STATIC, ink.w, ink.h);
    // A missing source leaves the texture null, so the first test also keeps source from being
    // dereferenced.
    if (!made.texture || SDL_UpdateTexture(made.texture, nullptr, source->pixels, source->pitch) != 0) {
        trace_.line("cannot draw the text '" + text + "': " + SDL_GetError());
        if (made.texture) SDL_DestroyTexture(made.texture);
        return {};
    }
    SDL_SetTextureBlendMode(made.texture, ground ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return made;
}

}  // namespace rt
