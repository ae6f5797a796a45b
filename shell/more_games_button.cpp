/*
 * Shows ad_mc2 in place of the advert strip and banner until Mobile::closeAd2() hides it.
 */
#include "shell/main_class.h"

namespace shell {

void MainClass::openMoreGames(rt::Event&) {
    sounds.rollsound();
    at("topads").visible = false;
    at("ad_mc2").visible = true;
    adverts.hideBannerAd();
}

}  // namespace shell
