#include "runtime/trace.h"

#include <algorithm>
#include <cstdio>

namespace rt {

void Trace::line(std::string text) {
    if (echo_) std::fprintf(stderr, "%s\n", text.c_str());
    lines_.push_back(std::move(text));
}

bool Trace::contains(const std::string& text) const {
    return std::find(lines_.begin(), lines_.end(), text) != lines_.end();
}

}  // namespace rt
