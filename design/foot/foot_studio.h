#pragma once

#include "design/studio.h"

namespace design::foot {

inline constexpr const char* kScreen = "level5";
inline constexpr const char* kFoot = "bg3.leg1_mc";

// The foot screen as the shared studio reads it: its trays, its DropTable and its guard.
const StudioTables& footStudio();

}  // namespace design::foot
