#pragma once

#include <string>
#include <vector>

#include "runtime/scripts.h"
#include "runtime/symbol.h"

namespace shell {

class MainClass;

// The ResultHand's symbol, which the ClosingScreen shows as `pank_mc`: a hand drawn around its
// origin, with the design screen's hand's fifteen child names.
inline constexpr const char* kResultHandSymbol = "ResultHand";

// The symbols of the intro, the TitleScreen, the LevelSelectScreen and the shared clips.
void defineShellSymbols(rt::SymbolLibrary& symbols);
void defineMenuSymbols(rt::SymbolLibrary& symbols);
void defineSharedSymbols(rt::SymbolLibrary& symbols);
void defineCursorSymbols(rt::SymbolLibrary& symbols);
// The MixingCursor shows its stage's items, so its stage defines it; a game made without that
// stage gets a plain one, so that the shared `dragMc1` still has its symbol.
void defineStandInMixingCursor(rt::SymbolLibrary& symbols);
// What the DragCursor shows on a CursorFrame is the symbol of this name, defined by the screen
// whose item it is; the frames no screen defines get a plain labelled stand-in.
std::string heldItemSymbol(int cursorFrame);
void defineStandInHeldItems(rt::SymbolLibrary& symbols);
void defineClosingSymbols(rt::SymbolLibrary& symbols);
// The ResultHand shows the hand design studio's work, so the studio defines it; a game made
// without the studio gets an empty one, so that `pank_mc` still has its symbol.
void defineStandInResultHand(rt::SymbolLibrary& symbols);
// The scripts of the shell's own clips (the intro logo, the mask transition, the debug overlay).
void bindShellScripts(MainClass& main, rt::ScriptRegistry& scripts);
// Root placements of frames 1 to 3.
std::vector<rt::ChildPlacement> menuScreenPlacements();
// Root placements of the ClosingScreen's clips on the foot design's frame 8, above the foot.
std::vector<rt::ChildPlacement> closingScreenPlacements();
// Root placements of the clips shared by frames 2 to 8, in depth order, on top of the screens.
std::vector<rt::ChildPlacement> sharedPlacements();

}  // namespace shell
