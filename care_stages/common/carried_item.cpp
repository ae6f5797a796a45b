/*
 * Swaps the system pointer for a dragged cursor clip and back. The clip's current frame records
 * what is held, so other code learns it from there.
 */
#include "care_stages/common/carried_item.h"

namespace care_stages {

namespace {
constexpr double kParkedX = 1000;
}

void carry(shell::MainClass& main, const CursorNames& names, int cursorFrame) {
    rt::Stage& stage = main.runtime.stage();
    rt::Clip& cursor = main.at(names.cursor);
    stage.hideSystemPointer();
    cursor.gotoAndStop(cursorFrame);
    stage.startDrag(cursor);
}

void putDown(shell::MainClass& main, const CursorNames& names) {
    rt::Stage& stage = main.runtime.stage();
    stage.showSystemPointer();
    stage.stopDrag();
    main.at(names.cursor).gotoAndStop(kNothingCarried);
}

void park(shell::MainClass& main, const CursorNames& names) {
    // The drag ends first, so that the cursor no longer follows the pointer when its x is set.
    putDown(main, names);
    main.at(names.cursor).x = kParkedX;
}

}  // namespace care_stages
