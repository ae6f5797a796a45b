#pragma once

#include <algorithm>
#include <cmath>

namespace rt {

// Past this a coordinate is far beyond any output, yet the sum or difference of two held here
// still fits an int.
constexpr double kFarPixel = 1 << 24;

// A whole number of pixels as an int, for values that may lie anywhere: a script can put the
// pointer, and so whatever follows it, at 1e300. A value past kFarPixel, or not a number, is
// held at kFarPixel, so no conversion overflows.
inline int wholePixel(double whole) {
    if (std::isnan(whole)) return int(kFarPixel);
    return int(std::clamp(whole, -kFarPixel, kFarPixel));
}

}  // namespace rt
