#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

#include "runtime/services/links.h"
#include "runtime/trace.h"

namespace rt {

// Opens links with the desktop's opener, started directly with the link as its one argument
// (never through a shell), its output sent nowhere: what it prints is its own business. The
// opener is not waited for: each call and each poll reap the openers that have ended since, so
// none lingers as a zombie, and one that ended in failure is one trace line.
class DesktopLinks : public LinkService {
public:
    explicit DesktopLinks(Trace& trace, std::string opener = "xdg-open") : trace_(trace), opener_(std::move(opener)) {}
    ~DesktopLinks() override { reap(); }

    bool open(const std::string& url) override;
    void poll() override { reap(); }

    // Openers started and not yet reaped.
    std::size_t unreaped() const { return children_.size(); }

private:
    // Collects the openers that have ended; never waits.
    void reap();

    Trace& trace_;
    std::string opener_;
    std::vector<pid_t> children_;
};

}  // namespace rt
