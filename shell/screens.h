#pragma once

#include <map>
#include <memory>
#include <string>

#include "shell/screen.h"

namespace shell {

class MainClass;

// The level screens by their root label ("level1" to "level5"), each made once per game.
std::map<std::string, std::unique_ptr<Screen>> makeLevelScreens(MainClass& main);

}  // namespace shell
