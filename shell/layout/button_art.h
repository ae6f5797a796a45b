#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/symbol.h"

namespace shell {

// A one-frame symbol that shows the given shapes.
rt::Symbol stillSymbol(const std::string& name, std::vector<rt::Shape> shapes);

// A labelled, rounded button centred on the origin.
std::vector<rt::Shape> buttonArt(double w, double h, const std::string& text, rt::Color fill, double textSize = 20);

}  // namespace shell
