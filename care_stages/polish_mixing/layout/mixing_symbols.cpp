/*
 * Assembles what the stage hands to the runtime: a symbol library filled group by group, and the
 * list of clips on its root frame. The two are tied together by strings alone, so the second name
 * of each placement must equal the name that one of the define functions gives its symbol.
 */
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/layout/stage_geometry.h"
#include "shell/layout/button_art.h"

namespace care_stages::mixing {

namespace g = geometry;

void defineMixingSymbols(rt::SymbolLibrary& symbols) {
    defineRoomSymbols(symbols);
    definePanelSymbols(symbols);
    defineTraySymbols(symbols);
    defineMachineSymbols(symbols);
    defineSelectorAndShelfSymbols(symbols);
    defineHintSymbols(symbols);
    defineCountdownSymbols(symbols);
    defineCursorSymbol(symbols);
}

std::vector<rt::ChildPlacement> mixingPlacements() {
    using shell::place;
    // DimBackdrop sits after the machine and the shelf but before the panels, so its veil darkens
    // the former and leaves the latter bright.
    return {
        place("mixingBg", "MixingRoom"),
        place("MachineMc", "Group17copy2_331", g::kMachine),
        place("panelSc", "BottleShelf", g::kShelf),
        place("screen1", "DimBackdrop"),
        place("instPanel", "MixingPanel", g::kPanel),
        place("clockMc", "MixingClock", g::kClock),
        place("timerSc", "MixingTimer", g::kTimer),
        place("roundSc", "ColourSelector", g::kSelector),
        place("iconS", "IngredientTray", {1200, g::kTrayY}),
        place("arrowMc", "HintArrow"),
        place("txtPanel", "MixingTextPanel", g::kTextPanel),
        place("menubtn1", "MixingMenuButton", g::kMenuButton),
    };
}

}  // namespace care_stages::mixing
