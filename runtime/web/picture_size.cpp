#include "runtime/web/picture_size.h"

#include <cstdint>

namespace rt {
namespace {

uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
    uint32_t value = 0;
    for (int i = 0; i < count; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

std::optional<PictureSize> pngSize(std::string_view bytes) {
    // Signature, then the IHDR chunk: length, type, width, height.
    constexpr std::string_view signature("\x89PNG\r\n\x1a\n", 8);
    if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return {};
    return PictureSize{bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

bool isStartOfFrame(unsigned char marker) {
    // SOF0 to SOF15, less DHT (C4), JPG (C8) and DAC (CC), which share the range.
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<PictureSize> jpegSize(std::string_view bytes) {
    if (bytes.size() < 4 || bigEndian(bytes, 0, 2) != 0xFFD8) return {};
    std::size_t at = 2;
    // Walk the marker segments up to the frame header, which holds height then width.
    while (at + 4 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) return {};
        auto marker = static_cast<unsigned char>(bytes[at + 1]);
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        uint32_t length = bigEndian(bytes, at + 2, 2);
        if (isStartOfFrame(marker)) {
            if (at + 9 > bytes.size()) return {};
            return PictureSize{bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) return {};
        at += 2 + length;
    }
    return {};
}

}  // namespace

std::optional<PictureSize> declaredPictureSize(std::string_view bytes) {
    if (auto size = pngSize(bytes)) return size;
    return jpegSize(bytes);
}

}  // namespace rt
