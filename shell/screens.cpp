/*
 * Builds a new map of level screens by root label, with one entry: "level1", the polish-mixing
 * stage.
 */
#include "shell/screens.h"

#include "care_stages/polish_mixing/polish_mixing_stage.h"

namespace shell {

std::map<std::string, std::unique_ptr<Screen>> makeLevelScreens(MainClass& main) {
    std::map<std::string, std::unique_ptr<Screen>> screens;
    screens.emplace("level1", std::make_unique<care_stages::PolishMixingStage>(main));
    return screens;
}

}  // namespace shell
