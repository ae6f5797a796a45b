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

// Hostile pictures, each a few kilobytes that would cost far more to decode:
// a JPEG with a marker of no length (RST0) right after its start, declaring a huge frame;
std::string jpegWithRstBeforeAHugeFrame(int width, int height);
// a progressive JPEG whose last scan is repeated, empty, until it has `scans` scans in all;
std::string progressiveJpeg(int width, int height, int scans = 0);
// an RGB PNG of one colour, which deflate packs a thousand times over.
std::string flatPng(int width, int height);

}  // namespace test_pictures
