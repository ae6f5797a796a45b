/*
 * Sets up a curl handle for one fetch, gathers the body under a byte limit and turns curl's final
 * code into a WebResult. The handle points back into its transfer: curl hands each chunk to write
 * with the object as `self`, and leaves its message in errorText_. Once curl is done, finish asks
 * failure for a reason, and only a body without one becomes text or goes to the decoder.
 */
#include "runtime/web/curl_transfer.h"

namespace rt {

std::unique_ptr<CurlTransfer> CurlTransfer::create(const std::string& url, Kind kind, const WebOptions& options,
                                                   PictureDecoder& pictures, WebService::Callback done) {
    CURL* handle = curl_easy_init();
    if (!handle) return nullptr;
    std::size_t maxBytes = kind == Kind::Text ? options.maxTextBytes : options.maxPictureBytes;
    // From here the transfer owns the handle, so its destructor frees it on every way out.
    std::unique_ptr<CurlTransfer> transfer(
        new CurlTransfer(handle, url, kind, maxBytes, pictures, options.allowPlainHttp, std::move(done)));

    const char* protocols = options.allowPlainHttp ? "http,https" : "https";
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, protocols);
    // Redirects get the same list, so an https address cannot lead to plain http unless the
    // options allow it.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, protocols);
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, options.connectTimeoutMs);
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, options.totalTimeoutMs);
    // Curl's own time-out signals do not mix with a program that has other threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    // A status of 400 or more ends the transfer with CURLE_HTTP_RETURNED_ERROR; failure then words
    // it from the status.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // A declared length over the limit is refused before the body comes; the write callback
    // catches bodies of undeclared length.
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &CurlTransfer::write);
    // Curl keeps this pointer and the error buffer's, so the object must stay at its address while
    // the handle is in use; moving the unique_ptr does not move it.
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer->errorText_);
    return transfer;
}

CurlTransfer::CurlTransfer(CURL* handle, std::string url, Kind kind, std::size_t maxBytes, PictureDecoder& pictures,
                           bool plainHttp, WebService::Callback done)
    : handle_(handle),
      url_(std::move(url)),
      kind_(kind),
      maxBytes_(maxBytes),
      pictures_(pictures),
      plainHttp_(plainHttp),
      done_(std::move(done)) {}

// A handle added to a multi handle must be taken off it before this runs.
CurlTransfer::~CurlTransfer() { curl_easy_cleanup(handle_); }

std::size_t CurlTransfer::write(char* data, std::size_t size, std::size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    std::size_t bytes = size * count;
    // body_ never outgrows maxBytes_, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, a chunk of 10 is kept and one of 11 refused.
    if (bytes > transfer.maxBytes_ - transfer.body_.size()) {
        // Any count other than `bytes` makes curl abort the transfer at once.
        transfer.overLimit_ = true;
        return 0;
    }
    transfer.body_.append(data, bytes);
    return bytes;
}

// Returns an empty string for success. The size check comes first because stopping in write
// reaches curl as a write error, whose text would hide the real reason.
std::string CurlTransfer::failure(CURLcode code) const {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    const std::string statusFailure = "HTTP status " + std::to_string(status);
    // An error's body is never wanted: its status says what went wrong, even when the length
    // it declares stopped the transfer first.
    if (overLimit_ || code == CURLE_FILESIZE_EXCEEDED) return status >= 400 ? statusFailure : largerThan(maxBytes_);
    if (code == CURLE_UNSUPPORTED_PROTOCOL)
        return plainHttp_ ? "only http and https addresses are fetched" : "only https addresses are fetched";
    if (code != CURLE_OK && code != CURLE_HTTP_RETURNED_ERROR) return errorText_[0] ? errorText_ : curl_easy_strerror(code);
    // Also catches what curl counts as success, such as a 304.
    if (status < 200 || status > 299) return statusFailure;
    return {};
}

WebResult CurlTransfer::finish(CURLcode code) {
    WebResult result;
    if (std::string why = failure(code); !why.empty()) {
        result.error = url_ + ": " + why;
        return result;
    }
    if (kind_ == Kind::Text) {
        result.ok = true;
        result.text = body_;
        return result;
    }
    // Decoding runs inside this call, on the caller's thread, and only on a complete body.
    DecodedPicture decoded = pictures_.decode(body_);
    if (!decoded.picture) {
        result.error = url_ + ": " + decoded.error;
        return result;
    }
    result.ok = true;
    result.picture = std::move(decoded.picture);
    return result;
}

}  // namespace rt
