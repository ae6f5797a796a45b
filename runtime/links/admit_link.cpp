/*
 * Passes openable links silently and traces each refused one before returning false.
 */
#include "runtime/links/admit_link.h"

#include "runtime/services/links.h"

namespace rt {

bool admitLink(const std::string& url, Trace& trace) {
    if (isOpenableLink(url)) return true;
    trace.line("link refused: " + url);
    return false;
}

}  // namespace rt
