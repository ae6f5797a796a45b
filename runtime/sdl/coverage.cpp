#include "runtime/sdl/coverage.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace rt {

namespace {
constexpr int kBits = 64;

// The bits [from, to) of one word set.
uint64_t bitsFrom(int from, int to) {
    const uint64_t upTo = to >= kBits ? ~0ULL : (1ULL << to) - 1;
    return upTo & ~((1ULL << from) - 1);
}
}  // namespace

void Coverage::reset(const SDL_Rect& area) {
    area_ = area;
    const int width = std::max(area.w, 0), height = std::max(area.h, 0);
    words_ = std::size_t(width + kBits - 1) / kBits;
    bits_.assign(words_ * std::size_t(height), 0);
    if (width % kBits == 0) return;
    const uint64_t beyond = ~bitsFrom(0, width % kBits);
    for (int i = 0; i < height; ++i) row(i)[words_ - 1] = beyond;
}

void Coverage::add(const SDL_Rect* rects, int count) {
    const int areaRight = area_.x + area_.w, areaBottom = area_.y + area_.h;
    for (int k = 0; k < count; ++k) {
        const SDL_Rect& r = rects[k];
        const int left = std::max(r.x, area_.x) - area_.x, right = std::min(r.x + r.w, areaRight) - area_.x;
        const int top = std::max(r.y, area_.y) - area_.y, bottom = std::min(r.y + r.h, areaBottom) - area_.y;
        if (left >= right || top >= bottom) continue;
        const int firstWord = left / kBits, lastWord = (right - 1) / kBits;
        const uint64_t firstBits = bitsFrom(left % kBits, firstWord == lastWord ? right - firstWord * kBits : kBits);
        const uint64_t lastBits = bitsFrom(0, right - lastWord * kBits);
        const std::size_t stride = words_;
        uint64_t* bits = row(top);
        for (int i = top; i < bottom; ++i, bits += stride)
            for (int w = firstWord; w <= lastWord; ++w)
                bits[w] |= w == firstWord ? firstBits : w == lastWord ? lastBits : ~0ULL;
    }
}

int Coverage::nextClear(const uint64_t* bits, int from) const {
    for (int w = from / kBits; w < int(words_); ++w) {
        uint64_t clear = ~bits[w] & (w == from / kBits ? bitsFrom(from % kBits, kBits) : ~0ULL);
        if (clear) return w * kBits + std::countr_zero(clear);
    }
    return int(words_) * kBits;
}

int Coverage::nextSet(const uint64_t* bits, int from) const {
    for (int w = from / kBits; w < int(words_); ++w) {
        uint64_t set = bits[w] & (w == from / kBits ? bitsFrom(from % kBits, kBits) : ~0ULL);
        if (set) return w * kBits + std::countr_zero(set);
    }
    return int(words_) * kBits;
}

void Coverage::uncovered(std::vector<SDL_Rect>& out) const {
    out.clear();
    const int width = std::max(area_.w, 0), height = std::max(area_.h, 0);
    std::size_t previousStart = 0, previousCount = 0;
    for (int i = 0; i < height; ++i) {
        const uint64_t* bits = row(i);
        // Under the same cover as the row above, a row leaves what that one left.
        if (i > 0 && std::memcmp(bits, row(i - 1), words_ * sizeof(uint64_t)) == 0) {
            for (std::size_t k = 0; k < previousCount; ++k) ++out[previousStart + k].h;
            continue;
        }
        const std::size_t rowStart = out.size();
        for (int x = nextClear(bits, 0); x < width;) {
            const int end = nextSet(bits, x);
            out.push_back({area_.x + x, area_.y + i, end - x, 1});
            x = end < width ? nextClear(bits, end) : width;
        }
        previousStart = rowStart;
        previousCount = out.size() - rowStart;
    }
}

bool Coverage::coversAny(const SDL_Rect& r) const {
    const int left = std::max(r.x, area_.x) - area_.x, right = std::min(r.x + r.w, area_.x + area_.w) - area_.x;
    const int top = std::max(r.y, area_.y) - area_.y, bottom = std::min(r.y + r.h, area_.y + area_.h) - area_.y;
    for (int i = top; i < bottom && left < right; ++i)
        if (nextSet(row(i), left) < right) return true;
    return false;
}

SDL_Rect Coverage::uncoveredRows(const SDL_Rect& r) const {
    const int left = std::max(r.x, area_.x) - area_.x, right = std::min(r.x + r.w, area_.x + area_.w) - area_.x;
    int top = std::max(r.y, area_.y) - area_.y, bottom = std::min(r.y + r.h, area_.y + area_.h) - area_.y;
    if (left >= right) return {area_.x + left, area_.y + top, 0, 0};
    while (top < bottom && nextClear(row(top), left) >= right) ++top;
    while (bottom > top && nextClear(row(bottom - 1), left) >= right) --bottom;
    return {area_.x + left, area_.y + top, right - left, std::max(bottom - top, 0)};
}

void Coverage::uncoveredIn(const SDL_Rect& r, std::vector<SDL_Rect>& out) const {
    const int left = std::max(r.x, area_.x) - area_.x, right = std::min(r.x + r.w, area_.x + area_.w) - area_.x;
    const int top = std::max(r.y, area_.y) - area_.y, bottom = std::min(r.y + r.h, area_.y + area_.h) - area_.y;
    std::size_t previousStart = out.size(), previousCount = 0;
    for (int i = top; i < bottom && left < right; ++i) {
        const uint64_t* bits = row(i);
        const std::size_t rowStart = out.size();
        for (int x = nextClear(bits, left); x < right;) {
            const int end = std::min(nextSet(bits, x), right);
            out.push_back({area_.x + x, area_.y + i, end - x, 1});
            x = end < right ? nextClear(bits, end) : right;
        }
        // A row that leaves what the row above left makes those rectangles taller.
        const std::size_t count = out.size() - rowStart;
        bool alike = count == previousCount && count > 0;
        for (std::size_t k = 0; alike && k < count; ++k)
            alike = out[rowStart + k].x == out[previousStart + k].x && out[rowStart + k].w == out[previousStart + k].w;
        if (alike) {
            out.resize(rowStart);
            for (std::size_t k = 0; k < count; ++k) ++out[previousStart + k].h;
            continue;
        }
        previousStart = rowStart;
        previousCount = count;
    }
}

}  // namespace rt
