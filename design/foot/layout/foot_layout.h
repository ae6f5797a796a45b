#pragma once

#include <string>
#include <vector>

#include "design/foot/foot_families.h"
#include "design/layout/design_art.h"
#include "runtime/symbol.h"

namespace design::foot {

// How each family's items look, in tray order.
inline constexpr std::array<art::Look, kFootFamilies.size()> kFootLooks = {
    art::Look::Polish, art::Look::Sticker, art::Look::NailDecor, art::Look::Ring, art::Look::Band, art::Look::Charm};

// Every symbol of the foot screen: the foot with its toe nails and 36 KindClips, the two trays,
// the screen's own buttons.
void defineFootSymbols(rt::SymbolLibrary& symbols);
// The screen's clips on its root frame, bottom to top.
std::vector<rt::ChildPlacement> footPlacements();

// The symbols, by group; each file draws one part of the screen.
void defineFootClipSymbols(rt::SymbolLibrary& symbols);
void defineTraySymbols(rt::SymbolLibrary& symbols);

}  // namespace design::foot
