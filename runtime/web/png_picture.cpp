#include <png.h>

#include <memory>

#include "runtime/web/picture_format.h"

namespace rt {

bool isPng(std::string_view bytes) {
    return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

// libpng's simplified reading: its header reading gives the size, then the pixels come
// straight out as RGBA.
DecodedPicture decodePng(std::string_view bytes, const AdmitSize& admit) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return {nullptr, std::string("picture size cannot be read: ") + image.message};
    if (std::string refused = admit(image.width, image.height); !refused.empty()) {
        png_image_free(&image);
        return {nullptr, refused};
    }
    image.format = PNG_FORMAT_RGBA;
    auto picture = std::make_shared<Picture>();
    picture->width = int(image.width);
    picture->height = int(image.height);
    picture->rgba.resize(PNG_IMAGE_SIZE(image));
    // Frees the image's reading state whether it succeeds or not.
    if (!png_image_finish_read(&image, nullptr, picture->rgba.data(), 0, nullptr))
        return {nullptr, std::string("picture does not decode: ") + image.message};
    return {std::move(picture), {}};
}

}  // namespace rt
