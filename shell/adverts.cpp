/*
 * Brings up the advert service and runs the interstitial, the rewarded video, the top banner, and
 * the tracking and consent requests. initAds() starts the service, whose answer reaches
 * initialisedHandler(); that creates the adverts, asks for tracking and consent, and requests the
 * banner last. Nearly everything after that is driven by service reports, which may arrive after
 * this object is gone, so the callbacks carry a weak pointer to alive_ and run through the
 * runtime's guard. Handlers for requests are mostly registered just before the request they
 * answer.
 */
#include "shell/adverts.h"

#include "runtime/text_format.h"
#include "shell/main_class.h"

namespace shell {

Adverts::Adverts(MainClass& main) : main_(main) {}

void Adverts::trace(std::string line) { main_.trace(std::move(line)); }
// Fetched from the runtime at each use, so no reference to the service is held here.
rt::AdService& Adverts::ads() { return main_.runtime.ads(); }

// Wraps `work` for a callback the service keeps. The weak pointer is tested before `this` is
// touched, so a late call does nothing once alive_ has gone. The lock is only a test: it does not
// keep this object alive while `work` runs.
std::function<void()> Adverts::guarded(const std::string& name, std::function<void()> work) {
    return [this, alive = std::weak_ptr<int>(alive_), name, work = std::move(work)] {
        if (alive.lock()) main_.runtime.guard(name, work);
    };
}

std::function<void(const rt::AdReport&)> Adverts::guardedReport(const std::string& name,
                                                                std::function<void(const rt::AdReport&)> work) {
    // The inner lambda holds `work` and the report by reference, so it has to run before this call
    // returns and must not be stored.
    return [this, alive = std::weak_ptr<int>(alive_), name, work = std::move(work)](const rt::AdReport& r) {
        if (alive.lock()) main_.runtime.guard(name, [&] { work(r); });
    };
}

void Adverts::initGame() { initAds(); }

// Asked on every TitleScreen visit; the service decides what a repeated set-up does.
void Adverts::initAds() {
    // Copied before the support checks and again at each call; the handlers that run later read
    // these members and not main_.data.
    _interstitialId = main_.data.adMobInterstitial;
    _bannerId = main_.data.adMobBanner;
    _rewardId = main_.data.adMobReward;
    if (!ads().isSupported()) {
        trace("Ads not supported on this platform");
        return;
    }
    if (!ads().isAdMobAvailable()) {
        trace("AdMob not supported");
        return;
    }
    ads().setupAdMob();
    // Registered before initialise(), so an answer given during that call already finds its
    // handler.
    ads().onInitialised("initialisedHandler", guarded("initialisedHandler", [this] { initialisedHandler(); }));
    ads().initialise();
}

// The banner is asked for after the other requests, without waiting for their answers.
void Adverts::initialisedHandler() {
    trace("Admob setup complete");
    initAdmob();
    showAdTop();
}

void Adverts::initAdmob() {
    if (ads().supportsInterstitials()) {
        trace("Interstitials isSupported");
        // Each run of this method puts a new object in place of the one held before, so handlers
        // have to be attached again to the new one.
        interstitial = ads().createInterstitial();
        interstitial->setAdUnitId(_interstitialId);
        loadInterstitialAd();
        // A load error needs no handler: the interstitial stays unloaded until the next request.
        interstitial->on(rt::InterstitialReport::Loaded, "onReceiveAd",
                         guardedReport("onReceiveAd", [this](const rt::AdReport&) { onReceiveAd(); }));
    }
    // An empty reward id turns rewarded videos off entirely: no object is created and nothing is
    // loaded. The interstitial above depends only on platform support.
    if (!_rewardId.empty() && ads().supportsRewardedVideos()) {
        trace("rewardedVideoAds isSupported");
        rewardedVideoAd = ads().createRewardedVideo();
        rewardedVideoAd->setAdUnitId(_rewardId);
        rewardVideoLoadNewOne();
        rewardedVideoAd->on(rt::RewardedReport::Loaded, "rewardedLoaded",
                            guardedReport("rewardedLoaded", [this](const rt::AdReport&) { trace("Reward Received"); }));
        rewardedVideoAd->on(rt::RewardedReport::Error, "rewardedError",
                            guardedReport("rewardedError", [this](const rt::AdReport& r) {
                                trace("ERROR receiving Reward Ad, error code: '" + std::to_string(r.errorCode) + "'");
                            }));
        rewardedVideoAd->on(rt::RewardedReport::Reward, "rewardedReward",
                            guardedReport("rewardedReward", [this](const rt::AdReport& r) {
                                trace("Reward amount " + rt::formatNumber(r.amount) + " won for type " + r.type);
                            }));
    }
    // Asked for even when neither kind of advert above is supported.
    requestTracking();
    requestConsent();
}

// Needs rewardedVideoAd to be set, which initAdmob() does just before calling. An AdError ends in
// a trace line, so the set-up that follows still runs.
void Adverts::rewardVideoLoadNewOne() {
    trace("Reward load function call");
    try {
        rewardedVideoAd->load();
    } catch (const rt::AdError& e) {
        trace(std::string("Reward not loaded") + e.what());
    }
}

// A failure here writes its line and goes on: the consent request comes next whatever happens.
void Adverts::requestTracking() {
    rt::TrackingService& tracking = ads().tracking();
    // Runs one step and turns an exception into a trace line, so each step fails on its own.
    auto attempt = [this](const std::function<void()>& step) {
        try {
            step();
        } catch (const std::exception& e) {
            trace(std::string("ERROR::") + e.what());
        }
    };
    bool supported = false;
    attempt([&] {
        // Set before the calls that follow it, so what they throw does not undo it: if version()
        // throws, authorisation is still requested below. If isSupported() itself throws, the flag
        // stays false and the method ends.
        supported = tracking.isSupported();
        if (!supported) return;
        trace(std::string("IDFA Supported: ") + rt::formatBool(true));
        trace("IDFA Version:   " + tracking.version());
        // The completion handler goes in before authorisation is asked for, because a granted
        // request leads straight to requestIdentifier(), whose answer comes here.
        tracking.onCompletion([this, alive = std::weak_ptr<int>(alive_)](const std::string& id, bool limit) {
            if (alive.lock()) main_.runtime.guard("idfaCompleteHandler", [&] { idfaCompleteHandler(id, limit); });
        });
    });
    if (!supported) return;
    attempt([&] {
        tracking.requestAuthorisation([this, alive = std::weak_ptr<int>(alive_)](bool authorised) {
            // A refusal ends the chain quietly: no identifier is requested and no line is written.
            if (alive.lock() && authorised)
                main_.runtime.guard("trackingAuthorised", [this] { ads().tracking().requestIdentifier(); });
        });
    });
}

// The identifier itself is never written: only whether one was given.
void Adverts::idfaCompleteHandler(const std::string& identifier, bool limitAdTracking) {
    trace("identifier: " + std::string(identifier.empty() ? "[none]" : "[redacted]"));
    trace(std::string("isLimitAdTrackingEnabled: ") + rt::formatBool(limitAdTracking));
}

void Adverts::requestConsent() {
    if (!ads().isSupported()) return;
    rt::ConsentService& consent = ads().consent();
    // Kept in a member because updateSuccessHandler() reads it when the update's answer arrives.
    consentInformation = consent.consentInformation();
    consent.on(rt::ConsentReport::UpdateSucceeded, "updateSuccessHandler",
               guardedReport("updateSuccessHandler", [this](const rt::AdReport&) { updateSuccessHandler(); }));
    consent.on(rt::ConsentReport::UpdateFailed, "updateFailureHandler",
               guardedReport("updateFailureHandler", [this](const rt::AdReport& r) { updateFailureHandler(r); }));
    consent.requestInfoUpdate();
}

void Adverts::updateFailureHandler(const rt::AdReport& r) {
    trace("ERROR: [" + std::to_string(r.errorCode) + "] " + r.errorMessage);
}

void Adverts::updateSuccessHandler() {
    // With no form available the consent steps end here, before any trace line. Otherwise they go
    // on from loadForm() to loadFormSuccessHandler().
    if (!consentInformation->isConsentFormAvailable()) return;
    trace("consent information has been updated");
    rt::ConsentService& consent = ads().consent();
    consent.on(rt::ConsentReport::FormLoaded, "loadFormSuccessHandler",
               guardedReport("loadFormSuccessHandler", [this](const rt::AdReport&) { loadFormSuccessHandler(); }));
    consent.on(rt::ConsentReport::FormLoadFailed, "loadFormFailureHandler",
               guardedReport("loadFormFailureHandler", [this](const rt::AdReport&) { trace(" An error occurred"); }));
    consent.loadForm();
}

// The form shows only when consent is required; its answer changes no advert request.
void Adverts::loadFormSuccessHandler() {
    trace(" Form loaded and ready to be shown");
    rt::ConsentService& consent = ads().consent();
    // Being available does not make the form required, so a loaded form can still go unshown.
    if (!consent.consentInformation()->consentRequired()) return;
    trace(" Form loaded and ready to be showed");
    consent.on(rt::ConsentReport::FormDismissed, "formDismissedHandler",
               guardedReport("formDismissedHandler", [this](const rt::AdReport&) { trace(" Handle form dismissal"); }));
    consent.showForm();
}

void Adverts::showAdTop() {
    if (_bannerId.empty()) {
        trace("[WARNING] no banner Id set in constructor!");
        return;
    }
    // The view comes through a callback, so adView may stay null for a while after this returns.
    // If this object has gone by then, the view handed over is dropped.
    ads().createBannerView([this, alive = std::weak_ptr<int>(alive_)](std::shared_ptr<rt::BannerView> view) {
        if (alive.lock()) main_.runtime.guard("showAdTop", [&] { adViewHandedOver(std::move(view)); });
    });
}

// Loads and shows the view whatever is open: a banner made while the MoreGamesPanel is open
// shows at once. A banner error is written and nothing more is asked for.
void Adverts::adViewHandedOver(std::shared_ptr<rt::BannerView> view) {
    adView = std::move(view);
    if (!adView) {
        trace("FAILED TO CREATE ADVIEW");
        return;
    }
    // Unit id, size, place and both handlers are set before load(), so the request starts from a
    // configured view and a report made during the call finds its handler.
    adView->setAdUnitId(_bannerId);
    adView->useAdaptiveSize();
    adView->placeTopCentre();
    adView->on(rt::BannerReport::Loaded, "adView_loadedHandler",
               guardedReport("adView_loadedHandler", [this](const rt::AdReport&) { trace("adView_loadedHandler"); }));
    adView->on(rt::BannerReport::Error, "adView_errorHandler",
               guardedReport("adView_errorHandler", [this](const rt::AdReport& r) {
                   trace("adView_errorHandler: " + std::to_string(r.errorCode));
               }));
    // A failing load or show is the service's own: each is ignored, and the show is still asked
    // for after a load that failed.
    try {
        adView->load();
    } catch (const rt::AdError&) {}
    showBannerAd();
}

void Adverts::showBannerAd() {
    // Does nothing until a view has been handed over; adViewHandedOver() makes the first show
    // itself.
    if (!adView) return;
    try {
        adView->show();
    } catch (const rt::AdError&) {}
}

void Adverts::hideBannerAd() {
    // A hide asked for before the view exists is not remembered, so the view still shows on
    // arrival.
    if (!adView) return;
    try {
        adView->hide();
        // Reached only when hide() did not throw, so the line stands for a hide the service
        // accepted.
        trace("hide ad.**");
    } catch (const rt::AdError&) {}
}

// Needs `interstitial` to be set once the support check passes: initAdmob() creates it first and
// showInterstitialAd() tests it for null. A failed load is traced and not retried here; the next
// showInterstitialAd() that finds nothing loaded asks again.
void Adverts::loadInterstitialAd() {
    if (!ads().supportsInterstitials()) {
        trace("Interstitials Ad not supported");
        return;
    }
    trace("interstitial load function call");
    try {
        interstitial->load();
    } catch (const rt::AdError& e) {
        trace(std::string("Interstitials not loaded") + e.what());
    }
}

void Adverts::showInterstitialAd() {
    if (!ads().supportsInterstitials()) {
        trace("Interstitials not supported");
        return;
    }
    trace("Interstitials call");
    // Null until initAdmob() has run, so a break that comes before the service has answered shows
    // nothing.
    if (!interstitial) return;
    bool loaded = interstitial->isLoaded();
    trace(rt::formatBool(loaded));
    if (!loaded) {
        // The advert loaded now shows at the next AdvertBreak.
        loadInterstitialAd();
        return;
    }
    trace("Interstitials show");
    interstitial->show();
}

// Attaches the handlers for how a show turns out, once an advert has loaded and can be shown.
void Adverts::onReceiveAd() {
    interstitial->on(
        rt::InterstitialReport::Shown, "interstitial_showHandler",
        guardedReport("interstitial_showHandler", [this](const rt::AdReport&) { trace("interstitial_showHandler"); }));
    interstitial->on(rt::InterstitialReport::FailedToShow, "interstitial_failedToShowHandler",
                     guardedReport("interstitial_failedToShowHandler",
                                   [this](const rt::AdReport& r) { interstitial_failedToShowHandler(r); }));
    interstitial->on(rt::InterstitialReport::Dismissed, "interstitial_dismissedHandler",
                     guardedReport("interstitial_dismissedHandler",
                                   [this](const rt::AdReport&) { interstitial_dismissedHandler(); }));
}

// Only traces. No new load starts here, unlike after a dismissal; a later showInterstitialAd()
// starts one if it finds nothing loaded.
void Adverts::interstitial_failedToShowHandler(const rt::AdReport& r) {
    trace("interstitial_failedToShowHandler: " + std::to_string(r.errorCode));
}

void Adverts::interstitial_dismissedHandler() {
    // Loading the next advert as soon as this one closes gives it until the next break to arrive,
    // which keeps the cycle of load, show and dismiss going.
    loadInterstitialAd();
    trace("interstitial_dismissedHandler");
}

}  // namespace shell
