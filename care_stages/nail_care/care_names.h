#pragma once

#include "care_stages/common/carried_item.h"

// Instance paths of the clips that both care screens have, from the root.
namespace care_stages::nail_care {

inline constexpr CursorNames kDragCursor{"dragMc", "dragMc.hitMc"};
inline constexpr const char* kCutter = "dragMc.cutter";
inline constexpr const char* kToolIcon = "IconMc";
inline constexpr const char* kToolButton = "IconMc.IconMc";
// The name a pick tests for; the holder and its button both bear it.
inline constexpr const char* kToolButtonName = "IconMc";
inline constexpr const char* kMeter = "loadMc";
inline constexpr const char* kMeterBar = "loadMc.ldM1";
inline constexpr const char* kCaption = "txtMc1";
inline constexpr const char* kCutMarkers = "nailmc.cirS";  // marker i is this and i
// The name the FinishExit tests for: the WellDonePanel's button and the screen's NextButton,
// which the pedicure parks off the stage, both bear it.
inline constexpr const char* kNextButtonName = "nextBtn1";
inline constexpr const char* kNextButton = "nextBtn1";
inline constexpr const char* kMask = "maskAnim";
inline constexpr const char* kAdvertBreak = "Loading";

}  // namespace care_stages::nail_care
