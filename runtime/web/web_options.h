#pragma once

#include <cstddef>

namespace rt {

// Limits of the player's web service; tests shrink them.
struct WebOptions {
    long connectTimeoutMs = 10'000;
    long totalTimeoutMs = 30'000;
    std::size_t maxTextBytes = std::size_t{1} << 20;
    std::size_t maxPictureBytes = std::size_t{4} << 20;
    int maxPictureSide = 4096;
    // Only for tests against a local plain-HTTP server: the game fetches over https alone.
    bool allowPlainHttp = false;
};

}  // namespace rt
