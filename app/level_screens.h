#pragma once

#include "shell/screen.h"

namespace app {

// The game's level screens, handed to the shell by the composition root.
shell::LevelScreens makeLevelScreens(shell::MainClass& main);

}  // namespace app
