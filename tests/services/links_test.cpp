/*
 * Runs one table of URLs past two link openers and checks both the answer each gives and the line
 * it leaves in the trace. The recording opener takes the whole table and must list the accepted
 * links in order. The desktop opener gets the table's refused rows, then a program that cannot
 * start, then scripts that run, end and are reaped by polling. Each test declares its trace before
 * the opener that writes to it, so the trace outlives the opener.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "runtime/headless/recording_links.h"
#include "runtime/links/desktop_links.h"

namespace {

// `url` is a std::string and not a char pointer because one row has a NUL in the middle, where a
// pointer's text would end.
struct LinkCase {
    const char* name;
    std::string url;
    bool opens;
    std::string shown = {};  // the link as its refusal writes it, when not as it is
};

using namespace std::string_literals;

// In `shown` the doubled backslash makes plain text: the tab row expects the four characters \x09,
// not the byte. The literal "\x9B" "31m" is split because a hex escape takes every hex digit after
// it, and the `s` suffix keeps what follows the NUL. Bytes beyond ASCII are not refused as such:
// \xC3\xA9 opens, \xC2\x85 does not.
const LinkCase linkCases[] = {
    {"https_page", "https://promo.test/games/a?x=1", true},
    {"https_with_port_and_fragment", "https://promo.test:8443/a#top", true},
    {"https_with_letters_beyond_ascii", "https://promo.test/caf\xC3\xA9", true},
    {"store_link", "market://details?id=com.example.game", true},
    {"plain_http", "http://promo.test/games/a", false},
    {"script", "javascript:alert(1)", false},
    {"local_file", "file:///etc/passwd", false},
    {"intent", "intent://promo.test/#Intent;end", false},
    {"empty", "", false},
    {"bare_scheme_name", "https", false},
    {"https_without_a_host", "https://", false},
    {"https_with_only_a_port", "https://:8443/a", false},
    {"relative", "/games/a", false},
    {"no_scheme", "promo.test/games/a", false},
    {"leading_blank", " https://promo.test/", false},
    {"blank_inside", "https://promo.test/a b", false},
    {"tab", "https://promo.test/\ta", false, "https://promo.test/\\x09a"},
    {"nul_inside", "https://promo.test/\0.evil.test"s, false, "https://promo.test/\\x00.evil.test"},
    {"delete", "https://promo.test/\x7f", false, "https://promo.test/\\x7f"},
    {"c1_next_line", "https://promo.test/\xC2\x85", false, "https://promo.test/\\xc2\\x85"},
    {"raw_c1_byte", "https://promo.test/\x9B" "31m", false, "https://promo.test/\\x9b31m"},
    {"right_to_left_override", "https://promo.test/\xE2\x80\xAEgpj.exe", false,
     "https://promo.test/\\xe2\\x80\\xaegpj.exe"},
    {"zero_width_space_in_the_host", "https://pro\xE2\x80\x8Bmo.test/", false,
     "https://pro\\xe2\\x80\\x8bmo.test/"},
    {"isolate", "https://promo.test/\xE2\x81\xA6", false, "https://promo.test/\\xe2\\x81\\xa6"},
    {"byte_order_mark", "\xEF\xBB\xBFhttps://promo.test/", false, "\\xef\\xbb\\xbfhttps://promo.test/"},
    {"store_search", "market://search?q=nails", false},
    {"store_link_without_an_id", "market://details?id=", false},
    {"store_link_of_another_query", "market://details?q=nails", false},
    {"store_link_with_a_path", "market://details/more?id=com.example.game", false},
    {"store_link_with_a_user", "market://someone@details?id=com.example.game", false},
};

// An empty `shown` means the link is written unchanged, so the empty link's refusal is the prefix
// alone.
std::string refusal(const LinkCase& c) { return "link refused: " + (c.shown.empty() ? c.url : c.shown); }

TEST(RecordingLinks, OpensOnlyHttpsAndStoreLinks) {
    rt::Trace trace;
    rt::RecordingLinks links(trace);
    std::vector<std::string> expected;
    for (const LinkCase& c : linkCases) {
        EXPECT_EQ(links.open(c.url), c.opens) << c.name;
        if (c.opens)
            expected.push_back(c.url);
        else
            EXPECT_TRUE(trace.contains(refusal(c))) << c.name;
    }
    EXPECT_EQ(links.opened(), expected);
    // A refusal writes one line and an opened link none: 30 rows less the 4 that open leave 26
    // lines.
    EXPECT_EQ(trace.lines().size(), std::size(linkCases) - expected.size());
}

TEST(RecordingLinks, ALinkWithALineBreakIsRefusedAndCannotForgeTraceLines) {
    rt::Trace trace;
    rt::RecordingLinks links(trace);
    EXPECT_FALSE(links.open("https://promo.test/\nlink refused: forged"));
    EXPECT_TRUE(links.opened().empty());
    ASSERT_EQ(trace.lines().size(), 1u);
    // The line break arrives as the text \x0a, so the forged part stays inside the one line
    // instead of starting its own.
    EXPECT_EQ(trace.lines()[0], "link refused: https://promo.test/\\x0alink refused: forged");
}

TEST(DesktopLinks, RefusesWhatTheRecorderRefusesWithoutStartingAnything) {
    rt::Trace trace;
    // With no program at this path, a link that wrongly passed the check would still open nothing,
    // and its trace line would differ from the refusal expected below.
    rt::DesktopLinks links(trace, "/nonexistent/opener");
    for (const LinkCase& c : linkCases) {
        if (c.opens) continue;
        EXPECT_FALSE(links.open(c.url)) << c.name;
        EXPECT_TRUE(trace.contains(refusal(c))) << c.name;
    }
    EXPECT_EQ(links.unreaped(), 0u);
}

TEST(DesktopLinks, AnOpenerThatCannotStartIsATraceLine) {
    rt::Trace trace;
    rt::DesktopLinks links(trace, "nailsalon-no-such-opener");
    EXPECT_FALSE(links.open("https://promo.test/"));
    ASSERT_EQ(trace.lines().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests the prefix
    // and leaves the rest of the line open.
    EXPECT_EQ(trace.lines()[0].rfind("link not opened: nailsalon-no-such-opener", 0), 0u) << trace.lines()[0];
    EXPECT_EQ(links.unreaped(), 0u);
}

// Stands in for the desktop's opener: a script that prints on both streams and ends with
// `status`, as xdg-open does with no browser to hand the link to.
std::string noisyOpener(int status) {
    // The process id keeps test processes running side by side apart, and the status keeps this
    // test's two scripts apart.
    std::string path = (std::filesystem::temp_directory_path() /
                        ("noisy_opener_" + std::to_string(::getpid()) + "_" + std::to_string(status)))
                           .string();
    // The temporary stream closes at the end of this statement. The script is then complete and no
    // longer open for writing, which Linux requires before it will execute a file.
    std::ofstream(path) << "#!/bin/sh\necho opener noise\necho opener error >&2\nexit " << status << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Runs `body` with this process's stdout and stderr going to a file, and returns what reached it.
std::string outputOf(const std::function<void()>& body) {
    std::string path = (std::filesystem::temp_directory_path() / ("opener_output_" + std::to_string(::getpid()))).string();
    // Text buffered before the switch must leave now, or it would land in the file and count as
    // the body's output.
    std::fflush(nullptr);
    int saved[] = {::dup(STDOUT_FILENO), ::dup(STDERR_FILENO)};
    // A child started by `body` inherits descriptors 1 and 2, so its output would reach this file
    // as well.
    int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(file, STDOUT_FILENO);
    ::dup2(file, STDERR_FILENO);
    body();
    // Flushed while the file is still in place; otherwise the body's buffered text would go to the
    // restored streams.
    std::fflush(nullptr);
    ::dup2(saved[0], STDOUT_FILENO);
    ::dup2(saved[1], STDERR_FILENO);
    for (int fd : {saved[0], saved[1], file}) ::close(fd);
    std::stringstream text;
    // An empty file inserts nothing and sets the fail bit on `text`, but str() still gives the
    // empty string the caller compares with.
    text << std::ifstream(path).rdbuf();
    std::filesystem::remove(path);
    return text.str();
}

TEST(DesktopLinks, ReapsTheOpenerOnceItHasEndedAndTracesAFailureInOneLine) {
    struct Case {
        std::string opener;
        std::vector<std::string> trace;
    };
    const std::string failing = noisyOpener(3), succeeding = noisyOpener(0);
    const Case cases[] = {
        {succeeding, {}},
        {failing, {"link not opened: " + failing + " ended with status 3"}},
    };
    for (const Case& c : cases) {
        rt::Trace trace;
        rt::DesktopLinks links(trace, c.opener);
        std::string output = outputOf([&] {
            // A failed ASSERT returns from the lambda only, so outputOf still restores the
            // streams.
            ASSERT_TRUE(links.open("https://promo.test/")) << (trace.lines().empty() ? "" : trace.lines()[0]);
            // A started opener counts as unreaped until a poll collects it, even if the script has
            // already ended.
            EXPECT_EQ(links.unreaped(), 1u);
            // The deadline turns an opener that is never reaped into a failed check below instead
            // of a hang.
            auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (links.unreaped() > 0 && std::chrono::steady_clock::now() < deadline) {
                links.poll();
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        });
        EXPECT_EQ(links.unreaped(), 0u) << c.opener;
        EXPECT_EQ(trace.lines(), c.trace) << c.opener;
        // The script prints on both streams, so an empty result shows that the opener's output is
        // kept from this process's own.
        EXPECT_EQ(output, "") << c.opener;
    }
    std::filesystem::remove(failing);
    std::filesystem::remove(succeeding);
}

}  // namespace
