// Fuzzes the picture decoder with the limits the game downloads under. Beyond the sanitizers'
// findings it stops on a picture made over those limits, or whose pixels do not fill it, and on
// a refusal without a reason.

#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "runtime/web/decode_picture.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const rt::PictureLimits limits;
    rt::PictureDecoder decoder(limits);
    rt::DecodedPicture decoded = decoder.decode(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!decoded.picture) {
        if (decoded.error.empty()) std::abort();
        return 0;
    }
    const rt::Picture& picture = *decoded.picture;
    if (picture.width < 1 || picture.height < 1 || picture.width > limits.maxSide || picture.height > limits.maxSide ||
        long(picture.width) * picture.height > limits.maxPixels)
        std::abort();
    if (picture.rgba.size() != size_t(picture.width) * size_t(picture.height) * 4) std::abort();
    return 0;
}
