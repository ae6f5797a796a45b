#pragma once

#include "design/studio.h"

namespace design::foot {

// The foot screen as the shared studio reads it: its trays, its DropTable and its guard.
const StudioTables& footStudio();

}  // namespace design::foot
