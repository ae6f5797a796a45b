#include "runtime/services/links.h"

#include <algorithm>

namespace rt {

bool isOpenableLink(const std::string& url) {
    auto starts = [&](const char* scheme) { return url.rfind(scheme, 0) == 0; };
    if (!(starts("https://") || starts("market://"))) return false;
    // Control characters never belong in a link handed to another program.
    return std::none_of(url.begin(), url.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

}  // namespace rt
