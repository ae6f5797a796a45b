/*
 * Answers advert, consent and tracking requests from a configuration instead of a real service. A
 * request is first written to the call log, then its outcome is picked from the configuration and
 * queued through answerLater, which logs a second line on delivery and only then runs the answer.
 * The nested fakes keep a reference to the ScriptedAds that made them, so they share its
 * configuration, log and scheduler. A scheduler must be attached before a request that is answered
 * later, and the ScriptedAds must outlive the answers it has queued, because they refer back to
 * it.
 */
#include "runtime/headless/scripted_ads.h"

#include <algorithm>
#include <stdexcept>

namespace rt {

namespace {
// What a request that the configuration makes fail throws, as the real service's do.
AdError failedRequest(const std::string& what) { return AdError(what + " request failed"); }
}  // namespace

// Holds the life of one interstitial: a delivered load sets loaded_, a successful show() trades it
// for showing_, and a dismissal clears that. Queued answers capture a shared pointer to the
// object, so it stays alive until they have run even if the game drops it. For that it must be
// owned by a shared_ptr, as createInterstitial() arranges.
class ScriptedAds::FakeInterstitial : public Interstitial, public std::enable_shared_from_this<FakeInterstitial> {
public:
    explicit FakeInterstitial(ScriptedAds& ads) : ads_(ads) {}

    void setAdUnitId(const std::string& id) override { ads_.record("interstitial.setAdUnitId " + id); }

    void load() override {
        auto self = shared_from_this();
        ads_.answerLoad(
            {"interstitial", "interstitial load", "loadError"}, ads_.config_.interstitialLoad,
            [self](const AdReport& r) { self->report(InterstitialReport::LoadError, r); },
            [self] {
                // The flag is set before the report, so a Loaded handler that calls show()
                // straight away finds the advert ready.
                self->loaded_ = true;
                self->report(InterstitialReport::Loaded);
            });
    }

    // Queries are logged too, although they are const; that is why calls_ is mutable.
    bool isLoaded() const override {
        ads_.record("interstitial.isLoaded");
        return loaded_;
    }

    // An interstitial shows once: afterwards it needs a new load.
    void show() override {
        ads_.record("interstitial.show");
        const Config& c = ads_.config_;
        auto self = shared_from_this();
        // An advert that was not loaded and one configured not to show get the same FailedToShow
        // report. With errorCode 3 its log line reads "report interstitial.failedToShow 3". A load
        // that was ready is not used up here, so loaded_ keeps its value.
        if (!loaded_ || !c.interstitialShows) {
            ads_.answerLater(c.answerDelay, "interstitial.failedToShow " + std::to_string(c.errorCode),
                             [self, r = ads_.error()] { self->report(InterstitialReport::FailedToShow, r); });
            return;
        }
        // Both flags change inside the request, before the Shown report is delivered. A second
        // show() in between is therefore refused as not loaded, and interstitialShowing() is
        // already true.
        loaded_ = false;
        showing_ = true;
        ads_.answerLater(c.answerDelay, "interstitial.shown", [self] { self->report(InterstitialReport::Shown); });
        if (c.dismissAtOnce) ads_.answerLater(c.answerDelay, "interstitial.dismissed", [self] { self->dismissed(); });
    }

    bool showing() const { return showing_; }

    // Clearing showing_ before queuing the report makes a second dismiss() during the delay do
    // nothing, so repeated calls do not queue repeated reports.
    void dismiss() {
        if (!showing_) return;
        showing_ = false;
        auto self = shared_from_this();
        ads_.answerLater(ads_.config_.answerDelay, "interstitial.dismissed", [self] { self->dismissed(); });
    }

private:
    // Serves both the automatic dismissal and dismiss(). The flag is cleared before the report, so
    // a handler that asks whether the advert is still showing gets false.
    void dismissed() {
        showing_ = false;
        report(InterstitialReport::Dismissed);
    }

    ScriptedAds& ads_;
    bool loaded_ = false;
    bool showing_ = false;
};

// Only loading is scripted. The owner keeps no pointer to it, so between requests the game's
// pointer is what holds it; a pending load answer holds it as well.
class ScriptedAds::FakeRewardedVideo : public RewardedVideo, public std::enable_shared_from_this<FakeRewardedVideo> {
public:
    explicit FakeRewardedVideo(ScriptedAds& ads) : ads_(ads) {}

    void setAdUnitId(const std::string& id) override { ads_.record("rewarded.setAdUnitId " + id); }

    void load() override {
        auto self = shared_from_this();
        ads_.answerLoad(
            {"rewarded", "rewarded video load", "error"}, ads_.config_.rewardedLoad,
            [self](const AdReport& r) { self->report(RewardedReport::Error, r); },
            [self] { self->report(RewardedReport::Loaded); });
    }

private:
    ScriptedAds& ads_;
};

// Loading is answered later by a report, but show() and hide() take effect within the call and
// give no report. Their result is read back through bannerState().
class ScriptedAds::FakeBanner : public BannerView, public std::enable_shared_from_this<FakeBanner> {
public:
    explicit FakeBanner(ScriptedAds& ads) : ads_(ads) {}

    void setAdUnitId(const std::string& id) override { ads_.record("banner.setAdUnitId " + id); }
    void useAdaptiveSize() override { ads_.record("banner.useAdaptiveSize"); }
    void placeTopCentre() override { ads_.record("banner.placeTopCentre"); }

    void load() override {
        auto self = shared_from_this();
        ads_.answerLoad(
            {"banner", "banner load", "error"}, ads_.config_.bannerLoad,
            [self](const AdReport& r) { self->report(BannerReport::Error, r); },
            [self] { self->report(BannerReport::Loaded); });
    }

    void show() override { request("banner.show", true); }
    void hide() override { request("banner.hide", false); }
    bool shown() const { return shown_; }

private:
    // The call is logged before it can fail, so a refused request still appears in the log. The
    // throw comes before shown_ changes, so a banner that was shown remains shown when hide()
    // fails.
    void request(const std::string& call, bool shown) {
        ads_.record(call);
        if (ads_.config_.bannerRequestsFail) throw failedRequest(call);
        shown_ = shown;
    }

    ScriptedAds& ads_;
    bool shown_ = false;
};

// Reads the configuration at each query, so a pointer obtained earlier also reflects later changes
// to it.
class ScriptedAds::FakeConsentInformation : public ConsentInformation {
public:
    explicit FakeConsentInformation(ScriptedAds& ads) : ads_(ads) {}

    bool isConsentFormAvailable() const override {
        ads_.record("consentInformation.isConsentFormAvailable");
        return ads_.config_.consentFormAvailable;
    }
    bool consentRequired() const override {
        ads_.record("consentInformation.consentRequired");
        return ads_.config_.consentRequired;
    }

private:
    ScriptedAds& ads_;
};

// Its answers capture a plain this, unlike the adverts' answers: the object belongs to the
// ScriptedAds and lives exactly as long as that does.
class ScriptedAds::FakeConsent : public ConsentService {
public:
    explicit FakeConsent(ScriptedAds& ads) : ads_(ads), information_(std::make_shared<FakeConsentInformation>(ads)) {}

    std::shared_ptr<ConsentInformation> consentInformation() override {
        ads_.record("consent.consentInformation");
        return information_;
    }

    // Success or failure is settled when the request is made, and the error is copied into the
    // answer. Changing the configuration during the delay affects neither.
    void requestInfoUpdate() override {
        ads_.record("consent.requestInfoUpdate");
        const Config& c = ads_.config_;
        if (c.consentUpdateSucceeds)
            ads_.answerLater(c.answerDelay, "consent.updateSucceeded",
                             [this] { report(ConsentReport::UpdateSucceeded); });
        else
            ads_.answerLater(c.answerDelay, "consent.updateFailed " + std::to_string(c.errorCode),
                             [this, r = ads_.error()] { report(ConsentReport::UpdateFailed, r); });
    }

    void loadForm() override {
        ads_.record("consent.loadForm");
        const Config& c = ads_.config_;
        if (c.consentFormLoads)
            ads_.answerLater(c.answerDelay, "consent.formLoaded", [this] { report(ConsentReport::FormLoaded); });
        else
            ads_.answerLater(c.answerDelay, "consent.formLoadFailed",
                             [this, r = ads_.error()] { report(ConsentReport::FormLoadFailed, r); });
    }

    void showForm() override {
        ads_.record("consent.showForm");
        // The form counts as showing from the call itself; the only report that follows is the one
        // for its dismissal.
        showing_ = true;
        if (ads_.config_.dismissAtOnce)
            ads_.answerLater(ads_.config_.answerDelay, "consent.formDismissed", [this] { dismissed(); });
    }

    bool showing() const { return showing_; }

    void dismiss() {
        if (!showing_) return;
        // Cleared at once rather than on delivery, so calling dismiss() again before the report
        // arrives queues nothing more.
        showing_ = false;
        ads_.answerLater(ads_.config_.answerDelay, "consent.formDismissed", [this] { dismissed(); });
    }

private:
    void dismissed() {
        showing_ = false;
        report(ConsentReport::FormDismissed);
    }

    ScriptedAds& ads_;
    std::shared_ptr<FakeConsentInformation> information_;
    bool showing_ = false;
};

class ScriptedAds::FakeTracking : public TrackingService {
public:
    explicit FakeTracking(ScriptedAds& ads) : ads_(ads) {}

    bool isSupported() const override {
        ads_.record("tracking.isSupported");
        return ads_.config_.trackingSupported;
    }

    std::string version() const override {
        ads_.record("tracking.version");
        // Fails inside the call, with no later answer; the query is already in the log by then.
        if (ads_.config_.trackingVersionFails) throw failedRequest("tracking version");
        return "1.0";
    }

    void requestAuthorisation(std::function<void(bool)> answer) override {
        ads_.record("tracking.requestAuthorisation");
        // Authorisation needs both settings: trackingSupported false with trackingAuthorised true
        // still logs "tracking.denied" and answers false. The result is fixed here, so the logged
        // words and the value handed over agree.
        bool authorised = ads_.config_.trackingSupported && ads_.config_.trackingAuthorised;
        ads_.answerLater(ads_.config_.answerDelay, authorised ? "tracking.authorised" : "tracking.denied",
                         [answer = std::move(answer), authorised] { answer(authorised); });
    }

    // One completion handler: registering again replaces it, so a repeated set-up does not
    // answer twice.
    void onCompletion(std::function<void(const std::string&, bool)> handler) override {
        ads_.record("tracking.onCompletion");
        completion_ = std::move(handler);
    }

    void requestIdentifier() override {
        ads_.record("tracking.requestIdentifier");
        // The handler, identifier and limit flag are read on delivery, not at the request. A
        // handler registered during the delay is therefore called, and with none registered the
        // completion is only logged.
        ads_.answerLater(ads_.config_.answerDelay, "tracking.completion", [this] {
            if (completion_) completion_(ads_.config_.advertisingIdentifier, ads_.config_.limitAdTracking);
        });
    }

private:
    ScriptedAds& ads_;
    std::function<void(const std::string&, bool)> completion_;
};

// The fakes receive *this while it is still being constructed, which works because their
// constructors only store the reference and do not call back through it.
ScriptedAds::ScriptedAds(Config config)
    : config_(std::move(config)),
      consent_(std::make_unique<FakeConsent>(*this)),
      tracking_(std::make_unique<FakeTracking>(*this)) {}

// Defined here because the unique_ptr members need the complete FakeConsent and FakeTracking types
// to destroy them, and the header only declares those.
ScriptedAds::~ScriptedAds() = default;

void ScriptedAds::answerLater(int ms, std::string what, std::function<void()> answer) {
    if (!scheduler_) throw std::logic_error("ScriptedAds answers on a scheduler: attach() it first");
    scheduler_->after(ms, [this, what = std::move(what), answer = std::move(answer)] {
        // Logged before the answer runs, so calls made by the game's handler appear after the
        // report that caused them. The "report " prefix tells answers from requests in the log.
        record("report " + what);
        answer();
    });
}

// The error report is taken from the configuration when the request is made.
void ScriptedAds::answerLoad(const LoadWords& words, Load load, std::function<void(const AdReport&)> failed,
                             std::function<void()> loaded) {
    // The words build the log lines: a failed interstitial load with errorCode 3 gives
    // "interstitial.load", then "report interstitial.loadError 3".
    std::string kind = words.kind;
    record(kind + ".load");
    switch (load) {
    case Load::Throws:
        // Thrown straight to the caller of load(); nothing is queued, so neither callback runs.
        throw failedRequest(words.request);
    case Load::Fails:
        answerLater(config_.loadDelay, kind + "." + words.errorAnswer + " " + std::to_string(config_.errorCode),
                    [failed = std::move(failed), r = error()] { failed(r); });
        return;
    case Load::Loads:
        answerLater(config_.loadDelay, kind + ".loaded", std::move(loaded));
        return;
    }
}

// Together with isAdMobAvailable() this separates the three modes: Supported answers true to both,
// Unavailable true here and false there, Unsupported false to both.
bool ScriptedAds::isSupported() const {
    record("ads.isSupported");
    return config_.mode != Mode::Unsupported;
}

bool ScriptedAds::isAdMobAvailable() const {
    record("ads.isAdMobAvailable");
    return config_.mode == Mode::Supported;
}

void ScriptedAds::setupAdMob() { record("ads.setupAdMob"); }

void ScriptedAds::onInitialised(const std::string& key, std::function<void()> handler) {
    record("ads.onInitialised " + key);
    auto known = [&](const auto& entry) { return entry.first == key; };
    // The first handler under a key wins and keeps its place in the order of calling. One
    // registered after the initialised report has been delivered is stored but not called, since
    // that report comes once.
    if (std::none_of(initialised_.begin(), initialised_.end(), known))
        initialised_.emplace_back(key, std::move(handler));
}

// The service is initialised once per run: a repeated request gives no second report.
void ScriptedAds::initialise() {
    record("ads.initialise");
    if (initialiseAnswered_) return;
    // Set when the request is made rather than when it is answered, so a second request during the
    // delay is ignored as well.
    initialiseAnswered_ = true;
    answerLater(config_.initialiseDelay, "ads.initialised", [this] {
        // Runs over a copy, because a handler may call onInitialised() and growing the vector
        // would invalidate the loop. Taking the copy on delivery includes handlers registered
        // since the request.
        auto handlers = initialised_;
        for (auto& entry : handlers) entry.second();
    });
}

// A service that is not supported supports none of its kinds of advert.
bool ScriptedAds::supportsInterstitials() const {
    record("ads.supportsInterstitials");
    return config_.mode != Mode::Unsupported && config_.interstitials;
}

bool ScriptedAds::supportsRewardedVideos() const {
    record("ads.supportsRewardedVideos");
    return config_.mode != Mode::Unsupported && config_.rewardedVideos;
}

std::shared_ptr<Interstitial> ScriptedAds::createInterstitial() {
    record("ads.createInterstitial");
    // Kept in the list as well as returned, so that dismissInterstitial() and
    // interstitialShowing() can find it.
    return interstitials_.emplace_back(std::make_shared<FakeInterstitial>(*this));
}

std::shared_ptr<RewardedVideo> ScriptedAds::createRewardedVideo() {
    record("ads.createRewardedVideo");
    return std::make_shared<FakeRewardedVideo>(*this);
}

void ScriptedAds::createBannerView(std::function<void(std::shared_ptr<BannerView>)> handOver) {
    record("ads.createBannerView");
    // Read at the request so that the log line and the hand-over agree. The banner itself is made
    // only on delivery, so until then it does not count in bannerState().
    bool view = config_.bannerView;
    answerLater(config_.answerDelay, view ? "banner.handOver" : "banner.handOver none",
                [this, view, handOver = std::move(handOver)] {
                    if (!view) return handOver(nullptr);
                    handOver(banners_.emplace_back(std::make_shared<FakeBanner>(*this)));
                });
}

ConsentService& ScriptedAds::consent() { return *consent_; }
TrackingService& ScriptedAds::tracking() { return *tracking_; }

AdService::BannerState ScriptedAds::bannerState() const {
    if (banners_.empty()) return BannerState::None;
    // One shown banner is enough: with one hidden and one shown the state is Shown. Hidden means
    // that banners exist but none is shown.
    bool shown = std::any_of(banners_.begin(), banners_.end(), [](const auto& b) { return b->shown(); });
    return shown ? BannerState::Shown : BannerState::Hidden;
}

void ScriptedAds::dismissInterstitial() {
    // dismiss() only queues its report, so no game handler runs during this loop to add to the
    // list.
    for (auto& i : interstitials_)
        if (i->showing()) i->dismiss();
}

void ScriptedAds::dismissForm() {
    if (consent_->showing()) consent_->dismiss();
}

bool ScriptedAds::interstitialShowing() const {
    return std::any_of(interstitials_.begin(), interstitials_.end(), [](const auto& i) { return i->showing(); });
}

bool ScriptedAds::formShowing() const { return consent_->showing(); }

std::optional<ScriptedAds::Mode> scriptedAdsMode(std::string_view name) {
    // Names must match exactly, including case: "Supported" gives nothing.
    if (name == "supported") return ScriptedAds::Mode::Supported;
    if (name == "unsupported") return ScriptedAds::Mode::Unsupported;
    if (name == "unavailable") return ScriptedAds::Mode::Unavailable;
    return std::nullopt;
}

}  // namespace rt
