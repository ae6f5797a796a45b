/*
 * Builds the hand screen's symbols and lists where its clips stand on the root. The nail centres,
 * kept in the hand's own coordinates, serve both the nails and the root-level markers, and kHandAt
 * places both, so the two move together.
 */
#include "design/hand/layout/hand_layout.h"

#include "design/clip_scripts.h"
#include "design/layout/design_art.h"
#include "shell/layout/button_art.h"

namespace design::hand {

// `nail` counts from 1 to 5 and is not checked; nail 1 gives left -185, top -50.
rt::Rect nailBox(int nail) {
    rt::Point c = kNailCentres[size_t(nail - 1)];
    return rt::Rect::of(c.x - kNailWidth / 2, c.y - kNailHeight / 2, kNailWidth, kNailHeight);
}

namespace {

using shell::place;

rt::Symbol backdrop() {
    rt::Symbol s = shell::stillSymbol("HandStudioRoom", {rt::rect(0, 0, 800, 480, rt::rgb(0xfde4ec)),
                                                          rt::ellipse(280, 300, 250, 230, rt::rgb(0xf8bbd0))});
    s.children.push_back(place("handsmc", "DesignHand", kHandAt.x, kHandAt.y));
    return s;
}

}  // namespace

void defineHandSymbols(rt::SymbolLibrary& symbols) {
    art::defineSharedDesignSymbols(symbols);
    defineFigureSymbols(symbols);
    defineTraySymbols(symbols);
    symbols.add(backdrop());
    std::array<rt::Point, 5> marks;
    // The marker is a child of the root, so the hand's position is added: nail 3 at (2, -198)
    // becomes (282, 92).
    for (int n = 1; n <= 5; ++n)
        marks[size_t(n - 1)] = {kHandAt.x + kNailCentres[size_t(n - 1)].x, kHandAt.y + kNailCentres[size_t(n - 1)].y};
    symbols.add(nailMarkerSymbol("HandNailMarker", marks, "NailSparkle"));
}

std::vector<rt::ChildPlacement> handPlacements() {
    rt::ChildPlacement marker = place("stt", "HandNailMarker");
    // The marker lies above the hand and must not take the pointer from it.
    marker.pointerTransparent = true;
    return {
        place("bg2", "HandStudioRoom"),
        marker,
        place("panel", "HandCategoryTray", 1000, 148.15),
        place("paneld1", "HandItemTray", 1000, 324.6),
        place("nextBtn1", "DesignNextButton", 530, 440),
        place("menubtn3", "DesignMenuButton", 60, 35),
    };
}

}  // namespace design::hand
