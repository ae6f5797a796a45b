#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Raised when a clip, label or symbol name does not resolve. The runtime catches it at the
// boundary of the handler, timer, completion or frame action that raised it.
class ClipError : public std::runtime_error {
public:
    explicit ClipError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rt
