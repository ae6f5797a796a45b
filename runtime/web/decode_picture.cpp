/*
 * Picks the PNG or JPEG reader by the leading bytes and keeps pictures within a shared memory
 * budget. The reader calls back into refusal with the declared size before it allocates pixels;
 * each success is then remembered by a weak pointer, so dropping a picture elsewhere frees its
 * share.
 */
#include "runtime/web/decode_picture.h"

#include <string>

namespace rt {

std::size_t PictureDecoder::keptBytes() {
    std::erase_if(kept_, [](const std::weak_ptr<const Picture>& p) { return p.expired(); });
    std::size_t bytes = 0;
    for (const auto& kept : kept_)
        if (PicturePtr picture = kept.lock()) bytes += picture->rgba.size();
    return bytes;
}

std::string PictureDecoder::refusal(long width, long height) {
    const std::string size = "picture of " + std::to_string(width) + " x " + std::to_string(height) + " pixels";
    if (width < 1 || height < 1) return size + " has no pixels";
    // Both sides are checked before the product, which keeps it small.
    if (width > limits_.maxSide || height > limits_.maxSide || width * height > limits_.maxPixels)
        return size + " is too large (at most " + std::to_string(limits_.maxSide) + " a side and " +
               std::to_string(limits_.maxPixels) + " pixels)";
    std::size_t needed = std::size_t(width) * std::size_t(height) * 4;
    // The min stops the unsigned subtraction from wrapping. By default 16777216 bytes are allowed:
    // eight held pictures of 1024 x 512, at 2097152 bytes each, leave no room for another.
    if (needed > limits_.maxKeptBytes - std::min(keptBytes(), limits_.maxKeptBytes))
        return size + " does not fit the " + std::to_string(limits_.maxKeptBytes) + " bytes kept for pictures";
    return {};
}

DecodedPicture PictureDecoder::decode(std::string_view bytes) {
    if (bytes.empty()) return {nullptr, "picture is empty"};
    AdmitSize admit = [this](long width, long height) { return refusal(width, height); };
    DecodedPicture decoded;
    if (isPng(bytes))
        decoded = decodePng(bytes, admit);
    else if (isJpeg(bytes))
        decoded = decodeJpeg(bytes, limits_, admit);
    else
        return {nullptr, "not a PNG or JPEG picture"};
    if (decoded.picture) kept_.push_back(decoded.picture);
    return decoded;
}

}  // namespace rt
