#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/scheduler.h"
#include "runtime/services/web.h"

namespace rt {

// The web of headless runs. A request is answered by the path of its address alone (the host
// and the query do not count): a served path with its bytes (pictures decoded as the player
// decodes them), a failed path with an error, and any other path never, like a server that
// hangs. Answers come as timers of 0 ms on the scheduler: later on the main loop, at the same
// virtual instant. Only https addresses are answered, as in the player.
class ScriptedWeb : public WebService {
public:
    explicit ScriptedWeb(Scheduler& scheduler) : scheduler_(scheduler) {}

    void serve(const std::string& path, std::string bytes);
    void fail(const std::string& path);

    void fetchText(const std::string& url, Callback done) override;
    void fetchPicture(const std::string& url, Callback done) override;
    void poll() override {}

    // Every address asked for, in order.
    const std::vector<std::string>& requested() const { return requested_; }

private:
    void request(const std::string& url, bool picture, Callback done);

    Scheduler& scheduler_;
    // A path's bytes, or none for a path that fails.
    std::map<std::string, std::optional<std::shared_ptr<const std::string>>> paths_;
    std::vector<std::string> requested_;
};

}  // namespace rt
