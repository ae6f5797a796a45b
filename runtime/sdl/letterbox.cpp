#include "runtime/sdl/letterbox.h"

#include <algorithm>
#include <cmath>

namespace rt {

Letterbox Letterbox::fit(double outputWidth, double outputHeight, double stageWidth, double stageHeight) {
    // A window shrunk to nothing (minimised) still maps points somewhere sensible.
    outputWidth = std::max(outputWidth, 1.0);
    outputHeight = std::max(outputHeight, 1.0);
    Letterbox box;
    box.scale = std::min(outputWidth / stageWidth, outputHeight / stageHeight);
    box.offsetX = std::floor((outputWidth - stageWidth * box.scale) / 2);
    box.offsetY = std::floor((outputHeight - stageHeight * box.scale) / 2);
    return box;
}

}  // namespace rt
