#pragma once

#include "shell/settings.h"

namespace app {

// Plays the game in a desktop window with the real platform services until it quits.
// Returns the process's exit status.
int playWindowed(const shell::Settings& settings, bool verbose);

}  // namespace app
