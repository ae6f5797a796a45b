#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "tests/game/hand_design_fixture.h"

namespace {

using design::ItemFamily;
using design::hand::kHandFamilies;
using design::hand::kNailDecor;
using design::hand::kPolish;

class HandLayoutTest : public HandDesignTest {
protected:
    // The gap between two boxes: 0 where they touch or overlap.
    static double gap(const rt::Rect& a, const rt::Rect& b) {
        double dx = std::max({0.0, b.left - a.right, a.left - b.right});
        double dy = std::max({0.0, b.top - a.bottom, a.top - b.bottom});
        return std::max(dx, dy);
    }
    rt::Rect box(const std::string& path) { return clip(path).bounds(); }
};

// Each layer shows on its own nail; the nails, the ring and the band lie apart, so one HotSpot
// (16 px) never meets two of them.
TEST_F(HandLayoutTest, LayersLieOnTheirNailsAndTargetsLieApart) {
    for (const ItemFamily* family : {&kHandFamilies[0], &kHandFamilies[1], &kHandFamilies[2]}) {
        for (int k = 1; k <= 6; ++k) {
            if (*family->familyClip) clip(inHand(family->familyClip)).gotoAndStop(2);
            rt::Clip& kind = clip(inHand(family->kindClip(k)));
            kind.gotoAndStop(2);
            for (int n = 1; n <= 5; ++n) {
                rt::Rect layer = kind.child(family->layer(k, n)).bounds();
                rt::Point c = layer.centre();
                EXPECT_TRUE(box(nail(n)).contains(c)) << family->layer(k, n);
            }
        }
    }
    clip(inHand("rings_mc")).gotoAndStop(2);
    clip(inHand("bands_mc")).gotoAndStop(2);
    for (int a = 1; a <= 5; ++a) {
        for (int b = a + 1; b <= 5; ++b) EXPECT_GT(gap(box(nail(a)), box(nail(b))), 16) << a << " " << b;
        EXPECT_GT(gap(box(nail(a)), box(inHand("rings_mc"))), 16) << a;
        EXPECT_GT(gap(box(nail(a)), box(inHand("bands_mc"))), 16) << a;
    }
}

// A ring or band is worn on one finger, and the player drops it on that finger: the clip's area
// (what the drop tests) lies under one nail, below it, no wider than a finger, and the same for
// every kind.
TEST_F(HandLayoutTest, RingAndBandAreWornOnTheFingerTheyAreDroppedOn) {
    constexpr double kFingerWidth = 60;
    for (auto [clipName, finger] : {std::pair{"rings_mc", 4}, std::pair{"bands_mc", 3}}) {
        rt::Clip& worn = clip(inHand(clipName));
        worn.gotoAndStop(2);
        const rt::Rect area = worn.bounds();
        const rt::Rect under = box(nail(finger));
        EXPECT_NEAR(area.centre().x, under.centre().x, under.width() / 4) << clipName;
        EXPECT_LE(area.width(), kFingerWidth) << clipName;
        EXPECT_GT(area.top, under.bottom) << clipName;
        for (int frame = 3; frame <= 7; ++frame) {
            worn.gotoAndStop(frame);
            EXPECT_EQ(worn.bounds().left, area.left) << clipName << " frame " << frame;
            EXPECT_EQ(worn.bounds().bottom, area.bottom) << clipName << " frame " << frame;
        }
    }
}

// Bottom to top on a nail: polish, the nail decor's patterns, a sticker; the ring and band over
// all of them, so that no layer hides one the player put on after it in that order.
TEST_F(HandLayoutTest, LayersStackAsTheyAreWorn) {
    const std::vector<std::string> bottomToTop = {"polish_mc", "qw1_mc", "qw2_mc", "qw3_mc", "qw4_mc", "qw5_mc",
                                                  "qw6_mc",    "decs_mc", "rings_mc", "bands_mc"};
    std::vector<std::string> drawn;
    for (const rt::ClipPtr& child : clip(kHand).children())
        if (std::find(bottomToTop.begin(), bottomToTop.end(), child->name()) != bottomToTop.end())
            drawn.push_back(child->name());
    EXPECT_EQ(drawn, bottomToTop);
}

// The refresh and close buttons stand well apart from the polish ItemButtons, whose release
// changes the held colour.
TEST_F(HandLayoutTest, TrayButtonsStandApartFromThePolishButtons) {
    openCategory(1);
    for (int k = 1; k <= 6; ++k)
        for (const char* button : {"paneld1.refreshbtn", "paneld1.closebtn"})
            EXPECT_GE(gap(box(itemButton(kPolish, k)), box(button)), 16) << k << " " << button;
}

TEST_F(HandLayoutTest, TheMarkerMarksEachNailAndTheFirstDecorClipShowsOnlyItsOwnLayers) {
    for (int n = 1; n <= 5; ++n) {
        clip("stt").gotoAndStop(n + 1);
        EXPECT_TRUE(box(nail(n)).contains(clip("stt.str").bounds().centre())) << n;
        EXPECT_TRUE(clip("stt.str").isPlaying());
    }
    rt::Clip& first = clip(inHand(kNailDecor.kindClip(1)));
    first.gotoAndStop(2);
    EXPECT_EQ(first.children().size(), 30u);
    for (int k = 2; k <= 6; ++k)
        for (int n = 1; n <= 5; ++n) EXPECT_FALSE(first.child(kNailDecor.layer(k, n)).visible);
}

}  // namespace
