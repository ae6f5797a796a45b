#pragma once

#include <functional>
#include <map>
#include <string>

#include "shell/main_class.h"

namespace care_stages {

// A stage's GuidedSteps by name, each run only while the root shows the stage's screen (the
// StageGuard, for the clips' callbacks); a StepTimer's step runs only in the visit that
// started it.
class GuidedSteps {
public:
    GuidedSteps(shell::MainClass& main, const char* screen) : main_(main), screen_(screen) {}

    void add(const std::string& name, std::function<void()> step) { steps_[name] = std::move(step); }
    // Runs the step of that name under the StageGuard; an unknown name is traced.
    void run(const std::string& name);
    // A StepTimer that runs the step after `ms`, in this visit.
    void after(int ms, const std::string& name);

private:
    shell::MainClass& main_;
    const char* screen_;
    std::map<std::string, std::function<void()>> steps_;
};

}  // namespace care_stages
