#pragma once

#include <string>

namespace rt {

// Only absolute https addresses with a host, and the store's "market://details?id=..." link, are
// ever opened; never a link holding a blank or a control or hidden character.
bool isOpenableLink(const std::string& url);

// Opens links in the desktop's browser or store. A link that is not openable is refused with
// a trace line.
class LinkService {
public:
    virtual ~LinkService() = default;
    virtual bool open(const std::string& url) = 0;
    // Collects what the links opened so far have come to; the main loop calls it often.
    virtual void poll() {}
};

}  // namespace rt
