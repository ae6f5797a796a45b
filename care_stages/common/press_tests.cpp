/*
 * Offers one press to each test in table order; a later test's offer already sees what an earlier
 * effect changed.
 */
#include "care_stages/common/press_tests.h"

namespace care_stages {

void runPressTests(const PressTests& tests, rt::Event& e) {
    for (const PressTest& test : tests)
        if (e.targetName() == test.pressed && test.offered(e)) test.effect(e);
}

}  // namespace care_stages
