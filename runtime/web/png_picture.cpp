#include <png.h>

#include <cstring>
#include <memory>
#include <vector>

#include "runtime/web/picture_format.h"

namespace rt {
namespace {

// The chunks of a picture are only the image's own: libpng is told to pass over every other
// (texts, colour profiles, palettes of suggestions, unknown ones) unread, so none is inflated or
// kept. Its bounds on what one chunk may allocate and on how many it keeps hold should one
// still come through.
constexpr png_alloc_size_t kMaxChunkBytes = 64 << 10;
constexpr png_uint_32 kMaxChunksKept = 16;

struct Source {
    std::string_view bytes;
    std::size_t read = 0;
    std::string error;
};

void readFromMemory(png_structp png, png_bytep data, std::size_t length) {
    auto* source = static_cast<Source*>(png_get_io_ptr(png));
    if (length > source->bytes.size() - source->read) png_error(png, "the picture ends too soon");
    std::memcpy(data, source->bytes.data() + source->read, length);
    source->read += length;
}

// libpng reports a failure by calling this, which must not return: it jumps back to the step
// that was running, with the library's message kept.
[[noreturn]] void jumpBack(png_structp png, png_const_charp message) {
    static_cast<Source*>(png_get_error_ptr(png))->error = message;
    png_longjmp(png, 1);
}

// Warnings are of data the library mends or passes over: not printed.
void ignore(png_structp, png_const_charp) {}

struct Reading {
    Source source;
    png_structp png = nullptr;
    png_infop info = nullptr;
    ~Reading() { png_destroy_read_struct(&png, &info, nullptr); }
};

// The steps that can fail are made only of libpng calls on plain data, so a jump out of them
// skips no destructor.
bool readHeader(Reading& r) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_read_fn(r.png, &r.source, readFromMemory);
    png_set_keep_unknown_chunks(r.png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_set_chunk_malloc_max(r.png, kMaxChunkBytes);
    png_set_chunk_cache_max(r.png, kMaxChunksKept);
    png_read_info(r.png, r.info);
    return true;
}

// Every kind of PNG comes out as 8 bits of red, green, blue and alpha.
bool readPixels(Reading& r, png_bytepp rows) {
    if (setjmp(png_jmpbuf(r.png))) return false;
    png_set_expand(r.png);
    png_set_scale_16(r.png);
    png_set_gray_to_rgb(r.png);
    png_set_add_alpha(r.png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(r.png);
    png_read_update_info(r.png, r.info);
    if (png_get_rowbytes(r.png, r.info) != std::size_t{png_get_image_width(r.png, r.info)} * 4)
        png_error(r.png, "the picture's rows do not come out as RGBA");
    // What follows the last row is not read: the picture is whole.
    png_read_image(r.png, rows);
    return true;
}

}  // namespace

bool isPng(std::string_view bytes) {
    return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

DecodedPicture decodePng(std::string_view bytes, const AdmitSize& admit) {
    Reading r;
    r.source.bytes = bytes;
    r.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &r.source, jumpBack, ignore);
    if (r.png) r.info = png_create_info_struct(r.png);
    if (!r.info) return {nullptr, "picture size cannot be read: no memory for the PNG reader"};
    if (!readHeader(r)) return {nullptr, "picture size cannot be read: " + r.source.error};
    if (std::string refused = admit(png_get_image_width(r.png, r.info), png_get_image_height(r.png, r.info));
        !refused.empty())
        return {nullptr, refused};
    auto picture = std::make_shared<Picture>();
    picture->width = int(png_get_image_width(r.png, r.info));
    picture->height = int(png_get_image_height(r.png, r.info));
    picture->rgba.resize(std::size_t(picture->width) * std::size_t(picture->height) * 4);
    std::vector<png_bytep> rows(std::size_t(picture->height));
    for (std::size_t y = 0; y < rows.size(); ++y) rows[y] = picture->rgba.data() + y * std::size_t(picture->width) * 4;
    if (!readPixels(r, rows.data())) return {nullptr, "picture does not decode: " + r.source.error};
    return {std::move(picture), {}};
}

}  // namespace rt
