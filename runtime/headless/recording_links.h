#pragma once

#include <string>
#include <vector>

#include "runtime/services/links.h"
#include "runtime/trace.h"

namespace rt {

// The links of headless runs: the player's refusal rule, and a record of every link opened.
class RecordingLinks : public LinkService {
public:
    explicit RecordingLinks(Trace& trace) : trace_(trace) {}

    bool open(const std::string& url) override;
    const std::vector<std::string>& opened() const { return opened_; }

private:
    Trace& trace_;
    std::vector<std::string> opened_;
};

}  // namespace rt
