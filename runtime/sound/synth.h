#pragma once

#include <cstdint>
#include <vector>

#include "runtime/services/sound.h"

namespace rt {

// The one output format of synthesised sounds: 16-bit stereo at 44100 Hz, samples interleaved
// left, right.
inline constexpr int kSynthRate = 44100;
inline constexpr int kSynthChannels = 2;

// Frames (one sample per channel) a note of `ms` milliseconds lasts; 0 for a negative length.
int synthFrames(int ms);

// Renders the recipe's notes one after another. Each note fades in and out over a few
// milliseconds so that no note starts or ends with a click; rests (0 Hz) and notes of level 0 are
// silent. Noise ignores the frequency and is the same on every call, so a recipe always sounds
// the same.
std::vector<int16_t> synthesise(const SoundRecipe& recipe);

}  // namespace rt
