/*
 * Answers fetches from a table of paths filled by serve and fail. Both kinds of fetch go through
 * request, which picks the outcome at once but leaves building the result to a scheduler callback,
 * so the caller hears nothing inside its own call.
 */
#include "runtime/headless/scripted_web.h"

#include "runtime/parsed_url.h"

namespace rt {
namespace {

WebResult failure(const std::string& url, const std::string& why) {
    WebResult result;
    result.error = url + ": " + why;
    return result;
}

}  // namespace

WebResult ScriptedWeb::success(const std::string& url, bool picture, const std::string& bytes) {
    // The limit is tested before decoding, so an oversized picture costs no decoding work. A body
    // of exactly the limit still passes.
    if (std::size_t limit = picture ? options_.maxPictureBytes : options_.maxTextBytes; bytes.size() > limit)
        return failure(url, largerThan(limit));
    WebResult result;
    if (!picture) {
        result.ok = true;
        result.text = bytes;
        return result;
    }
    DecodedPicture decoded = pictures_.decode(bytes);
    if (!decoded.picture) return failure(url, decoded.error);
    result.ok = true;
    result.picture = std::move(decoded.picture);
    return result;
}

void ScriptedWeb::serve(const std::string& path, std::string bytes) {
    paths_[path] = std::make_shared<const std::string>(std::move(bytes));
}

void ScriptedWeb::fail(const std::string& path) { paths_[path] = std::nullopt; }

void ScriptedWeb::fetchText(const std::string& url, Callback done) { request(url, false, std::move(done)); }

void ScriptedWeb::fetchPicture(const std::string& url, Callback done) { request(url, true, std::move(done)); }

void ScriptedWeb::request(const std::string& url, bool picture, Callback done) {
    requested_.push_back(url);
    // Moves `done` into the timer, so it can serve one answer per request: each early branch
    // returns straight after calling it.
    auto answer = [this, &done](std::function<WebResult()> make, long afterMs = 0) {
        scheduler_.after(int(afterMs), [done = std::move(done), make = std::move(make)] {
            if (done) done(make());
        });
    };
    ParsedUrl parsed = parseUrl(url);
    if (!parsed.ok) return answer([url] { return failure(url, "not a web address"); });
    if (parsed.scheme != "https") return answer([url] { return failure(url, "only https addresses are fetched"); });
    auto found = paths_.find(parsed.path);
    if (found == paths_.end()) {
        long timeout = options_.totalTimeoutMs;
        return answer([url, timeout] { return failure(url, "no answer within " + std::to_string(timeout) + " ms"); },
                      timeout);
    }
    if (!found->second) return answer([url] { return failure(url, "the server answered with an error"); });
    // The timer shares the bytes found now, so a later serve or fail of the same path does not
    // change this answer. It also uses `this`, which must still exist when it runs.
    answer([this, url, picture, bytes = *found->second] { return success(url, picture, *bytes); });
}

}  // namespace rt
