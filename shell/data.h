#pragma once

#include <string>

namespace shell {

// The game's settings: advert unit identifiers, whether adverts are off, and where the
// cross-promotion feeds and the store page are. Each can be set from outside (settings.h).
struct Data {
    std::string adMobBanner = "ca-app-pub-3940256099942544/6300978111";
    std::string adMobInterstitial = "ca-app-pub-3940256099942544/1033173712";
    std::string adMobReward;  // empty: no rewarded video is set up
    bool noAds = false;       // nothing sets it, so adverts always run
    // Scheme and host of the cross-promotion server, e.g. "https://promo.example"; empty: the
    // feeds are not requested.
    std::string promoServer;
    // The game's application identifier in the store, for the rate prompt's link.
    std::string appId = "com.nailsalon.studio";
};

}  // namespace shell
