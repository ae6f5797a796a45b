/*
 * Turns script text into numbered lists of words and reads numbers out of them. Lines left without
 * words are dropped, but the others keep their place in the file, so errors can point at it.
 * Commands and checks then take their arguments by index.
 */
#include "app/script/script_lines.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <sstream>

namespace app {

namespace {

std::vector<std::string> splitWords(const std::string& line, int number) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        unsigned char c = static_cast<unsigned char>(line[i]);
        if (std::isspace(c)) {
            ++i;
        } else if (c == '#') {
            // Reached only at the start of a word: `a#b` stays one word, while `a #b` gives just
            // `a`.
            break;
        } else if (c == '"') {
            size_t end = line.find('"', i + 1);
            if (end == std::string::npos) throw ScriptError(number, "unterminated quoted text");
            // The quotes are dropped, and "" gives an empty word. There are no escapes, so a
            // quoted text cannot hold a quote.
            words.push_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            size_t start = i;
            while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i])) && line[i] != '"') ++i;
            words.push_back(line.substr(start, i - start));
        }
    }
    return words;
}

}  // namespace

std::vector<ScriptLine> splitScript(const std::string& text) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        // Files with CRLF line ends keep the \r after getline.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::vector<std::string> words = splitWords(line, number);
        if (!words.empty()) lines.push_back({number, std::move(words)});
    }
    return lines;
}

}  // namespace app

namespace app {

std::optional<double> readNumber(const std::string& word) {
    if (word.empty()) return std::nullopt;
    char* end = nullptr;
    double value = std::strtod(word.c_str(), &end);
    // strtod stops at the first character it cannot use, so `12px` leaves end on the p and is
    // refused.
    if (*end != '\0' || !std::isfinite(value)) return std::nullopt;
    return value;
}

int64_t wholeNumber(const ScriptLine& line, size_t index, int64_t most, const std::string& command) {
    std::optional<double> value = index < line.words.size() ? readNumber(line.words[index]) : std::nullopt;
    // The range is tested before the cast, because converting a double that int64_t cannot hold is
    // undefined. 2.5 fails the floor test.
    if (!value || *value < 0 || *value > double(most) || std::floor(*value) != *value)
        throw ScriptError(line.number, "'" + command + "' takes a whole number from 0 to " + std::to_string(most));
    return int64_t(*value);
}

}  // namespace app
