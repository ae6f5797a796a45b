#pragma once

#include <string>

namespace rt {

// Only web pages over https and store links are ever opened.
bool isOpenableLink(const std::string& url);

// Opens links in the desktop's browser or store. A link that is not openable is refused with
// a trace line.
class LinkService {
public:
    virtual ~LinkService() = default;
    virtual bool open(const std::string& url) = 0;
};

}  // namespace rt
