#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rt {

// The one sink of diagnostic lines. Headless runs keep every line for checks; the player
// echoes them to stderr when asked to, and keeps only the recent ones. Every line is kept and
// echoed with its control and hidden characters written as \xNN, so that nothing from outside
// (a feed text, a link) can forge a line or hide what it says.
class Trace {
public:
    void line(const std::string& text);
    const std::vector<std::string>& lines() const { return lines_; }
    bool contains(const std::string& text) const;
    void setEcho(bool echo) { echo_ = echo; }
    // Keeps only the last `count` lines from now on; by default every line is kept.
    void keepRecent(std::size_t count);

private:
    void forgetOld();

    std::vector<std::string> lines_;
    bool echo_ = false;
    std::size_t keep_ = 0;  // 0: all
};

}  // namespace rt
