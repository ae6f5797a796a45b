#pragma once

#include <cstdio>
#include <string>

namespace app {

// Numbers as checks print them: no trailing zeros.
inline std::string formatNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

inline std::string formatBool(bool b) { return b ? "true" : "false"; }

}  // namespace app
