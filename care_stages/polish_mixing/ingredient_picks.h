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
    {.trayFrame = 2, .leavesFrame = 3, .cursorFrame = 2, .arrowFrame = 2, .slideTo = 900},
    {.trayFrame = 4, .leavesFrame = 3, .cursorFrame = 3, .arrowFrame = 4, .slideTo = 900},
    {.trayFrame = 5, .leavesFrame = 3, .cursorFrame = 4, .arrowFrame = 4, .slideTo = 900},
}};
inline constexpr std::array<IngredientPick, 2> kCupIngredients = {{
    {.trayFrame = 6, .leavesFrame = 8, .cursorFrame = 6, .arrowFrame = 7, .slideTo = std::nullopt},
    {.trayFrame = 7, .leavesFrame = 3, .cursorFrame = 7, .arrowFrame = 7, .slideTo = -130},
}};

}  // namespace care_stages::mixing
