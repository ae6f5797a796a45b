#include "runtime/sdl/render/frame.h"

#include <algorithm>

namespace rt {

namespace {

bool sameBox(const OverlaySource::Box& a, const OverlaySource::Box& b) {
    return a.area.left == b.area.left && a.area.top == b.area.top && a.area.right == b.area.right &&
           a.area.bottom == b.area.bottom && a.area.empty == b.area.empty && a.fill.r == b.fill.r &&
           a.fill.g == b.fill.g && a.fill.b == b.fill.b && a.fill.a == b.fill.a && a.text == b.text;
}

}  // namespace

bool Frame::looksLike(const Frame& other) const {
    return width == other.width && height == other.height && view == other.view && items == other.items &&
           std::equal(boxes.begin(), boxes.end(), other.boxes.begin(), other.boxes.end(), sameBox);
}

}  // namespace rt
