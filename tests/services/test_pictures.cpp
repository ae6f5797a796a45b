#include "test_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>  // before jpeglib.h, which uses FILE and size_t without including them
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace test_pictures {

namespace {

// Opaque pixels of a fixed random sequence.
struct Noise {
    uint32_t seed = 12345;
    Rgba next() {
        seed = seed * 1664525 + 1013904223;
        return {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16), static_cast<uint8_t>(seed >> 8), 255};
    }
};

}  // namespace

// Channels wrap modulo 256: red at x = 7 is 280 - 256 = 24. Alpha falls by 10 a column and wraps
// from x = 26.
Rgba pixelAt(int x, int y) {
    return {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(30 * y), 200, static_cast<uint8_t>(255 - 10 * x)};
}

std::string make(Format format, int width, int height, bool noisy) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    Noise noise;
    for (int y = 0; y < height; ++y) {
        auto* row = static_cast<uint8_t*>(surface->pixels) + surface->pitch * y;
        for (int x = 0; x < width; ++x) {
            Rgba pixel = noisy ? noise.next() : pixelAt(x, y);
            row[4 * x] = pixel.r;
            row[4 * x + 1] = pixel.g;
            row[4 * x + 2] = pixel.b;
            row[4 * x + 3] = pixel.a;
        }
    }
    std::vector<char> buffer(static_cast<std::size_t>(width) * height * 8 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    int failed = format == Format::Png    ? IMG_SavePNG_RW(surface, rw, 0)
                 : format == Format::Jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 90)
                                          : SDL_SaveBMP_RW(surface, rw, 0);
    auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    if (failed != 0) throw std::runtime_error(IMG_GetError());
    return std::string(buffer.data(), size);
}

namespace {

// `at` is the segment's FF byte. The length is stored high byte first and counts its own two bytes
// but not the marker's, hence the extra 2 wherever a whole segment is skipped or copied. The
// unsigned casts stop bytes above 7F from turning negative.
unsigned segmentLength(const std::string& bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at + 2]) << 8 | static_cast<unsigned char>(bytes[at + 3]);
}

void putBigEndian16(std::string& bytes, std::size_t at, int value) {
    bytes[at] = static_cast<char>(value >> 8);
    bytes[at + 1] = static_cast<char>(value);
}

}  // namespace

std::string jpegWithRstBeforeAHugeFrame(int width, int height) {
    std::string bytes = make(Format::Jpeg, 16, 16, true);
    // Walk the segments after the start marker up to the frame header, and declare the size there.
    for (std::size_t at = 2; at + 9 < bytes.size() && bytes[at] == '\xFF'; at += 2 + segmentLength(bytes, at)) {
        if (bytes[at + 1] != '\xC0') continue;
        // After the marker and length comes one byte of sample precision, then height and width.
        // Both are 16 bits, so sizes can't pass 65535; 65000 is stored as FD E8.
        putBigEndian16(bytes, at + 5, height);
        putBigEndian16(bytes, at + 7, width);
        // Inserted last, because the marker has no length field and would break the walk above.
        return bytes.insert(2, "\xFF\xD0");
    }
    throw std::runtime_error("the JPEG has no baseline frame header");
}

namespace {

struct CompressedJpeg {
    std::string bytes;
    int scans;
};

// An RGB JPEG of `pixel`'s colours, its parameters set by `configure` after the defaults.
CompressedJpeg compressJpeg(int width, int height, const std::function<void(j_compress_ptr)>& configure,
                            const std::function<Rgba(int x, int y)>& pixel) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    configure(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            Rgba colour = pixel(x, static_cast<int>(info.next_scanline));
            row[3 * x] = colour.r, row[3 * x + 1] = colour.g, row[3 * x + 2] = colour.b;
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    CompressedJpeg jpeg{std::string(reinterpret_cast<char*>(out), size), info.num_scans};
    jpeg_destroy_compress(&info);
    std::free(out);
    return jpeg;
}

}  // namespace

std::string progressiveJpeg(int width, int height, int scans) {
    auto [bytes, written] = compressJpeg(width, height, jpeg_simple_progression, pixelAt);
    if (scans <= written) return bytes;

    // The first scan's header, past the tables and the frame: that scan carries only the DC of
    // each block, so its copies add scans but hardly any coefficients.
    std::size_t first = 2;
    while (bytes[first + 1] != '\xDA') first += 2 + segmentLength(bytes, first);
    std::string header = bytes.substr(first, 2 + segmentLength(bytes, first));
    std::string repeated;
    for (int i = written; i < scans; ++i) repeated += header;
    return bytes.insert(bytes.size() - 2, repeated);  // before the end marker
}

namespace {

// A PNG written by libpng: `configure` sets its header and anything more, `row(y)` gives the
// bytes of each row, which are written once for each pass of an interlaced picture.
std::string writePng(int height, const std::function<void(png_structp, png_infop)>& configure,
                     const std::function<std::vector<png_byte>(int y)>& row) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), length);
        },
        nullptr);
    configure(png, info);
    png_write_info(png, info);
    int passes = png_set_interlace_handling(png);
    for (int pass = 0; pass < passes; ++pass)
        for (int y = 0; y < height; ++y) png_write_row(png, row(y).data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace

std::string flatPng(int width, int height) {
    auto configure = [&](png_structp png, png_infop info) {
        // Runs of one byte, unfiltered: packed as tightly as deflate goes, and quickly.
        png_set_filter(png, 0, PNG_FILTER_NONE);
        png_set_compression_strategy(png, Z_RLE);
        png_set_compression_level(png, 9);
        png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
    };
    const std::vector<png_byte> row(static_cast<std::size_t>(width) * 3, 0x80);
    return writePng(height, configure, [&](int) { return row; });
}

std::string pngOfType(PngType type, int width, int height) {
    auto configure = [&](png_structp png, png_infop info) {
        png_set_IHDR(png, info, width, height, type.bitDepth, type.colourType,
                     type.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        if (type.colourType != PNG_COLOR_TYPE_PALETTE) return;
        // Entry y * width + x is pixel (x, y)'s colour.
        std::vector<png_color> palette;
        std::vector<png_byte> alpha;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                Rgba pixel = pixelAt(x, y);
                palette.push_back({pixel.r, pixel.g, pixel.b});
                alpha.push_back(pixel.a);
            }
        png_set_PLTE(png, info, palette.data(), static_cast<int>(palette.size()));
        png_set_tRNS(png, info, alpha.data(), static_cast<int>(alpha.size()), nullptr);
    };
    auto row = [&](int y) {
        std::vector<png_byte> bytes;
        for (int x = 0; x < width; ++x) {
            Rgba pixel = pixelAt(x, y);
            std::vector<png_byte> channels;
            switch (type.colourType) {
                case PNG_COLOR_TYPE_PALETTE: channels = {static_cast<png_byte>(y * width + x)}; break;
                case PNG_COLOR_TYPE_GRAY: channels = {pixel.r}; break;
                case PNG_COLOR_TYPE_GRAY_ALPHA: channels = {pixel.r, pixel.a}; break;
                case PNG_COLOR_TYPE_RGB: channels = {pixel.r, pixel.g, pixel.b}; break;
                default: channels = {pixel.r, pixel.g, pixel.b, pixel.a};
            }
            // Sixteen bits of v are v * 257: two bytes of v.
            for (png_byte channel : channels)
                bytes.insert(bytes.end(), type.bitDepth == 16 ? 2 : 1, channel);
        }
        return bytes;
    };
    return writePng(height, configure, row);
}

std::string approximatedJpeg(int width, int height, bool arithmetic) {
    // The DC of all three, its last bit sent apart; then each component's AC, one bit a scan.
    std::vector<jpeg_scan_info> script = {{3, {0, 1, 2, 0}, 0, 0, 0, 1}};
    for (int c = 0; c < 3; ++c) {
        script.push_back({1, {c, 0, 0, 0}, 1, 63, 0, 9});
        for (int bit = 9; bit > 0; --bit) script.push_back({1, {c, 0, 0, 0}, 1, 63, bit, bit - 1});
    }
    script.push_back({3, {0, 1, 2, 0}, 0, 0, 1, 0});
    auto configure = [&](j_compress_ptr info) {
        jpeg_set_quality(info, 95, TRUE);
        for (int c = 0; c < 3; ++c) info->comp_info[c].h_samp_factor = info->comp_info[c].v_samp_factor = 1;
        info->arith_code = arithmetic;
        info->scan_info = script.data();
        info->num_scans = static_cast<int>(script.size());
    };
    Noise noise;
    return compressJpeg(width, height, configure, [&noise](int, int) { return noise.next(); }).bytes;
}

namespace {

std::string bigEndian32(uint32_t value) {
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(value >> (24 - 8 * i));
    return bytes;
}

// A PNG chunk: the length of its data, its type, the data and the CRC of type and data.
std::string pngChunk(const std::string& type, const std::string& data) {
    std::string typed = type + data;
    uLong crc = crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    return bigEndian32(static_cast<uint32_t>(data.size())) + typed + bigEndian32(static_cast<uint32_t>(crc));
}

// Where the chunks after the signature and the header chunk begin.
constexpr std::size_t kAfterPngHeader = 8 + 25;

}  // namespace

std::string pngDeclaringAHugeChunk(const std::string& type) {
    return png(1, 1).substr(0, kAfterPngHeader) + bigEndian32(0x7FFFFFFF) + type + std::string("Comment\0a little", 16);
}

std::string pngWithPackedTexts(int width, int height, const std::string& type, int count) {
    const std::string text(7'900'000, 'a');
    uLongf size = compressBound(static_cast<uLong>(text.size()));
    std::string packed(size, '\0');
    compress2(reinterpret_cast<Bytef*>(packed.data()), &size, reinterpret_cast<const Bytef*>(text.data()),
              static_cast<uLong>(text.size()), 9);
    packed.resize(size);
    // The keyword and its end, then zTXt's method or iTXt's flag, method, language and translated
    // keyword, then the packed text.
    std::string data = (type == "zTXt" ? std::string("Comment\0\0", 9) : std::string("Comment\0\1\0\0\0", 12)) + packed;
    std::string chunks;
    for (int i = 0; i < count; ++i) chunks += pngChunk(type, data);
    return png(width, height).insert(kAfterPngHeader, chunks);
}

}  // namespace test_pictures
