#pragma once

#include <string>
#include <vector>

namespace rt {

// The one sink of diagnostic lines. Headless runs keep every line for checks; the player
// echoes them to stderr when asked to.
class Trace {
public:
    void line(std::string text);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    void setEcho(bool echo) { echo_ = echo; }

private:
    std::vector<std::string> lines_;
    bool echo_ = false;
};

}  // namespace rt
