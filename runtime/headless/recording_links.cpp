/*
 * Keeps a link only when admitLink accepts it; a refusal returns false.
 */
#include "runtime/headless/recording_links.h"

#include "runtime/links/admit_link.h"

namespace rt {

bool RecordingLinks::open(const std::string& url) {
    if (!admitLink(url, trace_)) return false;
    opened_.push_back(url);
    return true;
}

}  // namespace rt
