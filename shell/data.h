#pragma once

#include <string>

namespace shell {

// The game's settings: advert unit identifiers and whether adverts are off.
struct Data {
    std::string adMobBanner = "ca-app-pub-3940256099942544/6300978111";
    std::string adMobInterstitial = "ca-app-pub-3940256099942544/1033173712";
    std::string adMobReward;  // empty: no rewarded video is set up
    bool noAds = false;       // nothing sets it, so adverts always run
};

}  // namespace shell
