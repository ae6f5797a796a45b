#pragma once

#include <array>

#include "runtime/art.h"

namespace shell {

struct NamedColour {
    const char* name;
    rt::Color colour;
};

// The six nail polishes: the colours the polish-mixing stage bottles, in its order, and those
// the design trays offer as polish kinds 1 to 6.
inline constexpr std::array<NamedColour, 6> kPolishColours = {{
    {"Red", rt::rgb(0xe53935)},
    {"Green", rt::rgb(0x2e7d32)},
    {"Pink", rt::rgb(0xf06292)},
    {"Blue", rt::rgb(0x1e88e5)},
    {"Light green", rt::rgb(0x9ccc65)},
    {"Violet", rt::rgb(0x8e24aa)},
}};

}  // namespace shell
