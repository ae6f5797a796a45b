/*
 * Decodes UTF-8 one character at a time to find or escape what a reader would not see. Both public
 * functions step through the text with characterAt and its length, so they agree on what is
 * hidden. A malformed byte counts as length 1, and decoding resumes at the very next byte.
 */
#include "runtime/hidden_characters.h"

#include <cstdio>

namespace rt {
namespace {

struct CodeRange {
    char32_t first, last;
};
// Code points, not bytes, with both ends included.
constexpr CodeRange kHidden[] = {{0x00, 0x1F}, {0x7F, 0x9F}, {0x200B, 0x200F}, {0x202A, 0x202E}, {0x2066, 0x2069},
                                 {0xFEFF, 0xFEFF}};

struct Character {
    std::size_t length;
    bool hidden;
};

// The well-formed UTF-8 character at `at`, or the byte alone, hidden, when it starts none.
Character characterAt(std::string_view text, std::size_t at) {
    // Reading past the end gives 0, which fails the continuation check below, so a character cut
    // off by the end is hidden.
    const auto byte = [&](std::size_t i) { return at + i < text.size() ? static_cast<unsigned char>(text[at + i]) : 0u; };
    const unsigned lead = byte(0);
    std::size_t length = 1;
    // Narrowed for some leads to refuse overlong forms and codes above U+10FFFF: E0 A0 80 is
    // U+0800, the first code that needs three bytes.
    unsigned low = 0x80, high = 0xBF;  // the second byte's range
    char32_t code = lead;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, code = lead & 0x0F;
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, code = lead & 0x07;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else if (lead >= 0x80) {
        return {1, true};
    }
    for (std::size_t i = 1; i < length; ++i) {
        unsigned next = byte(i);
        if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return {1, true};
        // Each continuation byte adds six bits: E2 80 8B goes 0x2, 0x80, 0x200B, which is in the
        // table.
        code = code << 6 | (next & 0x3F);
    }
    for (const CodeRange& range : kHidden)
        if (code >= range.first && code <= range.last) return {length, true};
    return {length, false};
}

}  // namespace

bool hasHiddenCharacters(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        Character c = characterAt(text, at);
        if (c.hidden) return true;
        at += c.length;
    }
    return false;
}

std::string escapeHidden(std::string_view text) {
    std::string shown;
    shown.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        Character c = characterAt(text, at);
        if (!c.hidden) {
            shown.append(text.substr(at, c.length));
        } else {
            for (std::size_t i = 0; i < c.length; ++i) {
                // Four characters and the terminator: a newline becomes \x0a.
                char escaped[5];
                std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(text[at + i]));
                shown += escaped;
            }
        }
        at += c.length;
    }
    return shown;
}

}  // namespace rt
