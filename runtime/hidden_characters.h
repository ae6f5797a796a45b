#pragma once

#include <string>
#include <string_view>

namespace rt {

// Characters that must never reach a trace line or a link raw, since they can forge lines or
// hide what a reader sees: C0 and C1 controls, DEL, the invisible and bidirectional format
// characters (U+200B to U+200F, U+202A to U+202E, U+2066 to U+2069, U+FEFF), and any byte that
// starts no well-formed UTF-8 character (a raw C1 byte among them).
bool hasHiddenCharacters(std::string_view text);

// `text` with every byte of those characters written as \xNN, so that it shows as one line of
// what it holds.
std::string escapeHidden(std::string_view text);

}  // namespace rt
