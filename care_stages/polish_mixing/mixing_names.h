#pragma once

// Instance paths of the polish-mixing stage's clips, from the root.
namespace care_stages::mixing {

inline constexpr const char* kScreen = "level1";

inline constexpr const char* kTextPanel = "txtPanel";
inline constexpr const char* kIntroButton = "txtPanel.nextBut";
inline constexpr const char* kFinishButton = "txtPanel.nextBut1";
inline constexpr const char* kBackdrop = "screen1";
inline constexpr const char* kPanel = "instPanel";
inline constexpr const char* kSwitch = "instPanel.onSc";
inline constexpr const char* kJar = "instPanel.jarW";
inline constexpr const char* kJarAnimation = "instPanel.jarW.aa";
inline constexpr const char* kTray = "iconS";
inline constexpr const char* kCursor = "dragMc1";
inline constexpr const char* kHotSpot = "dragMc1.hitMc";
inline constexpr const char* kArrow = "arrowMc";
inline constexpr const char* kClock = "clockMc";
inline constexpr const char* kTimer = "timerSc";
inline constexpr const char* kMachine = "MachineMc";
inline constexpr const char* kMachineLight = "MachineMc.clipD";
inline constexpr const char* kCup = "MachineMc.cupS";
inline constexpr const char* kSelector = "roundSc";
inline constexpr const char* kShelf = "panelSc";
inline constexpr const char* kMenuButton = "menubtn1";

}  // namespace care_stages::mixing
