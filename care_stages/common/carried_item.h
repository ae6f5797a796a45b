#pragma once

#include <string>

#include "shell/main_class.h"

namespace care_stages {

// A cursor that carries what the player holds (the MixingCursor or the DragCursor) and its
// HotSpot, which makes every drop, rub and guard test.
struct CursorNames {
    const char* cursor;
    const char* hotSpot;
};

inline constexpr int kNothingCarried = 1;

// Puts the item on the cursor: the system pointer hides and the cursor follows the pointer.
void carry(shell::MainClass& main, const CursorNames& names, int cursorFrame);
// The cursor puts its item down where it is and the system pointer shows again.
void putDown(shell::MainClass& main, const CursorNames& names);
// Puts the item down and parks the empty cursor off the stage.
void park(shell::MainClass& main, const CursorNames& names);

}  // namespace care_stages
