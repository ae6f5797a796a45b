#include "runtime/links/admit_link.h"

#include <cstdio>

#include "runtime/services/links.h"

namespace rt {
namespace {

std::string printable(const std::string& text) {
    std::string shown;
    for (unsigned char c : text) {
        if (c < 0x20 || c == 0x7f) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", c);
            shown += escaped;
        } else {
            shown += static_cast<char>(c);
        }
    }
    return shown;
}

}  // namespace

bool admitLink(const std::string& url, Trace& trace) {
    if (isOpenableLink(url)) return true;
    trace.line("link refused: " + printable(url));
    return false;
}

}  // namespace rt
