/*
 * Drives the scripted ad service on a virtual clock, so that no test waits in real time. A request
 * is logged at once and its answer is queued on the scheduler; advancing the clock delivers the
 * answer, which is logged with a "report " prefix and passed to the registered handler. The tests
 * therefore set a configuration, register handlers, make requests, check that nothing has happened
 * yet, settle, and then check handlers, state and log.
 */
#include "runtime/headless/scripted_ads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using rt::ScriptedAds;
using Strings = std::vector<std::string>;

// A fake on its own scheduler; `settle` delivers everything due at the current instant.
struct Ads {
    Ads() : Ads(ScriptedAds::Config{}) {}
    // Attaching comes before any request, since a request without a scheduler throws, as the last
    // test shows.
    explicit Ads(ScriptedAds::Config config) : ads(std::move(config)) { ads.attach(clock); }
    // Advancing to the present instant runs what is due without moving time, so an answer with a
    // delay stays queued.
    void settle() { clock.advanceTo(clock.now()); }
    // The clock counts in thousandths of a millisecond: 299 ms advances it by 299000.
    void waitMs(int ms) { clock.advanceTo(clock.now() + ms * 1000); }
    // Picks the answers out of the log in their order: "consent.requestInfoUpdate" is dropped,
    // "report consent.updateSucceeded" is kept. Reports are logged even when no handler is
    // registered for them.
    Strings reports() const {
        Strings out;
        for (const std::string& c : ads.calls())
            if (c.rfind("report ", 0) == 0) out.push_back(c);
        return out;
    }

    // Declared before `ads`, so it is built first and destroyed last, and the service never
    // outlives the scheduler it is attached to.
    rt::Scheduler clock;
    ScriptedAds ads;
};

TEST(ScriptedAds, AnswersComeAsLaterEventsNeverInsideTheRequest) {
    Ads a;
    int initialised = 0;
    a.ads.onInitialised("initialisedHandler", [&] { ++initialised; });
    a.ads.initialise();
    EXPECT_EQ(initialised, 0);
    a.settle();
    EXPECT_EQ(initialised, 1);
    EXPECT_EQ(a.clock.now(), 0) << "at once means the same virtual instant";
    EXPECT_EQ(a.ads.calls(),
              (Strings{"ads.onInitialised initialisedHandler", "ads.initialise", "report ads.initialised"}));
}

TEST(ScriptedAds, RepeatedInitialiseGivesNoSecondReportAndKeysRegisterOnce) {
    Ads a;
    int first = 0, other = 0;
    a.ads.onInitialised("initialisedHandler", [&] { ++first; });
    // The same key again, with a step of 100 to tell the handlers apart: `first` ending at 1 means
    // the earlier handler stayed and the later one never ran.
    a.ads.onInitialised("initialisedHandler", [&] { first += 100; });
    a.ads.initialise();
    a.ads.initialise();
    a.settle();
    // Registered after the report has gone out, this handler gets nothing, and another
    // initialise() does not bring the report back.
    a.ads.onInitialised("other", [&] { ++other; });
    a.ads.initialise();
    a.waitMs(1000);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(other, 0);
    EXPECT_EQ(a.reports(), (Strings{"report ads.initialised"}));
}

TEST(ScriptedAds, ModesAnswerTheSupportQuestions) {
    struct Case {
        const char* name;
        bool supported, adMob, interstitials;
    } cases[] = {
        {"supported", true, true, true}, {"unsupported", false, false, false}, {"unavailable", true, false, true}};
    for (const Case& c : cases) {
        auto mode = rt::scriptedAdsMode(c.name);
        // ASSERT and not EXPECT, because the mode is dereferenced below and an unknown name gives
        // none.
        ASSERT_TRUE(mode) << c.name;
        ScriptedAds::Config config;
        config.mode = *mode;
        Ads a(config);
        EXPECT_EQ(a.ads.isSupported(), c.supported) << c.name;
        EXPECT_EQ(a.ads.isAdMobAvailable(), c.adMob) << c.name;
        EXPECT_EQ(a.ads.supportsInterstitials(), c.interstitials) << c.name;
        EXPECT_EQ(a.ads.supportsRewardedVideos(), c.interstitials) << c.name;
    }
    // Names match by exact case, and an empty name is no mode.
    EXPECT_FALSE(rt::scriptedAdsMode("Supported"));
    EXPECT_FALSE(rt::scriptedAdsMode(""));
}

TEST(ScriptedAds, InterstitialLoadOutcomes) {
    // A load that throws does so inside the call and leaves no report, while one that fails
    // returns normally and reports code 3 later.
    struct Case {
        ScriptedAds::Load load;
        bool throws, loaded;
        Strings reports;
    } cases[] = {
        {ScriptedAds::Load::Loads, false, true, {"report interstitial.loaded"}},
        {ScriptedAds::Load::Fails, false, false, {"report interstitial.loadError 3"}},
        {ScriptedAds::Load::Throws, true, false, {}},
    };
    for (const Case& c : cases) {
        ScriptedAds::Config config;
        config.interstitialLoad = c.load;
        Ads a(config);
        auto interstitial = a.ads.createInterstitial();
        rt::AdReport error;
        interstitial->on(rt::InterstitialReport::LoadError, "onFailedReceiveAd",
                         [&](const rt::AdReport& r) { error = r; });
        if (c.throws)
            EXPECT_THROW(interstitial->load(), rt::AdError);
        else
            interstitial->load();
        EXPECT_FALSE(interstitial->isLoaded()) << "nothing loads inside the request";
        a.settle();
        EXPECT_EQ(interstitial->isLoaded(), c.loaded);
        EXPECT_EQ(a.reports(), c.reports);
        if (c.load == ScriptedAds::Load::Fails) {
            EXPECT_EQ(error.errorCode, 3);
            EXPECT_EQ(error.errorMessage, "No fill");
        }
    }
}

TEST(ScriptedAds, InterstitialShowsOnceAndIsDismissed) {
    Ads a;
    auto interstitial = a.ads.createInterstitial();
    Strings seen;
    // The handlers share one list, so it records the order of the reports as well as their number.
    // The init-capture copies `name` because a lambda cannot capture a structured binding directly
    // before C++20.
    for (auto [kind, name] : {std::pair{rt::InterstitialReport::Shown, "shown"},
                              std::pair{rt::InterstitialReport::FailedToShow, "failedToShow"},
                              std::pair{rt::InterstitialReport::Dismissed, "dismissed"}})
        interstitial->on(kind, name, [&seen, name = name](const rt::AdReport&) { seen.push_back(name); });

    // Showing with nothing loaded does not throw; the refusal comes as a later FailedToShow
    // report.
    interstitial->show();  // not loaded yet
    a.settle();
    EXPECT_EQ(seen, (Strings{"failedToShow"}));

    interstitial->load();
    a.settle();
    interstitial->show();
    EXPECT_FALSE(interstitial->isLoaded()) << "a shown interstitial needs a new load";
    a.settle();
    // By default an interstitial is dismissed at once, so one settle delivers both reports, shown
    // first.
    EXPECT_EQ(seen, (Strings{"failedToShow", "shown", "dismissed"}));
    EXPECT_FALSE(a.ads.interstitialShowing());
}

TEST(ScriptedAds, HeldInterstitialAndFormWaitForThePlayer) {
    ScriptedAds::Config config;
    // Now an interstitial or form stays up until the test dismisses it, however far the clock
    // moves.
    config.dismissAtOnce = false;
    Ads a(config);
    auto interstitial = a.ads.createInterstitial();
    int dismissed = 0, formDismissed = 0;
    interstitial->on(rt::InterstitialReport::Dismissed, "d", [&](const rt::AdReport&) { ++dismissed; });
    a.ads.consent().on(rt::ConsentReport::FormDismissed, "f", [&](const rt::AdReport&) { ++formDismissed; });
    interstitial->load();
    a.settle();
    interstitial->show();
    a.ads.consent().showForm();
    a.waitMs(10000);
    EXPECT_TRUE(a.ads.interstitialShowing());
    EXPECT_TRUE(a.ads.formShowing());

    // Dismissing clears the showing state immediately but only queues the report, so state and
    // handlers disagree until the next settle.
    a.ads.dismissInterstitial();
    a.ads.dismissForm();
    EXPECT_FALSE(a.ads.interstitialShowing());
    EXPECT_FALSE(a.ads.formShowing());
    EXPECT_EQ(dismissed + formDismissed, 0) << "the dismissed reports are later events";
    // Called while the first dismissed report is still queued, which must not queue another.
    a.ads.dismissInterstitial();  // nothing shows any more: no second report
    a.settle();
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(formDismissed, 1);
}

TEST(ScriptedAds, BannerStateFollowsHandOverShowAndHide) {
    Ads a;
    std::shared_ptr<rt::BannerView> view;
    a.ads.createBannerView([&](std::shared_ptr<rt::BannerView> v) { view = std::move(v); });
    // The view is handed over as a later event, and until then the state is None, not Hidden.
    EXPECT_EQ(a.ads.bannerState(), rt::AdService::BannerState::None);
    a.settle();
    ASSERT_TRUE(view);
    EXPECT_EQ(a.ads.bannerState(), rt::AdService::BannerState::Hidden);
    view->show();
    EXPECT_EQ(a.ads.bannerState(), rt::AdService::BannerState::Shown);
    view->hide();
    EXPECT_EQ(a.ads.bannerState(), rt::AdService::BannerState::Hidden);
}

TEST(ScriptedAds, BannerFailures) {
    ScriptedAds::Config none;
    none.bannerView = false;
    Ads a(none);
    // A null view is also what `view` starts as, so this flag is what tells a null hand-over from
    // a callback that never ran.
    bool handedOver = false;
    std::shared_ptr<rt::BannerView> view = nullptr;
    a.ads.createBannerView([&](std::shared_ptr<rt::BannerView> v) {
        handedOver = true;
        view = v;
    });
    a.settle();
    EXPECT_TRUE(handedOver);
    EXPECT_FALSE(view);
    EXPECT_EQ(a.ads.bannerState(), rt::AdService::BannerState::None);

    ScriptedAds::Config failing;
    // The two failures take different routes: show() throws inside the call and leaves the banner
    // hidden, while the failed load returns and reports code 3 after the settle.
    failing.bannerRequestsFail = true;
    failing.bannerLoad = ScriptedAds::Load::Fails;
    Ads b(failing);
    b.ads.createBannerView([&](std::shared_ptr<rt::BannerView> v) { view = v; });
    b.settle();
    ASSERT_TRUE(view);
    int code = 0;
    view->on(rt::BannerReport::Error, "adView_errorHandler", [&](const rt::AdReport& r) { code = r.errorCode; });
    view->load();
    EXPECT_THROW(view->show(), rt::AdError);
    EXPECT_EQ(b.ads.bannerState(), rt::AdService::BannerState::Hidden);
    b.settle();
    EXPECT_EQ(code, 3);
}

TEST(ScriptedAds, ConsentAnswersFollowTheConfiguration) {
    // The rows show that the answers are set independently: in the last one the update fails and
    // the form still loads.
    struct Case {
        bool updates, available, required, formLoads;
        Strings reports;
    } cases[] = {
        {true, true, false, true, {"report consent.updateSucceeded", "report consent.formLoaded"}},
        {true, false, true, false, {"report consent.updateSucceeded", "report consent.formLoadFailed"}},
        {false, true, true, true, {"report consent.updateFailed 3", "report consent.formLoaded"}},
    };
    for (const Case& c : cases) {
        ScriptedAds::Config config;
        config.consentUpdateSucceeds = c.updates;
        config.consentFormAvailable = c.available;
        config.consentRequired = c.required;
        config.consentFormLoads = c.formLoads;
        Ads a(config);
        auto info = a.ads.consent().consentInformation();
        EXPECT_EQ(info->isConsentFormAvailable(), c.available);
        EXPECT_EQ(info->consentRequired(), c.required);
        a.ads.consent().requestInfoUpdate();
        a.ads.consent().loadForm();
        a.settle();
        EXPECT_EQ(a.reports(), c.reports);
    }
}

TEST(ScriptedAds, TrackingAnswers) {
    Ads a;
    ASSERT_TRUE(a.ads.tracking().isSupported());
    EXPECT_EQ(a.ads.tracking().version(), "1.0");
    std::string identifier;
    // Starts as the opposite of the expected answer, so that the check below proves the completion
    // wrote it. `authorised` is set up the same way in both halves.
    bool limit = true;
    int completions = 0;
    auto completion = [&](const std::string& id, bool l) {
        identifier = id;
        limit = l;
        ++completions;
    };
    a.ads.tracking().onCompletion(completion);
    // Unlike onInitialised, which keeps the first handler of a key, this has one slot. One
    // identifier request must therefore count one completion, not two.
    a.ads.tracking().onCompletion(completion);
    bool authorised = false;
    a.ads.tracking().requestAuthorisation([&](bool ok) { authorised = ok; });
    a.settle();
    EXPECT_TRUE(authorised);
    a.ads.tracking().requestIdentifier();
    a.settle();
    EXPECT_EQ(completions, 1) << "a second registration replaces the first";
    EXPECT_EQ(identifier, a.ads.config().advertisingIdentifier);
    EXPECT_FALSE(limit);

    ScriptedAds::Config off;
    off.trackingSupported = false;
    off.trackingVersionFails = true;
    Ads b(off);
    EXPECT_FALSE(b.ads.tracking().isSupported());
    EXPECT_THROW(b.ads.tracking().version(), rt::AdError);
    // Where tracking is unsupported the request is still answered, with a refusal, so the handler
    // must turn this to false.
    authorised = true;
    b.ads.tracking().requestAuthorisation([&](bool ok) { authorised = ok; });
    b.settle();
    EXPECT_FALSE(authorised);
}

TEST(ScriptedAds, AnswersArriveInRequestOrderAfterEveryRequest) {
    Ads a;
    auto interstitial = a.ads.createInterstitial();
    interstitial->setAdUnitId("unit-i");
    interstitial->load();
    a.ads.consent().requestInfoUpdate();
    a.ads.createBannerView([](std::shared_ptr<rt::BannerView>) {});
    a.settle();
    // All five requests are logged before the first report, and the three reports follow the order
    // of the requests behind them. Creating an interstitial and setting its unit id give no
    // report.
    EXPECT_EQ(a.ads.calls(), (Strings{"ads.createInterstitial", "interstitial.setAdUnitId unit-i", "interstitial.load",
                                      "consent.requestInfoUpdate", "ads.createBannerView", "report interstitial.loaded",
                                      "report consent.updateSucceeded", "report banner.handOver"}));
}

TEST(ScriptedAds, DelaysHoldAnswersBack) {
    ScriptedAds::Config config;
    config.initialiseDelay = 300;
    Ads a(config);
    bool initialised = false;
    a.ads.onInitialised("h", [&] { initialised = true; });
    a.ads.initialise();
    // One millisecond short of the delay nothing may arrive; the next step lands exactly on 300
    // ms, where the answer is due.
    a.waitMs(299);
    EXPECT_FALSE(initialised);
    a.waitMs(1);
    EXPECT_TRUE(initialised);
}

TEST(ScriptedAds, RequestWithoutSchedulerIsAWiringError) {
    // Built without the helper, whose constructor would attach a scheduler. The error is a
    // logic_error, not the AdError that scripted failures throw.
    ScriptedAds ads;
    EXPECT_THROW(ads.initialise(), std::logic_error);
}

}  // namespace
