#pragma once

#include <vector>

#include "runtime/services/sound.h"

namespace shell {

// The game's sounds, synthesised at start: two music loops and the effect tones.
const std::vector<rt::SoundRecipe>& soundRecipes();

}  // namespace shell
