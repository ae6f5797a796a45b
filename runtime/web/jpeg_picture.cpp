#include <csetjmp>
#include <cstdio>  // before jpeglib.h, which uses FILE and size_t without including them
#include <memory>

#include <jpeglib.h>

#include "runtime/web/picture_format.h"

namespace rt {
namespace {

// libjpeg reports a failure by calling error_exit, which must not return: it jumps back to the
// step that was running, with the library's message kept.
struct Errors {
    jpeg_error_mgr library;
    std::jmp_buf jump;
    char message[JMSG_LENGTH_MAX];
};

[[noreturn]] void jumpBack(j_common_ptr info) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

// Warnings are data the library mends (a short file, a bogus scan order): not printed.
void ignore(j_common_ptr, int) {}

// Called by libjpeg as it reads, at every scan and row: when a scan begins, counts it and the
// coefficients it carries, which it reads once more even where an earlier scan already did.
struct ScanLimit {
    jpeg_progress_mgr library;
    int maxScans;
    long maxCoefficients;
    int scansSeen = 0;
    long coefficientsRead = 0;
};

[[noreturn]] void refuse(j_decompress_ptr info, const char* why, long limit) {
    auto* errors = reinterpret_cast<Errors*>(info->err);
    std::snprintf(errors->message, sizeof errors->message, why, limit);
    std::longjmp(errors->jump, 1);
}

void countScans(j_common_ptr common) {
    auto* info = reinterpret_cast<j_decompress_ptr>(common);
    auto* limit = reinterpret_cast<ScanLimit*>(info->progress);
    if (info->input_scan_number == limit->scansSeen) return;
    limit->scansSeen = info->input_scan_number;
    if (limit->scansSeen > limit->maxScans) refuse(info, "JPEG of more than %ld scans", limit->maxScans);
    long blocks = 0;
    for (int i = 0; i < info->comps_in_scan; ++i)
        blocks += long{info->cur_comp_info[i]->width_in_blocks} * long{info->cur_comp_info[i]->height_in_blocks};
    limit->coefficientsRead += blocks * (info->Se - info->Ss + 1);
    if (limit->coefficientsRead > limit->maxCoefficients)
        refuse(info, "JPEG whose scans carry more than %ld coefficients", limit->maxCoefficients);
}

struct Decompress {
    jpeg_decompress_struct info{};
    Errors errors{};
    ScanLimit scans{};
    bool created = false;
    ~Decompress() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

// The steps that can fail are made only of libjpeg calls on plain data, so a jump out of them
// skips no destructor.
bool readHeader(Decompress& d, std::string_view bytes) {
    d.info.err = jpeg_std_error(&d.errors.library);
    d.errors.library.error_exit = jumpBack;
    d.errors.library.emit_message = ignore;
    if (setjmp(d.errors.jump)) return false;
    jpeg_create_decompress(&d.info);
    d.created = true;
    d.info.progress = &d.scans.library;
    jpeg_mem_src(&d.info, reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&d.info, TRUE);
    return true;
}

bool readPixels(Decompress& d, uint8_t* rgba) {
    if (setjmp(d.errors.jump)) return false;
    d.info.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&d.info);
    const std::size_t row = std::size_t{d.info.output_width} * 4;
    while (d.info.output_scanline < d.info.output_height) {
        JSAMPROW at = rgba + row * d.info.output_scanline;
        jpeg_read_scanlines(&d.info, &at, 1);
    }
    // What follows the last row is not read: the picture is whole.
    return true;
}

}  // namespace

bool isJpeg(std::string_view bytes) { return bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xD8'; }

DecodedPicture decodeJpeg(std::string_view bytes, const PictureLimits& limits, const AdmitSize& admit) {
    Decompress d;
    d.scans.library.progress_monitor = countScans;
    d.scans.maxScans = limits.maxScans;
    d.scans.maxCoefficients = limits.maxCoefficients;
    if (!readHeader(d, bytes)) return {nullptr, std::string("picture size cannot be read: ") + d.errors.message};
    // It decodes two to three times slower than Huffman coding, and almost nothing writes it.
    if (d.info.arith_code) return {nullptr, "JPEG is arithmetic-coded: only Huffman-coded ones are read"};
    if (std::string refused = admit(d.info.image_width, d.info.image_height); !refused.empty()) return {nullptr, refused};
    auto picture = std::make_shared<Picture>();
    picture->width = int(d.info.image_width);
    picture->height = int(d.info.image_height);
    picture->rgba.resize(std::size_t{d.info.image_width} * d.info.image_height * 4);
    if (!readPixels(d, picture->rgba.data())) return {nullptr, std::string("picture does not decode: ") + d.errors.message};
    return {std::move(picture), {}};
}

}  // namespace rt
