#include <array>
#include <string>

#include "care_stages/nail_care/layout/care_art.h"
#include "care_stages/nail_care/layout/care_layout.h"
#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"

namespace care_stages::nail_care {

namespace {

using namespace shell::palette;
using art::Area;

constexpr rt::Point kFoot{400, 265};
// The toes in the foot's own coordinates, big toe first, with the width of each toe's nail.
struct Toe {
    rt::Point centre;
    // The toe is drawn `radius` to each side and 1.2 times that up and down. `nailWidth` is the
    // full width of the long nail and its dust; the short nail takes 80% of it.
    double radius, nailWidth;
};
constexpr std::array<Toe, 5> kToes = {{
    {{-88, -105}, 28, 30}, {{-44, -118}, 21, 24}, {{0, -118}, 20, 24}, {{42, -110}, 18, 22}, {{84, -95}, 16, 20},
}};
constexpr double kLongNailHeight = 26;
// Tool 1 rubs anywhere on the container `waterdrop_mc`, the others only on their own clip: the
// water lies on the front of the foot, the soap, the cream and the rinse after it over the sole.
constexpr Area kFront{-110, -80, 220, 90};
// Encloses both water areas: x from -115 to 115 and y from -80 to 145, where the heel's box ends.
constexpr Area kSole{-115, -80, 230, 225};
// Reaches above the toes, whose highest top is at -118 - 21 * 1.2 = -143.2.
constexpr Area kWholeFoot{-120, -150, 240, 300};

// The moves of the water, soap, rinse, towel, cream, rinse and towel: from the frame where the
// tool's clip starts to the StepFrame that ends the tool.
constexpr MeterMoves kMeterMoves = {239, 239, 300, 209, 239, 239, 209};

// Entry i is both the symbol and the script name of toe i's dust clip, so the order must follow
// kToes.
constexpr std::array<const char*, 5> kDustClasses = {
    "Layer33_1196", "Layer33copy_1198", "Layer33copy2_1200", "Layer33copy3_1202", "Layer33copy4_1204",
};

// Lifts the nail above the toe's centre by 35% of the radius: for the big toe, -105 - 9.8 =
// -114.8.
rt::Point nailOf(const Toe& toe) { return {toe.centre.x, toe.centre.y - toe.radius * 0.35}; }

// The skin of the foot: the sole and the five toes.
std::vector<rt::Shape> skin() {
    std::vector<rt::Shape> shapes = {rt::ellipse(0, 25, 112, 122, art::kSkin)};
    for (const Toe& toe : kToes)
        shapes.push_back(rt::ellipse(toe.centre.x, toe.centre.y, toe.radius, toe.radius * 1.2, art::kSkin));
    return shapes;
}

art::Patch onSkin(const Area& area) { return {area, skin()}; }

std::vector<rt::Shape> footArt() {
    std::vector<rt::Shape> shapes;
    for (const rt::Shape& part : skin()) shapes.push_back(rt::decoration(part));
    shapes.insert(shapes.begin() + 1, rt::decoration(rt::ellipse(0, 110, 70, 30, art::kSkinShade)));  // heel
    for (const Toe& toe : kToes) {
        rt::Point nail = nailOf(toe);
        double w = toe.nailWidth * 0.8;
        shapes.push_back(rt::decoration(rt::roundRect(nail.x - w / 2, nail.y - 6, w, 16, w / 2, art::kShortNail)));
    }
    return shapes;
}

rt::Symbol foot() {
    rt::Symbol s;
    s.name = "PedicureFoot";
    s.art.push_back({1, 1, footArt()});
    s.children = {
        art::place("paste1_mc", "YUIYI_1182"),   art::place("ycream_mc", "Layer37_1206"),
        art::place("waterdrop_mc", "FootWater"), art::place("nails", "FootNails"),
        art::place("dustnail", "FootDust"),      art::place("mask1", "FootGlow"),
    };
    return s;
}

}  // namespace

void defineFootSymbols(rt::SymbolLibrary& symbols) {
    symbols.add(art::waterClip("Layer35_1211", 449, onSkin(kFront)));
    symbols.add(art::soapClip("Layer36_1214", 540, onSkin(kSole)));
    symbols.add(art::waterClip("yuio_1213", 449, onSkin(kSole)));
    rt::Symbol water = art::holder("FootWater", {art::place("soap_mc", "Layer36_1214"),
                                                 art::place("drop_mc", "Layer35_1211"),
                                                 art::place("drop1_mc", "yuio_1213")});
    water.art.push_back({1, 1, {art::hitArea(kSole)}});
    symbols.add(water);
    symbols.add(art::creamClip("Layer37_1206", onSkin(kSole)));
    symbols.add(art::pasteClip("YUIYI_1182", onSkin(kSole)));
    symbols.add(art::glowClip("FootGlow", onSkin(kWholeFoot)));
    std::array<art::NailSpot, 5> nails;
    for (size_t i = 0; i < kToes.size(); ++i) nails[i] = {nailOf(kToes[i]), kToes[i].nailWidth};
    symbols.add(progressMeter("FootMeter", kMeterMoves));
    art::defineNails(symbols, "Foot", kFoot, nails, kDustClasses, kLongNailHeight);
    symbols.add(foot());
    symbols.add(art::toolHint("tryuuy_1219", "foot"));
    symbols.add(shell::stillSymbol("PedicureNextButton", shell::buttonArt(120, 50, "Next", kGreen, 24)));
    symbols.add(art::room("PedicureRoom", rt::rgb(0xe0f2f1), rt::rgb(0xb2dfdb), "Pedicure"));
}

std::vector<rt::ChildPlacement> footPlacements() {
    return {
        art::place("pedicureBg", "PedicureRoom"),
        art::place("leg_mc", "PedicureFoot", kFoot),
        art::place("nailmc", "FootCutMarkers"),
        art::place("txtMc1", "PraiseCaption", {400, 230}),
        art::place("hintMc1", "tryuuy_1219", {-200, 240}),
        art::place("loadMc", "FootMeter", {400, 448}),
        art::place("IconMc", "Symbol7_535", {1000, 200}),
        art::place("greatmc", "WellDonePanel", {400, 285}),
        art::place("nextBtn1", "PedicureNextButton", {690, 425}),
        art::place("menubtn4", "CareMenuButton", {60, 35}),
    };
}

}  // namespace care_stages::nail_care
