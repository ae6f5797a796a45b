#pragma once

#include <cstdint>
#include <vector>

namespace rt {

// A whole RIFF/WAVE file of 16-bit PCM, little-endian as the format wants on every host, so the
// mixer can load a synthesised sound and convert it to whatever the audio device opened with.
std::vector<uint8_t> wavFile(const std::vector<int16_t>& interleaved, int rate, int channels);

}  // namespace rt
