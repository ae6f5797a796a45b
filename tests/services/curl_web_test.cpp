/*
 * Runs the curl web service against a local HTTP server and checks what each fetch is answered
 * with, and how often. The fixture registers the routes and starts the server; their bodies are
 * sized around the small limits that shrunk() sets. A test starts a fetch with a callback, usually
 * one made by an Outcome, and then has to call poll, because answers are delivered from there. The
 * server's request count is the second source of evidence: it tells whether a request arrived at
 * all and whether it is still being held.
 */
#include "runtime/web/curl_web.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <stdexcept>
#include <thread>

#include "local_server.h"
#include "test_pictures.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The limits are small so that a route can step just past one of them. The error texts expected in
// the case table spell out 1024 and 8192, so a change here must be made there too.
constexpr std::size_t textLimit = 1024;
constexpr std::size_t pictureLimit = 8192;
constexpr int sideLimit = 32;

// The local server speaks plain HTTP, which default options refuse, so any test that is meant to
// reach it needs allowPlainHttp.
rt::WebOptions shrunk() {
    rt::WebOptions options;
    options.maxTextBytes = textLimit;
    options.maxPictureBytes = pictureLimit;
    options.picture.maxSide = sideLimit;
    options.allowPlainHttp = true;
    return options;
}

// Counts answers instead of setting a flag, so that a second answer to one fetch shows up as 2.
// The callback from record() points back at this object, which must therefore stay where it is for
// as long as an answer can still come.
struct Outcome {
    int answers = 0;
    rt::WebResult result;
    rt::WebService::Callback record() {
        return [this](const rt::WebResult& result) {
            ++answers;
            // The parameter hides the member of the same name, hence this->. The copy lets the
            // test read the result after the callback has returned.
            this->result = result;
        };
    }
};

// Polls with short sleeps until `done` holds or `limit` passes.
void pollUntil(rt::WebService& web, const std::function<bool()>& done, Clock::duration limit = 10s) {
    auto deadline = Clock::now() + limit;
    // The condition is tested before each poll, so one that already holds causes no poll at all.
    // Running out of time is not reported: the caller has to assert what it waited for.
    while (!done() && Clock::now() < deadline) {
        web.poll();
        std::this_thread::sleep_for(2ms);
    }
}

void pollAFewTimes(rt::WebService& web) {
    // The condition never holds, so this polls for the full 50 ms, long enough for a surplus
    // answer to show itself.
    pollUntil(web, [] { return false; }, 50ms);
}

bool mentions(const rt::WebResult& result, const std::string& part) {
    return result.error.find(part) != std::string::npos;
}

// Every handler counts its request before it answers. The handlers keep a reference to the server,
// but the body is captured by value, since it is gone once serve returns. No route exists for
// /missing and /missing.png, which is how those cases get their 404.
void addRoutes(LocalServer& server) {
    auto& routes = server.routes();
    auto serve = [&](const std::string& path, std::string body, const char* type) {
        routes.Get(path, [&server, body, type](const httplib::Request&, httplib::Response& response) {
            server.countRequest();
            response.set_content(body, type);
        });
    };
    serve("/text", "hello feed", "text/xml");
    // Exactly 1024 bytes must pass and 1025 must fail, so this pair pins the limit as inclusive.
    serve("/exact", std::string(textLimit, 'a'), "text/plain");
    serve("/big", std::string(textLimit + 1, 'a'), "text/plain");
    serve("/picture.png", test_pictures::png(6, 4), "image/png");
    serve("/corrupt.png", "these are not picture bytes", "image/png");
    // 40 x 2 pixels: past the side limit of 32 while small in bytes, so the refusal has to come
    // from the picture's dimensions.
    serve("/wide.png", test_pictures::png(sideLimit + 8, 2), "image/png");
    // 64 pixels a side is over the side limit as well, yet the case expects the byte limit's
    // message: the download has to be stopped before its dimensions are looked at.
    serve("/noisy.png", test_pictures::png(64, 64, true), "image/png");
    routes.Get("/big-chunked", [&server](const httplib::Request&, httplib::Response& response) {
        server.countRequest();
        // No declared length: only the running count can stop this body.
        response.set_chunked_content_provider("text/plain", [](std::size_t offset, httplib::DataSink& sink) {
            std::string chunk(256, 'b');
            if (!sink.write(chunk.data(), chunk.size())) return false;
            // offset is what was sent before this chunk. The body ends with the 16th chunk, when
            // 3840 + 256 reaches 4096; the fifth chunk already takes the total to 1280, over the
            // limit of 1024.
            if (offset + chunk.size() >= 4 * textLimit) sink.done();
            return true;
        });
    });
    routes.Get("/broken", [&server](const httplib::Request&, httplib::Response& response) {
        server.countRequest();
        response.status = 500;
    });
    // An error page longer than any answer taken, of declared length and of none.
    routes.Get("/unavailable", [&server](const httplib::Request&, httplib::Response& response) {
        server.countRequest();
        response.status = 503;
        // The body is four times the text limit, but the case expects the status in the error: a
        // failed status must win over an oversized body.
        response.set_content(std::string(4 * textLimit, 'e'), "text/html");
    });
    routes.Get("/unavailable-chunked", [&server](const httplib::Request&, httplib::Response& response) {
        server.countRequest();
        response.status = 503;
        response.set_chunked_content_provider("text/html", [](std::size_t offset, httplib::DataSink& sink) {
            std::string chunk(256, 'e');
            if (!sink.write(chunk.data(), chunk.size())) return false;
            if (offset + chunk.size() >= 4 * textLimit) sink.done();
            return true;
        });
    });
    routes.Get("/moved", [&server](const httplib::Request&, httplib::Response& response) {
        server.countRequest();
        response.set_redirect("/text");
    });
    routes.Get("/to-file", [&server](const httplib::Request&, httplib::Response& response) {
        server.countRequest();
        // Following this would have the client read a local file on a server's word, so the
        // redirect's scheme has to be checked, not just that of the first address.
        response.set_redirect("file:///etc/hostname");
    });
    routes.Get("/hang", [&server](const httplib::Request&, httplib::Response& response) {
        server.countRequest();
        // The handler ends by itself after a minute even if nobody releases the server, so a
        // failed test cannot hold its thread for good.
        auto giveUp = Clock::now() + 60s;
        while (!server.released() && Clock::now() < giveUp) std::this_thread::sleep_for(5ms);
        response.set_content("too late", "text/plain");
    });
}

class CurlWebTest : public testing::Test {
protected:
    void SetUp() override {
        // Routes go in before the server starts, so the table of handlers does not change while
        // requests are being matched against it.
        addRoutes(server);
        server.start();
    }
    LocalServer server;
};

// One fetch and its expected end. errorPart picks the branch: when it is set, the text and size
// fields are not looked at. A successful picture is also compared with text, whose default demands
// that no text comes along with it.
struct FetchCase {
    const char* name;
    const char* path;
    bool picture;
    const char* errorPart;  // null: the fetch succeeds
    std::string text = "";
    int width = 0;
    int height = 0;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FetchCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const FetchCase& c, std::ostream* out) { *out << c.name; }

class CurlWebFetch : public CurlWebTest, public testing::WithParamInterface<FetchCase> {};

TEST_P(CurlWebFetch, AnswersExactlyOnceFromPoll) {
    const FetchCase& c = GetParam();
    rt::CurlWeb web(shrunk());
    Outcome outcome;
    if (c.picture)
        web.fetchPicture(server.url(c.path), outcome.record());
    else
        web.fetchText(server.url(c.path), outcome.record());
    // No poll has run yet, so an answer counted here could only have come from within the fetch
    // call itself.
    EXPECT_EQ(outcome.answers, 0) << "answered inside the request";

    pollUntil(web, [&] { return outcome.answers > 0; });
    // Polling goes on after the first answer; otherwise a duplicate would arrive unseen and the
    // count of 1 would prove little.
    pollAFewTimes(web);
    ASSERT_EQ(outcome.answers, 1);
    const rt::WebResult& result = outcome.result;
    if (c.errorPart) {
        EXPECT_FALSE(result.ok);
        EXPECT_TRUE(mentions(result, c.errorPart)) << result.error;
        // The message must name the address that was asked for, even when a redirect led
        // elsewhere: the /to-file case expects its own URL here, not the file's.
        EXPECT_TRUE(mentions(result, server.url(c.path))) << result.error;
        EXPECT_EQ(result.picture, nullptr);
        return;
    }
    ASSERT_TRUE(result.ok) << result.error;
    EXPECT_EQ(result.text, c.text);
    if (c.picture) {
        ASSERT_NE(result.picture, nullptr);
        EXPECT_EQ(result.picture->width, c.width);
        EXPECT_EQ(result.picture->height, c.height);
    }
}

// The case names become part of the test names, so they must be unique and hold just letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, CurlWebFetch,
    testing::Values(FetchCase{"text", "/text", false, nullptr, "hello feed"},
                    FetchCase{"text_at_the_limit", "/exact", false, nullptr, std::string(textLimit, 'a')},
                    FetchCase{"text_over_the_limit", "/big", false, "larger than 1024 bytes"},
                    FetchCase{"text_over_the_limit_without_length", "/big-chunked", false, "larger than 1024 bytes"},
                    FetchCase{"not_found", "/missing", false, "HTTP status 404"},
                    FetchCase{"server_error", "/broken", false, "HTTP status 500"},
                    FetchCase{"error_page_over_the_limit", "/unavailable", false, "HTTP status 503"},
                    FetchCase{"error_page_over_the_limit_without_length", "/unavailable-chunked", false,
                              "HTTP status 503"},
                    FetchCase{"redirect_followed", "/moved", false, nullptr, "hello feed"},
                    FetchCase{"redirect_to_a_file_refused", "/to-file", false, "only http and https"},
                    FetchCase{"picture", "/picture.png", true, nullptr, "", 6, 4},
                    FetchCase{"corrupt_picture", "/corrupt.png", true, "not a PNG or JPEG"},
                    FetchCase{"picture_over_the_pixel_limit", "/wide.png", true, "too large"},
                    FetchCase{"picture_over_the_byte_limit", "/noisy.png", true, "larger than 8192 bytes"},
                    FetchCase{"missing_picture", "/missing.png", true, "HTTP status 404"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CurlWebTest, HangingServerEndsInATimeOutWithoutBlockingPoll) {
    rt::WebOptions options = shrunk();
    // The times are staggered: the time-out at 2 s, the end of polling at 20 s, the check on
    // elapsed time at 30 s and the server's own release at 60 s. Keep that order when changing one
    // of them.
    options.totalTimeoutMs = 2000;
    rt::CurlWeb web(options);
    Outcome outcome;
    web.fetchText(server.url("/hang"), outcome.record());

    auto started = Clock::now();
    // A poll that waited for the network would come back only with the time-out's answer; one
    // that does not wait comes back while the server still holds the request.
    bool pollReturnedWhileHeld = false;
    pollUntil(
        web,
        [&] {
            // This runs between polls, and |= keeps a single sighting of a held, unanswered
            // request through the later rounds.
            pollReturnedWhileHeld |= outcome.answers == 0 && server.requests() > 0;
            return outcome.answers > 0;
        },
        20s);
    ASSERT_EQ(outcome.answers, 1);
    EXPECT_FALSE(outcome.result.ok);
    EXPECT_TRUE(mentions(outcome.result, "timed out")) << outcome.result.error;
    // The server holds the request for a minute: an answer this early is the time-out's.
    EXPECT_LT(Clock::now() - started, 30s);
    EXPECT_TRUE(pollReturnedWhileHeld);
}

TEST_F(CurlWebTest, PlainHttpIsRefusedWithoutConnecting) {
    rt::CurlWeb web;  // the player's options: https only
    Outcome outcome;
    web.fetchText(server.url("/text"), outcome.record());
    pollUntil(web, [&] { return outcome.answers > 0; });
    ASSERT_EQ(outcome.answers, 1);
    EXPECT_FALSE(outcome.result.ok);
    EXPECT_TRUE(mentions(outcome.result, "only https")) << outcome.result.error;
    // The route exists and would have counted a request, so zero shows that the refusal came
    // before anything was sent.
    EXPECT_EQ(server.requests(), 0);
}

TEST_F(CurlWebTest, RefusedConnectionIsAnError) {
    // A port held by a socket that never listens: connections to it are refused, and no other
    // program can take it while the test runs.
    int holder = socket(AF_INET, SOCK_STREAM, 0);
    ASSERT_GE(holder, 0);
    // A failed ASSERT returns from the test at once; the destructor closes the socket on that path
    // too.
    struct Closer {
        int fd;
        ~Closer() { close(fd); }
    } closer{holder};
    // The port is left at zero, so bind picks a free one and getsockname reads back which one it
    // was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), length), 0);
    ASSERT_EQ(getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length), 0);

    rt::CurlWeb web(shrunk());
    Outcome outcome;
    web.fetchText("http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/text", outcome.record());
    pollUntil(web, [&] { return outcome.answers > 0; });
    ASSERT_EQ(outcome.answers, 1);
    EXPECT_FALSE(outcome.result.ok);
    EXPECT_FALSE(outcome.result.error.empty());
}

TEST_F(CurlWebTest, MalformedAddressIsAnError) {
    rt::CurlWeb web(shrunk());
    Outcome outcome;
    // shrunk() allows the scheme, but no host follows it. The failure must still arrive as an
    // answer from poll.
    web.fetchText("http://", outcome.record());
    pollUntil(web, [&] { return outcome.answers > 0; });
    ASSERT_EQ(outcome.answers, 1);
    EXPECT_FALSE(outcome.result.ok);
    EXPECT_FALSE(outcome.result.error.empty());
}

TEST_F(CurlWebTest, DestroyingTheServiceDropsRunningTransfersUnanswered) {
    // Declared outside the block so that it outlives the service: a callback made during
    // destruction would still be counted.
    Outcome outcome;
    {
        rt::CurlWeb web(shrunk());
        web.fetchText(server.url("/hang"), outcome.record());
        // Waits until the server holds the request, so that a transfer really is under way when
        // the service is destroyed.
        pollUntil(web, [&] { return server.requests() > 0; });
        ASSERT_EQ(server.requests(), 1);
    }
    EXPECT_EQ(outcome.answers, 0);
}

TEST_F(CurlWebTest, CallbackMayStartTheNextFetch) {
    rt::CurlWeb web(shrunk());
    Outcome feed, picture;
    // This callback runs inside poll and adds a transfer to the same service, so poll must cope
    // with its set of transfers growing while it hands out answers.
    web.fetchText(server.url("/text"), [&](const rt::WebResult& result) {
        feed.record()(result);
        web.fetchPicture(server.url("/picture.png"), picture.record());
    });
    pollUntil(web, [&] { return picture.answers > 0; });
    EXPECT_EQ(feed.answers, 1);
    ASSERT_EQ(picture.answers, 1);
    EXPECT_TRUE(picture.result.ok) << picture.result.error;
}

TEST_F(CurlWebTest, ACallbackThatThrowsLosesNoOtherAnswer) {
    rt::CurlWeb web(shrunk());
    int thrown = 0;
    Outcome second;
    web.fetchText(server.url("/text"), [&](const rt::WebResult&) {
        ++thrown;
        throw std::runtime_error("game code failed");
    });
    web.fetchText(server.url("/exact"), second.record());
    // The two answers may come in either order; the throw is the game's, caught here.
    auto deadline = Clock::now() + 10s;
    // pollUntil does not catch, so the first throw would end it. This loop swallows the exception
    // and polls on, which is how an answer still waiting after the throw gets delivered.
    while ((second.answers == 0 || thrown == 0) && Clock::now() < deadline) {
        try {
            web.poll();
        } catch (const std::runtime_error&) {
        }
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_EQ(thrown, 1);
    EXPECT_EQ(second.answers, 1);
}

}  // namespace
