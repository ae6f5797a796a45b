#pragma once

#include <string>
#include <string_view>

#include "runtime/picture.h"

namespace rt {

struct DecodedPicture {
    PicturePtr picture;  // null when decoding failed
    std::string error;   // why it failed
};

// Turns the bytes of a PNG or JPEG into RGBA pixels. Anything else, anything that does not
// decode, and any picture wider or taller than `maxSide` pixels is refused with a reason.
// Needs no window: SDL_image decodes from memory.
DecodedPicture decodePicture(std::string_view bytes, int maxSide = 4096);

}  // namespace rt
