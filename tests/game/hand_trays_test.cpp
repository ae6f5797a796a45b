#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "tests/game/hand_design_fixture.h"

namespace {

using design::hand::kHandFamilies;
using design::hand::kPolish;
using design::hand::kStickers;

class HandTraysTest : public HandDesignTest {
protected:
    rt::Clip* pressedAt(const std::string& path) { return game.runtime.stage().hitTest(centre(path)).get(); }
    bool takesPress(const std::string& path) {
        rt::Point p = centre(path);
        return p.x >= 0 && p.x <= 800 && p.y >= 0 && p.y <= 480 && pressedAt(path) == &clip(path);
    }
    double stripY() { return clip("panel.Mdd1").y; }
};

// The strip: down at entry with p1 to p3 in reach, up with p4 and p5; each arrow works only at
// its end of the strip's travel and never while it slides; HoverGrow follows the working arrow.
TEST_F(HandTraysTest, TheArrowsScrollTheStripBetweenItsEnds) {
    EXPECT_EQ(stripY(), 531);
    EXPECT_TRUE(clip("panel.arrs1").pressable);
    EXPECT_TRUE(clip("panel.arrs2").pressable);
    EXPECT_EQ(frameOf("panel.arrs2"), 2);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(takesPress("panel.Mdd1.p" + std::to_string(k)), k <= 3) << k;
    EXPECT_TRUE(takesPress("panel.arrs1"));
    EXPECT_TRUE(takesPress("panel.arrs2"));

    int before = clicks();
    tap("panel.arrs2");
    EXPECT_EQ(clicks(), before + 1);
    game.advanceMs(1100);
    EXPECT_EQ(stripY(), 531) << "the strip is already down";
    EXPECT_EQ(traced("y:531"), 1u);

    tap("panel.arrs1");
    EXPECT_FALSE(clip("panel.arrs1").pressable);
    EXPECT_EQ(frameOf("panel.arrs1"), 2);
    EXPECT_TRUE(clip("panel.arrs2").pressable);
    EXPECT_EQ(frameOf("panel.arrs2"), 1);
    EXPECT_TRUE(clip("panel.arrs2").has(rt::EventType::RollOver, "itemOverFun"));
    EXPECT_FALSE(clip("panel.arrs1").has(rt::EventType::RollOver, "itemOverFun"));
    game.advanceMs(300);
    tap("panel.arrs2");
    game.advanceMs(800);
    EXPECT_EQ(stripY(), 215) << "a press during the slide only clicks";
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(takesPress("panel.Mdd1.p" + std::to_string(k)), k > 3) << k;

    tap("panel.arrs2");
    game.advanceMs(1100);
    EXPECT_EQ(stripY(), 531);
    EXPECT_TRUE(clip("panel.arrs1").pressable);
    EXPECT_TRUE(clip("panel.arrs1").has(rt::EventType::RollOver, "itemOverFun"));
    EXPECT_FALSE(clip("panel.arrs2").pressable);
}

// The CategoryButtons work from the CategoryTray's arrival on; the ItemButtons of a family shown
// the first time from the ItemTray's arrival on.
TEST_F(HandTraysTest, ButtonsAreArmedOnceTheirTrayHasArrived) {
    main().gotoScreen("selectPage");
    main().gotoScreen("level3");
    game.advanceMs(500);
    tap("panel.Mdd1.p1");
    EXPECT_EQ(frameOf("paneld1"), 1);
    EXPECT_GT(clip("panel").x, 673.45) << "the press only clicked";
    game.advanceMs(600);
    for (int k = 1; k <= 5; ++k) EXPECT_TRUE(clip("panel.Mdd1.p" + std::to_string(k)).pressable);

    tap("panel.Mdd1.p2");
    game.advanceMs(1500);
    tap(itemButton(kStickers, 1));
    EXPECT_EQ(held(), 1) << "the ItemTray is still sliding in";
    game.advanceMs(600);
    EXPECT_EQ(clip("paneld1").x, 724.5);
    EXPECT_EQ(clip("paneld1").y, 324.6);
    tap(itemButton(kStickers, 1));
    EXPECT_EQ(held(), 49);
    EXPECT_TRUE(stageHas(rt::EventType::Release, "upfunnn1"));
}

// Two CategoryButtons during the CategoryTray's slide out: the later family opens, once.
TEST_F(HandTraysTest, CategoryButtonsDuringTheCategoryTraysSlides) {
    tap("panel.Mdd1.p1");
    game.advanceMs(300);
    tap("panel.Mdd1.p3");
    int sounds = appears();
    game.advanceMs(1000);
    EXPECT_EQ(clip("panel").x, 1000);
    EXPECT_EQ(appears(), sounds + 1) << "one slide in";
    game.advanceMs(1100);
    EXPECT_EQ(frameOf("paneld1"), 3);
    EXPECT_TRUE(clip(itemButton(kHandFamilies[2], 1)).pressable);

    // Pressed while the CategoryTray slides back after a close, a CategoryButton sends it out
    // again; the family opened before works while the ItemTray slides in.
    tap("paneld1.closebtn");
    game.advanceMs(1500);
    EXPECT_LT(clip("panel").x, 1000);
    tap("panel.Mdd1.p3");
    game.advanceMs(1500);
    EXPECT_EQ(clip("panel").x, 1000);
    tap(itemButton(kHandFamilies[2], 2));
    EXPECT_EQ(held(), 56) << "armed from before, while the ItemTray slides in";
    game.advanceMs(600);
    EXPECT_EQ(clip("paneld1").x, 724.5);
}

// Close puts the held item down at once and again when the ItemTray is out, and the ring it
// previewed goes with it each time; the hand stays as it is.
TEST_F(HandTraysTest, CloseReleasesTheHeldItemTwice) {
    pick(kHandFamilies[3], 2);
    EXPECT_EQ(held(), 62);
    int before = clicks();
    tap("paneld1.closebtn");
    EXPECT_EQ(clicks(), before + 2) << "its own click and the stage's";
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(pointerShown());
    EXPECT_EQ(frameOf(inHand("rings_mc")), 1) << "no ghost of the ring left";
    game.advanceMs(500);
    tap(itemButton(kHandFamilies[3], 5));
    EXPECT_EQ(held(), 65) << "picked while the ItemTray slides out";
    EXPECT_EQ(clip(inHand("rings_mc")).alpha, 0.5);
    game.advanceMs(600);
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(dragging());
    EXPECT_EQ(frameOf(inHand("rings_mc")), 1);
    game.advanceMs(1100);
    EXPECT_EQ(clip("panel").x, 673.45);
    EXPECT_EQ(clip("panel").y, 148.15);
}

// The slides' completions act only in their visit: after a MenuExit during a slide they play no
// sound on the LevelSelectScreen.
TEST_F(HandTraysTest, TrayCompletionsDoNothingOffTheScreen) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"category out", [this] { tap("panel.Mdd1.p1"); }},
        {"item tray in", [this] {
             tap("panel.Mdd1.p1");
             game.advanceMs(1100);
         }},
        {"closed", [this] {
             openCategory(2);
             tap("paneld1.closebtn");
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterStudio();
        c.start();
        tap("menubtn3");
        EXPECT_EQ(main().label(), "selectPage");
        int sounds = appears();
        game.advanceMs(2500);
        EXPECT_EQ(appears(), sounds);
    }
}

// Each visit arms its buttons afresh (the loops start at 1 every time) and finds the screen's
// own clips, the NailMarker among them, as the layout makes them.
TEST_F(HandTraysTest, EveryVisitArmsItsButtonsAndStartsAfresh) {
    for (int visit = 1; visit <= 2; ++visit) {
        SCOPED_TRACE(visit);
        EXPECT_EQ(frameOf("stt"), 1);
        EXPECT_FALSE(shows(layer(kPolish, 4, 2)));
        pick(kPolish, 4);
        EXPECT_EQ(held(), 15);
        dropOn(nail(2));
        EXPECT_EQ(frameOf("stt"), 3);
        tap("nextBtn1");
        game.advanceMs(1100);
        EXPECT_EQ(main().label(), "selectPage");
        enterStudio();
    }
}

}  // namespace
