#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/scheduler.h"
#include "runtime/services/web.h"
#include "runtime/web/decode_picture.h"
#include "runtime/web/web_options.h"

namespace rt {

// The web of headless runs. A request is answered by the path of its address alone (the host
// and the query do not count): a served path with its bytes, a failed path with an error, and
// any other path with the player's time-out error once its total time-out has passed, like a
// server that hangs. Answers come as timers on the scheduler: later on the main loop, at the
// same virtual instant unless they time out. Only https addresses are answered, and bodies
// over the player's byte limits are refused and pictures decoded within its limits, as in the
// player, so a script cannot pass where the player would fail.
class ScriptedWeb : public WebService {
public:
    explicit ScriptedWeb(Scheduler& scheduler, WebOptions options = {})
        : scheduler_(scheduler), options_(options), pictures_(options.picture) {}

    void serve(const std::string& path, std::string bytes);
    void fail(const std::string& path);

    void fetchText(const std::string& url, Callback done) override;
    void fetchPicture(const std::string& url, Callback done) override;
    void poll() override {}

    // Every address asked for, in order.
    const std::vector<std::string>& requested() const { return requested_; }

private:
    void request(const std::string& url, bool picture, Callback done);
    WebResult success(const std::string& url, bool picture, const std::string& bytes);

    Scheduler& scheduler_;
    WebOptions options_;
    PictureDecoder pictures_;
    // A path's bytes, or none for a path that fails.
    std::map<std::string, std::optional<std::shared_ptr<const std::string>>> paths_;
    std::vector<std::string> requested_;
};

}  // namespace rt
