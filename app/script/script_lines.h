#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "runtime/event.h"

namespace app {

// The device keys a script names, with the codes they arrive with.
struct KeyName {
    const char* word;
    rt::Key key;
    int code;
};
inline constexpr KeyName kNamedKeys[] = {
    {"back", rt::Key::Back, 4},
    {"menu", rt::Key::Menu, 82},
    {"home", rt::Key::Home, 3},
};

// A day of virtual time at most in one wait or one run of frames; rubs and key codes in int range.
inline constexpr int64_t kMostWaitMs = 24 * 60 * 60 * 1000;
inline constexpr int64_t kMostFrames = 24 * 60 * 60 * 24;
inline constexpr int64_t kMostRubs = 1000000;
inline constexpr int64_t kMostKeyCode = 0x7fffffff;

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
