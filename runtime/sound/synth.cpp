#include "runtime/sound/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {

namespace {

constexpr double kRampMs = 5;

// One period of the wave at `phase` in [0, 1), in [-1, 1].
double waveAt(SoundRecipe::Wave wave, double phase, uint32_t& noise) {
    switch (wave) {
    case SoundRecipe::Wave::Sine: return std::sin(2 * std::numbers::pi * phase);
    case SoundRecipe::Wave::Square: return phase < 0.5 ? 1.0 : -1.0;
    case SoundRecipe::Wave::Triangle: return 1.0 - 4.0 * std::abs(phase - 0.5);
    case SoundRecipe::Wave::Noise:
        // xorshift32: cheap, and the same sequence on every run.
        noise ^= noise << 13;
        noise ^= noise >> 17;
        noise ^= noise << 5;
        return double(noise) / double(UINT32_MAX) * 2.0 - 1.0;
    }
    return 0;
}

// Linear fade in over the first frames and out over the last, at most a third of the note each.
double envelope(int frame, int frames) {
    int ramp = std::min(synthFrames(int(kRampMs)), frames / 3);
    if (ramp <= 0) return 1;
    double in = double(frame) / ramp;
    double out = double(frames - 1 - frame) / ramp;
    return std::clamp(std::min(in, out), 0.0, 1.0);
}

}  // namespace

int synthFrames(int ms) { return ms <= 0 ? 0 : int(std::lround(double(ms) * kSynthRate / 1000.0)); }

std::vector<int16_t> synthesise(const SoundRecipe& recipe) {
    size_t total = 0;
    for (const SoundRecipe::Note& note : recipe.notes) total += size_t(synthFrames(note.ms));
    std::vector<int16_t> pcm(total * kSynthChannels, 0);

    uint32_t noise = 0x9e3779b9u;
    size_t at = 0;
    for (const SoundRecipe::Note& note : recipe.notes) {
        int frames = synthFrames(note.ms);
        double level = std::clamp(note.level, 0.0, 1.0);
        if (note.hz > 0 && level > 0) {
            for (int f = 0; f < frames; ++f) {
                double phase = std::fmod(note.hz * f / kSynthRate, 1.0);
                double v = waveAt(recipe.wave, phase, noise) * level * envelope(f, frames);
                auto sample = int16_t(std::lround(v * 32767));
                for (int c = 0; c < kSynthChannels; ++c) pcm[(at + size_t(f)) * kSynthChannels + c] = sample;
            }
        }
        at += size_t(frames);
    }
    return pcm;
}

}  // namespace rt
