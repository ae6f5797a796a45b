#pragma once

#include <vector>

#include "runtime/scripts.h"
#include "runtime/symbol.h"

namespace shell {

class MainClass;

// The empty clip a feed picture is drawn on inside its slot.
inline constexpr const char* kPromoPictureSymbol = "PromoPicture";
// The RateButton's symbol; the ClosingScreen places its instance `rate`.
inline constexpr const char* kRateButtonSymbol = "rateus_merged__57";

// The clips around play: the cross-promotion panels, the RatePrompt and the RateButton, and the
// AdvertBreak `Loading`, with their scripts.
void definePromoSymbols(rt::SymbolLibrary& symbols);
void defineAdvertBreakSymbol(rt::SymbolLibrary& symbols);
void bindPromoScripts(MainClass& main, rt::ScriptRegistry& scripts);
void bindAdvertBreakScript(MainClass& main, rt::ScriptRegistry& scripts);

// Adds their symbols and scripts, and their placements to the root's: the panels and the
// prompt on frames 2 to 8 just below the exit panel `mcExitAnim` (so the cursors and the exit
// panel stay above them), `Loading` on the LevelSelectScreen's and the pedicure's frames (3 and
// 7) just below the shared clips that start with `moregames3`. Run once the root's other
// placements are in.
void defineAdvertLayout(MainClass& main, rt::SymbolLibrary& symbols, rt::ScriptRegistry& scripts,
                        std::vector<rt::ChildPlacement>& rootChildren);

}  // namespace shell
