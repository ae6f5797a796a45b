/*
 * Plays the mixing stage up to a chosen move with the fixture's playBefore, leaves it by the
 * finish button or the menu button, and checks the state of the level select screen. Each test
 * then taps iconMc1 to enter again, because something left behind by the first visit may show only
 * in the second. Time is the game's virtual clock, so timers come due as the tests advance it.
 */
#include <gtest/gtest.h>

#include <string>

#include "tests/game/mixing_fixture.h"

namespace {

class MixingExitTest : public MixingTest {
protected:
    bool stageHandlersRegistered() {
        // True while even one of the two handlers remains, so EXPECT_FALSE on it proves that both
        // are gone.
        return stageHas(rt::EventType::Press, "downfun1") || stageHas(rt::EventType::Release, "upFun1");
    }
    int errorLines() {
        int n = 0;
        for (const std::string& line : game.trace.lines()) n += line.find("Error") != std::string::npos;
        return n;
    }
};

TEST_F(MixingExitTest, TheFinishOpensTheManicureAndLeavesTheMixingIconDoneAndPressable) {
    playBefore("finish");
    EXPECT_EQ(main().selectNo1, 0);
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(frameOf(slot(k)), 1) << "slot " << k;
    tapOn("txtPanel.nextBut1");

    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_EQ(main().selectNo1, 1);
    EXPECT_FALSE(stageHandlersRegistered());
    EXPECT_TRUE(stageHas(rt::EventType::Press, "downfun10"));
    rt::Clip& mixing = clip("iconMc1");
    EXPECT_EQ(mixing.currentFrame(), 3);
    EXPECT_TRUE(mixing.visible);
    EXPECT_TRUE(mixing.pressable);
    EXPECT_TRUE(mixing.pointerEnabled);
    EXPECT_EQ(frameOf("iconMc2"), 1);
    EXPECT_TRUE(clip("iconMc2").pointerEnabled);
    EXPECT_EQ(frameOf("iconMc3"), 2);
    EXPECT_FALSE(clip("iconMc3").pointerEnabled);
    EXPECT_EQ(errorLines(), 0);

    // The done icon opens the stage again, from its first step.
    game.advanceMs(1100);
    tapOn("iconMc1");
    EXPECT_EQ(main().label(), "level1");
    EXPECT_FALSE(clip("txtPanel").visible);
    EXPECT_FALSE(clip("MachineMc").visible);
    // Playing the stage through had brought the slots to frame 1, so frame 3 shows that entering
    // resets them.
    for (int k = 1; k <= 6; ++k) EXPECT_EQ(frameOf(slot(k)), 3);
    game.advanceMs(400);
    EXPECT_TRUE(clip("txtPanel").visible);
    EXPECT_EQ(frameOf("txtPanel"), 1);
    EXPECT_EQ(main().selectNo1, 1);
}

// The MenuExit puts the carried item down (it used to stay carried into the next visit).
TEST_F(MixingExitTest, TheMenuExitPutsDownACarriedItem) {
    playBefore("jar ingredient 1");
    press("iconS");
    rt::Point jar = centre(area(1));
    // A release away from the jar leaves the item on the pointer, which sets up an exit while
    // carrying.
    game.release({760, 60});
    ASSERT_TRUE(carrying());

    int clicksBefore = clicks();
    tapOn("menubtn1");
    EXPECT_EQ(clicks(), clicksBefore + 1);
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_FALSE(stageHandlersRegistered());
    EXPECT_EQ(main().selectNo1, 0);
    EXPECT_EQ(cursor().currentFrame(), 1);
    EXPECT_FALSE(carrying());
    EXPECT_TRUE(pointerShown());

    game.advanceMs(1100);
    tapOn("iconMc1");
    ASSERT_EQ(main().label(), "level1");
    // With nothing carried, a release over the jar must not count as a drop, so jarW stays on
    // frame 1; the real drop further down takes it to frame 2.
    game.release(jar);
    EXPECT_FALSE(carrying());
    EXPECT_EQ(frameOf("instPanel.jarW"), 1);

    // The new visit offers the ingredient again and takes the drop as usual.
    playBefore("jar ingredient 1", "intro");
    carry("iconS", area(1));
    EXPECT_EQ(cursor().currentFrame(), 1);
    EXPECT_EQ(frameOf("instPanel.jarW"), 2);
    EXPECT_EQ(errorLines(), 0);
}

TEST_F(MixingExitTest, AStepTimerFiringOnTheLevelSelectScreenDoesNothing) {
    playBefore("switch on");
    tapOn(area(2));  // funMm4 is due in 500 ms
    tapOn("menubtn1");
    int appearsBefore = appears();
    // Counted after the exit, so that its own trace lines are left out; the 2000 ms wait then runs
    // well past the timer's 500 ms.
    size_t linesBefore = game.trace.lines().size();
    game.advanceMs(2000);
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_EQ(appears(), appearsBefore);
    EXPECT_EQ(game.trace.lines().size(), linesBefore);
    EXPECT_FALSE(stageHandlersRegistered());

    tapOn("iconMc1");
    game.advanceMs(3000);
    EXPECT_EQ(arrowFrame(), 1) << "the new visit starts again from its first step";
    EXPECT_EQ(frameOf("instPanel.onSc"), 1);
    EXPECT_EQ(clip("iconS").x, 1200);
}

}  // namespace
