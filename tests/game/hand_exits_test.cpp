#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/hand_design_fixture.h"

namespace {

using design::ItemFamily;
using design::hand::kBands;
using design::hand::kNailDecor;
using design::hand::kPolish;
using design::hand::kRings;
using design::hand::kStickers;

class HandExitsTest : public HandDesignTest {
protected:
    void decorateEverything() {
        pick(kPolish, 1);
        for (int n = 1; n <= 5; ++n) dropOn(nail(n));
        apply(kStickers, 2, nail(1));
        apply(kNailDecor, 3, nail(2));
        apply(kRings, 4, inHand("rings_mc"));
        apply(kBands, 5, inHand("bands_mc"));
    }
    bool anythingShown() {
        for (const ItemFamily* family : {&kPolish, &kStickers, &kNailDecor})
            for (int k = 1; k <= 6; ++k)
                for (int n = 1; n <= 5; ++n)
                    if (shows(layer(*family, k, n))) return true;
        return frameOf(inHand("rings_mc")) != 1 || frameOf(inHand("bands_mc")) != 1;
    }
    // The handlers of the screen that the exits remove or leave, by where they are registered.
    std::vector<bool> handlers() {
        rt::Stage& stage = game.runtime.stage();
        return {stage.has(rt::EventType::Release, "upfunnn1"),
                stage.has(rt::EventType::Press, "downn"),
                stage.has(rt::EventType::Move, "mmove_Fun2"),
                clip("nextBtn1").has(rt::EventType::Press, "nexfun"),
                clip("menubtn3").has(rt::EventType::Press, "menus3"),
                clip("paneld1.refreshbtn").has(rt::EventType::Press, "refreshfun"),
                clip("paneld1.refreshbtn").has(rt::EventType::PointerOver, "ovefun"),
                clip("paneld1.closebtn").has(rt::EventType::Press, "closefun"),
                clip("panel.Mdd1.p1").has(rt::EventType::Press, "panels1"),
                clip(itemButton(kPolish, 1)).has(rt::EventType::Press, "npolishfun")};
    }
};

// Refresh takes everything off the hand, the held item off the DragCursor with its
// GhostPreview, the design off the record (which holds what the hand shows) and the marker off
// the nail it cleared.
TEST_F(HandExitsTest, RefreshClearsTheHandItsRecordAndItsMarker) {
    decorateEverything();
    pick(kStickers, 4);
    openCategory(4);
    tap(itemButton(kRings, 2));
    ASSERT_NE(frameOf("stt"), 1);
    int before = clicks();
    tap("paneld1.refreshbtn");
    EXPECT_EQ(clicks(), before + 2) << "its own click and the stage's";
    EXPECT_FALSE(anythingShown());
    EXPECT_EQ(frameOf(inHand("polish_mc")), 1);
    EXPECT_EQ(frameOf(inHand("decs_mc")), 2) << "the sticker FamilyClip keeps its frame";
    EXPECT_EQ(clip(inHand("rings_mc")).alpha, 1) << "no ghost left";
    EXPECT_EQ(frameOf("stt"), 1);
    EXPECT_EQ(held(), 1);
    EXPECT_TRUE(pointerShown());
    for (const char* name : {"nailvar1", "nailvar5", "decorvar6", "decor2var12", "ring1var4", "band1var5"})
        EXPECT_EQ(field(name), 0) << name;

    // A colour dropped after the refresh shows on its nail alone.
    openCategory(1);
    pick(kPolish, 1);
    dropOn(nail(3));
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(shows(layer(kPolish, 1, n)), n == 3) << n;
}

// A ring or band put down unapplied takes its GhostPreview with it: the hand wears again what it
// wore before, at full alpha, or nothing.
TEST_F(HandExitsTest, AGhostPreviewEndsWithItsItemPutDown) {
    struct Way {
        const char* name;
        std::function<void()> putDown;
    };
    const Way ways[] = {
        {"Close", [this] { tap("paneld1.closebtn"); }},
        {"the pointer coming onto Refresh", [this] { game.move(centre("paneld1.refreshbtn")); }},
        {"Next", [this] { tap("nextBtn1"); }},
    };
    for (const Way& way : ways) {
        for (const ItemFamily* family : {&kRings, &kBands}) {
            for (int worn : {0, 4}) {
                SCOPED_TRACE(std::string(way.name) + ", " + family->name + " " + std::to_string(worn) + " worn");
                enterStudio();
                std::string figureClip = inHand(family->kindClip(1));
                if (worn) apply(*family, worn, figureClip);
                pick(*family, 2);
                pick(*family, 6);
                ASSERT_EQ(frameOf(figureClip), 7);
                ASSERT_EQ(clip(figureClip).alpha, 0.5);
                way.putDown();
                EXPECT_EQ(held(), 1);
                EXPECT_EQ(frameOf(figureClip), worn ? worn + 1 : 1);
                EXPECT_EQ(clip(figureClip).alpha, 1);
            }
        }
    }
}

TEST_F(HandExitsTest, ThePointerComingOntoRefreshPutsTheItemDown) {
    pick(kPolish, 2);
    game.move(centre("paneld1.refreshbtn"));
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(pointerShown());
    // With no sticker dropped this visit, refresh leaves the sticker clips alone.
    tap("paneld1.refreshbtn");
    EXPECT_EQ(frameOf(inHand("decs_mc")), 1);
}

// The sound toggles are hidden here, so the guard passes over them. Over the refresh button's
// own area the held item gives way to the pointer, and coming onto the button puts it down
// besides: with nothing held the guard never shows it again.
TEST_F(HandExitsTest, TheCursorGuardOverTheRefreshButton) {
    pick(kPolish, 1);
    for (const char* toggle : {"snd_mc", "snd_mc1"}) EXPECT_FALSE(clip(toggle).visible) << toggle;
    game.move(centre("paneld1.refreshbtn.hitg"));
    EXPECT_FALSE(cursor().visible);
    EXPECT_TRUE(pointerShown());
    game.move({300, 300});
    EXPECT_FALSE(cursor().visible) << "nothing held: the guard never shows it";
    EXPECT_TRUE(pointerShown());
}

// Next: the pedicure opens, a held item is put down (it used to stay on the DragCursor) and,
// 1000 ms later, the LevelSelectScreen comes.
TEST_F(HandExitsTest, NextFinishesPuttingDownWhatIsHeld) {
    pick(kPolish, 3);
    EXPECT_EQ(handlers(), (std::vector<bool>{true, true, true, true, true, true, true, true, true, true}));
    int before = clicks();
    tap("nextBtn1");
    EXPECT_EQ(clicks(), before + 1);
    EXPECT_EQ(main().selectNo2, 1);
    EXPECT_EQ(handlers(), (std::vector<bool>{false, false, false, false, true, false, true, true, false, false}));
    EXPECT_FALSE(clip("panel.Mdd1.p1").pressable);
    EXPECT_FALSE(clip(itemButton(kPolish, 1)).pressable);
    EXPECT_FALSE(cursor().visible);
    EXPECT_TRUE(pointerShown());
    game.release(centre(nail(1)));
    EXPECT_FALSE(shows(layer(kPolish, 3, 1))) << "releases apply nothing";

    game.advanceMs(990);
    EXPECT_EQ(main().label(), "level3");
    game.advanceMs(20);
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_EQ(frameOf("iconMc3"), 1) << "the pedicure is open";
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(dragging());
}

// The MenuExit puts down what is held (it used to keep it); during the second after Next it
// leaves the design unfinished: the finish step belongs to the visit left.
TEST_F(HandExitsTest, MenuLeavesAtOnceAndDuringTheSecondAfterNext) {
    pick(kStickers, 1);
    int before = clicks();
    tap("menubtn3");
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_EQ(clicks(), before + 1) << "the LevelSelectScreen's click alone";
    EXPECT_EQ(held(), 1);
    EXPECT_EQ(main().selectNo2, 0);

    enterStudio();
    EXPECT_TRUE(clip("menubtn3").pointerEnabled) << "made afresh";
    EXPECT_EQ(handlers()[0], false) << "no DropTable before the first pick";
    tap("nextBtn1");
    game.advanceMs(300);
    tap("menubtn3");
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_EQ(frameOf("iconMc3"), 1);
    game.advanceMs(800);
    EXPECT_EQ(main().label(), "selectPage");
}

// A player who goes on to another stage within the second after Next stays there.
TEST_F(HandExitsTest, TheFinishStepLeavesAnotherStageAlone) {
    tap("nextBtn1");
    tap("menubtn3");
    tap("iconMc1");
    EXPECT_EQ(main().label(), "level1");
    game.advanceMs(1100);
    EXPECT_EQ(main().label(), "level1");
}

// Off the screen a DropTable still registered changes nothing.
TEST_F(HandExitsTest, TheDropTableOffTheScreenChangesNothing) {
    pick(kPolish, 1);
    main().gotoScreen("selectPage");
    ASSERT_TRUE(stageHas(rt::EventType::Release, "upfunnn1"));
    game.release({300, 300});
    EXPECT_EQ(held(), 12);
}

// Every arrival at the TitleScreen sets all 102 DesignRecord fields to 0.
TEST_F(HandExitsTest, TheTitleScreenClearsTheRecord) {
    decorateEverything();
    EXPECT_EQ(main().designRecord.size(), 102u);
    main().gotoScreen("startpage");
    for (const char* prefix : {"nailvar", "decorvar", "decor2var", "ring1var", "band1var"})
        for (int n = 1; n <= (prefix[0] == 'r' || prefix[0] == 'b' ? 6 : 30); ++n)
            EXPECT_EQ(main().fields.get(prefix + std::to_string(n)), 0.0) << prefix << n;
}

}  // namespace
