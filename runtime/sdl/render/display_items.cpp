/*
 * Flattens a clip tree into a list in painting order, walking it depth first and handing each
 * clip's composed transform and tint down to its children. The walk writes over the items of the
 * previous list while counting, and the list is cut to that count at the end.
 */
#include "runtime/sdl/render/display_items.h"

#include <algorithm>
#include <cmath>

namespace rt {

namespace {

// A value that is not finite becomes 0: as alpha it hides the clip, as brightness it leaves the
// colours alone.
double unitClamp(double v) { return std::isfinite(v) ? std::clamp(v, 0.0, 1.0) : 0.0; }

bool finite(const Transform& t) {
    return std::isfinite(t.tx) && std::isfinite(t.ty) && std::isfinite(t.sx) && std::isfinite(t.sy);
}

// Writes over the list's old items in place, so that their words keep their memory.
struct Survey {
    std::vector<DisplayItem>& items;
    std::size_t count = 0;

    // Sets every field, since the slot may hold an old item. The reference lasts only until the
    // next call, which may grow the vector and move its items.
    DisplayItem& next(const Shape* shape, const PicturePtr& picture, const Transform& t, Tint tint) {
        if (count == items.size()) items.emplace_back();
        DisplayItem& item = items[count++];
        item.shape = shape;
        item.picture = picture;
        item.t = t;
        item.tint = tint;
        item.words.clear();
        return item;
    }

    void clip(const Clip& clip, const Transform& parent, Tint tint) {
        if (!clip.visible) return;
        // With a parent's keep of 0.5, a brightness of 0.5 leaves 0.25.
        Tint own{tint.alpha * unitClamp(clip.alpha), tint.keep * (1 - unitClamp(clip.brightness))};
        if (own.alpha <= 0) return;  // nothing inside can show through
        Transform t = parent.then(Transform{clip.x, clip.y, clip.scaleX, clip.scaleY});
        if (!finite(t)) return;
        // The symbol's spans are read in place: Clip::currentArt() would build a list every frame.
        const int frame = clip.currentFrame();
        static const PicturePtr none;
        for (const ArtSpan& span : clip.symbol().art) {
            if (frame < span.first || frame > span.last) continue;
            for (const Shape& shape : span.shapes) {
                DisplayItem& item = next(&shape, none, t, own);
                if (shape.kind == Shape::Kind::Text)
                    item.words.assign(shape.dynamicText && shape.text.empty() ? clip.text : shape.text);
            }
        }
        if (clip.picture) next(nullptr, clip.picture, t, own);
        for (const ClipPtr& child : clip.children()) this->clip(*child, t, own);
    }
};

}  // namespace

void surveyDisplay(const Clip& root, const Transform& view, std::vector<DisplayItem>& items) {
    Survey survey{items};
    survey.clip(root, view, Tint{});
    // Drops what a longer earlier list left past the count.
    items.resize(survey.count);
}

}  // namespace rt
