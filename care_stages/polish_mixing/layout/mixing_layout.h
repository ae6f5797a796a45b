#pragma once

#include <vector>

#include "runtime/symbol.h"

namespace care_stages::mixing {

// Scripts of the stage's animation clips, named by their symbols.
inline constexpr const char* kPolishMachineScript = "PolishMachine";
inline constexpr const char* kMachineCupScript = "MachineCup";
inline constexpr const char* kJarAnimationScript = "JarAnimation";
inline constexpr const char* kClockCountdownScript = "MixingClockCountdown";
inline constexpr const char* kTimerCountdownScript = "MixingTimerCountdown";

// Every symbol of the stage, the MixingCursor's art included (it replaces the shell's plain one).
void defineMixingSymbols(rt::SymbolLibrary& symbols);
// The stage's clips on its root frame, bottom to top.
std::vector<rt::ChildPlacement> mixingPlacements();

// The symbols, by group; each file draws one part of the stage.
void defineRoomSymbols(rt::SymbolLibrary& symbols);
void definePanelSymbols(rt::SymbolLibrary& symbols);
void defineTraySymbols(rt::SymbolLibrary& symbols);
void defineMachineSymbols(rt::SymbolLibrary& symbols);
void defineSelectorAndShelfSymbols(rt::SymbolLibrary& symbols);
void defineHintSymbols(rt::SymbolLibrary& symbols);
void defineCountdownSymbols(rt::SymbolLibrary& symbols);
void defineCursorSymbol(rt::SymbolLibrary& symbols);

}  // namespace care_stages::mixing
