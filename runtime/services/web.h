#pragma once

#include <functional>
#include <string>

#include "runtime/picture.h"

namespace rt {

struct WebResult {
    bool ok = false;
    std::string error;  // why it failed, when it did
    std::string text;   // a text fetch's body
    PicturePtr picture; // a picture fetch's decoded picture
};

// Fetches over the web. Every answer comes later, on the main loop, exactly once: a result or
// an error, never a throw.
class WebService {
public:
    using Callback = std::function<void(const WebResult&)>;
    virtual ~WebService() = default;

    virtual void fetchText(const std::string& url, Callback done) = 0;
    virtual void fetchPicture(const std::string& url, Callback done) = 0;
    // Delivers the answers that have arrived; the player's loop calls it every iteration.
    virtual void poll() = 0;
};

}  // namespace rt
