#include <gtest/gtest.h>

#include <string>

#include "tests/game/foot_fixture.h"

namespace {

class FootExitTest : public FootTest {
protected:
    int finishes() { return game.sound.starts("finalsnd"); }
};

TEST_F(FootExitTest, NextSlidesTheTraysAwayAndTheClosingScreenFollows) {
    int clicks0 = clicks(), appears0 = appears(), finishes0 = finishes();
    tap("nextBtn1");
    EXPECT_EQ(clicks(), clicks0) << "no click: the stage handler is gone before the press reaches it";
    EXPECT_EQ(appears(), appears0 + 1);
    EXPECT_EQ(finishes(), finishes0 + 1);
    EXPECT_FALSE(stageHas(rt::EventType::Press, "downn1"));
    EXPECT_FALSE(clip("nextBtn1").has(rt::EventType::Press, "nesw"));
    EXPECT_TRUE(clip("menubtn5").has(rt::EventType::Press, "menus6")) << "the MenuExit stays armed";
    EXPECT_TRUE(stageHas(rt::EventType::Move, "mmove_Fun"));
    tap("nextBtn1");
    EXPECT_EQ(finishes(), finishes0 + 1) << "a second press during the slide does nothing";

    // 990 and then 20 ms put the checks on either side of the 1000 ms mark, at 990 and 1010.
    game.advanceMs(990);
    EXPECT_FALSE(clip("rate").visible);
    game.advanceMs(20);
    EXPECT_TRUE(clip("rate").visible) << "the ClosingScreen step, 1000 ms after the press";
    // One sound came with the press on Next and the second comes with the step.
    EXPECT_EQ(appears(), appears0 + 2);
    game.advanceMs(100);
    for (const char* leaving : {"panel", "panel1", "nextBtn1"}) EXPECT_EQ(clip(leaving).x, 1000) << leaving;
    EXPECT_EQ(main().label(), "level5");
}

// Next puts the held colour down (it used to follow the pointer over the ClosingScreen): the
// guard that stays shows the system pointer, and a release over a nail paints nothing.
TEST_F(FootExitTest, AColourHeldAtNextIsPutDownAndPaintsNothing) {
    open(1);
    pick(1, 2);
    game.move(centre("nextBtn1"));
    tap("nextBtn1");
    game.advanceMs(2100);
    game.move(centre(nail(2)));
    EXPECT_TRUE(pointerShown());
    EXPECT_FALSE(dragging());
    dropOn(2);
    EXPECT_EQ(shownOn(1, 2), 0);
    EXPECT_EQ(cursor().currentFrame(), 1);
}

// The MenuExit puts the held item down (it used to keep it dragged, the pointer hidden).
TEST_F(FootExitTest, TheMenuButtonLeavesAtOncePuttingDownWhatIsHeld) {
    open(6);
    pick(6, 3);
    int clicks0 = clicks();
    tap("menubtn5");
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_EQ(clicks(), clicks0 + 1) << "the LevelSelectScreen's click alone";
    for (auto [type, name] : {std::pair{rt::EventType::Release, "upfunnn"}, {rt::EventType::Press, "downn1"}})
        EXPECT_FALSE(stageHas(type, name)) << name;
    EXPECT_TRUE(stageHas(rt::EventType::Move, "mmove_Fun"));
    EXPECT_EQ(cursor().currentFrame(), 1);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(pointerShown());
    game.move({400, 300});
    EXPECT_TRUE(pointerShown()) << "the guard does nothing off the foot screen";

    // The next visit finds the foot as placed and doubles no handler.
    game.runtime.stage().off(rt::EventType::Press, "downfun10");
    main().gotoScreen("level5");
    game.advanceMs(1100);
    for (int f = 1; f <= 6; ++f)
        for (int n = 1; n <= design::kNails; ++n) EXPECT_EQ(shownOn(f, n), 0);
    clicks0 = clicks();
    tap("panel.Mdd1.p1");
    EXPECT_EQ(clicks(), clicks0 + 1);
}

// Between Next and the ClosingScreen step the MenuButton still leaves, and the step never comes:
// it belongs to the visit the player left (it used to sound on the LevelSelectScreen).
TEST_F(FootExitTest, TheMenuButtonAfterNextStillLeaves) {
    tap("nextBtn1");
    game.advanceMs(300);
    tap("menubtn5");
    ASSERT_EQ(main().label(), "selectPage");
    int appears0 = appears();
    game.advanceMs(800);
    EXPECT_EQ(appears(), appears0);
    EXPECT_EQ(main().label(), "selectPage");
}

}  // namespace
