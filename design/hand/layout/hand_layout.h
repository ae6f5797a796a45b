#pragma once

#include <array>
#include <vector>

#include "runtime/geometry.h"
#include "runtime/symbol.h"

namespace design::hand {

// The ResultHand's script: DesignReplay on its frame 1.
inline constexpr const char* kDesignReplayScript = "DesignReplay";

// Where the screen's hand stands and, in its own coordinates, its five nails.
inline constexpr rt::Point kHandAt{280, 290};
inline constexpr double kNailWidth = 34, kNailHeight = 44;
inline constexpr std::array<rt::Point, 5> kNailCentres = {{{-168, -28}, {-75, -172}, {2, -198}, {77, -178}, {145, -122}}};
rt::Rect nailBox(int nail);

void defineHandSymbols(rt::SymbolLibrary& symbols);
// The screen's clips on root frame 6, bottom to top.
std::vector<rt::ChildPlacement> handPlacements();

// The symbols, by group.
void defineFigureSymbols(rt::SymbolLibrary& symbols);
void defineTraySymbols(rt::SymbolLibrary& symbols);

}  // namespace design::hand
