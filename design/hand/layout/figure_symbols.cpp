#include <cmath>
#include <numbers>
#include <string>

#include "design/clip_scripts.h"
#include "design/hand/hand_families.h"
#include "design/hand/layout/hand_layout.h"
#include "design/layout/design_art.h"
#include "shell/layout/button_art.h"
#include "shell/layout/shell_layout.h"

namespace design::hand {

namespace {

using art::Look;

constexpr Look kLooks[] = {Look::Polish, Look::Sticker, Look::NailDecor, Look::Ring, Look::Band};
// The ring is worn on the ring finger and the band on the middle finger, between the nail and
// the palm; there the finger is the drop area, kept 16 px clear of every nail.
struct Worn {
    rt::Rect target, drawn;
};
const Worn kRingWorn{rt::Rect::of(52, -138, 50, 74), rt::Rect::of(49, -106, 56, 12)};
const Worn kBandWorn{rt::Rect::of(-25, -158, 54, 72), rt::Rect::of(-28, -131, 60, 14)};

std::string layerSymbol(const std::string& layer) { return "HandLayer_" + layer; }
// Keeps what follows the last dot: polish_mc.red_mc gives HandKind_red_mc. With no dot, rfind
// returns npos and adding 1 wraps to 0, so qw1_mc is kept whole. The last parts must therefore
// differ between all kind clips.
std::string kindSymbol(const char* kindClip) {
    std::string path = kindClip;
    return "HandKind_" + path.substr(path.rfind('.') + 1);
}

using shell::place;

// The KindClips of one family, each with its five DesignLayers drawn on the nails.
void defineKinds(rt::SymbolLibrary& symbols, const ItemFamily& family, Look look) {
    for (int kind = 1; kind <= kKinds; ++kind) {
        std::array<std::string, 5> layers;
        for (int nail = 1; nail <= kNails; ++nail) {
            std::string layer = family.layer(kind, nail);
            // The art is drawn at the nail's place in the hand's own coordinates, so the clips
            // that hold it are placed without an offset.
            symbols.add(shell::stillSymbol(layerSymbol(layer), art::onNail(look, kind, nailBox(nail))));
            layers[size_t(nail - 1)] = layerSymbol(layer);
        }
        // The first nail decor clip also holds children named like the other kinds' layers,
        // hidden: only its own five are ever addressed.
        std::vector<rt::ChildPlacement> extra;
        // The family is recognised by its address, so callers must pass the table's own element
        // and not a copy. This adds 25 children, decc1 to dew5, whose layer symbols are defined in
        // later turns of the outer loop.
        if (&family == &kNailDecor && kind == 1)
            for (int other = 2; other <= kKinds; ++other)
                for (int nail = 1; nail <= kNails; ++nail)
                    extra.push_back(place(family.layer(other, nail), layerSymbol(family.layer(other, nail))));
        symbols.add(kindClipSymbol(kindSymbol(family.kindClip(kind)), family.layerPrefixes[size_t(kind - 1)], layers,
                                   extra));
    }
}

// A FamilyClip: frame 1 shows none of its kinds, frame 2 all of them, each arriving fresh.
rt::Symbol familySymbol(const std::string& name, const ItemFamily& family) {
    rt::Symbol s;
    s.name = name;
    s.frames = 2;
    for (const char* kindClip : family.kindClips) {
        std::string path = kindClip;
        // The child takes the last part of the path as its name, so polish_mc.red_mc resolves to
        // red_mc inside the clip named polish_mc.
        rt::ChildPlacement p = place(path.substr(path.rfind('.') + 1), kindSymbol(kindClip));
        p.first = p.last = kInUse;
        s.children.push_back(p);
    }
    return s;
}

// The hand's single ring or band: frame 1 none, frame k + 1 kind k worn on its finger, whose
// length between nail and palm is the clip's area to drop on.
rt::Symbol figureClipSymbol(const std::string& name, Look look, const Worn& worn) {
    rt::Symbol s;
    s.name = name;
    s.frames = kKinds + 1;
    for (int kind = 1; kind <= kKinds; ++kind) {
        std::vector<rt::Shape> shapes = {rt::rect(worn.target.left, worn.target.top, worn.target.width(),
                                                  worn.target.height(), rt::rgb(0xffffff, 0))};
        for (rt::Shape& shape : art::onNail(look, kind, worn.drawn)) shapes.push_back(shape);
        s.art.push_back({kind + 1, kind + 1, shapes});
    }
    return s;
}

// A rounded limb from `base` to `tip`, `r` wide on each side, as a polygon: the thumb leans
// out of the palm, which an upright rounded box cannot draw.
rt::Shape limb(rt::Point base, rt::Point tip, double r, rt::Color fill) {
    double angle = std::atan2(tip.y - base.y, tip.x - base.x);
    std::vector<rt::Point> points;
    constexpr int kArcPoints = 12;
    for (int i = 0; i <= kArcPoints; ++i) {
        double a = angle - std::numbers::pi / 2 + i * std::numbers::pi / kArcPoints;
        points.push_back({tip.x + r * std::cos(a), tip.y + r * std::sin(a)});
    }
    for (int i = 0; i <= kArcPoints; ++i) {
        double a = angle + std::numbers::pi / 2 + i * std::numbers::pi / kArcPoints;
        points.push_back({base.x + r * std::cos(a), base.y + r * std::sin(a)});
    }
    return rt::polygon(points, fill);
}

std::vector<rt::Shape> handArt() {
    rt::Color skin = art::kSkin, edge = art::kSkinShade;
    auto finger = [&](double cx, double top, double w, double len) {
        return rt::withOutline(rt::roundRect(cx - w / 2, top, w, len, w / 2, skin), edge, 2);
    };
    return {
        rt::withOutline(rt::roundRect(-85, 95, 170, 130, 24, skin), edge, 2),
        rt::withOutline(limb({-70, 45}, {-166, -30}, 28, skin), edge, 2),
        finger(-75, -200, 52, 230),
        finger(2, -226, 54, 250),
        finger(77, -206, 50, 230),
        finger(145, -150, 44, 170),
        rt::withOutline(rt::ellipse(0, 40, 138, 122, skin), edge, 2),
    };
}

// Over the ResultHand, which the ClosingScreen brings in beside the foot: the game is done.
std::vector<rt::Shape> closingCaption() {
    return {rt::decoration(rt::label(-300, -318, 600, 52, "All done!", 50, art::kTrayEdge)),
            rt::decoration(rt::label(-300, -266, 600, 34, "Your hand and foot designs are complete", 26, art::kInk))};
}

// The hand and the ResultHand: the same fifteen children over the same art.
rt::Symbol figure(const std::string& name, bool replays) {
    rt::Symbol s;
    s.name = name;
    std::vector<rt::Shape> shapes = handArt();
    if (replays)
        for (rt::Shape& shape : closingCaption()) shapes.push_back(shape);
    s.art.push_back({1, 1, shapes});
    for (int nail = 1; nail <= kNails; ++nail)
        s.children.push_back(place("nail" + std::to_string(nail), "HandNail" + std::to_string(nail)));
    // Polish at the bottom, the nail decor's patterns on it, the stickers over both.
    s.children.push_back(place("polish_mc", "HandPolish"));
    for (const char* decor : kNailDecor.kindClips) s.children.push_back(place(decor, kindSymbol(decor)));
    s.children.push_back(place("decs_mc", "HandStickers"));
    s.children.push_back(place("rings_mc", "HandRing"));
    s.children.push_back(place("bands_mc", "HandBand"));
    if (replays) s.script = kDesignReplayScript;
    return s;
}

}  // namespace

void defineFigureSymbols(rt::SymbolLibrary& symbols) {
    for (int nail = 1; nail <= kNails; ++nail) {
        rt::Rect box = nailBox(nail);
        symbols.add(shell::stillSymbol(
            "HandNail" + std::to_string(nail),
            {rt::withOutline(rt::ellipse(box.centre().x, box.centre().y, kNailWidth / 2, kNailHeight / 2, art::kNail),
                             art::kSkinShade, 2)}));
    }
    for (size_t f = 0; f < kHandFamilies.size(); ++f)
        if (kHandFamilies[f].shows == Shows::OnNails) defineKinds(symbols, kHandFamilies[f], kLooks[f]);
    symbols.add(familySymbol("HandPolish", kPolish));
    symbols.add(familySymbol("HandStickers", kStickers));
    symbols.add(figureClipSymbol("HandRing", Look::Ring, kRingWorn));
    symbols.add(figureClipSymbol("HandBand", Look::Band, kBandWorn));
    symbols.add(figure("DesignHand", false));
    symbols.add(figure(shell::kResultHandSymbol, true));
}

}  // namespace design::hand
