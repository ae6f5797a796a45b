/*
 * Tries the carried item against a table of drop tests, reading the cursor's frame afresh for
 * each. A hit does not end the loop, so with the item still held several effects can run in one
 * call.
 */
#include "care_stages/common/drop_tests.h"

namespace care_stages {

void runDropTests(shell::MainClass& main, const CursorNames& names, const DropTests& tests) {
    for (const DropTest& test : tests) {
        if (main.at(names.cursor).currentFrame() != test.cursorFrame) continue;
        rt::Clip* target = main.root().find(test.target);
        if (!target || !rt::overlaps(main.at(names.hotSpot), *target)) continue;
        if (test.wantsTargetShown && !target->shown()) continue;
        test.effect();
    }
}

}  // namespace care_stages
