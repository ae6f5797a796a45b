#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// A decoded picture: RGBA pixels, row by row, 4 bytes a pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace rt
