/*
 * Looks a step up and tests the screen at the moment it runs, not when its timer is set, so a
 * timer may name a step that is added later.
 */
#include "care_stages/common/guided_steps.h"

namespace care_stages {

void GuidedSteps::run(const std::string& name) {
    auto it = steps_.find(name);
    if (it == steps_.end()) {
        main_.trace("no guided step '" + name + "'");
        return;
    }
    if (!main_.stageGuard(screen_)) return;
    it->second();
}

void GuidedSteps::after(int ms, const std::string& name) {
    main_.stepTimer(ms, name, [this, name] { run(name); });
}

}  // namespace care_stages
