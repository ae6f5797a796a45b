#include "runtime/headless/scripted_web.h"

#include <gtest/gtest.h>

#include <optional>

#include "test_pictures.h"

namespace {

// Two counts, because an answer's time matters as much as its content: `count` includes what came
// by the time-out and later.
struct Answer {
    int count = 0;
    int countAtOnce = 0;  // answers at the instant of the request
    rt::WebResult result;
};

class ScriptedWebTest : public testing::Test {
protected:
    // The paths cover the different outcomes: text, a sound picture, a body that arrives but is no
    // picture, and a scripted failure.
    ScriptedWebTest() {
        web.serve("/mobileGameAd2.xml", "<games/>");
        web.serve("/pictures/one.png", test_pictures::png(3, 2));
        web.serve("/pictures/broken.png", "not a picture");
        web.fail("/mobileGameAd.xml");
    }

    // Requests `url`, lets the clock run at the current instant, then past the time-out.
    Answer fetch(const std::string& url, bool picture) {
        Answer answer;
        // Refers to a local variable, so the answer must have come before fetch() returns; the
        // second advance below sees to that.
        auto record = [&answer](const rt::WebResult& result) {
            ++answer.count;
            answer.result = result;
        };
        if (picture)
            web.fetchPicture(url, record);
        else
            web.fetchText(url, record);
        scheduler.advanceTo(scheduler.now());
        answer.countAtOnce = answer.count;
        // 60 seconds in microseconds, twice the 30000 ms time-out, which leaves room for a wrong
        // second answer to show up.
        scheduler.advanceTo(scheduler.now() + 60'000'000);
        return answer;
    }

    // Declared before `web`, which is built from it and so needs it to exist first.
    rt::Scheduler scheduler;
    rt::ScriptedWeb web{scheduler};
};

// The host and the query play no part in the match, but the path must fit exactly: one more
// segment, or the folder alone, is a path nobody scripted and hangs. A plain http or empty address
// is refused at once, even where its path is scripted.
TEST_F(ScriptedWebTest, AnswersByPathAlone) {
    struct Case {
        const char* url;
        bool picture;
        bool atOnce;  // else only at the time-out, as from a server that hangs
        bool ok;
        std::string text;
        int width = 0;
    };
    const Case cases[] = {
        {"https://promo.test/mobileGameAd2.xml", false, true, true, "<games/>"},
        {"https://elsewhere.example/mobileGameAd2.xml?v=2", false, true, true, "<games/>"},
        {"https://promo.test/pictures/one.png", true, true, true, "", 3},
        {"https://promo.test/pictures/broken.png", true, true, false, ""},
        {"https://promo.test/mobileGameAd.xml", false, true, false, ""},
        {"https://promo.test/mobileGameAd3.xml", false, false, false, ""},
        {"https://promo.test/mobileGameAd2.xml/more", false, false, false, ""},
        {"https://promo.test/pictures/", true, false, false, ""},
        {"http://promo.test/mobileGameAd2.xml", false, true, false, ""},
        {"", false, true, false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        Answer answer = fetch(c.url, c.picture);
        EXPECT_EQ(answer.countAtOnce, c.atOnce ? 1 : 0);
        // Exactly one answer for each request, whether it came at once or by the time-out.
        ASSERT_EQ(answer.count, 1);
        if (!c.atOnce) {
            EXPECT_EQ(answer.result.error, std::string(c.url) + ": no answer within 30000 ms");
        }
        EXPECT_EQ(answer.result.ok, c.ok) << answer.result.error;
        EXPECT_EQ(answer.result.error.empty(), c.ok);
        EXPECT_EQ(answer.result.text, c.text);
        // Rows without a width must carry no picture, and that includes the picture requests that
        // fail.
        if (c.width) {
            ASSERT_NE(answer.result.picture, nullptr);
            EXPECT_EQ(answer.result.picture->width, c.width);
        } else {
            EXPECT_EQ(answer.result.picture, nullptr);
        }
    }
}

// A script cannot pass where the player would fail.
TEST(ScriptedWebLimits, AreThePlayersLimits) {
    rt::Scheduler scheduler;
    rt::WebOptions options;
    options.maxTextBytes = 8;
    // Set to the exact size of the picture served as small.png, so that row tests a body right at
    // the limit.
    options.maxPictureBytes = test_pictures::png(3, 2).size();
    options.picture.maxSide = 4;
    options.totalTimeoutMs = 500;
    rt::ScriptedWeb web(scheduler, options);
    web.serve("/exact.xml", "12345678");
    web.serve("/long.xml", "123456789");
    web.serve("/small.png", test_pictures::png(3, 2));
    web.serve("/wide.png", test_pictures::png(5, 1));
    // Its 3 x 2 pixels fit the side limit of 4, so the number of bytes has to be what refuses it.
    web.serve("/heavy.png", test_pictures::png(3, 2, true) + std::string(64, '\0'));
    struct Case {
        const char* path;
        bool picture;
        const char* error;  // empty: answered well
    };
    const Case cases[] = {
        {"/exact.xml", false, ""},
        {"/long.xml", false, "larger than 8 bytes"},
        {"/small.png", true, ""},
        {"/wide.png", true, "picture of 5 x 1 pixels is too large"},
        {"/heavy.png", true, "larger than"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::optional<rt::WebResult> answer;
        auto record = [&answer](const rt::WebResult& result) { answer = result; };
        std::string url = std::string("https://promo.test") + c.path;
        if (c.picture)
            web.fetchPicture(url, record);
        else
            web.fetchText(url, record);
        scheduler.advanceTo(scheduler.now());
        ASSERT_TRUE(answer);
        // An empty text starts with its terminating zero, so this expects ok exactly in the rows
        // without an error.
        EXPECT_EQ(answer->ok, !*c.error);
        // Searching for an empty text succeeds at position 0, so for the good rows this line
        // passes and the check above decides.
        EXPECT_NE(answer->error.find(c.error), std::string::npos) << answer->error;
    }

    std::optional<rt::WebResult> hung;
    web.fetchText("https://promo.test/never.xml", [&hung](const rt::WebResult& result) { hung = result; });
    // One microsecond short of 500 ms, counted from the request; the next step of one reaches the
    // time-out.
    scheduler.advanceTo(scheduler.now() + 499'999);
    EXPECT_FALSE(hung);
    scheduler.advanceTo(scheduler.now() + 1);
    ASSERT_TRUE(hung);
    EXPECT_EQ(hung->error, "https://promo.test/never.xml: no answer within 500 ms");
}

TEST_F(ScriptedWebTest, AnswersLaterOnTheLoopAtTheSameInstant) {
    // Starts away from zero, so that an answer placed at a fixed early time could not pass for one
    // at the present instant.
    scheduler.advanceTo(5'000);
    int answers = 0;
    web.fetchText("https://promo.test/mobileGameAd2.xml", [&](const rt::WebResult&) { ++answers; });
    web.fetchText("https://promo.test/mobileGameAd.xml", [&](const rt::WebResult&) { ++answers; });
    // Polling does not deliver scripted answers; advancing the scheduler does, even to the time it
    // already shows.
    web.poll();
    EXPECT_EQ(answers, 0) << "answered inside the request or the poll";
    scheduler.advanceTo(5'000);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(scheduler.now(), 5'000);
}

// Tries both directions: a served path that then fails, and a failing path that is then served.
TEST_F(ScriptedWebTest, ALaterScriptLineReplacesTheEarlierForLaterRequests) {
    web.fail("/mobileGameAd2.xml");
    EXPECT_FALSE(fetch("https://promo.test/mobileGameAd2.xml", false).result.ok);
    web.serve("/mobileGameAd.xml", "<single/>");
    EXPECT_EQ(fetch("https://promo.test/mobileGameAd.xml", false).result.text, "<single/>");
}

TEST_F(ScriptedWebTest, LogsEveryRequestInOrder) {
    fetch("https://promo.test/mobileGameAd2.xml", false);
    // This path is not scripted and ends in a time-out, yet it is logged like the other. The log
    // holds full addresses, although answers are matched by path.
    fetch("https://promo.test/never.png", true);
    EXPECT_EQ(web.requested(),
              (std::vector<std::string>{"https://promo.test/mobileGameAd2.xml", "https://promo.test/never.png"}));
}

}  // namespace
