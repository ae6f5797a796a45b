#pragma once

#include <cstddef>
#include <string>

#include "runtime/web/picture_limits.h"

namespace rt {

// Limits of the player's web service; tests shrink them.
struct WebOptions {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxTextBytes = std::size_t{1} << 20;
    std::size_t maxPictureBytes = std::size_t{4} << 20;
    PictureLimits picture;
    // Only for tests against a local plain-HTTP server: the game fetches over https alone.
    bool allowPlainHttp = false;
};

// Why a body over its limit is refused.
inline std::string largerThan(std::size_t maxBytes) { return "larger than " + std::to_string(maxBytes) + " bytes"; }

}  // namespace rt
