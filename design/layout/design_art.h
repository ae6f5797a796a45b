#pragma once

#include <array>
#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/symbol.h"
#include "shell/layout/polish_colours.h"

// Placeholder art shared by the two design screens: each item drawn by its look and kind, the
// same on its ItemButton, on the DragCursor and on the nail.
namespace design::art {

enum class Look { Polish, Sticker, NailDecor, Ring, Band, Charm };

using Named = shell::NamedColour;
// The polish colours of kinds 1 to 6: red, green, pink, blue, light green, violet.
inline constexpr const std::array<Named, 6>& kPolishes = shell::kPolishColours;

inline constexpr rt::Color kInk = rt::rgb(0x3a1f3d);
inline constexpr rt::Color kWhite = rt::rgb(0xffffff);
inline constexpr rt::Color kTray = rt::rgb(0xfff0f5);
inline constexpr rt::Color kTrayEdge = rt::rgb(0xd81b60);
inline constexpr rt::Color kSkin = rt::rgb(0xf6c6a5);
inline constexpr rt::Color kSkinShade = rt::rgb(0xe0a883);
inline constexpr rt::Color kNail = rt::rgb(0xfbe3e8);

// The item of a look and kind (1 to 6) as an icon about 40 px across at scale 1, centred on
// (cx, cy).
std::vector<rt::Shape> itemIcon(Look look, int kind, double cx, double cy, double scale = 1);
// The item as a DesignLayer on a nail of the given box (stage or figure coordinates); a ring or
// band is worn across the box, which spans the finger or toe where it sits.
std::vector<rt::Shape> onNail(Look look, int kind, const rt::Rect& nail);
// An ItemButton's tile: the item's icon on a card, `size` across.
std::vector<rt::Shape> itemButton(Look look, int kind, double size);
// A short name of the item ("Red", "Star", "Gold").
std::string itemName(Look look, int kind);

// Adds the symbol unless one of its name is there: the two screens share some.
void addOnce(rt::SymbolLibrary& symbols, rt::Symbol symbol);
// The symbols both screens use: the polish bottles on the DragCursor (frames 12 to 17), the
// NailMarker's animation "NailSparkle", the NextButton "DesignNextButton", the MenuButton
// "DesignMenuButton", the TrayArrows "TrayArrowUp" and "TrayArrowDown" (frame 1 working,
// frame 2 disabled). Safe to call from both screens.
void defineSharedDesignSymbols(rt::SymbolLibrary& symbols);

}  // namespace design::art
