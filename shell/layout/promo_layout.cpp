#include "shell/layout/promo_layout.h"

#include <algorithm>
#include <string>

#include "shell/layout/button_art.h"

namespace shell {

namespace {

constexpr int kSelectFrame = 3;
constexpr int kPedicureFrame = 7;

rt::ChildPlacement centred(const char* name, const char* symbol, int first, int last) {
    rt::ChildPlacement p = place(name, symbol, 400, 240);
    p.first = first, p.last = last;
    p.visible = false;
    return p;
}

// Inserts before the placement named `below`, or on top when there is none.
void insertBelow(std::vector<rt::ChildPlacement>& children, const std::string& below,
                 std::vector<rt::ChildPlacement> added) {
    auto at = std::find_if(children.begin(), children.end(), [&](const auto& p) { return p.name == below; });
    children.insert(at, std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
}

}  // namespace

void defineAdvertLayout(MainClass& main, rt::SymbolLibrary& symbols, rt::ScriptRegistry& scripts,
                        std::vector<rt::ChildPlacement>& rootChildren) {
    definePromoSymbols(symbols);
    defineAdvertBreakSymbol(symbols);
    bindPromoScripts(main, scripts);
    bindAdvertBreakScript(main, scripts);

    // The pedicure's delayed finish starts the break on the pedicure or, after a quick MenuExit,
    // on the LevelSelectScreen: each of those frames has its own.
    std::vector<rt::ChildPlacement> breaks;
    for (int frame : {kSelectFrame, kPedicureFrame}) {
        rt::ChildPlacement loading = centred("Loading", "loading_109", frame, frame);
        loading.x = loading.y = 0;
        breaks.push_back(loading);
    }
    insertBelow(rootChildren, "moregames3", breaks);
    insertBelow(rootChildren, "mcExitAnim",
                {centred("ad_mc2", "MoreGamesPanel", 2, 8), centred("ad_mc", "SingleGamePanel", 2, 8),
                 centred("rate_mc", "RatePrompt", 2, 8)});
}

}  // namespace shell
