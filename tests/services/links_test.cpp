#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "runtime/headless/recording_links.h"
#include "runtime/links/desktop_links.h"

namespace {

struct LinkCase {
    const char* name;
    std::string url;
    bool opens;
};

const LinkCase linkCases[] = {
    {"https_page", "https://promo.test/games/a?x=1", true},
    {"store_link", "market://details?id=com.example.game", true},
    {"plain_http", "http://promo.test/games/a", false},
    {"script", "javascript:alert(1)", false},
    {"local_file", "file:///etc/passwd", false},
    {"empty", "", false},
    {"leading_blank", " https://promo.test/", false},
    {"bare_scheme_name", "https", false},
};

TEST(RecordingLinks, OpensOnlyHttpsAndStoreLinks) {
    rt::Trace trace;
    rt::RecordingLinks links(trace);
    std::vector<std::string> expected;
    for (const LinkCase& c : linkCases) {
        EXPECT_EQ(links.open(c.url), c.opens) << c.name;
        if (c.opens)
            expected.push_back(c.url);
        else
            EXPECT_TRUE(trace.contains("link refused: " + c.url)) << c.name;
    }
    EXPECT_EQ(links.opened(), expected);
    EXPECT_EQ(trace.lines().size(), std::size(linkCases) - expected.size());
}

TEST(RecordingLinks, ALinkWithALineBreakIsRefusedAndCannotForgeTraceLines) {
    rt::Trace trace;
    rt::RecordingLinks links(trace);
    EXPECT_FALSE(links.open("https://promo.test/\nlink refused: forged"));
    EXPECT_TRUE(links.opened().empty());
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0], "link refused: https://promo.test/\\x0alink refused: forged");
}

TEST(DesktopLinks, RefusesWhatTheRecorderRefusesWithoutStartingAnything) {
    rt::Trace trace;
    rt::DesktopLinks links(trace, "/nonexistent/opener");
    for (const LinkCase& c : linkCases) {
        if (c.opens) continue;
        EXPECT_FALSE(links.open(c.url)) << c.name;
        EXPECT_TRUE(trace.contains("link refused: " + c.url)) << c.name;
    }
    EXPECT_EQ(links.unreaped(), 0u);
}

TEST(DesktopLinks, AnOpenerThatCannotStartIsATraceLine) {
    rt::Trace trace;
    rt::DesktopLinks links(trace, "nailsalon-no-such-opener");
    EXPECT_FALSE(links.open("https://promo.test/"));
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0].rfind("link not opened: nailsalon-no-such-opener", 0), 0u) << trace.lines()[0];
    EXPECT_EQ(links.unreaped(), 0u);
}

TEST(DesktopLinks, ReapsTheOpenerOnceItHasEnded) {
    rt::Trace trace;
    // `true` stands in for the desktop's opener: it takes the link and ends at once.
    rt::DesktopLinks links(trace, "true");
    ASSERT_TRUE(links.open("https://promo.test/")) << (trace.lines().empty() ? "" : trace.lines()[0]);
    EXPECT_EQ(links.unreaped(), 1u);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (links.unreaped() > 0 && std::chrono::steady_clock::now() < deadline) {
        links.reap();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(links.unreaped(), 0u);
    EXPECT_TRUE(trace.lines().empty());
}

}  // namespace
