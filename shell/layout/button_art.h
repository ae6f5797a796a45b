#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"

namespace shell {

// A labelled, rounded button centred on the origin.
std::vector<rt::Shape> buttonArt(double w, double h, const std::string& text, rt::Color fill, double textSize = 20);

}  // namespace shell
