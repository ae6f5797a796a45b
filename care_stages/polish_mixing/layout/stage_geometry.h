#pragma once

#include "runtime/geometry.h"

// Where the stage's clips stand, so that the HintAreas lie over what they mark.
namespace care_stages::mixing::geometry {

struct Box {
    rt::Point centre;
    double w, h;
};

inline constexpr rt::Point kPanel{400, 250};
inline constexpr rt::Point kJarInPanel{-80, 10};
inline constexpr rt::Point kSwitchInPanel{130, 40};
inline constexpr rt::Point kJar{kPanel.x + kJarInPanel.x, kPanel.y + kJarInPanel.y};
inline constexpr rt::Point kSwitch{kPanel.x + kSwitchInPanel.x, kPanel.y + kSwitchInPanel.y};

inline constexpr rt::Point kMachine{400, 255};
inline constexpr rt::Point kCupInMachine{-120, -140};
inline constexpr rt::Point kLightInMachine{115, -78};
inline constexpr rt::Point kStartInMachine{115, -25};
inline constexpr double kStartRadius = 26;
// The tray the six bottles stand in, under the rail. START stands above its right end, so the
// last bottle stands far enough left that the arrow over it stays clear of the button.
inline constexpr Box kTrayInMachine{{-25, 70}, 280, 84};
inline constexpr double kFirstBottleInMachineX = -140, kBottleSpacing = 41, kBottleInMachineY = 70;
inline constexpr rt::Point kCup{kMachine.x + kCupInMachine.x, kMachine.y + kCupInMachine.y};
inline constexpr rt::Point kStart{kMachine.x + kStartInMachine.x, kMachine.y + kStartInMachine.y};
constexpr double bottleInMachineX(int bottle) { return kFirstBottleInMachineX + kBottleSpacing * (bottle - 1); }
constexpr rt::Point machineBottle(int bottle) {
    return {kMachine.x + bottleInMachineX(bottle), kMachine.y + kBottleInMachineY};
}

inline constexpr rt::Point kSelector{680, 255};
inline constexpr rt::Point kShelf{400, 455};  // slid in; the entry puts it off stage
inline constexpr double kFirstSlotInShelfX = -225, kSlotSpacing = 90, kSlotInShelfY = -38;
inline constexpr double kTrayY = 250;
inline constexpr rt::Point kClock{700, 160};
inline constexpr rt::Point kTimer{400, 240};
inline constexpr rt::Point kTextPanel{400, 240};
inline constexpr rt::Point kMenuButton{60, 35};

// The HintAreas' boxes on the stage (the HintArrow stands at the origin).
inline constexpr Box kJarArea{kJar, 130, 160};
inline constexpr Box kSwitchArea{kSwitch, 100, 80};
inline constexpr Box kCupArea{kCup, 110, 90};
inline constexpr Box kStartArea{kStart, 80, 56};
constexpr Box bottleArea(int bottle) { return {machineBottle(bottle), 40, 70}; }

}  // namespace care_stages::mixing::geometry
