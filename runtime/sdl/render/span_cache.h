#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "runtime/art.h"
#include "runtime/geometry.h"
#include "runtime/sdl/render/rect_bounds.h"

namespace rt {

// The row spans of the curved shapes a frame drew, kept for the next one: a shape that stays
// where it is then costs its fill alone, without building its outline and scanning it into rows
// again, which is most of what a small shape takes. An entry is found by the shape's address and
// placement and used only while the shape's geometry is the one it was made from, so a shape
// made anew where a freed one lay never gets the other's spans. What a frame did not use goes.
class SpanCache {
public:
    // A shape's fill, its outline, or its fill less the pixels its outline covers.
    enum class Part : uint8_t { Fill, Stroke, FillInsideStroke };
    struct Spans {
        std::vector<SDL_Rect> rows;
        SDL_Rect bounds{};   // of the rows
        SDL_Rect largest{};  // the largest of the rows
        uint64_t version = 0;  // which making of them: no two makings of the cache's have the same
    };

    // The spans of a shape's fill or outline under a transform, inside `clip`: the kept ones,
    // or those `make` writes into the (emptied) vector it is handed.
    template <class Make>
    Spans& spans(const Shape& shape, const Transform& t, Part part, const SDL_Rect& clip, Make&& make) {
        const Key key{&shape, t, part, clip};
        // A frame mostly asks for what the last one did, in the same order: the entry the last
        // frame had at this point of its asking is tried before the table.
        const std::size_t asked = asked_.size();
        Item* item = asked < lastAsked_.size() && lastAsked_[asked]->first == key ? lastAsked_[asked]
                                                                                 : &*entries_.try_emplace(key).first;
        asked_.push_back(item);
        Entry& entry = item->second;
        if (!entry.made || !entry.geometry.matches(shape)) {
            entry.geometry = Geometry::of(shape);
            entry.spans.rows.clear();
            make(entry.spans.rows);
            entry.spans.bounds = boundsOf(entry.spans.rows.data(), int(entry.spans.rows.size()));
            entry.spans.largest = largestOf(entry.spans.rows);
            entry.spans.version = ++made_;
            entry.made = true;
        }
        if (entry.frame != frame_) ++used_;
        entry.frame = frame_;
        return entry.spans;
    }
    // After each frame drawn: lets go of what it did not use.
    void sweep();
    std::size_t size() const { return entries_.size(); }

private:
    struct Key {
        const Shape* shape;
        Transform t;
        Part part;
        SDL_Rect clip;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Geometry {
        Shape::Kind kind;
        double x, y, w, h, radius, strokeWidth;
        std::vector<Point> points;
        static Geometry of(const Shape& shape);
        bool matches(const Shape& shape) const;
    };
    struct Entry {
        bool made = false;
        Geometry geometry{};
        Spans spans;
        uint64_t frame = 0;
    };
    using Item = std::pair<const Key, Entry>;
    std::unordered_map<Key, Entry, KeyHash> entries_;
    // The entries this frame and the last asked for, in order; every one was used by its frame,
    // so no sweep since has let it go.
    std::vector<Item*> asked_, lastAsked_;
    uint64_t frame_ = 0;
    std::size_t used_ = 0;  // entries this frame asked for
    uint64_t made_ = 0;     // spans made so far
};

}  // namespace rt
