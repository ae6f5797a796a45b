#pragma once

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

}  // namespace app
