#pragma once

#include <string>

namespace rt {

// An absolute URL taken apart by libcurl's URL parser, which accepts schemes it does not fetch
// too. Curl writes the scheme and host in lower case and an empty path as "/".
struct ParsedUrl {
    bool ok = false;  // false when the text is no absolute URL
    std::string scheme, user, password, host, port, path, query, fragment;  // empty when absent
};

ParsedUrl parseUrl(const std::string& url);

}  // namespace rt
