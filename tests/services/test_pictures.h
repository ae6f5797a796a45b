#pragma once

#include <cstdint>
#include <string>

// Picture files made in memory for the web tests. Pixel (x, y) of a plain picture is
// pixelAt(x, y); a noisy one is random, so that it does not compress.
namespace test_pictures {

enum class Format { Png, Jpeg, Bmp };

struct Rgba {
    uint8_t r, g, b, a;
    bool operator==(const Rgba&) const = default;
};

Rgba pixelAt(int x, int y);
std::string make(Format format, int width, int height, bool noisy = false);
inline std::string png(int width, int height, bool noisy = false) { return make(Format::Png, width, height, noisy); }

}  // namespace test_pictures
