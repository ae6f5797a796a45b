#pragma once

#include <functional>
#include <span>

#include "shell/main_class.h"

namespace care_stages {

// A stage-wide handler by its event and its operation's name.
struct StageHandler {
    rt::EventType type;
    const char* key;
};

// Registers an operation of the stage on the stage; one already registered keeps its place.
void listenOnStage(shell::MainClass& main, const StageHandler& handler, std::function<void(rt::Event&)> operation);
// The exits' clean-up: removes each of the stage's handlers (an absent one changes nothing).
void removeStageHandlers(shell::MainClass& main, std::span<const StageHandler> handlers);

}  // namespace care_stages
