/*
 * Checks how a trace stores the text it is given. A call to line() must add exactly one stored
 * line, with control characters, invisible characters and malformed bytes turned into \xNN
 * escapes, and a trace told to keep recent lines must drop the oldest. Both tests read the result
 * back through lines().
 */
#include "runtime/trace.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Whatever a line holds, it stays one line that shows what it holds.
TEST(Trace, WritesControlAndHiddenCharactersAsEscapes) {
    struct Case {
        const char* name;
        // A std::string, not a char pointer, so that the nul case keeps the byte after its zero:
        // the s suffix carries the length.
        std::string text;
        std::string kept;
    };
    const Case cases[] = {
        {"plain", "picture 3 did not arrive", "picture 3 did not arrive"},
        {"letters_beyond_ascii", "caf\xC3\xA9 \xE2\x9C\x93", "caf\xC3\xA9 \xE2\x9C\x93"},
        {"line_feed_forging_a_line", "https://promo.test/a.png\nlink refused: forged",
         "https://promo.test/a.png\\x0alink refused: forged"},
        {"carriage_return", "a\rb", "a\\x0db"},
        {"terminal_escape", "\x1b[2Jcleared", "\\x1b[2Jcleared"},
        {"nul", "a\0b"s, "a\\x00b"},
        {"delete", "a\x7f", "a\\x7f"},
        {"c1_control", "a\xC2\x9B" "31m", "a\\xc2\\x9b31m"},
        {"raw_c1_byte", "a\x9B" "31m", "a\\x9b31m"},
        {"cut_character", "a\xE2\x80", "a\\xe2\\x80"},
        {"right_to_left_override", "gnp.\xE2\x80\xAE" "exe", "gnp.\\xe2\\x80\\xae" "exe"},
        {"zero_width_joiner", "a\xE2\x80\x8D" "b", "a\\xe2\\x80\\x8d" "b"},
        {"first_strong_isolate", "\xE2\x81\xA8", "\\xe2\\x81\\xa8"},
        {"byte_order_mark", "\xEF\xBB\xBFx", "\\xef\\xbb\\xbfx"},
    };
    for (const Case& c : cases) {
        // A new trace for each case makes index 0 this case's line.
        rt::Trace trace;
        trace.line(c.text);
        ASSERT_EQ(trace.lines().size(), 1u) << c.name;
        EXPECT_EQ(trace.lines()[0], c.kept) << c.name;
    }
}

TEST(Trace, KeepsEveryLineOrOnlyTheRecentOnes) {
    rt::Trace all, recent;
    recent.keepRecent(3);
    for (int i = 0; i < 10; ++i) {
        all.line("line " + std::to_string(i));
        recent.line("line " + std::to_string(i));
    }
    EXPECT_EQ(all.lines().size(), 10u);
    EXPECT_EQ(recent.lines(), (std::vector<std::string>{"line 7", "line 8", "line 9"}));
    // Lowering the limit trims the lines already held; no further line() call is needed.
    recent.keepRecent(1);
    EXPECT_EQ(recent.lines(), (std::vector<std::string>{"line 9"}));
}

}  // namespace
