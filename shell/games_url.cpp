/*
 * Swaps the topads clip for the ad_mc2 panel and hides the banner.
 */
#include "shell/main_class.h"

namespace shell {

void MainClass::gamesUrl(rt::Event&) {
    sounds.rollsound();
    at("topads").visible = false;
    at("ad_mc2").visible = true;
    adverts.hideBannerAd();
}

}  // namespace shell
