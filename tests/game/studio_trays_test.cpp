#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "tests/game/studio_fixture.h"

namespace {

using StudioTrays = StudioTest;
using StudioCursorGuard = StudioTest;

// The strip: down at entry with p1 to p3 in reach, up with the rest; each arrow works only at
// its end of the strip's travel and never while it slides; HoverGrow follows the working arrow.
// Every press clicks and traces.
TEST_P(StudioTrays, TheArrowsScrollTheStripBetweenItsEnds) {
    const StudioTwin& t = twin();
    EXPECT_TRUE(clip(t.arrowUp).pressable);
    EXPECT_TRUE(clip(t.arrowDown).pressable);
    struct Step {
        bool pressUp;  // the arrow pressed: up, or down
        int waitMs;
        bool down;     // where the strip stands once waited
        int upFrame, downFrame;
        bool downPressable;
        bool hoverFollows;  // HoverGrow on the working arrow, from the first slide on
        const char* what;
    };
    const Step steps[] = {
        {false, 1100, true, 1, 2, true, false, "at the start only the up arrow works"},
        {true, 300, true, 2, 1, true, true, "starts the slide"},
        {false, 800, false, 2, 1, true, true, "during the slide: only a click"},
        {true, 1100, false, 2, 1, true, true, "at the far end the up arrow does nothing"},
        {false, 1100, true, 1, 2, false, true, "and back down"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        double y = stripY();
        std::string line = t.pressTrace;
        if (t.tracesStripY) line += std::to_string(int(y));
        size_t lines = traced(line);
        int before = clicks();
        tap(s.pressUp ? t.arrowUp : t.arrowDown);
        EXPECT_EQ(clicks(), before + 1);
        if (y == std::floor(y)) {
            EXPECT_EQ(traced(line), lines + 1) << line;
        }
        game.advanceMs(s.waitMs);
        if (s.waitMs >= 1100) {
            EXPECT_EQ(stripY(), s.down ? t.stripDown : t.stripUp);
            for (int k = 1; k <= categories(); ++k) EXPECT_EQ(takesPress(category(k)), (k <= 3) == s.down) << k;
        }
        EXPECT_EQ(frameOf(t.arrowUp), s.upFrame);
        EXPECT_EQ(frameOf(t.arrowDown), s.downFrame);
        EXPECT_EQ(clip(t.arrowUp).pressable, s.upFrame == 1);
        EXPECT_EQ(clip(t.arrowDown).pressable, s.downPressable);
        EXPECT_TRUE(takesPress(t.arrowUp));
        EXPECT_TRUE(takesPress(t.arrowDown));
        if (s.hoverFollows) {
            EXPECT_EQ(clip(t.arrowUp).has(rt::EventType::RollOver, "itemOverFun"), s.upFrame == 1);
            EXPECT_EQ(clip(t.arrowDown).has(rt::EventType::RollOver, "itemOverFun"), s.downFrame == 1);
        }
    }
}

// The CategoryButtons work from the CategoryTray's arrival on; the ItemButtons of a family shown
// the first time from the ItemTray's arrival on.
TEST_P(StudioTrays, ButtonsAreArmedOnceTheirTrayHasArrived) {
    const StudioTwin& t = twin();
    enterStudio(500);
    int before = clicks();
    tap(category(2));
    EXPECT_EQ(clicks(), before + 1) << "the press only clicks";
    EXPECT_EQ(frameOf(t.itemTray), 1);
    EXPECT_GT(clip("panel").x, t.categoryIn.x) << "still sliding in";
    game.advanceMs(600);
    EXPECT_EQ(clip("panel").x, t.categoryIn.x) << "the tray stays in";
    EXPECT_EQ(clip("panel").y, t.categoryIn.y);
    for (int k = 1; k <= categories(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(clip(category(k)).pressable);
        EXPECT_TRUE(clip(category(k)).has(rt::EventType::Press, t.openCategory));
    }

    tap(category(2));
    game.advanceMs(1500);
    tapItem(2, 1);
    EXPECT_EQ(held(), 1) << "the ItemTray is still sliding in";
    game.advanceMs(600);
    EXPECT_EQ(itemTray().x, t.itemIn.x);
    EXPECT_EQ(itemTray().y, t.itemIn.y);
    tapItem(2, 1);
    EXPECT_EQ(held(), family(2).cursorFrame(1));
    EXPECT_TRUE(stageHas(rt::EventType::Release, t.dropTable));
}

// Two CategoryButtons during the CategoryTray's slide out: the later family opens, once.
TEST_P(StudioTrays, TwoCategoryPressesDuringTheSlideOpenTheLaterOne) {
    tap(category(1));
    game.advanceMs(300);
    tap(category(3));
    int sounds = appears();
    game.advanceMs(1000);
    EXPECT_EQ(clip("panel").x, 1000);
    EXPECT_EQ(appears(), sounds + 1) << "one slide in";
    game.advanceMs(1100);
    EXPECT_EQ(frameOf(twin().itemTray), 3);
    EXPECT_EQ(itemTray().x, twin().itemIn.x);
    EXPECT_TRUE(clip(itemButton(3, 1)).pressable);
    EXPECT_TRUE(clip(itemButton(3, 1)).has(rt::EventType::Press, family(3).pickUp));

    // Pressed while the CategoryTray slides back after a close, a CategoryButton sends it out
    // again; the family opened before works while the ItemTray slides in.
    tap(closeButton());
    game.advanceMs(1700);
    EXPECT_LT(clip("panel").x, 1000);
    tap(category(3));
    game.advanceMs(1500);
    EXPECT_EQ(clip("panel").x, 1000);
    tapItem(3, 2);
    EXPECT_EQ(held(), family(3).cursorFrame(2)) << "armed from before, while the ItemTray slides in";
    game.advanceMs(600);
    EXPECT_EQ(itemTray().x, twin().itemIn.x);
}

// The page's buttons are made afresh when the tray changes page, and kept when the same page
// is opened again.
TEST_P(StudioTrays, ReopeningAPageKeepsItsButtonsAndAnotherPageMakesThemAnew) {
    open(1);
    std::weak_ptr<rt::Clip> first = clip(itemButton(1, 1)).weak_from_this();
    closeItemTray();
    open(1);
    EXPECT_EQ(&clip(itemButton(1, 1)), first.lock().get());
    open(2);
    open(1);
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(clip(itemButton(1, 1)).has(rt::EventType::Press, family(1).pickUp));
}

// Close puts the held item down at once and again when the ItemTray is out, and a ring or band
// it previewed goes with it each time; the figure stays as it is.
TEST_P(StudioTrays, ClosingPutsDownWhatIsHeldAndAgainOnceTheTrayHasLeft) {
    const int f = twin().closeFamily;
    const design::ItemFamily& closed = family(f);
    const std::string preview = inFigure(closed.kindClip(1));
    pick(f, 2);
    ASSERT_EQ(held(), closed.cursorFrame(2));
    int before = clicks();
    tap(closeButton());
    EXPECT_EQ(clicks(), before + 2) << "its own click and the stage's";
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(pointerShown());
    if (closed.ghostPreview) {
        EXPECT_EQ(frameOf(preview), 1) << "no ghost left";
    }
    game.advanceMs(500);
    tapItem(f, 5);
    EXPECT_EQ(held(), closed.cursorFrame(5)) << "picked while the ItemTray slides out";
    if (closed.ghostPreview) {
        EXPECT_EQ(clip(preview).alpha, 0.5);
    }
    game.advanceMs(600);
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(dragging());
    if (closed.ghostPreview) {
        EXPECT_EQ(frameOf(preview), 1);
    }
    game.advanceMs(1100);
    EXPECT_EQ(clip("panel").x, twin().categoryIn.x) << "the CategoryTray is back";
    EXPECT_EQ(clip("panel").y, twin().categoryIn.y);
}

// A pick holds its item on the DragCursor from the press on, dragged, the pointer hidden, and
// registers the DropTable; the press's own release keeps it held.
TEST_P(StudioTrays, EachPickUpHoldsItsItemAndRegistersTheDropTable) {
    const StudioTwin& t = twin();
    for (const StudioPick& c : t.picks) {
        SCOPED_TRACE(c.cursorFrame);
        open(c.family);
        game.runtime.stage().off(rt::EventType::Release, t.dropTable);
        int before = clicks();
        size_t lines = game.trace.lines().size();
        game.press(centre(itemButton(c.family, c.kind)));
        EXPECT_EQ(held(), c.cursorFrame);
        EXPECT_TRUE(dragging());
        EXPECT_FALSE(pointerShown());
        EXPECT_TRUE(stageHas(rt::EventType::Release, t.dropTable));
        EXPECT_EQ(clicks(), before + 1) << "the stage's click alone";
        EXPECT_EQ(traced(family(c.family).button(c.kind)), *c.trace ? 1u : 0u);
        if (*c.trace) {
            ASSERT_GT(game.trace.lines().size(), lines);
            EXPECT_EQ(game.trace.lines()[lines], c.trace) << "traced before the stage's press";
        }
        game.release(centre(itemButton(c.family, c.kind)));
        EXPECT_EQ(held(), c.cursorFrame) << "held on after the press's own release";
    }
}

// The slides' completions act only in their visit: after a MenuExit during a slide they play no
// sound and write no trace line on the LevelSelectScreen.
TEST_P(StudioTrays, TrayCompletionsDoNothingOffTheScreen) {
    struct Case {
        const char* name;
        std::function<void()> start;
    };
    const Case cases[] = {
        {"category out", [this] { tap(category(1)); }},
        {"item tray in", [this] {
             tap(category(1));
             game.advanceMs(1100);
         }},
        {"closed", [this] {
             open(2);
             tap(closeButton());
         }},
        {"closed with an item picked again", [this] {
             pick(1, 3);
             tap(closeButton());
             tapItem(1, 5);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        enterStudio();
        c.start();
        tap(twin().menuButton);
        ASSERT_EQ(main().label(), "selectPage");
        int sounds = appears();
        size_t lines = game.trace.lines().size();
        game.advanceMs(2500);
        EXPECT_EQ(appears(), sounds);
        EXPECT_EQ(game.trace.lines().size(), lines);
    }
}

// Each visit arms its buttons afresh (the loops start at 1 every time) and finds the screen's
// own clips, the NailMarker among them, as the layout makes them, whichever way the last one
// was left.
TEST_P(StudioTrays, EveryVisitArmsItsButtonsAndStartsAfresh) {
    const design::ItemFamily& polish = family(1);
    const std::string blueOnNail2 = inFigure(polish.kindClip(4)) + "." + polish.layer(4, 2);
    for (const char* exit : twin().exitsToSelect) {
        SCOPED_TRACE(exit);
        EXPECT_EQ(frameOf("stt"), 1);
        EXPECT_FALSE(shows(blueOnNail2));
        pick(1, 4);
        EXPECT_EQ(held(), 15);
        dropOn(2);
        EXPECT_EQ(frameOf("stt"), 3);
        EXPECT_TRUE(shows(blueOnNail2));
        tap(exit);
        game.advanceMs(1100);
        EXPECT_EQ(main().label(), "selectPage");
        enterStudio();
    }
    EXPECT_EQ(frameOf("stt"), 1);
    EXPECT_FALSE(shows(blueOnNail2));
    pick(1, 4);
    EXPECT_EQ(held(), 15);
}

// Over the listed buttons a held item gives way to the system pointer; elsewhere it shows. With
// nothing held the guard only hides, and a pick leaves the item's visibility to the next move.
TEST_P(StudioCursorGuard, TheCursorGuardGivesWayOverTheScreensButtons) {
    const StudioTwin& t = twin();
    pick(2, 2);
    const int holding = held();
    const rt::Point away = centre(nail(3));
    for (const char* area : t.guardGivesWay) {
        SCOPED_TRACE(area);
        game.move(centre(area));
        EXPECT_FALSE(cursor().visible);
        EXPECT_TRUE(pointerShown());
        EXPECT_EQ(held(), holding) << "still held";
        game.move(away);
        EXPECT_TRUE(cursor().visible);
        EXPECT_FALSE(pointerShown());
    }
    for (const char* area : t.guardKeepsItem) {
        SCOPED_TRACE(area);
        game.move(centre(area));
        EXPECT_TRUE(cursor().visible);
        EXPECT_FALSE(pointerShown());
    }
    game.move(centre(closeButton()));
    tap(closeButton());  // put down where it was hidden
    game.move(away);
    EXPECT_FALSE(cursor().visible) << "with nothing held it never shows";
    EXPECT_TRUE(pointerShown());
    game.advanceMs(2100);
    open(2);
    game.press(centre(itemButton(2, 1)));
    EXPECT_FALSE(cursor().visible) << "a pick leaves the visibility to the next move";
    game.move(centre(nail(2)));
    EXPECT_TRUE(cursor().visible);
}

// The guard lets the pointer show over a listed button only while that button is shown; over
// one hidden the held item stays in view.
TEST_P(StudioCursorGuard, TheCursorGuardTestsOnlyTheButtonsShown) {
    pick(1, 1);
    const rt::Point away = centre(nail(3));
    for (const char* area : twin().guardAreas) {
        SCOPED_TRACE(area);
        rt::Clip& button = clip(area);
        const bool wasVisible = button.visible;
        for (bool visible : {true, false}) {
            button.visible = visible;
            game.move(centre(area));
            EXPECT_EQ(cursor().visible, !visible);
            EXPECT_EQ(pointerShown(), visible);
            game.move(away);
            EXPECT_TRUE(cursor().visible);
            EXPECT_FALSE(pointerShown());
        }
        button.visible = wasVisible;
    }
}

// Refresh clears every nail, so the NailMarker marks none; the next drop on the same nail marks
// it again and starts its sparkle afresh.
TEST_P(StudioTrays, RefreshTakesTheMarkerOffTheNail) {
    pick(1, 1);
    dropOn(3);
    EXPECT_EQ(frameOf("stt"), 4);
    frames(5);
    ASSERT_GT(frameOf("stt.str"), 2);
    tap(inItemTray("refreshbtn"));
    EXPECT_EQ(frameOf("stt"), 1);
    pick(1, 1);
    dropOn(3);
    EXPECT_EQ(frameOf("stt"), 4);
    EXPECT_EQ(frameOf("stt.str"), 2);
}

INSTANTIATE_TEST_SUITE_P(BothStudios, StudioTrays, ::testing::Values(kHandStudio, kFootStudio),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(BothStudios, StudioCursorGuard, ::testing::Values(kHandStudio, kFootStudio),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
