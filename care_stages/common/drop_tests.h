#pragma once

#include <functional>
#include <string>
#include <vector>

#include "care_stages/common/carried_item.h"

namespace care_stages {

// A drop test: the item on the cursor, the clip its HotSpot must overlap (and, for a cut marker,
// whether the clip must also be shown), and what putting it down there does.
struct DropTest {
    int cursorFrame;
    std::string target;
    std::function<void()> effect;
    bool wantsTargetShown = false;
};
using DropTests = std::vector<DropTest>;

// Makes every test in its order. A target that is not on the display is a miss. An effect that
// puts the item down leaves the cursor on frame 1, which no later test accepts.
void runDropTests(shell::MainClass& main, const CursorNames& names, const DropTests& tests);

}  // namespace care_stages
