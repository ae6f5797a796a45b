#pragma once

#include <cstddef>

namespace rt {

// What one picture may cost, and all kept pictures together. The game shows its pictures in
// slots about 190 x 125 pixels, so a picture several times that size is still far inside.
struct PictureLimits {
    int maxSide = 1024;
    long maxPixels = 512L * 1024;
    // RGBA bytes of all the pictures decoded by one web service and still kept by the game.
    std::size_t maxKeptBytes = std::size_t{16} << 20;
    // A JPEG in more scans than this is refused: each scan passes over the whole picture, and a
    // small file can hold thousands. A plain progressive JPEG has about ten.
    int maxScans = 32;
    // A JPEG whose scans carry more coefficients than this, all told, is refused: a scan that
    // refines a band reads all of it once more, at much the same cost. Three times every
    // coefficient of a colour picture at the pixel limit; a plain progressive JPEG carries each
    // of its own two to three times.
    long maxCoefficients = 3L * 3 * 512 * 1024;
};

}  // namespace rt
