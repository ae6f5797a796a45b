/*
 * Escapes each line once, so the echo and the stored copy are the same text.
 */
#include "runtime/trace.h"

#include <algorithm>
#include <cstdio>

#include "runtime/hidden_characters.h"

namespace rt {

void Trace::line(const std::string& text) {
    std::string shown = escapeHidden(text);
    if (echo_) std::fprintf(stderr, "%s\n", shown.c_str());
    lines_.push_back(std::move(shown));
    forgetOld();
}

void Trace::keepRecent(std::size_t count) {
    keep_ = count;
    forgetOld();
}

void Trace::forgetOld() {
    // Drops the oldest first: with a limit of 3 and 5 lines, the first 2 go.
    if (keep_ > 0 && lines_.size() > keep_) lines_.erase(lines_.begin(), lines_.end() - long(keep_));
}

// Matches a whole line in its escaped form, not part of one.
bool Trace::contains(const std::string& text) const {
    return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

}  // namespace rt
