/*
 * Checks how the foot screen's clips are built and placed, by reading their frames, children and
 * bounds and by hit-testing the stage. The tests change the screen by jumping a clip's frame,
 * tapping an arrow or opening a tray, then measure again; after a tap the game clock has to
 * advance before positions mean anything. A usable target is judged in two halves: expectPressable
 * asks whether its centre takes the press, expectApart whether its box keeps its distance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/foot/layout/foot_geometry.h"
#include "tests/game/foot_fixture.h"

namespace {

class FootLayoutTest : public FootTest {
protected:
    // How far apart two boxes are: the larger of their horizontal and vertical gaps.
    static double gap(const rt::Rect& a, const rt::Rect& b) {
        // Boxes spanning x 0 to 10 and 30 to 40 in the same row give 20. Overlapping boxes give a
        // negative number, so they fail the 16 px check as well.
        return std::max({b.left - a.right, a.left - b.right, b.top - a.bottom, a.top - b.bottom});
    }
    // Each of the screen's own targets stands 16 px (a HotSpot) clear of every other target shown.
    void expectApart(const std::vector<std::string>& own, const std::vector<std::string>& others) {
        for (size_t i = 0; i < own.size(); ++i) {
            // Starting after i compares each pair once and never a box with itself, which would
            // come out negative. The others are compared with own, not among themselves.
            std::vector<std::string> rest(own.begin() + long(i) + 1, own.end());
            rest.insert(rest.end(), others.begin(), others.end());
            for (const std::string& other : rest)
                EXPECT_GE(gap(clip(own[i]).bounds(), clip(other).bounds()), 16) << own[i] << " and " << other;
        }
    }
    // The hit must be this very clip: a child or a cover that takes the press at the centre fails
    // the check.
    void expectPressable(const std::string& path) {
        EXPECT_EQ(game.runtime.stage().hitTest(centre(path)).get(), &clip(path)) << path << " takes its press";
    }
};

TEST_F(FootLayoutTest, TheFootsClipsHaveTheFramesAndChildrenItsCodeUses) {
    for (int f = 1; f <= 6; ++f)
        for (int k = 1; k <= design::kKinds; ++k) {
            rt::Clip& kind = clip(kindClip(f, k));
            SCOPED_TRACE(kindClip(f, k));
            EXPECT_EQ(kind.totalFrames(), 2);
            EXPECT_EQ(kind.currentFrame(), 1);
            EXPECT_TRUE(kind.children().empty()) << "frame 1 shows nothing of its kind";
            // The layers exist only on frame 2, so they can be looked up only after this jump.
            kind.gotoAndStop(2);
            ASSERT_EQ(kind.children().size(), size_t(design::kNails));
            for (int n = 1; n <= design::kNails; ++n) {
                rt::Clip& layer = kind.child(family(f).layer(k, n));
                EXPECT_FALSE(layer.visible) << "arriving on frame 2 hides every layer";
                // A quarter of the nail's width is allowed either way: 5 px for a nail 20 px wide.
                EXPECT_NEAR(layer.bounds().centre().x, centre(nail(n)).x, clip(nail(n)).bounds().width() / 4)
                    << "layer " << n << " stands on its toe";
                if (f == 4 || f == 5) {  // rings and bands
                    EXPECT_GE(layer.bounds().width(), clip(nail(n)).bounds().width() / 2)
                        << "layer " << n << " is drawn across its toe, not shrunk to a point";
                }
            }
        }
    EXPECT_EQ(clip("panel1").totalFrames(), 6);
    for (int f = 1; f <= 6; ++f) {
        // A page's buttons are present only while the tray stands on its frame, so each page is
        // entered before its paths are looked up.
        clip("panel1").gotoAndStop(f);
        for (int k = 1; k <= design::kKinds; ++k) EXPECT_TRUE(main().root().find(itemButton(f, k))) << itemButton(f, k);
        EXPECT_TRUE(main().root().find("panel1.refreshbtn"));
        EXPECT_TRUE(main().root().find("panel1.closebtn"));
    }
    for (const char* arrow : {"panel.arrss1", "panel.arrss2"}) {
        EXPECT_EQ(clip(arrow).totalFrames(), 2);
        EXPECT_TRUE(clip(arrow).children().empty()) << arrow << " is a leaf, so the press names it";
    }
    EXPECT_EQ(clip("stt").totalFrames(), 6);
    EXPECT_EQ(clip("stt").currentFrame(), 1);
}

// With the strip at its start p1 to p3 take their presses, at its other end p4 to p6; every
// target stands clear of every other, and no tray comes over a toe nail.
TEST_F(FootLayoutTest, TargetsStandApartAndTheTraysClearOfTheToes) {
    const std::vector<std::string> shared = {"snd_mc", "snd_mc1", "moregames3"};
    std::vector<std::string> screen = {"menubtn5", "moregames4", "nextBtn1", "panel.arrss1", "panel.arrss2"};
    for (int k = 1; k <= 3; ++k) screen.push_back("panel.Mdd1.p" + std::to_string(k));
    for (const std::string& path : screen) expectPressable(path);
    expectApart(screen, shared);

    tap("panel.arrss1");
    game.advanceMs(1100);
    for (int k = 4; k <= 6; ++k) {
        expectPressable("panel.Mdd1.p" + std::to_string(k));
        // The five fixed buttons hold slots 0 to 4, so p4 to p6 overwrite p1 to p3 in slots 5 to
        // 7.
        screen[5 + k - 4] = "panel.Mdd1.p" + std::to_string(k);
    }
    expectApart(screen, shared);
    for (int n = 1; n <= design::kNails; ++n)
        EXPECT_FALSE(clip("panel").bounds().overlaps(clip(nail(n)).bounds())) << "toe nail " << n;

    for (int f = 1; f <= 6; ++f) {
        open(f);
        std::vector<std::string> tray = {"panel1.refreshbtn", "panel1.closebtn", "menubtn5", "moregames4", "nextBtn1"};
        for (int k = 1; k <= design::kKinds; ++k) tray.push_back(itemButton(f, k));
        for (const std::string& path : tray) expectPressable(path);
        expectApart(tray, shared);
        for (int n = 1; n <= design::kNails; ++n)
            EXPECT_FALSE(clip("panel1").bounds().overlaps(clip(nail(n)).bounds())) << "toe nail " << n;
    }
}

// While the strip slides, a CategoryButton outside the tray's window is covered: it neither
// shows over the sound toggles and the NextButton nor takes a press there. Both ways.
TEST_F(FootLayoutTest, TheSlidingStripIsCoveredOutsideTheTraysWindow) {
    namespace g = design::foot::geometry;
    // The window's edges are relative to the tray; adding its resting y makes them comparable with
    // the buttons' centres on the stage.
    const double windowTop = g::kCategoryTrayIn.y + g::kTrayWindowTop;
    const double windowBottom = g::kCategoryTrayIn.y + g::kTrayWindowBottom;
    bool metOne = false;
    // The order matters: arrss2 works only once the strip has reached its far end, which the ten
    // 100 ms steps after arrss1 allow for.
    for (const char* arrow : {"panel.arrss1", "panel.arrss2"}) {
        tap(arrow);
        for (int ms = 100; ms <= 1000; ms += 100) {
            game.advanceMs(100);
            for (int k = 1; k <= 6; ++k) {
                rt::Point c = centre("panel.Mdd1.p" + std::to_string(k));
                bool onStage = c.y > 0 && c.y < 480;
                // Inside the window a button may take its press, and off the stage nothing can be
                // pressed, so both are skipped.
                if (!onStage || (c.y >= windowTop && c.y <= windowBottom)) continue;
                metOne = true;
                rt::Clip* target = game.runtime.stage().hitTest(c).get();
                // The hit may be a clip deep inside the strip, so every ancestor is compared too.
                // Hitting nothing at all passes.
                for (rt::Clip* up = target; up; up = up->parent())
                    EXPECT_NE(up, &clip("panel.Mdd1")) << arrow << " " << ms << " ms: p" << k << " at y " << c.y;
            }
        }
    }
    EXPECT_TRUE(metOne) << "the slide takes buttons past the window's edges";
}

// Out at x 1000 the trays are wholly off the stage; the ClosingScreen's clips wait out of view.
TEST_F(FootLayoutTest, WhatWaitsOffTheStageIsWhollyOff) {
    for (int f = 1; f <= 6; ++f) {
        clip("panel1").gotoAndStop(f);
        EXPECT_GE(clip("panel1").bounds().left, 800) << "page " << f;
    }
    // The tray stands in view when the test begins, so it is put at its outer position by hand
    // instead of being slid there.
    clip("panel").x = 1000;
    EXPECT_GE(clip("panel").bounds().left, 800);
    EXPECT_GE(clip("replayBut").bounds().left, 800);
    EXPECT_GE(clip("pank_mc").x, 800);
    EXPECT_FALSE(clip("rate").visible);
    EXPECT_EQ(clip("replayBut").scaleX, 1);
    EXPECT_EQ(clip("replayBut").scaleY, 1);
    rt::Rect moreGames = clip("moregames4").bounds();
    EXPECT_TRUE(moreGames.left >= 0 && moreGames.right <= 800 && moreGames.top >= 0 && moreGames.bottom <= 480)
        << "the foot's own MoreGamesButton stands on the stage";
}

}  // namespace
