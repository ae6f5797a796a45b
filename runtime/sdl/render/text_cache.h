#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "runtime/trace.h"

namespace rt {

// Rendered text as textures, by (text, pixel size, colour, ground). The colour is rendered into
// the texture rather than applied by colour modulation, which would take the software renderer
// off its fast blit; alpha is left to the caller's alpha modulation.
// A texture holds only the box around the ink, in a format whose colours lie where the window's
// do (again the software renderer's fast blit), and comes with the boxes of it worth drawing
// (see inkBoxes). Text to be drawn on a known solid colour, its ground, can be had already laid
// on it: an opaque texture, copied instead of blended, and its pixels. The cache holds at most
// `limit` textures and lets the least recently used go first.
class TextCache {
public:
    struct Text {
        SDL_Texture* texture = nullptr;  // null: nothing to draw (no ink, or it could not be rendered)
        int width = 0, height = 0;       // the text as laid out, which is what gets placed
        SDL_Rect ink{};                  // where the texture lies in that layout, and its size
        std::vector<SDL_Rect> boxes;    // the boxes of the texture that hold ink
        // Text laid on its ground, also as pixels for a caller to copy itself: rows of ink.w
        // pixels, one after another, in XRGB8888. Empty when the ground's format is another.
        std::vector<uint32_t> laid;
    };

    // A font that cannot be opened writes one trace line, and no text is drawn.
    TextCache(SDL_Renderer* target, Trace& trace, const std::string& fontPath, std::size_t limit);
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    bool hasFont() const { return font_ != nullptr; }
    // The text at a pixel size in an opaque colour (its alpha is ignored), on a ground colour
    // when one is given; null when there is no font or nothing to draw. Lines break at '\n' and
    // are centred on each other.
    const Text* find(std::string_view text, int pixelSize, SDL_Color colour,
                     std::optional<SDL_Color> ground = std::nullopt);
    // Textures are lost with a reset device; they are made again when next asked for.
    void forgetTextures();
    std::size_t size() const { return entries_.size(); }

    static constexpr int kMaxPixelSize = 512;

private:
    // Size, colour and ground packed in one number: the size from bit 50, a flag for a ground at
    // bit 49, the ground's red, green, blue from bit 24, the colour's below.
    struct Key {
        std::string text;
        uint64_t look;
    };
    struct KeyView {
        std::string_view text;
        uint64_t look;
    };
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const {
            return std::hash<std::string_view>{}(k.text) * 31 + std::hash<uint64_t>{}(k.look);
        }
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.look}); }
    };
    struct Equal {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.look}; }
        static KeyView view(const KeyView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            return view(a).look == view(b).look && view(a).text == view(b).text;
        }
    };
    struct Entry {
        Text text;
        uint64_t lastUsed = 0;
    };

    Text render(const std::string& text, int pixelSize, SDL_Color colour, std::optional<SDL_Color> ground);
    void evictOldest();

    SDL_Renderer* target_;
    Uint32 format_;        // text with alpha
    Uint32 opaqueFormat_;  // text laid on its ground
    Trace& trace_;
    std::size_t limit_;
    bool ttfStarted_ = false;
    TTF_Font* font_ = nullptr;
    int fontSize_ = 0;
    uint64_t useClock_ = 0;
    std::unordered_map<Key, Entry, Hash, Equal> entries_;
};

}  // namespace rt
