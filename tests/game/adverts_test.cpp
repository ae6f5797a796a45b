/*
 * Runs the game headless against a scripted advert service and checks set-up, consent, tracking,
 * banner, interstitial and rewarded video. A test sets the service's behaviour before launch,
 * moves time on by ticks or milliseconds, and then compares trace lines, the service's recorded
 * calls and the banner state. Tests with a table of cases build a new game for each row, so lines
 * and calls from one row cannot be counted in the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/headless_game.h"

namespace {

using Strings = std::vector<std::string>;
using Banner = rt::AdService::BannerState;
using rt::ScriptedAds;

constexpr int kIntroTicks = 87;
// The break is started on frame 2, so frame 43 is 41 ticks away and frame 53 is 51.
constexpr int kBreakToFrame43 = 41;
constexpr int kBreakToFrame53 = 51;

void tapOn(app::HeadlessGame& game, const std::string& path) { game.click(game.main().at(path).bounds().centre()); }

// The game headless with the scripted advert service configured before launch.
class AdvertsTest : public ::testing::Test {
protected:
    // The test framework builds a new fixture for each test, so each one starts with its own
    // unlaunched game and empty logs.
    app::HeadlessGame game;

    ScriptedAds::Config& ads() { return game.ads.config(); }
    void launchToTitle() {
        game.launch();
        ticks(kIntroTicks);
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) game.scheduler.advanceToNextTick();
    }
    shell::MainClass& main() { return game.main(); }
    rt::Clip& clip(const std::string& path) { return main().at(path); }
    void tap(const std::string& path) { tapOn(game, path); }
    bool traced(const std::string& line) const { return game.trace.contains(line); }
    const Strings& lines() const { return game.trace.lines(); }
    // The lines written since the `from`-th.
    Strings linesFrom(size_t from) const { return Strings(lines().begin() + long(from), lines().end()); }
    // The calls the game made between the initialised report and the next answer.
    Strings requestsOnInitialised() const {
        // Cuts the slice between "report ads.initialised" and the next entry starting with "report
        // ", leaving both out. Without the first report the result is empty; without a second one
        // the slice runs to the end of the log.
        const Strings& calls = game.ads.calls();
        auto start = std::find(calls.begin(), calls.end(), "report ads.initialised");
        if (start == calls.end()) return {};
        auto end =
            std::find_if(start + 1, calls.end(), [](const std::string& c) { return c.rfind("report ", 0) == 0; });
        return Strings(start + 1, end);
    }
    int count(const std::string& call) const {
        return int(std::count(game.ads.calls().begin(), game.ads.calls().end(), call));
    }
    // The pedicure's finish starts the break this way.
    void startBreak() {
        // The screen must be entered first, because the Loading clip looked up next is the one on
        // that screen. Playing from frame 2 is what the tick constants count from.
        main().gotoScreen("level4");
        rt::Clip& loading = clip("Loading");
        loading.visible = true;
        loading.gotoAndPlay(2);
    }
};

TEST_F(AdvertsTest, FirstLaunchAsksForEverythingInOrderBeforeAnyAnswer) {
    launchToTitle();
    // Taken from the game's own data, so the expected call follows the default unit instead of
    // repeating it.
    const std::string interstitialId = main().data.adMobInterstitial;
    EXPECT_EQ(
        requestsOnInitialised(),
        (Strings{"ads.supportsInterstitials", "ads.createInterstitial", "interstitial.setAdUnitId " + interstitialId,
                 "ads.supportsInterstitials", "interstitial.load", "tracking.isSupported", "tracking.version",
                 "tracking.onCompletion", "tracking.requestAuthorisation", "ads.isSupported",
                 "consent.consentInformation", "consent.requestInfoUpdate", "ads.createBannerView"}))
        << "no rewarded video is asked for with the empty reward unit";

    // Gives the position of a line's first occurrence, so that two lines can be compared by order.
    auto at = [&](const std::string& line) {
        return std::find(lines().begin(), lines().end(), line) - lines().begin();
    };
    // Takes five lines in a row, so an extra line between them would fail the comparison as surely
    // as a missing one.
    Strings first =
        Strings(lines().begin() + at("Admob setup complete"), lines().begin() + at("Admob setup complete") + 5);
    EXPECT_EQ(first, (Strings{"Admob setup complete", "Interstitials isSupported", "interstitial load function call",
                              "IDFA Supported: true", "IDFA Version:   1.0"}));
    EXPECT_LT(at("IDFA Version:   1.0"), at("consent information has been updated")) << "answers come after";
    EXPECT_EQ(game.ads.bannerState(), Banner::Shown);
}

TEST_F(AdvertsTest, BannerShowsOnceItsViewComesNotWhenTheTitleFirstAsks) {
    // The title asks for the banner straight after starting the set-up. Holding the initialised
    // answer back makes that request come before there is a view to show.
    ads().initialiseDelay = 300;
    launchToTitle();
    EXPECT_EQ(game.ads.bannerState(), Banner::None);
    EXPECT_EQ(count("ads.createBannerView"), 0);
    // Only time passes here and no screen is entered, so the banner must appear from the earlier
    // request. The count of one for "banner.show" below also means that the early request did not
    // reach the service as a show call.
    game.advanceMs(300);
    EXPECT_EQ(game.ads.bannerState(), Banner::Shown);
    EXPECT_TRUE(traced("adView_loadedHandler"));
    const std::string bannerId = main().data.adMobBanner;
    for (const char* call : {"banner.useAdaptiveSize", "banner.placeTopCentre", "banner.load", "banner.show"})
        EXPECT_EQ(count(call), 1) << call;
    EXPECT_EQ(count("banner.setAdUnitId " + bannerId), 1);
}

TEST_F(AdvertsTest, ConsentTable) {
    struct Case {
        // The form is loaded only when the update succeeds and a form is available, and shown only
        // when it is also required and loads. The second row is the one to note: consent is
        // required but no form is available, so not even the update line is written.
        bool updates, available, required, formLoads;
        Strings lines;
        int formLoadsAsked, formShows;
    } cases[] = {
        {true, false, false, true, {}, 0, 0},
        {true, false, true, true, {}, 0, 0},
        {true, true, false, true, {"consent information has been updated", " Form loaded and ready to be shown"}, 1, 0},
        {true,
         true,
         true,
         true,
         {"consent information has been updated", " Form loaded and ready to be shown",
          " Form loaded and ready to be showed", " Handle form dismissal"},
         1,
         1},
        {true, true, true, false, {"consent information has been updated", " An error occurred"}, 1, 0},
        {false, true, true, true, {"ERROR: [3] No fill"}, 0, 0},
    };
    // The lines the consent steps can write in these cases. Filtering by the whole list, not by
    // the row's own lines, means that a consent line from another row's path would show up as an
    // extra one.
    const Strings consentLines = {"consent information has been updated",
                                  " Form loaded and ready to be shown",
                                  " Form loaded and ready to be showed",
                                  " Handle form dismissal",
                                  " An error occurred",
                                  "ERROR: [3] No fill"};
    for (const Case& c : cases) {
        app::HeadlessGame one;
        one.ads.config().consentUpdateSucceeds = c.updates;
        one.ads.config().consentFormAvailable = c.available;
        one.ads.config().consentRequired = c.required;
        one.ads.config().consentFormLoads = c.formLoads;
        one.launch();
        // Long enough to cover the intro and the answers that follow the title's set-up, so the
        // log is complete when it is read.
        one.advanceMs(5000);
        Strings seen;
        // Keeps the order and the repeats, so a line written twice fails the row.
        for (const std::string& l : one.trace.lines())
            if (std::find(consentLines.begin(), consentLines.end(), l) != consentLines.end()) seen.push_back(l);
        const Strings& calls = one.ads.calls();
        std::string which = "update " + std::to_string(c.updates) + " available " + std::to_string(c.available) +
                            " required " + std::to_string(c.required) + " loads " + std::to_string(c.formLoads);
        EXPECT_EQ(seen, c.lines) << which;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "consent.loadForm"), c.formLoadsAsked) << which;
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "consent.showForm"), c.formShows) << which;
        EXPECT_EQ(one.ads.bannerState(), Banner::Shown) << "the consent answer changes no advert: " << which;
    }
}

TEST_F(AdvertsTest, AdvertBreakReachesTheFootDesignAtFrame53WithOrWithoutAnAdvert) {
    struct Case {
        ScriptedAds::Load load;
        // The exact lines of the single tick that reaches frame 43. Both rows contain a new load
        // request: after an advert has been shown, and also when none was ready.
        Strings atFrame43;
    } cases[] = {
        {ScriptedAds::Load::Loads,
         {"Interstitials call", "true", "Interstitials show", "interstitial_showHandler",
          "interstitial load function call", "interstitial_dismissedHandler"}},
        {ScriptedAds::Load::Fails, {"Interstitials call", "false", "interstitial load function call"}},
    };
    for (const Case& c : cases) {
        app::HeadlessGame one;
        one.ads.config().interstitialLoad = c.load;
        one.launch();
        one.advanceMs(5000);
        shell::MainClass& m = one.main();
        m.gotoScreen("level4");
        rt::Clip& loading = m.at("Loading");
        // Entering the screen must not start the break by itself; it waits hidden on frame 1 until
        // it is made visible and played.
        EXPECT_FALSE(loading.visible);
        EXPECT_EQ(loading.currentFrame(), 1);
        loading.visible = true;
        loading.gotoAndPlay(2);
        // Forty ticks lead from frame 2 to frame 42. The log's length is noted there, so the next
        // tick's lines can be taken alone.
        for (int i = 0; i < kBreakToFrame43 - 1; ++i) one.scheduler.advanceToNextTick();
        size_t before = one.trace.lines().size();
        one.scheduler.advanceToNextTick();
        EXPECT_EQ(Strings(one.trace.lines().begin() + long(before), one.trace.lines().end()), c.atFrame43);
        // Nine more ticks, for i from 41 to 49, make fifty in all and stop at frame 52. The screen
        // must still be "level4" there, and the tick after the check brings the change.
        for (int i = kBreakToFrame43; i < kBreakToFrame53 - 1; ++i) one.scheduler.advanceToNextTick();
        EXPECT_EQ(m.label(), "level4") << "frame 52";
        one.scheduler.advanceToNextTick();
        EXPECT_EQ(m.label(), "level5");
    }
}

TEST_F(AdvertsTest, LeavingThePedicureDuringTheBreakEndsIt) {
    launchToTitle();
    game.advanceMs(1000);
    startBreak();
    // Twenty ticks reach frame 22, well before the advert at frame 43.
    ticks(20);
    main().gotoScreen("selectPage");
    size_t before = lines().size();
    // A break still running would pass both frame 43 and frame 53 in this time, so it would have
    // written its lines and moved the game to "level5".
    ticks(100);
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_FALSE(traced("Interstitials call"));
    EXPECT_FALSE(clip("Loading").visible) << "the LevelSelectScreen's own break stands hidden";
    EXPECT_EQ(clip("Loading").currentFrame(), 1);
    // Checks for complete silence, where the search for "Interstitials call" alone would miss
    // other lines.
    EXPECT_EQ(lines().size(), before);
    main().gotoScreen("level4");
    EXPECT_FALSE(clip("Loading").visible) << "the break comes back hidden on its frame 1";
    EXPECT_EQ(clip("Loading").currentFrame(), 1);
}

TEST_F(AdvertsTest, UnsupportedAndUnavailableWriteOneLineAndNothingFollows) {
    struct Case {
        ScriptedAds::Mode mode;
        std::string line;
        // The full log of calls after launch, not a selection: set-up stops at the first question
        // answered with no, which is the platform in one row and AdMob in the other.
        Strings calls;
        std::string atBreak;
    } cases[] = {
        {ScriptedAds::Mode::Unsupported,
         "Ads not supported on this platform",
         {"ads.isSupported"},
         "Interstitials not supported"},
        {ScriptedAds::Mode::Unavailable,
         "AdMob not supported",
         {"ads.isSupported", "ads.isAdMobAvailable"},
         "Interstitials call"},
    };
    for (const Case& c : cases) {
        app::HeadlessGame one;
        one.ads.setMode(c.mode);
        one.launch();
        one.advanceMs(5000);
        EXPECT_EQ(one.ads.calls(), c.calls) << c.line;
        EXPECT_TRUE(one.trace.contains(c.line));
        shell::MainClass& m = one.main();
        // This tap hides a banner when there is one, and writes a line about it. Here no view was
        // made, so the line must not appear.
        tapOn(one, "moregames3");
        EXPECT_FALSE(one.trace.contains("hide ad.**"));
        m.gotoScreen("level4");
        m.at("Loading").visible = true;
        m.at("Loading").gotoAndPlay(2);
        // Noted once the break is playing, so the comparison below covers its whole run and allows
        // exactly one line.
        size_t before = one.trace.lines().size();
        // All 51 ticks are run at once, because the break must reach "level5" on time even without
        // an advert service.
        for (int i = 0; i < kBreakToFrame53; ++i) one.scheduler.advanceToNextTick();
        EXPECT_EQ(Strings(one.trace.lines().begin() + long(before), one.trace.lines().end()), Strings{c.atBreak});
        EXPECT_EQ(m.label(), "level5");
        EXPECT_EQ(one.ads.bannerState(), Banner::None);
    }
}

TEST_F(AdvertsTest, SecondTitleVisitSetsUpAgainWithoutASecondBannerOrConsentCheck) {
    launchToTitle();
    game.advanceMs(1000);
    // The banner is hidden first; otherwise the check after the next screen change could not tell
    // showing it again from leaving it alone.
    tap("moregames3");
    EXPECT_EQ(game.ads.bannerState(), Banner::Hidden);
    main().gotoScreen("selectPage");
    EXPECT_EQ(game.ads.bannerState(), Banner::Shown) << "every ScreenEntry shows the banner";
    main().gotoScreen("startpage");
    game.advanceMs(1000);
    // The second visit repeats the requests to set up and initialise, but the service reports back
    // once. The view and the consent check are therefore expected once as well, as is the "Admob
    // setup complete" line.
    EXPECT_EQ(count("ads.setupAdMob"), 2);
    EXPECT_EQ(count("ads.initialise"), 2);
    EXPECT_EQ(count("report ads.initialised"), 1);
    EXPECT_EQ(count("ads.createBannerView"), 1);
    EXPECT_EQ(count("consent.requestInfoUpdate"), 1);
    EXPECT_EQ(std::count(lines().begin(), lines().end(), "Admob setup complete"), 1);
}

TEST_F(AdvertsTest, BannerFailuresEndInTheirLine) {
    struct Case {
        // The rows go from the earliest failure to the latest: no unit, no view, a view whose
        // requests are refused, a load that fails and a load that throws. Without a view the state
        // is None, refused requests leave it Hidden, and a failed load still ends in Shown.
        std::string bannerId;
        bool view, requestsFail;
        ScriptedAds::Load load;
        std::string line;
        Banner state;  // once the view came, and again after a hide and a show
    } cases[] = {
        {"", true, false, ScriptedAds::Load::Loads, "[WARNING] no banner Id set in constructor!", Banner::None},
        {"unit-b", false, false, ScriptedAds::Load::Loads, "FAILED TO CREATE ADVIEW", Banner::None},
        {"unit-b", true, true, ScriptedAds::Load::Loads, "", Banner::Hidden},
        {"unit-b", true, false, ScriptedAds::Load::Fails, "adView_errorHandler: 3", Banner::Shown},
        {"unit-b", true, false, ScriptedAds::Load::Throws, "", Banner::Shown},
    };
    for (const Case& c : cases) {
        // The unit goes into the data handed to the constructor, so it is in place before the
        // launch reads it.
        shell::Data data;
        data.adMobBanner = c.bannerId;
        app::HeadlessGame one(data);
        one.ads.config().bannerView = c.view;
        one.ads.config().bannerRequestsFail = c.requestsFail;
        one.ads.config().bannerLoad = c.load;
        one.launch();
        one.advanceMs(5000);
        // An empty line in a row means that no particular line is expected, and the check then
        // passes by itself.
        EXPECT_TRUE(c.line.empty() || one.trace.contains(c.line)) << c.line;
        EXPECT_EQ(one.ads.bannerState(), c.state) << "a failed load is ignored and the banner still shows";
        const Strings& calls = one.ads.calls();
        EXPECT_LE(std::count(calls.begin(), calls.end(), "banner.load"), 1) << "no new load after an error";
        // The tap asks to hide the banner and the screen change asks to show it again, so the
        // state must come back to the row's value.
        tapOn(one, "moregames3");
        one.main().gotoScreen("selectPage");
        // True for the last two rows only: they have a view, and the service carries out the
        // request to hide it.
        bool hides = c.state != Banner::None && !c.requestsFail;
        EXPECT_EQ(one.trace.contains("hide ad.**"), hides) << "no view, or the service refuses: nothing is written";
        EXPECT_EQ(one.ads.bannerState(), c.state) << c.line;
    }
}

TEST_F(AdvertsTest, TrackingLinesNeverCarryTheIdentifier) {
    launchToTitle();
    game.advanceMs(1000);
    // This line shows that the identifier step was reached, so the search below does not pass
    // merely because nothing was written about it.
    EXPECT_TRUE(traced("identifier: [redacted]"));
    EXPECT_TRUE(traced("isLimitAdTrackingEnabled: false"));
    for (const std::string& l : lines())
        EXPECT_EQ(l.find(game.ads.config().advertisingIdentifier), std::string::npos) << l;
}

TEST_F(AdvertsTest, TrackingRefusedOrFailingStillAsksForConsent) {
    struct Case {
        bool authorised, versionFails;
        int identifierRequests;
        // In the first row tracking is refused, so the identifier is never requested. In the
        // second it is allowed but the version request fails, which writes the error line and
        // still leaves one identifier request. Both go on to a single consent check.
        bool errorLine;
    } cases[] = {{false, false, 0, false}, {true, true, 1, true}};
    for (const Case& c : cases) {
        app::HeadlessGame one;
        one.ads.config().trackingAuthorised = c.authorised;
        one.ads.config().trackingVersionFails = c.versionFails;
        one.launch();
        one.advanceMs(5000);
        const Strings& calls = one.ads.calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "tracking.requestIdentifier"), c.identifierRequests);
        EXPECT_EQ(one.trace.contains("ERROR::tracking version request failed"), c.errorLine);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "consent.requestInfoUpdate"), 1);
    }
}

TEST_F(AdvertsTest, RewardedVideoOnlyWithARewardUnit) {
    struct Case {
        ScriptedAds::Load load;
        // The line that ends each kind of load. In the throwing case two messages are joined
        // without a space, and the text must match exactly.
        std::string answer;
    } cases[] = {
        {ScriptedAds::Load::Loads, "Reward Received"},
        {ScriptedAds::Load::Fails, "ERROR receiving Reward Ad, error code: '3'"},
        {ScriptedAds::Load::Throws, "Reward not loadedrewarded video load request failed"},
    };
    for (const Case& c : cases) {
        shell::Data data;
        // The default unit is empty and leaves the rewarded video out of the set-up, so the test
        // has to name one.
        data.adMobReward = "unit-r";
        app::HeadlessGame one(data);
        one.ads.config().rewardedLoad = c.load;
        one.launch();
        one.advanceMs(5000);
        for (const std::string& line : {std::string("rewardedVideoAds isSupported"),
                                        std::string("Reward load function call"), c.answer})
            EXPECT_TRUE(one.trace.contains(line)) << line;
        const Strings& calls = one.ads.calls();
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "rewarded.setAdUnitId unit-r"), 1) << c.answer;
        // The consent check still happens once after each of the three endings, so a failing
        // rewarded video does not break the chain.
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "consent.requestInfoUpdate"), 1) << "set-up goes on";
    }
}

TEST_F(AdvertsTest, FailingRequestsWriteTheirLinesAndChangeNothingElse) {
    // Set before the launch, because the set-up makes its first interstitial request as soon as
    // the service is initialised.
    ads().interstitialLoad = ScriptedAds::Load::Throws;
    launchToTitle();
    game.advanceMs(1000);
    EXPECT_TRUE(traced("Interstitials not loadedinterstitial load request failed"));
    EXPECT_EQ(game.ads.bannerState(), Banner::Shown);
}

TEST_F(AdvertsTest, AnAdvertThatFailsToShowAsksForNothing) {
    // The advert still loads, which is why "true" appears in the expected lines; only showing it
    // fails.
    ads().interstitialShows = false;
    launchToTitle();
    game.advanceMs(1000);
    size_t before = lines().size();
    // Called directly, without playing the break, so the lines that follow come from this one
    // request.
    main().adverts.showInterstitialAd();
    game.advanceMs(0);
    // The list ends with the failure and has no "interstitial load function call", unlike the
    // break at frame 43, where an advert that was shown is followed by a new load.
    EXPECT_EQ(linesFrom(before),
              (Strings{"Interstitials call", "true", "Interstitials show", "interstitial_failedToShowHandler: 3"}));
}

}  // namespace
