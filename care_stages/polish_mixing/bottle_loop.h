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
    {.cycle = 1,
     .startArea = "hit7",
     .startArrowFrame = 8,
     .startLabel = "a1",
     .colourStep = "funMm14",
     .colourButton = "Mc1",
     .selectorFrame = 2,
     .colourLabel = "a2",
     .bottleStep = "funMm15",
     .bottleArea = "hit8",
     .bottleArrowFrame = 9,
     .cursorFrame = 8,
     .shelfSlot = "polish1",
     .machineBottle = "pol1",
     .nextStep = "funMm16"},
    {.cycle = 2,
     .startArea = "hit9",
     .startArrowFrame = 10,
     .startLabel = "a3",
     .colourStep = "funMm17",
     .colourButton = "Mc2",
     .selectorFrame = 3,
     .colourLabel = "a4",
     .bottleStep = "funMm18",
     .bottleArea = "hit10",
     .bottleArrowFrame = 11,
     .cursorFrame = 9,
     .shelfSlot = "polish2",
     .machineBottle = "pol2",
     .nextStep = "funMm19"},
    {.cycle = 3,
     .startArea = "hit11",
     .startArrowFrame = 12,
     .startLabel = "a5",
     .colourStep = "funMm20",
     .colourButton = "Mc3",
     .selectorFrame = 4,
     .colourLabel = "a6",
     .bottleStep = "funMm21",
     .bottleArea = "hit12",
     .bottleArrowFrame = 13,
     .cursorFrame = 10,
     .shelfSlot = "polish3",
     .machineBottle = "pol3",
     .nextStep = "funMm22"},
    {.cycle = 4,
     .startArea = "hit13",
     .startArrowFrame = 14,
     .startLabel = "a7",
     .colourStep = "funMm23",
     .colourButton = "Mc4",
     .selectorFrame = 5,
     .colourLabel = "a8",
     .bottleStep = "funMm24",
     .bottleArea = "hit14",
     .bottleArrowFrame = 15,
     .cursorFrame = 11,
     .shelfSlot = "polish4",
     .machineBottle = "pol4",
     .nextStep = "funMm25"},
    {.cycle = 5,
     .startArea = "hit15",
     .startArrowFrame = 16,
     .startLabel = "a9",
     .colourStep = "funMm26",
     .colourButton = "Mc5",
     .selectorFrame = 6,
     .colourLabel = "a10",
     .bottleStep = "funMm27",
     .bottleArea = "hit16",
     .bottleArrowFrame = 17,
     .cursorFrame = 12,
     .shelfSlot = "polish5",
     .machineBottle = "pol5",
     .nextStep = "funMm28"},
    {.cycle = 6,
     .startArea = "hit17",
     .startArrowFrame = 18,
     .startLabel = "a11",
     .colourStep = "funMm29",
     .colourButton = "Mc6",
     .selectorFrame = 7,
     .colourLabel = "a12",
     .bottleStep = "funMm30",
     .bottleArea = "hit18",
     .bottleArrowFrame = 19,
     .cursorFrame = 13,
     .shelfSlot = "polish6",
     .machineBottle = "pol6",
     .nextStep = "funMm31"},
}};

}  // namespace care_stages::mixing
