#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

#include "runtime/services/web.h"
#include "runtime/web/decode_picture.h"
#include "runtime/web/web_options.h"

namespace rt {

// One fetch on its own curl handle: set up with the service's limits, it collects the body
// up to its byte limit and, once curl is done with it, turns the outcome into a result.
class CurlTransfer {
public:
    enum class Kind { Text, Picture };

    // Null only when curl cannot make a handle. A picture is decoded by `pictures`.
    static std::unique_ptr<CurlTransfer> create(const std::string& url, Kind kind, const WebOptions& options,
                                                PictureDecoder& pictures, WebService::Callback done);
    ~CurlTransfer();
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;

    CURL* handle() const { return handle_; }
    WebService::Callback& callback() { return done_; }
    // The answer for curl's final code of this transfer.
    WebResult finish(CURLcode code);

private:
    CurlTransfer(CURL* handle, std::string url, Kind kind, std::size_t maxBytes, PictureDecoder& pictures,
                 bool plainHttp, WebService::Callback done);
    static std::size_t write(char* data, std::size_t size, std::size_t count, void* self);
    std::string failure(CURLcode code) const;

    CURL* handle_;
    std::string url_;
    Kind kind_;
    std::size_t maxBytes_;
    PictureDecoder& pictures_;
    bool plainHttp_;
    WebService::Callback done_;
    std::string body_;
    bool overLimit_ = false;
    char errorText_[CURL_ERROR_SIZE] = {};
};

}  // namespace rt
