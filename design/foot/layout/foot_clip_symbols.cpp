#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "design/clip_scripts.h"
#include "design/foot/foot_families.h"
#include "design/foot/layout/foot_geometry.h"
#include "design/foot/layout/foot_layout.h"
#include "design/layout/design_art.h"
#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"

namespace design::foot {

namespace {

using namespace shell::palette;
namespace g = geometry;

using shell::place;

// A KindClip's path below the foot is its FamilyClip's name, a dot and its own name.
std::string_view familyClipOf(const ItemFamily& family) {
    // "nailpolish_mc.reds_mc" gives "nailpolish_mc" here and "reds_mc" in kindClipName. Kind 1
    // speaks for the whole family, so the six paths of a row must share their first part.
    std::string_view path = family.kindClip(1);
    return path.substr(0, path.find('.'));
}
std::string_view kindClipName(const ItemFamily& family, int kind) {
    std::string_view path = family.kindClip(kind);
    return path.substr(path.find('.') + 1);
}
std::string familySymbol(const ItemFamily& family) { return "Foot_" + std::string(familyClipOf(family)); }
std::string nailSymbol(int nail) { return "FootNail" + std::to_string(nail); }

// The toe around nail n: the shape footArt draws under it.
rt::Point toeCentre(const g::Box& nail) { return {nail.centre.x, nail.centre.y + g::kToeBelowNail}; }
double toeHalfWidth(const g::Box& nail) { return nail.w / 2 + g::kToeWiderThanNail; }
double toeHalfHeight(const g::Box& nail) { return nail.h / 2 + g::kToeLongerThanNail; }

// Where a kind shows on toe nail n: on the nail, or for rings and bands across the toe below
// it, as wide as the toe is there.
rt::Rect layerBox(art::Look look, int n) {
    const g::Box& nail = g::kNails[size_t(n - 1)];
    if (look != art::Look::Ring && look != art::Look::Band)
        return rt::Rect::of(nail.centre.x - nail.w / 2, nail.centre.y - nail.h / 2, nail.w, nail.h);
    bool ring = look == art::Look::Ring;
    double y = std::min(nail.centre.y + (ring ? g::kRingBelowNail : g::kBandBelowNail) * nail.h,
                        toeCentre(nail).y + g::kLowestWornOnToe * toeHalfHeight(nail));
    double across = (y - toeCentre(nail).y) / toeHalfHeight(nail);
    double halfWidth = toeHalfWidth(nail) * std::sqrt(std::max(0.0, 1 - across * across));
    double h = nail.h * (ring ? g::kRingThickness : g::kBandThickness);
    return rt::Rect::of(nail.centre.x - halfWidth, y - h / 2, 2 * halfWidth, h);
}

// A kind's five DesignLayers, each drawn in place on its toe.
std::array<std::string, kNails> addLayerSymbols(rt::SymbolLibrary& symbols, const ItemFamily& family, art::Look look,
                                                int kind) {
    std::array<std::string, kNails> names;
    for (int n = 1; n <= kNails; ++n) {
        // The family is not part of the name, so layer prefixes have to differ across all families
        // and not just within one.
        names[size_t(n - 1)] = "FootLayer_" + family.layer(kind, n);
        symbols.add(shell::stillSymbol(names[size_t(n - 1)], art::onNail(look, kind, layerBox(look, n))));
    }
    return names;
}

// The foot seen from above, toes up, the leg running off the bottom of the stage.
std::vector<rt::Shape> footArt() {
    std::vector<rt::Shape> shapes = {
        rt::rect(222, 380, 176, 100, art::kSkinShade),
        rt::withOutline(rt::ellipse(306, 300, 148, 128, art::kSkin), art::kSkinShade, 3),
        rt::rect(225, 370, 170, 110, art::kSkin),
    };
    for (const g::Box& nail : g::kNails)
        shapes.push_back(rt::withOutline(
            rt::ellipse(toeCentre(nail).x, toeCentre(nail).y, toeHalfWidth(nail), toeHalfHeight(nail), art::kSkin),
            art::kSkinShade, 2));
    return shapes;
}

rt::Symbol foot() {
    rt::Symbol s = shell::stillSymbol("Foot", footArt());
    for (int n = 1; n <= kNails; ++n) {
        const g::Box& nail = g::kNails[size_t(n - 1)];
        // addNailRules targets these clips by the names "nail1" to "nail5". They come before the
        // family clips, so that the items lie over the nails.
        s.children.push_back(place("nail" + std::to_string(n), nailSymbol(n), nail.centre.x, nail.centre.y));
    }
    // Polish at the bottom, then what lies on it, then what sits on the toe.
    for (int f : {0, 2, 1, 5, 3, 4})
        s.children.push_back(
            place(std::string(familyClipOf(kFootFamilies[size_t(f)])), familySymbol(kFootFamilies[size_t(f)])));
    return s;
}

rt::Symbol backdrop() {
    // The rug under the foot ends short of the trays' column and of the ClosingScreen's buttons.
    rt::Symbol s = shell::stillSymbol("FootBackdrop", {rt::rect(0, 0, 800, 480, kBlush), rt::ellipse(310, 470, 220, 70, kPink)});
    s.children.push_back(place("leg1_mc", "Foot"));
    return s;
}

}  // namespace

void defineFootClipSymbols(rt::SymbolLibrary& symbols) {
    for (int n = 1; n <= kNails; ++n) {
        const g::Box& nail = g::kNails[size_t(n - 1)];
        symbols.add(shell::stillSymbol(
            nailSymbol(n), {rt::withOutline(rt::roundRect(-nail.w / 2, -nail.h / 2, nail.w, nail.h, nail.w * 0.38, art::kNail),
                                            art::kSkinShade, 2)}));
    }
    for (size_t f = 0; f < kFootFamilies.size(); ++f) {
        const ItemFamily& family = kFootFamilies[f];
        rt::Symbol familyClip;
        familyClip.name = familySymbol(family);
        for (int kind = 1; kind <= kKinds; ++kind) {
            const char* className = kKindClasses[f][size_t(kind - 1)];
            // The layers are added while the arguments are evaluated, so they are in the library
            // before the KindClip that names them.
            symbols.add(kindClipSymbol(className, family.layerPrefixes[size_t(kind - 1)],
                                       addLayerSymbols(symbols, family, kFootLooks[f], kind)));
            familyClip.children.push_back(place(std::string(kindClipName(family, kind)), className));
        }
        symbols.add(familyClip);
    }
    symbols.add(foot());
    symbols.add(backdrop());
    std::array<rt::Point, kNails> marks;
    // Nail n + 1 goes to index n, which is how nailMarkerSymbol reads the array.
    for (int n = 0; n < kNails; ++n) marks[size_t(n)] = g::kNails[size_t(n)].centre;
    symbols.add(nailMarkerSymbol("FootNailMarker", marks, "NailSparkle"));
}

}  // namespace design::foot
