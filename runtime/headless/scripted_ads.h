#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/scheduler.h"
#include "runtime/services/ads.h"

namespace rt {

// The advert, consent and tracking services of headless runs: every answer is scripted by a
// configuration and comes as a later event on the scheduler (by default at the same instant),
// never inside the request. Every call on the service and its objects, and every answer when it
// is delivered, is recorded as one text line in order.
class ScriptedAds : public AdService {
public:
    // `ads MODE` of the scenario language.
    enum class Mode { Supported, Unsupported, Unavailable };
    // How a load request is answered: a loaded report, an error report, or a failing request.
    enum class Load { Loads, Fails, Throws };

    struct Config {
        Mode mode = Mode::Supported;
        bool interstitials = true;
        bool rewardedVideos = true;
        Load interstitialLoad = Load::Loads;
        bool interstitialShows = true;  // false: a failed-to-show report
        Load rewardedLoad = Load::Loads;
        bool bannerView = true;  // false: the hand-over gives none
        Load bannerLoad = Load::Loads;
        bool bannerRequestsFail = false;  // show and hide throw inside the service
        bool consentUpdateSucceeds = true;
        bool consentFormAvailable = true;
        bool consentRequired = false;
        bool consentFormLoads = true;
        bool trackingSupported = true;
        bool trackingVersionFails = false;
        bool trackingAuthorised = true;
        std::string advertisingIdentifier = "6d92078a-8246-4ba4-ae5b-76104861e7dc";
        bool limitAdTracking = false;
        // The player dismisses an interstitial or a consent form as soon as it shows; when
        // false it stays until dismissInterstitial() or dismissForm().
        bool dismissAtOnce = true;
        int errorCode = 3;
        std::string errorMessage = "No fill";
        // Milliseconds before each kind of answer comes.
        int initialiseDelay = 0;
        int loadDelay = 0;
        int answerDelay = 0;  // hand-overs, consent, tracking, shows and dismissals
    };

    ScriptedAds() : ScriptedAds(Config{}) {}
    explicit ScriptedAds(Config config);
    ~ScriptedAds() override;

    // The scheduler that delivers the answers: the game's clock. A request made before it is
    // attached throws std::logic_error.
    void attach(Scheduler& scheduler) { scheduler_ = &scheduler; }

    const std::vector<std::string>& calls() const { return calls_; }
    // The configuration may change between answers; each answer reads it when it is asked for.
    const Config& config() const { return config_; }
    Config& config() { return config_; }
    // Before the first request: the scenario language's `ads MODE`.
    void setMode(Mode mode) { config_.mode = mode; }

    // The player closes what shows; each gives its dismissed report as a later event.
    void dismissInterstitial();
    void dismissForm();
    bool interstitialShowing() const;
    bool formShowing() const;

    bool isSupported() const override;
    bool isAdMobAvailable() const override;
    void setupAdMob() override;
    void onInitialised(const std::string& key, std::function<void()> handler) override;
    void initialise() override;
    bool supportsInterstitials() const override;
    bool supportsRewardedVideos() const override;
    std::shared_ptr<Interstitial> createInterstitial() override;
    std::shared_ptr<RewardedVideo> createRewardedVideo() override;
    void createBannerView(std::function<void(std::shared_ptr<BannerView>)> handOver) override;
    ConsentService& consent() override;
    TrackingService& tracking() override;
    BannerState bannerState() const override;

private:
    class FakeInterstitial;
    class FakeRewardedVideo;
    class FakeBanner;
    class FakeConsent;
    class FakeConsentInformation;
    class FakeTracking;

    void record(std::string call) const { calls_.push_back(std::move(call)); }
    // Delivers `answer` after `ms` as a later event, recording `what` when it arrives.
    void answerLater(int ms, std::string what, std::function<void()> answer);
    // The words a kind of advert's load request is recorded, refused and answered with.
    struct LoadWords {
        const char* kind;          // "interstitial": the calls "interstitial.load", "interstitial.loaded"
        const char* request;       // what a failing request names
        const char* errorAnswer;   // the answer of a failed load, before the error code
    };
    // A load request: recorded, then answered as `load` says, by `failed` or `loaded`.
    void answerLoad(const LoadWords& words, Load load, std::function<void(const AdReport&)> failed,
                    std::function<void()> loaded);
    AdReport error() const {
        AdReport r;
        r.errorCode = config_.errorCode;
        r.errorMessage = config_.errorMessage;
        return r;
    }

    Config config_;
    Scheduler* scheduler_ = nullptr;
    mutable std::vector<std::string> calls_;
    std::vector<std::pair<std::string, std::function<void()>>> initialised_;
    bool initialiseAnswered_ = false;
    std::vector<std::shared_ptr<FakeInterstitial>> interstitials_;
    std::vector<std::shared_ptr<FakeBanner>> banners_;
    std::unique_ptr<FakeConsent> consent_;
    std::unique_ptr<FakeTracking> tracking_;
};

// The mode named in a scenario's `ads MODE` line; nothing for an unknown name.
std::optional<ScriptedAds::Mode> scriptedAdsMode(std::string_view name);

}  // namespace rt
