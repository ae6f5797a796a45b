#include "shell/layout/promo_layout.h"

#include <algorithm>
#include <string>

namespace shell {

namespace {

constexpr int kPedicureFrame = 7;

rt::ChildPlacement centred(const char* name, const char* symbol, int first, int last) {
    rt::ChildPlacement p;
    p.name = name, p.symbol = symbol, p.first = first, p.last = last;
    p.x = 400, p.y = 240;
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

    rt::ChildPlacement loading = centred("Loading", "loading_109", kPedicureFrame, kPedicureFrame);
    loading.x = loading.y = 0;
    insertBelow(rootChildren, "moregames3", {loading});
    insertBelow(rootChildren, "mcExitAnim",
                {centred("ad_mc2", "MoreGamesPanel", 2, 8), centred("ad_mc", "SingleGamePanel", 2, 8),
                 centred("rate_mc", "RatePrompt", 2, 8)});
}

}  // namespace shell
