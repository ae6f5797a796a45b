#pragma once

#include <curl/curl.h>

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "runtime/services/web.h"
#include "runtime/web/curl_transfer.h"
#include "runtime/web/web_options.h"

namespace rt {

// The player's web service: libcurl's multi interface, driven by poll() from the main loop,
// which never waits for the network. Only https with certificate checks, bounded in time and
// size; pictures are decoded as they are delivered.
class CurlWeb : public WebService {
public:
    explicit CurlWeb(WebOptions options = {});
    // Ends the running transfers without answering them.
    ~CurlWeb() override;
    CurlWeb(const CurlWeb&) = delete;
    CurlWeb& operator=(const CurlWeb&) = delete;

    void fetchText(const std::string& url, Callback done) override;
    void fetchPicture(const std::string& url, Callback done) override;
    void poll() override;

private:
    void start(const std::string& url, CurlTransfer::Kind kind, Callback done);
    void collectFinished();

    WebOptions options_;
    PictureDecoder pictures_;
    CURLM* multi_;
    std::map<CURL*, std::unique_ptr<CurlTransfer>> running_;
    // Answers waiting for delivery; one taken off before its callback runs, so a callback that
    // throws loses no other answer.
    std::deque<std::pair<Callback, WebResult>> ready_;
};

}  // namespace rt
