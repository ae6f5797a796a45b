#include "runtime/headless/scripted_web.h"

#include <gtest/gtest.h>

#include <optional>

#include "test_pictures.h"

namespace {

struct Answer {
    int count = 0;
    rt::WebResult result;
};

class ScriptedWebTest : public testing::Test {
protected:
    ScriptedWebTest() {
        web.serve("/mobileGameAd2.xml", "<games/>");
        web.serve("/pictures/one.png", test_pictures::png(3, 2));
        web.serve("/pictures/broken.png", "not a picture");
        web.fail("/mobileGameAd.xml");
    }

    // Requests `url` and lets the clock run at the current instant.
    Answer fetch(const std::string& url, bool picture) {
        Answer answer;
        auto record = [&answer](const rt::WebResult& result) {
            ++answer.count;
            answer.result = result;
        };
        if (picture)
            web.fetchPicture(url, record);
        else
            web.fetchText(url, record);
        scheduler.advanceTo(scheduler.now());
        scheduler.advanceTo(scheduler.now() + 60'000'000);
        return answer;
    }

    rt::Scheduler scheduler;
    rt::ScriptedWeb web{scheduler};
};

TEST_F(ScriptedWebTest, AnswersByPathAlone) {
    struct Case {
        const char* url;
        bool picture;
        bool answered;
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
        ASSERT_EQ(answer.count, c.answered ? 1 : 0);
        if (!c.answered) continue;
        EXPECT_EQ(answer.result.ok, c.ok) << answer.result.error;
        EXPECT_EQ(answer.result.error.empty(), c.ok);
        EXPECT_EQ(answer.result.text, c.text);
        if (c.width) {
            ASSERT_NE(answer.result.picture, nullptr);
            EXPECT_EQ(answer.result.picture->width, c.width);
        } else {
            EXPECT_EQ(answer.result.picture, nullptr);
        }
    }
}

TEST_F(ScriptedWebTest, AnswersLaterOnTheLoopAtTheSameInstant) {
    scheduler.advanceTo(5'000);
    int answers = 0;
    web.fetchText("https://promo.test/mobileGameAd2.xml", [&](const rt::WebResult&) { ++answers; });
    web.fetchText("https://promo.test/mobileGameAd.xml", [&](const rt::WebResult&) { ++answers; });
    web.poll();
    EXPECT_EQ(answers, 0) << "answered inside the request or the poll";
    scheduler.advanceTo(5'000);
    EXPECT_EQ(answers, 2);
    EXPECT_EQ(scheduler.now(), 5'000);
}

TEST_F(ScriptedWebTest, ALaterScriptLineReplacesTheEarlierForLaterRequests) {
    web.fail("/mobileGameAd2.xml");
    EXPECT_FALSE(fetch("https://promo.test/mobileGameAd2.xml", false).result.ok);
    web.serve("/mobileGameAd.xml", "<single/>");
    EXPECT_EQ(fetch("https://promo.test/mobileGameAd.xml", false).result.text, "<single/>");
}

TEST_F(ScriptedWebTest, LogsEveryRequestInOrder) {
    fetch("https://promo.test/mobileGameAd2.xml", false);
    fetch("https://promo.test/never.png", true);
    EXPECT_EQ(web.requested(),
              (std::vector<std::string>{"https://promo.test/mobileGameAd2.xml", "https://promo.test/never.png"}));
}

}  // namespace
