/*
 * Runs the real shell against a local HTTP server that plays the more-games feed and its pictures,
 * good or bad, and checks what reaches the panel's slots. FeedServer answers on its own threads as
 * a case asks, while LiveGame steps the web service in real time and the game on a virtual clock.
 * A test steps the game until a trace line tells how the loading chain ended, then looks at the
 * slots, the requests the server saw and the links that taps open. A separate test holds one
 * answer back to show that frames go on until the time-out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "runtime/headless/recording_links.h"
#include "runtime/headless/scripted_ads.h"
#include "runtime/headless/sound_recorder.h"
#include "runtime/runtime.h"
#include "runtime/web/curl_web.h"
#include "services/local_server.h"
#include "services/test_pictures.h"
#include "shell/main_class.h"
#include "shell/mobile.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using shell::Mobile;

// 131072 bytes; LiveGame hands it to the web service as the most a picture may weigh.
constexpr std::size_t kPictureLimit = 128 * 1024;

// Hostile pictures are a few kilobytes each, well inside the byte limit.
enum class Picture { Served, Missing, Corrupt, Oversize, Hangs, HugeFrameAfterRst, UnpacksLarge, ScanBomb };

// The cross-promotion server: the more-games feed and its pictures, each as a case asks.
struct FeedServer {
    enum class Feed { Games, Malformed, Missing };
    Feed feed = Feed::Games;
    int games = 11;
    std::map<int, Picture> pictures;  // by game index; served when not named

    // Atomic because the server's handler threads change them while the test's thread reads them.
    std::atomic<int> inFlight = 0, mostInFlight = 0, hanging = 0;
    std::vector<int> asked;  // picture indexes in the order they were asked for
    // Guards asked, which handlers append to and the test reads while the server is still running.
    std::mutex askedLock;
    LocalServer server;  // last, so its thread stops before what its handlers use goes

    std::string feedText() const {
        // Three elements are opened and none closed, so this arrives with a good status and fails
        // only when it is parsed.
        if (feed == Feed::Malformed) return "<games><game><image>";
        std::string xml = "<games>\n";
        // Line breaks and spaces are put round the picture address and the link on purpose: both
        // work only if the game trims them. The text is built per request, when the server's
        // address is already known.
        for (int i = 0; i < games; ++i)
            xml += "  <game>\n    <image>\n      " + server.url("/pic/" + std::to_string(i) + ".png") +
                   "\n    </image>\n    <link> https://store.example/game" + std::to_string(i) +
                   " </link>\n  </game>\n";
        return xml + "</games>\n";
    }

    void start() {
        // The routes are registered before the server starts, so no request can find them lacking.
        server.routes().Get("/mobileGameAd2.xml", [this](const httplib::Request&, httplib::Response& response) {
            if (feed == Feed::Missing)
                response.status = 404;
            else
                response.set_content(feedText(), "text/xml");
        });
        server.routes().Get(R"(/pic/(\d+)\.png)", [this](const httplib::Request& request, httplib::Response& response) {
            int index = std::stoi(request.matches[1]);
            {
                // The lock is held for the append alone; kept through serve, it would stay locked
                // for as long as a hanging picture does.
                std::lock_guard<std::mutex> lock(askedLock);
                asked.push_back(index);
            }
            mostInFlight = std::max(mostInFlight.load(), ++inFlight);
            // Asking count first keeps operator[] from adding an entry to the map for a picture
            // the case did not name.
            serve(pictures.count(index) ? pictures[index] : Picture::Served, index, response);
            --inFlight;
        });
        server.start();
    }

    void serve(Picture kind, int index, httplib::Response& response) {
        switch (kind) {
        case Picture::Served:
            // The width grows with the index, from 40 to 50 over eleven pictures, so no two slots
            // get the same size.
            return response.set_content(test_pictures::png(40 + index, 30), "image/png");
        case Picture::Missing:
            response.status = 404;
            return;
        case Picture::Corrupt:
            // The content type still says PNG, so the refusal has to come from the bytes.
            return response.set_content("this is no picture", "image/png");
        case Picture::Oversize:
            return response.set_content(test_pictures::png(200, 200, true), "image/png");
        case Picture::HugeFrameAfterRst:
            // The frame claims 65000 x 65000, about 4.2 billion pixels, so it must be refused from
            // its header, before memory is set aside for it.
            return response.set_content(test_pictures::jpegWithRstBeforeAHugeFrame(65000, 65000), "image/jpeg");
        case Picture::UnpacksLarge:
            // 4096 x 4096 is 16777216 pixels, or 64 MiB at four bytes each, from a file small
            // enough to pass the byte limit.
            return response.set_content(test_pictures::flatPng(4096, 4096), "image/png");
        case Picture::ScanBomb:
            // The picture is only 64 x 48, so neither bytes nor pixels give it away; its 5000
            // scans do, against the 32 named in the expected trace line.
            return response.set_content(test_pictures::progressiveJpeg(64, 48, 5000), "image/jpeg");
        case Picture::Hangs:
            // Holds the answer open until the server is released; hanging lets a test see that the
            // request is being waited on right now.
            ++hanging;
            while (!server.released()) std::this_thread::sleep_for(5ms);
            --hanging;
            return;
        }
    }
};

// The real game on the virtual clock with the player's web service, fed by the local server.
struct LiveGame {
    explicit LiveGame(const std::string& server) {
        ads.attach(scheduler);
        shell::Data data;
        data.promoServer = server;
        // At 24 frames a second, each step moves the virtual clock on by about 42 ms, however
        // little real time has passed.
        runtime.app().setFrameRate(24);
        main = std::make_unique<shell::MainClass>(runtime, data);
    }
    // Static, because it is called to initialise the web member before the constructor's body
    // runs. Plain HTTP is allowed for the local server, and 800 ms bounds a whole request, so a
    // hanging one ends well within the tests' 15 seconds.
    static rt::WebOptions options() {
        rt::WebOptions o;
        o.allowPlainHttp = true;
        o.maxPictureBytes = kPictureLimit;
        o.totalTimeoutMs = 800;
        return o;
    }
    // One step of the main loop: answers that have come, then one frame on the virtual clock.
    void step() {
        web.poll();
        scheduler.advanceToNextTick();
    }
    bool traced(const std::string& part) const {
        const auto& lines = trace.lines();
        return std::any_of(lines.begin(), lines.end(),
                           [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    // The limit is real time, because the answers come over a real socket; the short sleep gives
    // the server's threads room to work. It returns quietly when time runs out, so callers must
    // check the condition again.
    void runUntil(const std::function<bool()>& done, Clock::duration limit = 15s) {
        auto deadline = Clock::now() + limit;
        while (!done() && Clock::now() < deadline) {
            step();
            std::this_thread::sleep_for(1ms);
        }
    }
    rt::Clip& clip(const std::string& path) { return main->at(path); }
    void tap(const std::string& path) {
        rt::Point p = clip(path).bounds().centre();
        runtime.stage().pointerMove(p);
        runtime.stage().pointerDown(p);
        runtime.stage().pointerUp(p);
    }
    // The scheduler counts in microseconds, so 600 ms becomes 600000. The web service is not
    // polled meanwhile, so no answer is taken in during the wait.
    void waitMs(int ms) { scheduler.advanceTo(scheduler.now() + int64_t(ms) * 1000); }
    rt::Clip& slot(int i) { return clip("ad_mc2.buttons_mc.inside_" + std::to_string(i)); }
    int filledSlots() {
        int filled = 0;
        // A loaded picture shows as a child named "picture"; a slot without one counts as empty.
        for (int i = 0; i < Mobile::TOTAL_GAMES; ++i)
            if (slot(i).findChild("picture")) ++filled;
        return filled;
    }

    // The order matters: the runtime is built from the members above it, and main from the
    // runtime, so destruction in reverse takes the game down before anything it uses.
    rt::Trace trace;
    rt::Scheduler scheduler;
    rt::SoundRecorder sound;
    rt::CurlWeb web{options()};
    rt::RecordingLinks links{trace};
    rt::ScriptedAds ads;
    rt::Runtime runtime{rt::Services{sound, web, links, ads}, trace, scheduler};
    std::unique_ptr<shell::MainClass> main;
};

// In these cases a bad picture's index equals filled, since loading stops at the first failure: if
// picture 4 fails, slots 0 to 3 are filled.
struct FeedCase {
    const char* name;
    FeedServer::Feed feed;
    int games;
    std::map<int, Picture> pictures;
    int filled;
    const char* endsWith;  // the trace line (or part of it) that ends the chain
    const char* why = "";  // what that line says of the picture
};

void PrintTo(const FeedCase& c, std::ostream* out) { *out << c.name; }

class PromoFeeds : public testing::TestWithParam<FeedCase> {
protected:
    // The case is copied in before start, because handlers read these fields without a lock once
    // requests can arrive.
    void SetUp() override {
        const FeedCase& c = GetParam();
        feeds.feed = c.feed;
        feeds.games = c.games;
        feeds.pictures = c.pictures;
        feeds.start();
        game = std::make_unique<LiveGame>(feeds.server.url(""));
    }
    FeedServer feeds;  // outlives the game, so a hanging answer is released after it
    std::unique_ptr<LiveGame> game;
};

// Slots before the first failure hold their pictures and open their own links; the rest stay
// empty and take no clicks; the panel opens, pages and closes whatever came.
TEST_P(PromoFeeds, FillSlotsInOrderUpToTheFirstFailure) {
    const FeedCase& c = GetParam();
    game->runUntil([&] { return game->traced(c.endsWith); });
    // Needed because runUntil also returns at its deadline, and the checks below mean nothing
    // before the chain has ended.
    ASSERT_TRUE(game->traced(c.endsWith)) << c.endsWith;
    std::vector<std::string> ending;
    std::copy_if(game->trace.lines().begin(), game->trace.lines().end(), std::back_inserter(ending),
                 [&](const std::string& l) { return l.find(c.endsWith) != std::string::npos; });
    // Exactly one match: a second would mean that the chain had ended, or reported its end, twice.
    ASSERT_EQ(ending.size(), 1u) << "one clear line";
    EXPECT_NE(ending[0].find(c.why), std::string::npos) << ending[0];

    EXPECT_EQ(game->filledSlots(), c.filled);
    for (int i = 0; i < Mobile::TOTAL_GAMES; ++i) {
        EXPECT_EQ(game->slot(i).findChild("picture") != nullptr, i < c.filled) << "slot " << i;
        // Picture and click handler must go together, so that an empty slot opens nothing.
        EXPECT_EQ(game->slot(i).has(rt::EventType::Click, "adClick2"), i < c.filled) << "slot " << i;
    }
    std::vector<int> expectedAsks;
    // The failing picture is asked for too, hence the + 1: with picture 4 missing, 0 to 4 are
    // asked, five in all. With all eleven good, min(12, 11) gives 11, and a short or unreadable
    // feed gives 0.
    int asked = c.games < Mobile::TOTAL_GAMES || c.feed != FeedServer::Feed::Games
                    ? 0
                    : std::min(c.filled + 1, Mobile::TOTAL_GAMES);
    for (int i = 0; i < asked; ++i) expectedAsks.push_back(i);
    {
        std::lock_guard<std::mutex> lock(feeds.askedLock);
        EXPECT_EQ(feeds.asked, expectedAsks) << "one picture at a time, in slot order";
    }
    EXPECT_LE(feeds.mostInFlight, 1);

    game->waitMs(600);  // the arrows are armed half a second after the panel is kept
    game->tap("moregames3");
    std::vector<std::string> expectedLinks;
    for (int i = 0; i < Mobile::TOTAL_GAMES; ++i) {
        // Slots 0 to 5 are tapped on the first page. Before slot 6 the arrow turns to the second,
        // and the wait lets the buttons come to rest at kSecondPage before the next tap.
        if (i == 6) {
            game->tap("ad_mc2.left_arrow");
            game->waitMs(600);
            EXPECT_EQ(game->clip("ad_mc2.buttons_mc").x, Mobile::kSecondPage);
        }
        // Empty slots are tapped as well, so a link opened by one of them would show up as an
        // extra entry in the comparison below.
        game->tap("ad_mc2.buttons_mc.inside_" + std::to_string(i));
        if (i < c.filled) expectedLinks.push_back("https://store.example/game" + std::to_string(i));
    }
    EXPECT_EQ(game->links.opened(), expectedLinks) << "feed texts are trimmed";
    game->tap("ad_mc2.close");
    EXPECT_FALSE(game->clip("ad_mc2").visible);
}

INSTANTIATE_TEST_SUITE_P(
    Feeds, PromoFeeds,
    testing::Values(
        FeedCase{"eleven_games", FeedServer::Feed::Games, 11, {}, 11, "successful, continuing with 10"},
        FeedCase{
            "twelve_games_use_the_first_eleven", FeedServer::Feed::Games, 12, {}, 11, "successful, continuing with 10"},
        FeedCase{"ten_games_load_no_picture",
                 FeedServer::Feed::Games,
                 10,
                 {},
                 0,
                 "more-games feed has 10 games, not 11: no pictures are loaded"},
        FeedCase{
            "picture_4_missing", FeedServer::Feed::Games, 11, {{4, Picture::Missing}}, 4, "picture 4 did not arrive"},
        FeedCase{
            "corrupt_picture", FeedServer::Feed::Games, 11, {{2, Picture::Corrupt}}, 2, "picture 2 did not arrive"},
        FeedCase{"picture_over_the_size_limit",
                 FeedServer::Feed::Games,
                 11,
                 {{2, Picture::Oversize}},
                 2,
                 "picture 2 did not arrive"},
        FeedCase{"jpeg_declaring_a_huge_frame_after_a_marker_of_no_length",
                 FeedServer::Feed::Games,
                 11,
                 {{1, Picture::HugeFrameAfterRst}},
                 1,
                 "picture 1 did not arrive",
                 "picture of 65000 x 65000 pixels is too large"},
        FeedCase{"tiny_png_that_unpacks_large",
                 FeedServer::Feed::Games,
                 11,
                 {{5, Picture::UnpacksLarge}},
                 5,
                 "picture 5 did not arrive",
                 "picture of 4096 x 4096 pixels is too large"},
        FeedCase{"jpeg_of_thousands_of_empty_scans",
                 FeedServer::Feed::Games,
                 11,
                 {{8, Picture::ScanBomb}},
                 8,
                 "picture 8 did not arrive",
                 "JPEG of more than 32 scans"},
        FeedCase{"malformed_feed", FeedServer::Feed::Malformed, 11, {}, 0, "more-games feed is not readable"},
        FeedCase{"feed_that_does_not_arrive", FeedServer::Feed::Missing, 11, {}, 0, "more-games feed did not arrive"}),
    [](const auto& info) { return std::string(info.param.name); });

// Picture 3 never gets an answer, so the web service's own time-out has to end the chain while the
// loop keeps stepping frames.
TEST(PromoFeedHang, ServerThatNeverAnswersEndsAtTheTimeOutWhileTheGameRuns) {
    FeedServer feeds;
    feeds.pictures = {{3, Picture::Hangs}};
    feeds.start();
    LiveGame game(feeds.server.url(""));
    int framesWhileHanging = 0;
    auto deadline = Clock::now() + 15s;
    while (!game.traced("picture 3 did not arrive") && Clock::now() < deadline) {
        // Read before the step, so a frame counts only if the server was already holding the
        // request when it began.
        if (feeds.hanging > 0) ++framesWhileHanging;
        game.step();
        std::this_thread::sleep_for(1ms);
    }
    ASSERT_TRUE(game.traced("picture 3 did not arrive"));
    EXPECT_TRUE(game.traced("timed out"));
    EXPECT_GT(framesWhileHanging, 10) << "frames went on while the picture was awaited";
    // Pictures 0, 1 and 2 arrived before the hang and must stay in their slots after the time-out.
    EXPECT_EQ(game.filledSlots(), 3);
}

}  // namespace
