#include "runtime/sdl/render/span_cache.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace rt {

namespace {
void mix(std::size_t& seed, std::size_t value) { seed ^= value + 0x9e3779b97f4a7c15ULL + (seed << 6) + (seed >> 2); }
}  // namespace

bool SpanCache::Key::operator==(const Key& o) const {
    return shape == o.shape && t.tx == o.t.tx && t.ty == o.t.ty && t.sx == o.t.sx && t.sy == o.t.sy &&
           part == o.part && clip.x == o.clip.x && clip.y == o.clip.y && clip.w == o.clip.w && clip.h == o.clip.h;
}

std::size_t SpanCache::KeyHash::operator()(const Key& k) const {
    // The numbers' bits themselves, a key being found for every shape of every frame; both zeros
    // are equal, so they hash alike.
    std::size_t seed = std::bit_cast<std::uintptr_t>(k.shape);
    for (double v : {k.t.tx, k.t.ty, k.t.sx, k.t.sy}) mix(seed, v == 0 ? 0 : std::bit_cast<uint64_t>(v));
    for (int v : {int(k.part), k.clip.x, k.clip.y, k.clip.w, k.clip.h}) mix(seed, std::size_t(unsigned(v)));
    return seed;
}

SpanCache::Geometry SpanCache::Geometry::of(const Shape& shape) {
    return {shape.kind, shape.x, shape.y, shape.w, shape.h, shape.radius, shape.strokeWidth, shape.points};
}

bool SpanCache::Geometry::matches(const Shape& s) const {
    auto same = [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; };
    return kind == s.kind && x == s.x && y == s.y && w == s.w && h == s.h && radius == s.radius &&
           strokeWidth == s.strokeWidth && std::equal(points.begin(), points.end(), s.points.begin(), s.points.end(), same);
}

void SpanCache::sweep() {
    // A frame like the last uses every entry: then there is nothing to look for.
    if (used_ < entries_.size())
        std::erase_if(entries_, [this](const auto& item) { return item.second.frame != frame_; });
    used_ = 0;
    lastAsked_.swap(asked_);
    asked_.clear();
    ++frame_;
}

}  // namespace rt
