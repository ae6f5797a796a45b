#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/game/foot_fixture.h"

namespace {

using FootTraysTest = FootTest;

using FootEntryTest = GameTest;

TEST_F(FootEntryTest, CategoryButtonsWorkOnlyOnceTheTrayHasArrived) {
    toSelect();
    game.runtime.stage().off(rt::EventType::Press, "downfun10");
    main().gotoScreen("level5");
    game.advanceMs(500);
    int before = clicks();
    tap("panel.Mdd1.p2");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(clip("panel1").currentFrame(), 1);
    game.advanceMs(600);
    EXPECT_EQ(clip("panel").x, 673.45) << "the tray stays in";
    for (int k = 1; k <= 6; ++k) {
        rt::Clip& button = clip("panel.Mdd1.p" + std::to_string(k));
        EXPECT_TRUE(button.has(rt::EventType::Press, "panelss1"));
        EXPECT_TRUE(button.pressable);
    }
}

// The strip moves only from rest at one end, by the arrow that works there; HoverGrow moves
// with the working arrow.
TEST_F(FootTraysTest, TheArrowsScrollTheStripBetweenItsEnds) {
    struct Step {
        const char* press;
        int waitMs;
        double stripY;
        int upFrame, downFrame;  // arrss1, arrss2
    };
    const Step steps[] = {
        {"arrss2", 1100, 531, 1, 2},  // at the start only arrss1 works
        {"arrss1", 0, 531, 2, 1},     // starts the slide
        {"arrss2", 1100, 62, 2, 1},   // during the slide: only a click
        {"arrss1", 0, 62, 2, 1},
        {"arrss2", 1100, 531, 1, 2},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.press);
        int before = clicks();
        tap(std::string("panel.") + s.press);
        EXPECT_EQ(clicks(), before + 1);
        game.advanceMs(s.waitMs);
        EXPECT_EQ(clip("panel.Mdd1").y, s.stripY);
        EXPECT_EQ(clip("panel.arrss1").currentFrame(), s.upFrame);
        EXPECT_EQ(clip("panel.arrss2").currentFrame(), s.downFrame);
        EXPECT_EQ(clip("panel.arrss1").pressable, s.upFrame == 1);
    }
    EXPECT_TRUE(clip("panel.arrss1").has(rt::EventType::RollOver, "itemOverFun"));
    EXPECT_FALSE(clip("panel.arrss2").has(rt::EventType::RollOver, "itemOverFun"));
}

TEST_F(FootTraysTest, TwoCategoryPressesDuringTheSlideOpenTheLaterOne) {
    tap("panel.Mdd1.p1");
    game.advanceMs(400);
    tap("panel.Mdd1.p3");
    game.advanceMs(2100);
    EXPECT_EQ(clip("panel1").currentFrame(), 3);
    EXPECT_EQ(clip("panel1").x, kItemTrayIn);
    EXPECT_TRUE(clip(item(3, 1)).has(rt::EventType::Press, "ndecorfunn"));
}

// The page's buttons are made afresh when the tray changes page, and kept when the same page
// is opened again.
TEST_F(FootTraysTest, ReopeningAPageKeepsItsButtonsAndAnotherPageMakesThemAnew) {
    open(1);
    std::weak_ptr<rt::Clip> first = clip(item(1, 1)).weak_from_this();
    tap("panel1.closebtn");
    game.advanceMs(2100);
    open(1);
    EXPECT_EQ(&clip(item(1, 1)), first.lock().get());
    open(2);
    open(1);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(clip(item(1, 1)).has(rt::EventType::Press, "npolishfunn1"));
}

TEST_F(FootTraysTest, ClosingPutsDownWhatIsHeldAndAgainOnceTheTrayHasLeft) {
    open(1);
    pick(1, 4);
    int before = clicks();
    tap("panel1.closebtn");
    EXPECT_EQ(clicks(), before + 2) << "its own click and the stage's";
    EXPECT_EQ(cursor().currentFrame(), 1);
    EXPECT_TRUE(pointerShown());
    game.advanceMs(300);
    pick(1, 2);  // the tray is still sliding out
    ASSERT_EQ(cursor().currentFrame(), 13);
    game.advanceMs(800);
    EXPECT_EQ(cursor().currentFrame(), 1);
    EXPECT_FALSE(dragging());
    game.advanceMs(1100);
    EXPECT_EQ(clip("panel").x, 673.45) << "the CategoryTray is back";
}

TEST_F(FootTraysTest, EachPickUpHoldsItsItemAndRegistersTheDropTable) {
    struct Case {
        int f, k, cursorFrame;
        const char* trace;  // "" for none
    };
    const Case cases[] = {{4, 3, 32, ""}, {5, 1, 37, ""}, {6, 6, 48, ""}, {2, 1, 18, "sa1"}, {2, 6, 23, "sa6"},
                          {3, 2, 25, ""}, {1, 6, 17, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cursorFrame);
        if (clip("panel1").currentFrame() != c.f || clip("panel1").x != kItemTrayIn) open(c.f);
        game.runtime.stage().off(rt::EventType::Release, "upfunnn");
        int before = clicks();
        size_t lines = game.trace.lines().size();
        game.press(centre(item(c.f, c.k)));
        EXPECT_EQ(cursor().currentFrame(), c.cursorFrame);
        EXPECT_TRUE(dragging());
        EXPECT_FALSE(pointerShown());
        EXPECT_TRUE(game.runtime.stage().has(rt::EventType::Release, "upfunnn"));
        EXPECT_EQ(clicks(), before + 1) << "the stage's click alone";
        EXPECT_EQ(traced(c.trace), *c.trace != 0);
        if (*c.trace) {
            EXPECT_EQ(game.trace.lines()[lines], c.trace);
        }
        game.release(centre(item(c.f, c.k)));
        EXPECT_EQ(cursor().currentFrame(), c.cursorFrame) << "held on after the press's own release";
    }
}

// Over the five listed buttons a held item gives way to the system pointer; elsewhere it shows,
// the MenuButton and the MoreGamesButtons included. With nothing held the guard only hides.
TEST_F(FootTraysTest, TheCursorGuardGivesWayOverTheScreensButtons) {
    open(2);
    pick(2, 2);
    for (const char* listed : {"snd_mc", "snd_mc1", "panel1.closebtn", "panel1.refreshbtn", "nextBtn1"}) {
        SCOPED_TRACE(listed);
        game.move(centre(listed));
        EXPECT_FALSE(cursor().visible);
        EXPECT_TRUE(pointerShown());
        EXPECT_EQ(cursor().currentFrame(), 19) << "still held";
        game.move(belowNail(1));
        EXPECT_TRUE(cursor().visible);
        EXPECT_FALSE(pointerShown());
    }
    for (const char* unlisted : {"menubtn5", "moregames4", "moregames3", "panel1.Mdd1.sa1"}) {
        game.move(centre(unlisted));
        EXPECT_TRUE(cursor().visible) << unlisted;
    }
    game.move(centre("panel1.closebtn"));
    tap("panel1.closebtn");  // put down where it was hidden
    game.move(belowNail(1));
    EXPECT_FALSE(cursor().visible) << "with nothing held it never shows";
    EXPECT_TRUE(pointerShown());
    game.advanceMs(2100);
    open(2);
    game.press(centre(item(2, 1)));
    EXPECT_FALSE(cursor().visible) << "a pick leaves the visibility to the next move";
    game.move(belowNail(2));
    EXPECT_TRUE(cursor().visible);
}

// Left by the MenuButton before the trays arrive, the slides' completions do nothing on the
// LevelSelectScreen: no sound, no trace.
TEST_F(FootTraysTest, TrayCompletionsActOnlyOnTheFootScreen) {
    open(1);
    pick(1, 3);
    tap("panel1.closebtn");
    pick(1, 5);
    tap("menubtn5");
    ASSERT_EQ(main().label(), "selectPage");
    int before = appears();
    size_t lines = game.trace.lines().size();
    game.advanceMs(2100);
    EXPECT_EQ(appears(), before);
    EXPECT_EQ(game.trace.lines().size(), lines);
}

}  // namespace
