/*
 * Runs small scripts through the script runner and checks its exit status, its closing summary
 * line and the places its messages name. Each script is written to a temporary file, run, and
 * removed again, with the output caught in a string.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

#include "app/script/script_runner.h"

namespace {

struct Outcome {
    int status;
    std::string output;
};

Outcome runScript(const std::string& text) {
    // One file a test process: CTest runs the tests of this file side by side.
    std::string path = ::testing::TempDir() + "runner_case_" + std::to_string(getpid()) + ".scn";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the runner opens it.
    std::ofstream(path) << text;
    std::ostringstream out;
    int status = app::ScriptRunner(path, out).run();
    std::remove(path.c_str());
    return {status, out.str()};
}

// Drops the final newline and returns what follows the newline before it. With a single line
// find_last_of() gives npos, and npos + 1 wraps to 0, so the whole line is returned.
std::string lastLine(const std::string& output) {
    std::string trimmed = output.substr(0, output.size() - 1);
    return trimmed.substr(trimmed.find_last_of('\n') + 1);
}

TEST(ScriptRunner, ExitStatusAndSummary) {
    struct Case {
        const char* script;
        int status;
        const char* summary;
    };
    // Status 0 means that every expectation held, 1 that one failed, and 2 that the script itself
    // was at fault. A huge number in an expect line is only a failed comparison, hence 1, whereas
    // in wait or rub it gives 2.
    const Case cases[] = {
        {"expect label none\n", 0, "1 passed, 0 failed"},
        {"# comment\n\nexpect label startpage\nexpect fps 24\n", 1, "1 passed, 1 failed"},
        {"expect label none\nfrobnicate 3\n", 2, "0 passed, 0 failed"},
        {"frames 87\nclick noSuchButton\n", 2, "0 passed, 0 failed"},
        {"expect trace \"unterminated\n", 2, "0 passed, 0 failed"},
        {"wait 10\nads unsupported\n", 2, "0 passed, 0 failed"},
        {"expect iconMc1 exists false\n", 0, "1 passed, 0 failed"},
        // Numbers out of range or not whole are the script's fault, never a conversion's.
        {"wait 1e300\n", 2, "0 passed, 0 failed"},
        {"wait -5\n", 2, "0 passed, 0 failed"},
        {"frames 2.5\n", 2, "0 passed, 0 failed"},
        {"rub 400 240 1e20\n", 2, "0 passed, 0 failed"},
        {"key 99999999999\n", 2, "0 passed, 0 failed"},
        {"move nan 240\n", 2, "0 passed, 0 failed"},
        {"move inf inf\n", 2, "0 passed, 0 failed"},
        {"frames 87\nexpect play_btn frame 1e300\nexpect sound btns 1e300\n", 1, "0 passed, 2 failed"},
        {"move 1e300 -1e300\nexpect label none\n", 0, "1 passed, 0 failed"},
    };
    for (const Case& c : cases) {
        Outcome o = runScript(c.script);
        EXPECT_EQ(o.status, c.status) << c.script << o.output;
        EXPECT_EQ(lastLine(o.output), c.summary) << c.script;
    }
}

TEST(ScriptRunner, ErrorsAndFailuresNameTheLine) {
    Outcome unknown = runScript("expect label none\n\nfrobnicate\n");
    EXPECT_NE(unknown.output.find(".scn:3: unknown command 'frobnicate'"), std::string::npos)
        << unknown.output;
    Outcome failed = runScript("expect label startpage\n");
    EXPECT_NE(failed.output.find(".scn:1: expect label startpage: got none"), std::string::npos)
        << failed.output;
    Outcome range = runScript("wait 1e300\n");
    EXPECT_NE(range.output.find(".scn:1: 'wait' takes a whole number from 0 to 86400000"), std::string::npos)
        << range.output;
}

}  // namespace
