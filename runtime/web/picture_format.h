#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "runtime/picture.h"
#include "runtime/web/picture_limits.h"

namespace rt {

struct DecodedPicture {
    PicturePtr picture;  // null when decoding failed
    std::string error;   // why it failed
};

// Asked with the size a header declares, before any pixel is made: the reason the size is
// refused, or empty to go on decoding.
using AdmitSize = std::function<std::string(long width, long height)>;

// Each reads the size with its library's own header reading, refusing a picture whose size
// cannot be read, then asks `admit`, then decodes into RGBA.
bool isPng(std::string_view bytes);
DecodedPicture decodePng(std::string_view bytes, const AdmitSize& admit);
bool isJpeg(std::string_view bytes);
DecodedPicture decodeJpeg(std::string_view bytes, const PictureLimits& limits, const AdmitSize& admit);

}  // namespace rt
