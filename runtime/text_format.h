#pragma once

#include <cstdio>
#include <string>

namespace rt {

// Numbers and flags as trace lines and checks write them: numbers without trailing zeros.
inline std::string formatNumber(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.6g", v);
    return text;
}

inline const char* formatBool(bool b) { return b ? "true" : "false"; }

}  // namespace rt
