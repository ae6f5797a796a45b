/*
 * Builds a new set of level screens around one shell main object and hands their ownership to the
 * caller. The keys are the labels by which the shell reaches the screens.
 */
#include "app/level_screens.h"

#include "care_stages/nail_care/care_stage.h"
#include "care_stages/polish_mixing/polish_mixing_stage.h"
#include "design/foot/foot_design_studio.h"
#include "design/hand/hand_design_studio.h"

namespace app {

shell::LevelScreens makeLevelScreens(shell::MainClass& main) {
    shell::LevelScreens screens;
    screens.emplace("level1", std::make_unique<care_stages::PolishMixingStage>(main));
    using care_stages::nail_care::CareStage;
    // Levels 2 and 4 share one stage class and differ only in the care passed in, manicure or
    // pedicure.
    screens.emplace("level2", std::make_unique<CareStage>(main, care_stages::nail_care::manicure()));
    screens.emplace("level3", std::make_unique<design::hand::HandDesignStudio>(main));
    screens.emplace("level4", std::make_unique<CareStage>(main, care_stages::nail_care::pedicure()));
    screens.emplace("level5", std::make_unique<design::foot::FootDesignStudio>(main));
    return screens;
}

}  // namespace app
