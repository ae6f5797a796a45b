#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/event.h"

namespace care_stages {

// A press test: the pressed object's instance name, whether its offer stands, and what taking
// it does.
struct PressTest {
    std::string pressed;
    std::function<bool(rt::Event&)> offered;
    std::function<void(rt::Event&)> effect;
};
using PressTests = std::vector<PressTest>;

// Makes every test in its order; a test whose offer stands takes the press.
void runPressTests(const PressTests& tests, rt::Event& e);

}  // namespace care_stages
