#include "shell/screens.h"

namespace shell {

std::map<std::string, std::unique_ptr<Screen>> makeLevelScreens(MainClass&) {
    std::map<std::string, std::unique_ptr<Screen>> screens;
    return screens;
}

}  // namespace shell
