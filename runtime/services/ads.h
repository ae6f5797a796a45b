#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>
#include <string>

namespace rt {

// The advertising extension as the game uses it: an advert service with interstitials,
// rewarded videos and banner views, a consent service and a tracking service. Every report
// arrives later, on the main loop. A request that fails inside the service throws AdError.

class AdError : public std::runtime_error {
public:
    explicit AdError(const std::string& what) : std::runtime_error(what) {}
};

struct AdReport {
    int errorCode = 0;
    std::string errorMessage;
    double amount = 0;  // reward
    std::string type;   // reward
};

// Report handlers by a stable key: registering a key again changes nothing.
template <class Kind>
class AdReports {
public:
    using Handler = std::function<void(const AdReport&)>;
    void on(Kind kind, const std::string& key, Handler h);
    bool has(Kind kind, const std::string& key) const;

protected:
    void report(Kind kind, const AdReport& r = {});

private:
    struct Entry {
        Kind kind;
        std::string key;
        Handler handler;
    };
    std::vector<Entry> entries_;
};

enum class InterstitialReport { Loaded, LoadError, Shown, FailedToShow, Dismissed };
class Interstitial : public AdReports<InterstitialReport> {
public:
    virtual ~Interstitial() = default;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void load() = 0;  // with a default request
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

enum class RewardedReport { Loaded, Error, Reward };
class RewardedVideo : public AdReports<RewardedReport> {
public:
    virtual ~RewardedVideo() = default;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void load() = 0;
};

enum class BannerReport { Loaded, Error };
class BannerView : public AdReports<BannerReport> {
public:
    virtual ~BannerView() = default;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void useAdaptiveSize() = 0;
    virtual void placeTopCentre() = 0;
    virtual void load() = 0;
    virtual void show() = 0;
    virtual void hide() = 0;
};

class ConsentInformation {
public:
    virtual ~ConsentInformation() = default;
    virtual bool isConsentFormAvailable() const = 0;
    virtual bool consentRequired() const = 0;
};

enum class ConsentReport { UpdateSucceeded, UpdateFailed, FormLoaded, FormLoadFailed, FormDismissed };
class ConsentService : public AdReports<ConsentReport> {
public:
    virtual ~ConsentService() = default;
    virtual std::shared_ptr<ConsentInformation> consentInformation() = 0;
    virtual void requestInfoUpdate() = 0;  // with default parameters
    virtual void loadForm() = 0;
    virtual void showForm() = 0;
};

class TrackingService {
public:
    virtual ~TrackingService() = default;
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    // The answer comes later: true when tracking is authorised.
    virtual void requestAuthorisation(std::function<void(bool authorised)> answer) = 0;
    // The completion gives the advertising identifier and the limit-ad-tracking flag.
    virtual void onCompletion(std::function<void(const std::string& identifier, bool limitAdTracking)> h) = 0;
    virtual void requestIdentifier() = 0;
};

class AdService {
public:
    virtual ~AdService() = default;
    virtual bool isSupported() const = 0;
    virtual bool isAdMobAvailable() const = 0;
    virtual void setupAdMob() = 0;
    // Registers the initialised handler under a key (again: no change), then asks to initialise.
    virtual void onInitialised(const std::string& key, std::function<void()> handler) = 0;
    virtual void initialise() = 0;
    virtual bool supportsInterstitials() const = 0;
    virtual bool supportsRewardedVideos() const = 0;
    virtual std::shared_ptr<Interstitial> createInterstitial() = 0;
    virtual std::shared_ptr<RewardedVideo> createRewardedVideo() = 0;
    // The view is handed over later; null when none could be made.
    virtual void createBannerView(std::function<void(std::shared_ptr<BannerView>)> handOver) = 0;
    virtual ConsentService& consent() = 0;
    virtual TrackingService& tracking() = 0;

    // What the player would see of the banner, for checks: none, shown or hidden.
    enum class BannerState { None, Shown, Hidden };
    virtual BannerState bannerState() const = 0;
};

template <class Kind>
void AdReports<Kind>::on(Kind kind, const std::string& key, Handler h) {
    if (!has(kind, key)) entries_.push_back({kind, key, std::move(h)});
}

template <class Kind>
bool AdReports<Kind>::has(Kind kind, const std::string& key) const {
    for (const Entry& e : entries_)
        if (e.kind == kind && e.key == key) return true;
    return false;
}

template <class Kind>
void AdReports<Kind>::report(Kind kind, const AdReport& r) {
    std::vector<Handler> run;
    for (const Entry& e : entries_)
        if (e.kind == kind) run.push_back(e.handler);
    for (const Handler& h : run) h(r);
}

}  // namespace rt
