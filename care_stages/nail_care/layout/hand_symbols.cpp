/*
 * Draws the manicure's hand and lays out the screen around it. One skin outline, built from the
 * nail positions and the palm, serves both the hand's own picture and the water, soap, cream,
 * paste and glow clips, so a moved finger changes them all. defineHandSymbols registers the
 * symbols and handPlacements puts them on the screen. manicure() takes both functions, and its
 * clip paths and frame scripts rely on the names and frame numbers used here.
 */
#include <array>
#include <string>

#include "care_stages/nail_care/layout/care_art.h"
#include "care_stages/nail_care/layout/care_layout.h"
#include "shell/layout/palette.h"

namespace care_stages::nail_care {

namespace {

using namespace shell::palette;
using art::Area;

// The hand's origin on the screen: it places handMc and also goes to defineNails, so both must use
// the same point.
constexpr rt::Point kHand{400, 250};
// The nails in the hand's own coordinates, thumb first, far enough apart that the HotSpot over
// one never touches the next.
constexpr double kNailWidth = 28, kLongNailHeight = 34;
constexpr std::array<art::NailSpot, 5> kNails = {{
    {{-128, -52}, kNailWidth}, {{-60, -130}, kNailWidth}, {{-10, -145}, kNailWidth}, {{40, -135}, kNailWidth},
    {{88, -102}, kNailWidth},
}};
constexpr Area kPalm{-105, -10, 210, 140};
// Spans x -155 to 115 and y -175 to 130, which takes in the thumb's left edge at -150, the highest
// fingertip at -157 and the palm's lower edge at 130.
constexpr Area kWholeHand{-155, -175, 270, 305};
constexpr Area kBackOfHand{-110, -60, 220, 190};

// The moves of the water, soap, rinse, towel, cream, rinse and towel: from the frame where the
// tool's clip starts to the StepFrame that ends the tool.
constexpr MeterMoves kMeterMoves = {239, 239, 301, 209, 239, 239, 209};

// In nail order: the manicure's script table gives these classes kDust1Actions to kDust5Actions in
// the same sequence, and each script marks its own nail.
constexpr std::array<const char*, 5> kDustClasses = {
    "Layer60copy4_422", "Layer60copy_421", "Layer60_416", "Layer60copy2_424", "Layer60copy3_426",
};

// The skin of the hand: the palm, the thumb reaching out of it and the four fingers.
std::vector<rt::Shape> skin() {
    const rt::Point thumbTip = kNails[0].at;
    std::vector<rt::Shape> shapes = {
        rt::roundRect(kPalm.x, kPalm.y, kPalm.w, kPalm.h, 50, art::kSkin),
        rt::polygon({{thumbTip.x - 22, thumbTip.y + 10},
                     {thumbTip.x + 22, thumbTip.y + 10},
                     {-60, 40},
                     {-80, 100},
                     {-104, 96},
                     {thumbTip.x - 10, 30}},
                    art::kSkin),
        rt::ellipse(thumbTip.x, thumbTip.y + 10, 22, 26, art::kSkin),
    };
    const double fingerWidths[] = {44, 44, 44, 38};
    // Starts at 1 because the thumb is already drawn above. Each finger ends at y = 28, inside the
    // palm that begins at -10: for the tip at -145 the top is -157 and the height 185.
    for (size_t i = 1; i < kNails.size(); ++i) {
        double w = fingerWidths[i - 1];
        rt::Point tip = kNails[i].at;
        shapes.push_back(rt::roundRect(tip.x - w / 2, tip.y - 12, w, 40 - tip.y, w / 2, art::kSkin));
    }
    return shapes;
}

art::Patch onSkin(const Area& area) { return {area, skin()}; }

std::vector<rt::Shape> handArt() {
    std::vector<rt::Shape> shapes;
    for (const rt::Shape& part : skin()) shapes.push_back(rt::decoration(part));
    shapes.push_back(rt::decoration(rt::roundRect(-70, 110, 140, 40, 10, art::kSkinShade)));  // wrist
    for (const art::NailSpot& nail : kNails)
        shapes.push_back(rt::decoration(rt::roundRect(nail.at.x - 11, nail.at.y - 6, 22, 24, 10, art::kShortNail)));
    return shapes;
}

// The child names are parts of the paths in manicure(), such as handMc.drop_mc, so a rename has to
// be made in both places.
rt::Symbol hand() {
    rt::Symbol s;
    s.name = "ManicureHand";
    s.art.push_back({1, 1, handArt()});
    s.children = {
        art::place("paste_mc", "rt6yu_530"),   art::place("soap_mc", "Layer62copy_531"),
        art::place("cream_mc", "Layer62_533"), art::place("drop_mc", "Layer61_527"),
        art::place("drop1_mc", "rtey_529"),    art::place("nails", "HandNails"),
        art::place("dustnail", "HandDust"),    art::place("mask1", "HandGlow"),
    };
    return s;
}

}  // namespace

void defineHandSymbols(rt::SymbolLibrary& symbols) {
    symbols.add(art::waterClip("Layer61_527", 449, onSkin(kBackOfHand)));
    symbols.add(art::soapClip("Layer62copy_531", 541, onSkin(kWholeHand)));
    symbols.add(art::creamClip("Layer62_533", onSkin(kBackOfHand)));
    symbols.add(art::waterClip("rtey_529", 449, onSkin(kWholeHand)));
    symbols.add(art::pasteClip("rt6yu_530", onSkin(kPalm)));
    symbols.add(art::glowClip("HandGlow", onSkin(kWholeHand)));
    // The moves have to follow the clip scripts: soap needs 239 moves from frame 1 to 240, and the
    // rinse that goes on from there to 541 needs 301.
    symbols.add(progressMeter("HandMeter", kMeterMoves));
    art::defineNails(symbols, "Hand", kHand, kNails, kDustClasses, kLongNailHeight);
    symbols.add(hand());
    symbols.add(art::toolHint("HintMc1_409", "hand"));
    symbols.add(art::room("ManicureRoom", kBlush, rt::rgb(0xf3d0dc), "Manicure"));
}

// hintMc starts at x = -200, the same place hintAway() later slides it back to.
std::vector<rt::ChildPlacement> handPlacements() {
    rt::ChildPlacement panel = art::place("great_mc", "WellDonePanel", {400, 285});
    return {
        art::place("manicureBg", "ManicureRoom"),
        art::place("handMc", "ManicureHand", kHand),
        art::place("nailmc", "HandCutMarkers"),
        art::place("txtMc1", "PraiseCaption", {400, 230}),
        art::place("hintMc", "HintMc1_409", {-200, 240}),
        art::place("loadMc", "HandMeter", {400, 448}),
        art::place("IconMc", "Symbol7_535", {1000, 200}),
        panel,
        art::place("menubtn2", "CareMenuButton", {60, 35}),
    };
}

}  // namespace care_stages::nail_care
