/*
 * Builds the whole file in memory as a fixed 44-byte header followed by the samples. Numbers are
 * split into bytes by shifting, so the host's own byte order plays no part.
 */
#include "runtime/sound/wav.h"

#include <string_view>

namespace rt {

namespace {

void put(std::vector<uint8_t>& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(v >> (8 * i)));
}

void put(std::vector<uint8_t>& out, std::string_view tag) {
    for (char c : tag) out.push_back(uint8_t(c));
}

}  // namespace

std::vector<uint8_t> wavFile(const std::vector<int16_t>& interleaved, int rate, int channels) {
    constexpr int kBytesPerSample = 2;
    auto dataBytes = uint32_t(interleaved.size() * kBytesPerSample);
    std::vector<uint8_t> out;
    out.reserve(44 + dataBytes);
    put(out, "RIFF");
    // The RIFF size leaves out its own first eight bytes: 100 stereo frames are 400 data bytes and
    // give 436.
    put(out, 36 + dataBytes, 4);
    put(out, "WAVE");
    put(out, "fmt ");
    put(out, 16, 4);  // size of the format block
    put(out, 1, 2);   // integer PCM
    put(out, uint32_t(channels), 2);
    put(out, uint32_t(rate), 4);
    // Bytes per second: 44100 Hz in stereo gives 176400.
    put(out, uint32_t(rate * channels * kBytesPerSample), 4);
    put(out, uint32_t(channels * kBytesPerSample), 2);
    put(out, 8 * kBytesPerSample, 2);
    put(out, "data");
    put(out, dataBytes, 4);
    for (int16_t s : interleaved) put(out, uint16_t(s), 2);
    return out;
}

}  // namespace rt
