#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

#include "runtime/web/picture_format.h"
#include "runtime/web/picture_limits.h"

namespace rt {

// Turns the bytes of a PNG or JPEG into RGBA pixels within its limits. Anything else, a picture
// whose size cannot be read, one over the limits of a picture, one that would take the
// pictures still kept past their budget, an arithmetic-coded JPEG, one of too many scans or
// coefficients and one that does not decode are refused with a reason, each before its pixels
// are made where the header tells.
class PictureDecoder {
public:
    explicit PictureDecoder(PictureLimits limits = {}) : limits_(limits) {}

    DecodedPicture decode(std::string_view bytes);
    // RGBA bytes of the pictures this decoder made that someone still holds.
    std::size_t keptBytes();

private:
    std::string refusal(long width, long height);

    PictureLimits limits_;
    std::vector<std::weak_ptr<const Picture>> kept_;
};

}  // namespace rt
