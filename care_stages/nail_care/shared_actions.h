#pragma once

#include "care_stages/common/frame_actions.h"
#include "care_stages/nail_care/layout/care_layout.h"

// Frame actions alike on both care screens.
namespace care_stages::nail_care {

// A ToolHint stays on frame 1 until the first pick.
inline constexpr FrameAction kHintActions[] = {stopAt(1)};
// DustClip i marks nail i (its stage's DustFlag i) when it reaches its last frame.
inline constexpr FrameAction kDust1Actions[] = {stopAt(1), markAt(kDustDoneFrame, "1")};
inline constexpr FrameAction kDust2Actions[] = {stopAt(1), markAt(kDustDoneFrame, "2")};
inline constexpr FrameAction kDust3Actions[] = {stopAt(1), markAt(kDustDoneFrame, "3")};
inline constexpr FrameAction kDust4Actions[] = {stopAt(1), markAt(kDustDoneFrame, "4")};
inline constexpr FrameAction kDust5Actions[] = {stopAt(1), markAt(kDustDoneFrame, "5")};

}  // namespace care_stages::nail_care
