#pragma once

#include <array>
#include <optional>

namespace care_stages::mixing {

// A pick-up from the IngredientTray: the frame that offers the ingredient, the frame the tray
// shows once it is taken, the item on the MixingCursor, the HintArrow frame marking its drop
// area, and where the tray then slides (none: it stays where it is, without a sound).
struct IngredientPick {
    int trayFrame;
    int leavesFrame;
    int cursorFrame;
    int arrowFrame;
    std::optional<double> slideTo;
};

// Jar ingredients 1 to 3, then cup ingredients 1 and 2.
inline constexpr std::array<IngredientPick, 3> kJarIngredients = {{
    {2, 3, 2, 2, 900},
    {4, 3, 3, 4, 900},
    {5, 3, 4, 4, 900},
}};
inline constexpr std::array<IngredientPick, 2> kCupIngredients = {{
    {6, 8, 6, 7, std::nullopt},
    {7, 3, 7, 7, -130},
}};

}  // namespace care_stages::mixing
