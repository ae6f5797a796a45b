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

// A PNG of plain pictures' pixels in one of libpng's colour types (PNG_COLOR_TYPE_...), of 8 or
// 16 bits a channel: grey takes the red channel, a palette (of at most 256 pixels) holds each
// pixel's colour and alpha, and the types without alpha leave it out.
struct PngType {
    int colourType;
    int bitDepth;
    bool interlaced;
};
std::string pngOfType(PngType type, int width, int height);

// Hostile pictures, each a few kilobytes that would cost far more to decode:
// a JPEG with a marker of no length (RST0) right after its start, declaring a huge frame;
std::string jpegWithRstBeforeAHugeFrame(int width, int height);
// a progressive JPEG whose first scan, of the DC coefficients, is repeated, empty, at its end
// until it has `scans` scans in all;
std::string progressiveJpeg(int width, int height, int scans = 0);
// an RGB PNG of one colour, which deflate packs a thousand times over;
std::string flatPng(int width, int height);
// a PNG whose chunk of `type` (tEXt, zTXt, iTXt, iCCP, sPLT) right after its header declares
// 2^31-1 bytes, and which ends a few bytes later;
std::string pngDeclaringAHugeChunk(const std::string& type);
// png(width, height) with `count` chunks of `type` (zTXt or iTXt) before its pixels, each a text
// of 8 MB that deflate packs into a few kilobytes;
std::string pngWithPackedTexts(int width, int height, const std::string& type, int count);
// a progressive JPEG of noise in which each of its three components keeps its full size and
// comes in ten successive-approximation scans, 32 scans in all, arithmetic- or Huffman-coded.
std::string approximatedJpeg(int width, int height, bool arithmetic);

}  // namespace test_pictures
