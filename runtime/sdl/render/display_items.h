#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/clip.h"
#include "runtime/geometry.h"
#include "runtime/picture.h"

namespace rt {

// What a clip's ancestors do to its colours: alpha multiplied down the tree, and the share of
// each colour that brightness leaves (1 - brightness, multiplied down the tree).
struct Tint {
    double alpha = 1;
    double keep = 1;
    bool operator==(const Tint&) const = default;
};

// One thing the display list shows: a shape of a clip's art, or a clip's picture, with the transform,
// alpha and brightness its clip and every ancestor compose. Two frames whose lists are equal
// look alike; the list holds its pictures, so that none of their addresses can be taken by a
// new picture while two lists are compared.
struct DisplayItem {
    const Shape* shape = nullptr;  // null for a picture
    PicturePtr picture;
    Transform t;
    Tint tint;
    std::string words;  // a text shape's words: its own, or its clip's when it shows the clip's text
    bool operator==(const DisplayItem& o) const {
        return shape == o.shape && picture == o.picture && t.tx == o.t.tx && t.ty == o.t.ty && t.sx == o.t.sx &&
               t.sy == o.t.sy && tint == o.tint && words == o.words;
    }
};

// The display list below and including `root`, in painting order (a clip's own art, then its
// picture, then its children), placed by `view`. Hidden clips, clips faded out and clips placed
// where no number is finite are left out with everything in them. `items` is refilled.
void surveyDisplay(const Clip& root, const Transform& view, std::vector<DisplayItem>& items);

}  // namespace rt
