#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace app {

// A fault of the script itself: an unknown command, a malformed line, a target that does not
// resolve. It names the line.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& what) : std::runtime_error(what), line(line) {}
    int line;
};

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;
};

// Splits a script into its command lines: `#` starts a comment, blank lines are skipped,
// words are separated by blanks, a text in double quotes is one word.
std::vector<ScriptLine> splitScript(const std::string& text);

// A word that is a finite number; "nan", "inf" and words with anything after the number are not.
std::optional<double> readNumber(const std::string& word);

// The word at `index` as a whole number from 0 to `most`; otherwise a ScriptError that says what
// `command` takes. Counts and times stay in range, so nothing converts out of range later.
int64_t wholeNumber(const ScriptLine& line, size_t index, int64_t most, const std::string& command);

}  // namespace app
