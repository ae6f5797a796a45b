#pragma once

#include <string>

#include "runtime/trace.h"

namespace rt {

// The one rule of every link service: true for an openable link; anything else is refused
// with the trace line "link refused: " and the link (which the trace writes with its control
// and hidden characters as \xNN, so that a link cannot forge further trace lines).
bool admitLink(const std::string& url, Trace& trace);

}  // namespace rt
