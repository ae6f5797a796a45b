#pragma once

#include <optional>
#include <string_view>

namespace rt {

struct PictureSize {
    long width = 0;
    long height = 0;
};

// The size a PNG or JPEG declares in its header, read without decoding, so that a small file
// that would unpack into a huge bitmap is refused before any pixel is made. Empty for other
// formats and for headers that end too early.
std::optional<PictureSize> declaredPictureSize(std::string_view bytes);

}  // namespace rt
