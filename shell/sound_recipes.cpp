/*
 * Describes the sounds as lists of notes built by tune, which makes one note for each frequency,
 * all of the same length and level. The table is built on the first call and kept, so the returned
 * reference stays valid.
 */
#include "shell/sound_recipes.h"

namespace shell {

namespace {

using Wave = rt::SoundRecipe::Wave;

rt::SoundRecipe tune(const char* name, Wave wave, std::initializer_list<double> hz, int ms, double level) {
    rt::SoundRecipe r{name, wave, {}};
    for (double f : hz) r.notes.push_back({f, ms, level});
    return r;
}

}  // namespace

const std::vector<rt::SoundRecipe>& soundRecipes() {
    // These names must match the ones Sounds plays: "bg1" and "bg21" directly, the rest through
    // effectSoundNames. "bg1" gets sixteen notes of 220 ms, 3520 ms end to end.
    static const std::vector<rt::SoundRecipe> recipes = {
        tune("bg1", Wave::Triangle, {523, 659, 784, 659, 587, 698, 880, 698, 523, 659, 784, 1047, 988, 784, 659, 0},
             220, 0.35),
        tune("bg21", Wave::Triangle, {392, 494, 587, 494, 440, 523, 659, 523, 392, 494, 587, 784, 740, 587, 494, 0},
             240, 0.35),
        tune("btns", Wave::Square, {880}, 40, 0.25),
        tune("appear", Wave::Sine, {660, 880, 1320}, 60, 0.45),
        tune("drop", Wave::Sine, {520, 330}, 70, 0.5),
        tune("mix", Wave::Triangle, {220, 260, 220, 260}, 90, 0.4),
        tune("shower", Wave::Noise, {1}, 400, 0.2),
        tune("towel", Wave::Noise, {1, 0, 1}, 120, 0.15),
        tune("put3", Wave::Sine, {300, 450}, 80, 0.4),
        tune("melt", Wave::Sine, {700, 600, 500, 400}, 70, 0.35),
        tune("cut", Wave::Square, {1800, 0, 1600}, 25, 0.3),
        tune("finalsnd", Wave::Triangle, {523, 659, 784, 1047}, 120, 0.45),
    };
    return recipes;
}

}  // namespace shell
