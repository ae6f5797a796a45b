#pragma once

#include <SDL.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace rt {

// Which pixels of an area opaque paint has reached, a bit per pixel, row by row. The compositor
// walks a frame's paint from the top down and asks it where each fill still shows.
class Coverage {
public:
    void reset(const SDL_Rect& area);
    // For each row of [top, bottom) x [left, right) within the area, calls `run(y, left, right)`
    // for each stretch no cover has reached, then covers the row's part when `covers` is set.
    // Most rows are wholly shown or wholly covered, and cost a word or two of bits each.
    template <class Run>
    void walk(int top, int bottom, int left, int right, bool covers, Run&& run) {
        top = std::max(top, area_.y), bottom = std::min(bottom, area_.y + area_.h);
        const int x0 = std::max(left, area_.x) - area_.x, x1 = std::min(right, area_.x + area_.w) - area_.x;
        if (top >= bottom || x0 >= x1) return;
        const int firstWord = wordOf(x0), lastWord = wordOf(x1 - 1);
        const uint64_t firstBits = bitsFrom(bitOf(x0), firstWord == lastWord ? x1 - firstWord * kBits : kBits);
        const uint64_t lastBits = bitsFrom(0, x1 - lastWord * kBits);
        uint64_t* bits = row(top - area_.y);
        const int last = lastWord - firstWord;
        if (last == 0) {
            // Within one word, as the narrow spans of outlines are: a test and a store a row.
            for (int y = top; y < bottom; ++y, bits += words_) {
                uint64_t& word = bits[firstWord];
                const uint64_t covered = word & firstBits;
                if (!covered) {
                    run(y, area_.x + x0, area_.x + x1);
                } else if (covered != firstBits) {
                    auto rowRun = [&](int l, int r) { run(y, l, r); };
                    eachOpen(bits, full_[std::size_t(y - area_.y)], x0, x1, rowRun);
                }
                if (covers) {
                    word |= firstBits;
                    mark(y, firstWord, firstWord + 1, word == ~0ULL ? firstWord : firstWord + 1, firstWord + 1);
                }
            }
            return;
        }
        // The words between the first and the last are asked of the rows' summaries, those past
        // the 64th one by one.
        const uint64_t between = bitsFrom(std::min(firstWord + 1, kBits), std::min(lastWord, kBits));
        const int unsummed = std::max(1, kBits - firstWord);
        for (int y = top; y < bottom; ++y, bits += words_) {
            uint64_t* words = bits + firstWord;
            const std::size_t i = std::size_t(y - area_.y);
            uint64_t covered = (words[0] & firstBits) | (words[last] & lastBits) | (reached_[i] & between);
            uint64_t open = (~words[0] & firstBits) | (~words[last] & lastBits) | (~full_[i] & between);
            for (int w = unsummed; w < last; ++w) covered |= words[w], open |= ~words[w];
            if (!open) continue;  // wholly covered already
            if (!covered) {
                run(y, area_.x + x0, area_.x + x1);
            } else {
                auto rowRun = [&](int l, int r) { run(y, l, r); };
                eachOpen(bits, full_[i], x0, x1, rowRun);
            }
            if (!covers) continue;
            words[0] |= firstBits;
            // A row covers a word or two: stores in line beat the call the compiler makes of
            // this loop, which the barrier keeps it from seeing as one.
            for (int w = 1; w < last; ++w) {
                words[w] = ~0ULL;
                asm("" : "+r"(w));
            }
            words[last] |= lastBits;
            mark(y, firstWord, lastWord + 1, words[0] == ~0ULL ? firstWord : firstWord + 1,
                 words[last] == ~0ULL ? lastWord + 1 : lastWord);
        }
    }
    // How much of rows [top, bottom) x [left, right) within the area shows: none of it, all of it
    // or a part.
    enum class Shows { None, All, Part };
    Shows shows(int top, int bottom, int left, int right) const;
    void cover(int top, int bottom, int left, int right);

private:
    static constexpr int kBits = 64;
    // Bits [0, n) set, for n from 0 to 64, looked up: it is asked for at every end of every run.
    static constexpr auto kBelow = [] {
        std::array<uint64_t, kBits + 1> below{};
        for (int n = 0; n < kBits; ++n) below[std::size_t(n)] = (1ULL << n) - 1;
        below[kBits] = ~0ULL;
        return below;
    }();
    static uint64_t below(int n) { return kBelow[std::size_t(n)]; }
    // The word and the bit in it of pixel x of a row, x never negative: a shift and a mask.
    static int wordOf(int x) { return int(unsigned(x) / kBits); }
    static int bitOf(int x) { return int(unsigned(x) % kBits); }
    // The bits [from, to) of one word set.
    static uint64_t bitsFrom(int from, int to) { return below(to) & ~below(from); }
    // Marks words [from, to) of row `y` as reached by a cover, and [fullFrom, fullTo) of them,
    // every bit of which is set, as wholly covered.
    void mark(int y, int from, int to, int fullFrom, int fullTo) {
        const std::size_t i = std::size_t(y - area_.y);
        reached_[i] |= bitsFrom(std::min(from, kBits), std::min(to, kBits));
        full_[i] |= bitsFrom(std::min(fullFrom, kBits), std::min(fullTo, kBits));
    }
    const uint64_t* row(int i) const { return bits_.data() + std::size_t(i) * words_; }
    uint64_t* row(int i) { return bits_.data() + std::size_t(i) * words_; }
    // Calls `run(left, right)` (in the area's pixels) for each stretch of clear bits of the row
    // `bits`, whose wholly covered words are `rowFull`, within [x0, x1), a word at a time.
    template <class Run>
    void eachOpen(const uint64_t* bits, uint64_t rowFull, int x0, int x1, Run& run) const {
        const int firstWord = wordOf(x0), lastWord = wordOf(x1 - 1);
        int start = -1;  // where a stretch still open at the last word's end began
        auto scan = [&](int w, uint64_t open) __attribute__((always_inline)) {
            const int base = w * kBits;
            if (start >= 0) {
                if (open == ~0ULL) return;
                const int end = std::countr_zero(~open);
                run(area_.x + start, area_.x + base + end);
                start = -1;
                open &= ~below(end);
            }
            while (open) {
                const int from = std::countr_zero(open);
                const uint64_t closed = ~open & ~below(from);
                if (!closed) {
                    start = base + from;
                    return;
                }
                const int end = std::countr_zero(closed);
                run(area_.x + base + from, area_.x + base + end);
                open &= ~below(end);
            }
        };
        const uint64_t firstOpen = ~bits[firstWord] & ~below(bitOf(x0));
        if (firstWord == lastWord) {
            scan(firstWord, firstOpen & below(x1 - firstWord * kBits));
        } else {
            scan(firstWord, firstOpen);
            // The words between are taken from the row's wholly covered ones: only the others
            // are scanned, and a stretch still open ends where covered words begin.
            int next = firstWord + 1;  // the first word between not yet scanned or passed
            auto passTo = [&](int w) {
                if (start >= 0 && w > next) run(area_.x + start, area_.x + next * kBits), start = -1;
            };
            for (uint64_t notFull = ~rowFull & bitsFrom(std::min(next, kBits), std::min(lastWord, kBits)); notFull;
                 notFull &= notFull - 1) {
                const int w = std::countr_zero(notFull);
                passTo(w);
                scan(w, ~bits[w]);
                next = w + 1;
            }
            for (int w = std::max(next, kBits); w < lastWord; ++w) {
                if (bits[w] == ~0ULL && start < 0) continue;
                passTo(w);
                scan(w, ~bits[w]);
                next = w + 1;
            }
            passTo(lastWord);
            scan(lastWord, ~bits[lastWord] & below(x1 - lastWord * kBits));
        }
        if (start >= 0) run(area_.x + start, area_.x + x1);
    }

    SDL_Rect area_{};
    std::size_t words_ = 0;
    std::vector<uint64_t> bits_;  // set: covered; the bits past the area's right edge are set
    // A row's words that a cover has reached and those it has wholly covered, a bit each; the
    // words of a row past its 64th are not kept here and are looked at one by one.
    std::vector<uint64_t> reached_, full_;
};

}  // namespace rt
