#include "runtime/sdl/line_cutter.h"

namespace rt {

namespace {
constexpr int kLinePixels = 16;  // 64-byte cache lines of 4-byte pixels

int lineAtOrAfter(int x) { return (x + kLinePixels - 1) / kLinePixels * kLinePixels; }
int lineAtOrBefore(int x) { return x / kLinePixels * kLinePixels; }
}  // namespace

void LineCutter::cut(const SDL_Rect* rects, int count, std::vector<SDL_Rect>& out) {
    out.clear();
    above_.clear();
    here_.clear();
    for (int i = 0; i < count; ++i) {
        const SDL_Rect& r = rects[i];
        if (r.w <= 0 || r.h <= 0) continue;
        if (out.empty() || r.y != bandTop_) {
            above_.swap(here_);
            here_.clear();
            next_ = 0;
            bandTop_ = r.y;
        }
        // Narrow rows and rows at negative columns (clipped away by SDL anyway) stay whole.
        if (r.w < kLinePixels || r.x < 0) {
            place(r, out);
            continue;
        }
        const int right = r.x + r.w, middleLeft = lineAtOrAfter(r.x), middleRight = lineAtOrBefore(right);
        if (middleLeft > r.x) place({r.x, r.y, middleLeft - r.x, r.h}, out);
        if (middleRight > middleLeft) place({middleLeft, r.y, middleRight - middleLeft, r.h}, out);
        if (right > middleRight) place({middleRight, r.y, right - middleRight, r.h}, out);
    }
}

void LineCutter::place(const SDL_Rect& block, std::vector<SDL_Rect>& out) {
    // A band's blocks come left to right, so the blocks above are looked through once per band.
    while (next_ < above_.size() && out[above_[next_]].x < block.x) ++next_;
    if (next_ < above_.size()) {
        SDL_Rect& a = out[above_[next_]];
        if (a.x == block.x && a.w == block.w && a.y + a.h == block.y) {
            a.h += block.h;
            here_.push_back(above_[next_++]);
            return;
        }
    }
    here_.push_back(out.size());
    out.push_back(block);
}

}  // namespace rt
