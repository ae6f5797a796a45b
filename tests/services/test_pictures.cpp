/*
 * Makes picture files in memory, some ordinary and some built to be costly or awkward to decode.
 * Ordinary ones are painted into an SDL surface and saved through SDL or SDL_image into a fixed
 * buffer. The awkward JPEGs start from a valid file and have bytes changed or inserted at
 * positions found by walking or searching its segments. The flat PNG is streamed row by row
 * through libpng, so the whole picture is never held unpacked.
 */
#include "test_pictures.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>  // before jpeglib.h, which uses FILE and size_t without including them
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <jpeglib.h>
#include <png.h>
#include <zlib.h>

namespace test_pictures {

// Channels wrap modulo 256: red at x = 7 is 280 - 256 = 24. Alpha falls by 10 a column and wraps
// from x = 26.
Rgba pixelAt(int x, int y) {
    return {static_cast<uint8_t>(40 * x), static_cast<uint8_t>(30 * y), 200, static_cast<uint8_t>(255 - 10 * x)};
}

std::string make(Format format, int width, int height, bool noisy) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) throw std::runtime_error(SDL_GetError());
    // The seed is fixed, so a noisy picture has the same bytes on every run.
    uint32_t seed = 12345;
    for (int y = 0; y < height; ++y) {
        // Rows are reached by the surface's pitch, which may be larger than four bytes for each
        // pixel.
        auto* row = static_cast<uint8_t*>(surface->pixels) + surface->pitch * y;
        for (int x = 0; x < width; ++x) {
            Rgba pixel = pixelAt(x, y);
            if (noisy) {
                seed = seed * 1664525 + 1013904223;
                // Takes the three upper bytes, because the low bits of a generator of this kind
                // repeat after short periods.
                pixel = {static_cast<uint8_t>(seed >> 24), static_cast<uint8_t>(seed >> 16),
                         static_cast<uint8_t>(seed >> 8), 255};
            }
            row[4 * x] = pixel.r;
            row[4 * x + 1] = pixel.g;
            row[4 * x + 2] = pixel.b;
            row[4 * x + 3] = pixel.a;
        }
    }
    // The memory stream can't grow, so room is set aside beforehand: twice the raw 4 bytes a
    // pixel, plus 64 KiB for headers. A 16 x 16 picture gets 2048 + 65536 bytes.
    std::vector<char> buffer(static_cast<std::size_t>(width) * height * 8 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buffer.data(), static_cast<int>(buffer.size()));
    // The 0 after the stream tells each saver to leave it open, since its position is still
    // needed.
    int failed = format == Format::Png    ? IMG_SavePNG_RW(surface, rw, 0)
                 : format == Format::Jpeg ? IMG_SaveJPG_RW(surface, rw, 0, 90)
                                          : SDL_SaveBMP_RW(surface, rw, 0);
    // The position after saving is the file's length, and must be read before the stream is
    // closed.
    auto size = static_cast<std::size_t>(SDL_RWtell(rw));
    SDL_RWclose(rw);
    SDL_FreeSurface(surface);
    // Thrown only after the stream and surface are released. IMG_GetError is SDL's own error text,
    // so it also covers the bitmap saver.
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

std::string progressiveJpeg(int width, int height, int scans) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // libjpeg allocates the output itself; the caller must free it after copying the bytes.
    jpeg_mem_dest(&info, &out, &size);
    info.image_width = width;
    info.image_height = height;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    // Must follow the defaults, since the scan script is made from the component setup they fill
    // in.
    jpeg_simple_progression(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width) * 3);
    while (info.next_scanline < info.image_height) {
        for (int x = 0; x < width; ++x) {
            Rgba pixel = pixelAt(x, static_cast<int>(info.next_scanline));
            row[3 * x] = pixel.r, row[3 * x + 1] = pixel.g, row[3 * x + 2] = pixel.b;
        }
        JSAMPROW rows = row.data();
        jpeg_write_scanlines(&info, &rows, 1);
    }
    jpeg_finish_compress(&info);
    std::string bytes(reinterpret_cast<char*>(out), size);
    // Read before the compressor is destroyed.
    int written = info.num_scans;
    jpeg_destroy_compress(&info);
    std::free(out);
    // With the default of 0 this returns the ordinary progressive file.
    if (scans <= written) return bytes;

    // The last scan's header, found from the end: entropy data never holds FF DA.
    std::size_t last = bytes.rfind("\xFF\xDA");
    std::string header = bytes.substr(last, 2 + segmentLength(bytes, last));
    std::string repeated;
    // If the encoder wrote 10 scans and 5000 are wanted, 4990 copies of the header are added, each
    // with no data after it.
    for (int i = written; i < scans; ++i) repeated += header;
    return bytes.insert(bytes.size() - 2, repeated);  // before the end marker
}

std::string flatPng(int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    std::string bytes;
    // libpng takes a plain function pointer, so the lambda captures nothing and reaches the string
    // through the pointer registered beside it.
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), length);
        },
        nullptr);
    // Runs of one byte, unfiltered: packed as tightly as deflate goes, and quickly.
    png_set_filter(png, 0, PNG_FILTER_NONE);
    png_set_compression_strategy(png, Z_RLE);
    png_set_compression_level(png, 9);
    png_set_IHDR(png, info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    std::vector<png_byte> row(static_cast<std::size_t>(width) * 3, 0x80);
    // One row buffer serves every line. At 4096 x 4096 the decoded picture is 50,331,648 bytes.
    for (int y = 0; y < height; ++y) png_write_row(png, row.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

}  // namespace test_pictures
