#include "runtime/services/links.h"

#include "runtime/hidden_characters.h"
#include "runtime/parsed_url.h"

namespace rt {

bool isOpenableLink(const std::string& url) {
    // Nothing a reader of the link could not see, and no blank, where the opener might split it.
    if (url.find(' ') != std::string::npos || hasHiddenCharacters(url)) return false;
    ParsedUrl parsed = parseUrl(url);
    if (!parsed.ok) return false;
    if (parsed.scheme == "https") return !parsed.host.empty();
    // The store's page of one application, and nothing more.
    constexpr std::string_view id = "id=";
    return parsed.scheme == "market" && parsed.host == "details" && parsed.user.empty() && parsed.password.empty() &&
           parsed.port.empty() && parsed.path == "/" && parsed.fragment.empty() &&
           parsed.query.size() > id.size() && parsed.query.starts_with(id);
}

}  // namespace rt
