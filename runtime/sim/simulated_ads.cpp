#include "runtime/sim/simulated_ads.h"

#include "runtime/stage.h"

namespace rt {

namespace {

ScriptedAds::Config simulated(const SimulatedAds::Options& options) {
    ScriptedAds::Config c;
    c.mode = options.supported ? ScriptedAds::Mode::Supported : ScriptedAds::Mode::Unsupported;
    c.trackingSupported = false;
    c.consentFormAvailable = options.askConsent;
    c.consentRequired = options.askConsent;
    c.dismissAtOnce = false;
    c.initialiseDelay = SimulatedAds::kInitialiseMs;
    c.loadDelay = SimulatedAds::kLoadMs;
    c.answerDelay = SimulatedAds::kAnswerMs;
    return c;
}

const Rect kWholeStage = Rect::of(0, 0, Stage::kWidth, Stage::kHeight);
const Rect kFormArea = Rect::of(200, 110, 400, 260);

}  // namespace

SimulatedAds::SimulatedAds(Options options) : ScriptedAds(simulated(options)) {}

// Drawn bottom to top: banner, interstitial, consent form.
std::vector<OverlaySource::Box> SimulatedAds::overlays() const {
    std::vector<Box> boxes;
    if (bannerState() == BannerState::Shown) boxes.push_back({kBannerArea, rgb(0xf4e04d), "Advert"});
    if (interstitialShowing()) boxes.push_back({kWholeStage, rgb(0x1d3557), "Advert - press to close"});
    if (formShowing()) {
        boxes.push_back({kWholeStage, rgb(0x000000, 140), ""});
        boxes.push_back({kFormArea, rgb(0xf1faee), "Consent form - press to close"});
    }
    return boxes;
}

// The form and the interstitial cover the stage, so any press closes the top one; a press on
// the banner is kept from the stage and does nothing more.
bool SimulatedAds::pointerDown(Point p) {
    if (formShowing()) {
        dismissForm();
        return true;
    }
    if (interstitialShowing()) {
        dismissInterstitial();
        return true;
    }
    return bannerState() == BannerState::Shown && kBannerArea.contains(p);
}

}  // namespace rt
