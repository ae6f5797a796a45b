/*
 * Runs fetches on one curl multi handle without blocking and hands their answers out from poll().
 * start() either puts a transfer into running_ or queues a refusal in ready_; collectFinished()
 * moves ended transfers from running_ to ready_, and poll() then delivers from there. start()
 * calls no callback itself, so even a fetch refused at once is answered later. Transfers advance
 * only inside poll(), so the main loop has to keep calling it.
 */
#include "runtime/web/curl_web.h"

namespace rt {

CurlWeb::CurlWeb(WebOptions options) : options_(options), pictures_(options.picture) {
    // Counted by curl: each service pairs its init with a cleanup.
    curl_global_init(CURL_GLOBAL_DEFAULT);
    multi_ = curl_multi_init();
}

CurlWeb::~CurlWeb() {
    // Handles leave the multi before their transfers are destroyed, and the multi goes before
    // curl's global state. When multi_ is null the map is empty, because start() refuses every
    // fetch.
    for (auto& [handle, transfer] : running_) curl_multi_remove_handle(multi_, handle);
    running_.clear();
    curl_multi_cleanup(multi_);
    curl_global_cleanup();
}

void CurlWeb::fetchText(const std::string& url, Callback done) { start(url, CurlTransfer::Kind::Text, std::move(done)); }

void CurlWeb::fetchPicture(const std::string& url, Callback done) {
    start(url, CurlTransfer::Kind::Picture, std::move(done));
}

void CurlWeb::start(const std::string& url, CurlTransfer::Kind kind, Callback done) {
    auto refuse = [&](const std::string& why) {
        WebResult result;
        result.error = url + ": " + why;
        ready_.emplace_back(std::move(done), std::move(result));
    };
    if (!multi_) return refuse("the web service could not start");
    // `done` is copied here, not moved, so refuse() still has a callback to answer with if this
    // step or the next fails.
    std::unique_ptr<CurlTransfer> transfer = CurlTransfer::create(url, kind, options_, pictures_, done);
    if (!transfer) return refuse("no transfer could be made");
    if (curl_multi_add_handle(multi_, transfer->handle()) != CURLM_OK) return refuse("the transfer could not start");
    running_.emplace(transfer->handle(), std::move(transfer));
}

void CurlWeb::collectFinished() {
    int running = 0;
    curl_multi_perform(multi_, &running);
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto found = running_.find(message->easy_handle);
        if (found == running_.end()) continue;
        // Taken out of the map first, so the transfer outlives its entry: its handle, callback and
        // result are still needed below.
        std::unique_ptr<CurlTransfer> transfer = std::move(found->second);
        running_.erase(found);
        CURLcode code = message->data.result;  // the message dies with the handle's removal
        curl_multi_remove_handle(multi_, transfer->handle());
        ready_.emplace_back(std::move(transfer->callback()), transfer->finish(code));
    }
}

void CurlWeb::poll() {
    if (multi_) collectFinished();
    // Answers whose callbacks start new fetches are only collected by the next poll.
    std::size_t due = ready_.size();
    // With two answers due, a refusal queued by the first callback waits for the next poll, so a
    // callback that keeps fetching cannot hold the loop here. The empty check covers a callback
    // that calls poll() itself.
    while (due-- > 0 && !ready_.empty()) {
        auto [done, result] = std::move(ready_.front());
        ready_.pop_front();
        if (done) done(result);
    }
}

}  // namespace rt
