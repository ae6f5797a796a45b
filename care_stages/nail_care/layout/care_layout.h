#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/scripts.h"
#include "runtime/symbol.h"

namespace care_stages::nail_care {

// A DustClip's last frame, where it marks its nail as filed.
inline constexpr int kDustDoneFrame = 30;

// The symbols both care screens use (ToolIcon, the ProgressMeter's bar, PraiseCaption,
// WellDonePanel, MenuButton); the first stage to define them does.
void defineCareSymbols(rt::SymbolLibrary& symbols);
// The scripts of those clips and of the CutMarker holders; they hold no state of a stage.
void bindCareScripts(rt::ScriptRegistry& scripts);

// The Scrub moves that each meter tool takes on a stage, for meter frames 2 to 8 in order.
using MeterMoves = std::array<int, 7>;
// A stage's ProgressMeter, whose bar reads full on the move that ends the tool it measures.
rt::Symbol progressMeter(const std::string& name, const MeterMoves& moves);

// The manicure's hand and its clips, and its root placements, bottom to top.
void defineHandSymbols(rt::SymbolLibrary& symbols);
std::vector<rt::ChildPlacement> handPlacements();
// The pedicure's foot and its clips, and its root placements, bottom to top.
void defineFootSymbols(rt::SymbolLibrary& symbols);
std::vector<rt::ChildPlacement> footPlacements();

}  // namespace care_stages::nail_care
