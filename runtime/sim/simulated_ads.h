#pragma once

#include <vector>

#include "runtime/headless/scripted_ads.h"
#include "runtime/services/overlay.h"

namespace rt {

// The windowed player's advert service: it answers like a real one, a little later, and draws
// what a player would see above the stage: the banner as a strip at the top centre, an
// interstitial over the whole stage and the consent form, each closed by a press. Tracking is
// not supported.
class SimulatedAds : public ScriptedAds, public OverlaySource {
public:
    struct Options {
        bool supported = true;    // false: the service reports no support at all
        bool askConsent = false;  // true: a consent form is available and consent is required
    };

    static constexpr int kInitialiseMs = 300;
    static constexpr int kLoadMs = 600;
    static constexpr int kAnswerMs = 100;
    static constexpr Rect kBannerArea{240, 0, 560, 50, false};

    SimulatedAds() : SimulatedAds(Options{}) {}
    explicit SimulatedAds(Options options);

    std::vector<Box> overlays() const override;
    bool pointerDown(Point p) override;
};

}  // namespace rt
