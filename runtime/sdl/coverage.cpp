/*
 * Prepares the bit map for a new area and tells how much of a rectangle is still open; reset must
 * come first, as it sizes the rows that the other methods index.
 */
#include "runtime/sdl/coverage.h"

#include <cstring>

namespace rt {

void Coverage::reset(const SDL_Rect& area) {
    area_ = area;
    const int width = std::max(area.w, 0), height = std::max(area.h, 0);
    words_ = std::size_t(width + kBits - 1) / kBits;
    bits_.resize(words_ * std::size_t(height));
    // resize sets only the words it adds, so those kept from the last area are cleared here.
    std::memset(bits_.data(), 0, bits_.size() * sizeof(uint64_t));
    reached_.assign(std::size_t(height), 0);
    full_.assign(std::size_t(height), 0);
    if (width % kBits == 0) return;
    // A width of 100 takes two words a row, the second using 36 bits. Its other 28 are set so that
    // the word can become all ones and count as wholly covered.
    const uint64_t beyond = ~bitsFrom(0, width % kBits);
    for (int i = 0; i < height; ++i) row(i)[words_ - 1] = beyond;
}

Coverage::Shows Coverage::shows(int top, int bottom, int left, int right) const {
    top = std::max(top, area_.y) - area_.y, bottom = std::min(bottom, area_.y + area_.h) - area_.y;
    left = std::max(left, area_.x) - area_.x, right = std::min(right, area_.x + area_.w) - area_.x;
    if (top >= bottom || left >= right) return Shows::None;
    const int firstWord = wordOf(left), lastWord = wordOf(right - 1);
    uint64_t set = 0, clear = 0;
    for (int i = top; i < bottom; ++i) {
        const uint64_t* bits = row(i);
        for (int w = firstWord; w <= lastWord; ++w) {
            const uint64_t mask = bitsFrom(w == firstWord ? bitOf(left) : 0, w == lastWord ? right - w * kBits : kBits);
            set |= bits[w] & mask;
            clear |= ~bits[w] & mask;
        }
        if (set && clear) return Shows::Part;
    }
    // The rectangle is not empty here, so exactly one of `set` and `clear` is non-zero.
    return set ? Shows::None : Shows::All;
}

void Coverage::cover(int top, int bottom, int left, int right) {
    walk(top, bottom, left, right, true, [](int, int, int) {});
}

}  // namespace rt
