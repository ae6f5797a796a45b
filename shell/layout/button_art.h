#pragma once

#include <string>
#include <vector>

#include "runtime/art.h"
#include "runtime/geometry.h"
#include "runtime/symbol.h"
#include "shell/layout/palette.h"

namespace shell {

// A one-frame symbol that shows the given shapes.
rt::Symbol stillSymbol(const std::string& name, std::vector<rt::Shape> shapes);

// A child of the given symbol at (x, y) of its parent, on every frame.
rt::ChildPlacement place(const std::string& name, const std::string& symbol, double x = 0, double y = 0);
rt::ChildPlacement place(const std::string& name, const std::string& symbol, rt::Point at);

// The colour of the shadow under a button or card of this colour: a darker tint of it, opaque,
// since a see-through shadow costs the software renderer a blend of every pixel.
rt::Color shadowOf(rt::Color fill);

// A labelled, rounded button centred on the origin; its text is white unless a light fill asks
// for a dark one to stay readable.
std::vector<rt::Shape> buttonArt(double w, double h, const std::string& text, rt::Color fill, double textSize = 20,
                                 rt::Color ink = palette::kWhite);

}  // namespace shell
