/*
 * Keeps in one place the strings by which the stage code finds its clips and its event handlers. A
 * path joins instance names from the root down with dots, so instPanel.jarW.aa is the animation in
 * the jar in the panel. Each part has to match the name given in the layout code.
 */
#pragma once

#include "care_stages/common/carried_item.h"
#include "care_stages/common/stage_handlers.h"

// Instance paths of the polish-mixing stage's clips, from the root, and its handlers' names.
namespace care_stages::mixing {

inline constexpr const char* kScreen = "level1";

inline constexpr const char* kTextPanel = "txtPanel";
// The press tests compare only the last part, nextBut; the full path serves to look the clip up.
inline constexpr const char* kIntroButton = "txtPanel.nextBut";
inline constexpr const char* kFinishButton = "txtPanel.nextBut1";
inline constexpr const char* kBackdrop = "screen1";
inline constexpr const char* kPanel = "instPanel";
inline constexpr const char* kSwitch = "instPanel.onSc";
inline constexpr const char* kJar = "instPanel.jarW";
inline constexpr const char* kJarAnimation = "instPanel.jarW.aa";
inline constexpr const char* kTray = "iconS";
inline constexpr CursorNames kMixingCursor{"dragMc1", "dragMc1.hitMc"};
inline constexpr const char* kArrow = "arrowMc";
inline constexpr const char* kClock = "clockMc";
inline constexpr const char* kTimer = "timerSc";
inline constexpr const char* kMachine = "MachineMc";
inline constexpr const char* kMachineLight = "MachineMc.clipD";
inline constexpr const char* kCup = "MachineMc.cupS";
inline constexpr const char* kSelector = "roundSc";
inline constexpr const char* kShelf = "panelSc";
inline constexpr const char* kMenuButton = "menubtn1";

// The same constant is used to add and to remove a handler, which keeps event type and name equal
// on both sides.
inline constexpr StageHandler kPressHandler{rt::EventType::Press, "downfun1"};
inline constexpr StageHandler kReleaseHandler{rt::EventType::Release, "upFun1"};
// What both exits remove; the MenuButton's own press handler is the MenuExit.
inline constexpr StageHandler kStageHandlers[] = {kPressHandler, kReleaseHandler};
// This one is registered on the menu button and not on the stage, so it is left out of the list
// above and the menu exit takes it off itself.
inline constexpr const char* kMenuExit = "menus1";

}  // namespace care_stages::mixing
