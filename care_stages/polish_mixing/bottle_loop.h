#pragma once

#include <array>

namespace care_stages::mixing {

// One round of the BottleLoop: start the machine, press the one colour it offers, carry the
// filled bottle to its shelf slot. HintAreas are children of the HintArrow, ColourButtons of the
// ColourSelector, ShelfSlots of the BottleShelf and MachineBottles of the PolishMachine.
struct BottleCycle {
    int cycle;
    const char* startArea;
    int startArrowFrame;
    const char* startLabel;
    const char* colourStep;  // run when the machine stops for the colour choice
    const char* colourButton;
    int selectorFrame;
    const char* colourLabel;
    const char* bottleStep;  // run when the machine stops with the bottle filled
    const char* bottleArea;
    int bottleArrowFrame;
    int cursorFrame;
    const char* shelfSlot;
    const char* machineBottle;
    const char* nextStep;  // run 500 ms after the bottle reaches its slot
};

inline constexpr std::array<BottleCycle, 6> kBottleLoop = {{
    {1, "hit7", 8, "a1", "funMm14", "Mc1", 2, "a2", "funMm15", "hit8", 9, 8, "polish1", "pol1", "funMm16"},
    {2, "hit9", 10, "a3", "funMm17", "Mc2", 3, "a4", "funMm18", "hit10", 11, 9, "polish2", "pol2", "funMm19"},
    {3, "hit11", 12, "a5", "funMm20", "Mc3", 4, "a6", "funMm21", "hit12", 13, 10, "polish3", "pol3", "funMm22"},
    {4, "hit13", 14, "a7", "funMm23", "Mc4", 5, "a8", "funMm24", "hit14", 15, 11, "polish4", "pol4", "funMm25"},
    {5, "hit15", 16, "a9", "funMm26", "Mc5", 6, "a10", "funMm27", "hit16", 17, 12, "polish5", "pol5", "funMm28"},
    {6, "hit17", 18, "a11", "funMm29", "Mc6", 7, "a12", "funMm30", "hit18", 19, 13, "polish6", "pol6", "funMm31"},
}};

}  // namespace care_stages::mixing
