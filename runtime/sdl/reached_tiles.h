#pragma once

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rt {

// Which tiles of an area paint has reached: a coarse map, 64 tiles across, each a few rows
// tall, that answers whether a box may meet any of that paint in a few words.
class ReachedTiles {
public:
    void reset(const SDL_Rect& area) {
        area_ = area;
        tileWidth_ = std::max(1, (area.w + kAcross - 1) / kAcross);
        rows_.assign(std::size_t(std::max(0, (area.h + kTileHeight - 1) / kTileHeight)), 0);
    }
    void mark(const SDL_Rect& box) {
        const Tiles t = tilesOf(box);
        for (int r = t.top; r < t.bottom; ++r) rows_[std::size_t(r)] |= t.across;
    }
    bool meets(const SDL_Rect& box) const {
        const Tiles t = tilesOf(box);
        uint64_t reached = 0;
        for (int r = t.top; r < t.bottom; ++r) reached |= rows_[std::size_t(r)];
        return (reached & t.across) != 0;
    }

private:
    static constexpr int kAcross = 64, kTileHeight = 8;
    // Rows of tiles [top, bottom), the tiles across them a bit each.
    struct Tiles {
        int top = 0, bottom = 0;
        uint64_t across = 0;
    };
    Tiles tilesOf(const SDL_Rect& box) const {
        const int left = std::max(box.x, area_.x) - area_.x, right = std::min(box.x + box.w, area_.x + area_.w) - area_.x;
        const int top = std::max(box.y, area_.y) - area_.y, bottom = std::min(box.y + box.h, area_.y + area_.h) - area_.y;
        if (left >= right || top >= bottom) return {};
        const int first = left / tileWidth_, last = (right - 1) / tileWidth_;
        const uint64_t upToLast = last == kAcross - 1 ? ~0ULL : (2ULL << last) - 1;
        return {top / kTileHeight, (bottom - 1) / kTileHeight + 1, upToLast & ~((1ULL << first) - 1)};
    }

    SDL_Rect area_{};
    int tileWidth_ = 1;
    std::vector<uint64_t> rows_;
};

}  // namespace rt
