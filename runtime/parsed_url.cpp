/*
 * Splits a URL into its parts with libcurl; `ok` stays false when the handle cannot be made or the
 * text is refused.
 */
#include "runtime/parsed_url.h"

#include <curl/curl.h>

#include <memory>

namespace rt {

ParsedUrl parseUrl(const std::string& url) {
    ParsedUrl parsed;
    std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> handle(curl_url(), curl_url_cleanup);
    if (!handle || curl_url_set(handle.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return parsed;
    // An absent part makes curl_url_get return an error, which leaves the field empty. With no
    // flags given, percent escapes stay undecoded: %20 remains %20.
    const auto part = [&](CURLUPart which, std::string& into) {
        char* text = nullptr;
        if (curl_url_get(handle.get(), which, &text, 0) == CURLUE_OK && text) into = text;
        curl_free(text);
    };
    part(CURLUPART_SCHEME, parsed.scheme);
    part(CURLUPART_USER, parsed.user);
    part(CURLUPART_PASSWORD, parsed.password);
    part(CURLUPART_HOST, parsed.host);
    part(CURLUPART_PORT, parsed.port);
    part(CURLUPART_PATH, parsed.path);
    part(CURLUPART_QUERY, parsed.query);
    part(CURLUPART_FRAGMENT, parsed.fragment);
    parsed.ok = true;
    return parsed;
}

}  // namespace rt
