#pragma once

#include <array>
#include <vector>

#include "runtime/art.h"
#include "shell/layout/polish_colours.h"

// The stage's items as shapes, so the tray, the cursor, the machine and the shelf draw the
// same ingredient, jar or bottle.
namespace care_stages::mixing::art {

using Named = shell::NamedColour;

// Jar ingredients 1 to 3 and cup ingredients 1 and 2.
inline constexpr std::array<Named, 3> kJarIngredients = {{
    {"Base", rt::rgb(0xfff3e0)},
    {"Pigment", rt::rgb(0xec407a)},
    {"Shimmer", rt::rgb(0xffd54f)},
}};
inline constexpr std::array<Named, 2> kCupIngredients = {{
    {"Thinner", rt::rgb(0x4fc3f7)},
    {"Hardener", rt::rgb(0x9575cd)},
}};
// The colours of bottles 1 to 6, the design trays' polishes.
inline constexpr const std::array<Named, 6>& kPolishes = shell::kPolishColours;
inline constexpr rt::Color kMixedPolish = rt::rgb(0xf48fb1);
inline constexpr rt::Color kGlass = rt::rgb(0xe3f2fd, 170);

rt::Color blend(rt::Color a, rt::Color b, double t);

// An ingredient bottle centred on (cx, cy), about 50 x 76.
std::vector<rt::Shape> ingredient(const Named& item, double cx, double cy, double scale = 1);
// A polish bottle centred on (cx, cy), about 28 x 56 at scale 1: glass with the colour's cap,
// or filled with the colour.
std::vector<rt::Shape> polishBottle(rt::Color colour, bool filled, double cx, double cy, double scale = 1);
// The mixing jar centred on (cx, cy), about 100 x 150 at scale 1, filled to `level` (0 to 1).
std::vector<rt::Shape> jar(double cx, double cy, double scale, double level, rt::Color fill);
// The liquid of the jar alone, drawn over the glass, for the JarAnimation.
rt::Shape jarLiquid(double cx, double cy, double scale, double level, rt::Color fill);

// The hint arrow, whose tip is at (x, y), pointing along (dx, dy) (one of them 0).
rt::Shape arrow(double x, double y, double dx, double dy);

void append(std::vector<rt::Shape>& to, const std::vector<rt::Shape>& more);

}  // namespace care_stages::mixing::art
