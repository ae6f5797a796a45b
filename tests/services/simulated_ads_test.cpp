/*
 * Drives the simulated advert service with a clock that moves only when a test says so. Requests
 * are answered through callbacks once the clock has passed the service's own delay constants, so
 * each test asks, advances the time and then looks. What would be on screen is read from the
 * overlays, and presses are fed in by pointerDown, which returns whether the advert took them.
 */
#include "runtime/sim/simulated_ads.h"

#include <gtest/gtest.h>

namespace {

using rt::SimulatedAds;

struct Player {
    Player() : Player(SimulatedAds::Options{}) {}
    // The clock is declared first, so it is already built when it is attached and is destroyed
    // after the service that uses it.
    explicit Player(SimulatedAds::Options options) : ads(options) { ads.attach(clock); }
    // The scheduler's unit is a thousandth of a millisecond: waiting 60000 ms adds 60,000,000. The
    // product is an int, so ms must stay at or below 2,147,483.
    void waitMs(int ms) { clock.advanceTo(clock.now() + ms * 1000); }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        for (const auto& box : ads.overlays()) out.push_back(box.text);
        return out;
    }

    rt::Scheduler clock;
    SimulatedAds ads;
};

TEST(SimulatedAds, InitialisedShortlyAfterTheRequest) {
    Player p;
    bool initialised = false;
    p.ads.onInitialised("h", [&] { initialised = true; });
    p.ads.initialise();
    // Stopping one millisecond short and then adding it pins the callback to the exact delay.
    p.waitMs(SimulatedAds::kInitialiseMs - 1);
    EXPECT_FALSE(initialised);
    p.waitMs(1);
    EXPECT_TRUE(initialised);
    EXPECT_FALSE(p.ads.tracking().isSupported());
}

TEST(SimulatedAds, BannerIsAStripAtTheTopCentreThatKeepsItsPresses) {
    Player p;
    std::shared_ptr<rt::BannerView> view;
    p.ads.createBannerView([&](std::shared_ptr<rt::BannerView> v) { view = v; });
    p.waitMs(SimulatedAds::kAnswerMs);
    ASSERT_TRUE(view);
    EXPECT_TRUE(p.ads.overlays().empty()) << "not drawn before it is shown";
    // The same point is taken once the strip is shown, so a hidden banner must not swallow
    // presses.
    EXPECT_FALSE(p.ads.pointerDown({400, 20}));
    view->show();
    auto boxes = p.ads.overlays();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Advert");
    // Centred on 400 and 320 wide, the strip runs from 240 to 560. It is 50 high, so y = 20 falls
    // inside and y = 200 below.
    EXPECT_DOUBLE_EQ(boxes[0].area.centre().x, 400);
    EXPECT_DOUBLE_EQ(boxes[0].area.top, 0);
    EXPECT_DOUBLE_EQ(boxes[0].area.width(), 320);
    EXPECT_DOUBLE_EQ(boxes[0].area.height(), 50);
    EXPECT_TRUE(p.ads.pointerDown({400, 20}));
    EXPECT_FALSE(p.ads.pointerDown({400, 200})) << "the stage below the strip keeps its presses";
    view->hide();
    EXPECT_TRUE(p.ads.overlays().empty());
}

TEST(SimulatedAds, InterstitialCoversTheStageUntilAPressClosesIt) {
    Player p;
    auto interstitial = p.ads.createInterstitial();
    int dismissed = 0;
    interstitial->on(rt::InterstitialReport::Dismissed, "d", [&](const rt::AdReport&) { ++dismissed; });
    interstitial->load();
    p.waitMs(SimulatedAds::kLoadMs);
    ASSERT_TRUE(interstitial->isLoaded());
    interstitial->show();
    // A whole minute passes to show that no timer closes the advert.
    p.waitMs(60000);
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"Advert - press to close"}));
    EXPECT_EQ(dismissed, 0);
    EXPECT_TRUE(p.ads.pointerDown({10, 470}));
    // The overlay goes at once with the press, while the dismissal report arrives only after the
    // answer delay.
    EXPECT_TRUE(p.ads.overlays().empty());
    p.waitMs(SimulatedAds::kAnswerMs);
    EXPECT_EQ(dismissed, 1);
}

TEST(SimulatedAds, ConsentFormOnlyWhenTheSettingAsksForConsent) {
    for (bool ask : {false, true}) {
        Player p({.supported = true, .askConsent = ask});
        auto info = p.ads.consent().consentInformation();
        EXPECT_EQ(info->isConsentFormAvailable(), ask);
        EXPECT_EQ(info->consentRequired(), ask);
    }
    Player p({.supported = true, .askConsent = true});
    int dismissed = 0;
    p.ads.consent().on(rt::ConsentReport::FormDismissed, "f", [&](const rt::AdReport&) { ++dismissed; });
    p.ads.consent().showForm();
    // The form is two boxes, one without text and then one with the caption.
    EXPECT_EQ(p.texts(), (std::vector<std::string>{"", "Consent form - press to close"}));
    EXPECT_TRUE(p.ads.pointerDown({0, 0}));
    p.waitMs(SimulatedAds::kAnswerMs);
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(p.ads.overlays().empty());
}

TEST(SimulatedAds, UnsupportedServiceSaysSo) {
    Player p({.supported = false});
    EXPECT_FALSE(p.ads.isSupported());
    EXPECT_FALSE(p.ads.isAdMobAvailable());
}

}  // namespace
