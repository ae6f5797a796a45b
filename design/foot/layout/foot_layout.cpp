/*
 * Gathers the foot screen's symbols from the shared art, the foot clips and the trays, and lists
 * the placements that put them on the root frame.
 */
#include "design/foot/layout/foot_layout.h"

#include "design/foot/layout/foot_geometry.h"
#include "design/layout/design_art.h"
#include "shell/layout/button_art.h"

namespace design::foot {

namespace {

namespace g = geometry;

using shell::place;

}  // namespace

void defineFootSymbols(rt::SymbolLibrary& symbols) {
    art::defineSharedDesignSymbols(symbols);
    defineFootClipSymbols(symbols);
    defineTraySymbols(symbols);
}

// The trays and the NextButton wait off the right edge until the ScreenEntry brings them.
std::vector<rt::ChildPlacement> footPlacements() {
    // Instance names must match the paths in foot_names.h. Each y is already final, so enter()
    // only has to move the NextButton's x, from 1000 to 583.3.
    return {
        place("bg3", "FootBackdrop", 0, 0),
        place("stt", "FootNailMarker", 0, 0),
        place("panel", "FootCategoryTray", g::kTrayOutX, g::kCategoryTrayIn.y),
        place("panel1", "FootItemTray", g::kTrayOutX, g::kItemTrayIn.y),
        place("nextBtn1", "DesignNextButton", g::kTrayOutX, g::kNextButtonY),
        place("menubtn5", "DesignMenuButton", g::kMenuButton.x, g::kMenuButton.y),
    };
}

}  // namespace design::foot
