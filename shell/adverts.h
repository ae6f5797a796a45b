#pragma once

#include <functional>
#include <memory>
#include <string>

#include "runtime/services/ads.h"

namespace shell {

class MainClass;

// The root game object's advert operations: the set-up of the advert service on every
// TitleScreen visit, the interstitial, the tracking and consent requests sent once the service
// reports ready, the banner and the handlers of the service's reports. Every report handler runs
// guarded, so a failure in one ends only that handler. Nothing of the game waits for any of it.
class Adverts {
public:
    explicit Adverts(MainClass& main);

    void initGame();
    // Banner show and hide: with no view, or when the service refuses, nothing happens.
    void showBannerAd();
    void hideBannerAd();
    // The AdvertBreak's request: shows a loaded interstitial, or asks for one to load.
    void showInterstitialAd();
    void loadInterstitialAd();

    std::string _bannerId, _interstitialId, _rewardId;
    std::shared_ptr<rt::BannerView> adView;
    std::shared_ptr<rt::Interstitial> interstitial;
    std::shared_ptr<rt::RewardedVideo> rewardedVideoAd;
    std::shared_ptr<rt::ConsentInformation> consentInformation;

private:
    void initAds();
    void initialisedHandler();
    void initAdmob();
    void requestTracking();
    void requestConsent();
    void showAdTop();
    void adViewHandedOver(std::shared_ptr<rt::BannerView> view);
    void rewardVideoLoadNewOne();

    void onReceiveAd();
    void interstitial_failedToShowHandler(const rt::AdReport& r);
    void interstitial_dismissedHandler();
    void updateSuccessHandler();
    void updateFailureHandler(const rt::AdReport& r);
    void loadFormSuccessHandler();
    void idfaCompleteHandler(const std::string& identifier, bool limitAdTracking);

    void trace(std::string line);
    rt::AdService& ads();
    // A report handler: runs `work` guarded, and not at all once the game is gone.
    std::function<void()> guarded(const std::string& name, std::function<void()> work);
    std::function<void(const rt::AdReport&)> guardedReport(const std::string& name,
                                                           std::function<void(const rt::AdReport&)> work);

    MainClass& main_;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace shell
