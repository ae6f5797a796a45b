#include "shell/main_class.h"

namespace shell {

void MainClass::gamesUrl(rt::Event&) {
    sounds.rollsound();
    at("topads").visible = false;
    if (rt::Clip* panel = root().find("ad_mc2")) panel->visible = true;
    adverts.hideBannerAd();
}

}  // namespace shell
