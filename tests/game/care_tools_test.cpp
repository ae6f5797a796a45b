#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/game/care_fixture.h"

namespace {

using CareTools = CareTest;

// Each pick: the tool on the DragCursor, dragged, the pointer hidden, the hint for it, the
// ToolIcon sliding away; a meter tool's meter 1000 ms later and not before.
TEST_P(CareTools, PickingEachTool) {
    const int meterFrame[11] = {0, 2, 1, 3, 4, 5, 1, 1, 6, 7, 8};  // 1: the meter stays off
    enter();
    for (int tool = 1; tool <= 10; ++tool) {
        SCOPED_TRACE("tool " + std::to_string(tool));
        ASSERT_TRUE(waitFor([&] { return offered(tool); }));
        int appearsBefore = appears();
        tap("IconMc");
        EXPECT_EQ(held(), tool == 8 ? twin().creamCursorFrame : tool + 1);
        EXPECT_TRUE(dragging());
        EXPECT_FALSE(pointerShown());
        EXPECT_EQ(frameOf(twin().hint), tool);
        EXPECT_EQ(appears() - appearsBefore, twin().appears ? 2 : 0);
        EXPECT_TRUE(game.runtime.tweens().running(clip("IconMc"), rt::Property::X));
        for (int nail = 1; nail <= 5; ++nail)
            EXPECT_EQ(clip(numbered("nailmc.cirS", nail)).visible, tool == 6) << "the CutMarkers show for the cutter";
        game.advanceMs(999);
        EXPECT_EQ(frameOf("loadMc"), 1);
        game.advanceMs(1);
        EXPECT_EQ(frameOf("loadMc"), meterFrame[tool]);
        if (meterFrame[tool] > 1) {
            EXPECT_EQ(frameOf("loadMc.ldM1"), 1) << "the bar starts afresh";
        }
        EXPECT_EQ(frameOf("IconMc"), tool) << "the holder keeps the tool while it slides away";
        use(tool);
    }
}

// Each rubbing tool steps its clip and the bar once a move over its clip, and is done on the
// move that brings the clip to its end frame, with the sounds of the frames it passes. Its
// meter's bar reads full on that move and not before.
TEST_P(CareTools, EachRubbingToolEndsOnItsLastMoveWithItsSounds) {
    constexpr double kTrack = 300;  // the meter's track, that a full bar fills
    struct Case {
        int handMoves, footMoves;
        const char* sound;
        int handSounds, footSounds;
    };
    const std::map<int, Case> rubbed = {
        {1, {239, 239, "shower", 1, 0}}, {3, {239, 239, "put3", 3, 3}},  {4, {301, 300, "shower", 1, 1}},
        {5, {209, 209, "towel", 3, 0}},  {8, {239, 239, "melt", 3, 4}},   {9, {239, 239, "shower", 2, 2}},
        {10, {209, 209, "towel", 3, 3}},
    };
    const bool hand = twin().appears;
    enter();
    for (int tool = 1; tool <= 10; ++tool) {
        auto it = rubbed.find(tool);
        if (it == rubbed.end()) {
            playTool(tool);
            continue;
        }
        SCOPED_TRACE("tool " + std::to_string(tool));
        const Case& c = it->second;
        int moves = hand ? c.handMoves : c.footMoves;
        pick(tool);
        game.advanceMs(1000);
        int soundsBefore = sounds(c.sound);
        int heldFrame = held();
        rub(twin().rubbed[size_t(tool - 1)], moves - 1);
        EXPECT_EQ(held(), heldFrame) << "one move short";
        EXPECT_EQ(frameOf("loadMc.ldM1"), moves);
        EXPECT_LT(clip("loadMc.ldM1").bounds().width(), kTrack - kTrack / moves / 2) << "one move short";
        rub(twin().rubbed[size_t(tool - 1)], 1);
        EXPECT_NEAR(clip("loadMc.ldM1").bounds().width(), kTrack, 0.01) << "full as the tool ends";
        EXPECT_EQ(held(), 1);
        EXPECT_FALSE(dragging());
        EXPECT_TRUE(pointerShown());
        EXPECT_EQ(sounds(c.sound) - soundsBefore, hand ? c.handSounds : c.footSounds);
        int barFrame = frameOf("loadMc.ldM1");
        rub(twin().rubbed[size_t(tool - 1)], 5);
        EXPECT_EQ(frameOf("loadMc.ldM1"), barFrame) << "nothing is rubbed once the tool is put down";
    }
}

// Moves in the first second after the pick step the clip but not the tool's meter, which starts
// from its frame 1 when the meter operation runs.
TEST_P(CareTools, TheBarCountsFromTheMeterOperationOn) {
    enter();
    pick(1);
    const char* water = twin().rubbed[0];
    rub(water, 10);
    EXPECT_EQ(frameOf(water), 11);
    game.advanceMs(1000);
    EXPECT_EQ(frameOf("loadMc.ldM1"), 1);
    rub(water, 5);
    EXPECT_EQ(frameOf("loadMc.ldM1"), 6);
    EXPECT_EQ(frameOf(water), 16);
}

// A second press on the ToolIcon while it slides away takes the same tool again and restarts its
// meter a second after that press.
TEST_P(CareTools, ASecondPressOnTheSlidingIconRestartsTheMeter) {
    enter();
    pick(1);
    game.advanceMs(500);
    int appearsBefore = appears();
    tap("IconMc");
    EXPECT_EQ(held(), 2);
    EXPECT_EQ(appears() - appearsBefore, twin().appears ? 2 : 0);
    game.advanceMs(500);
    EXPECT_EQ(frameOf("loadMc"), 2);
    rub(twin().rubbed[0], 5);
    EXPECT_EQ(frameOf("loadMc.ldM1"), 6);
    game.advanceMs(499);
    EXPECT_EQ(frameOf("loadMc.ldM1"), 6);
    game.advanceMs(1);
    EXPECT_EQ(frameOf("loadMc.ldM1"), 1);
}

// The offered tool's card grows under the pointer with the button it is drawn on.
TEST_P(CareTools, TheOfferedCardGrowsUnderThePointer) {
    enter();
    ASSERT_TRUE(waitFor([&] { return offered(1); }));
    game.move({760, 460});
    double resting = clip("IconMc").bounds().width();
    game.move(centre("IconMc"));
    EXPECT_NEAR(clip("IconMc").bounds().width() / resting, 1.05, 0.005);
    game.move({760, 460});
    EXPECT_NEAR(clip("IconMc").bounds().width(), resting, 0.01);
}

// Only the pedicure's first tool scrubs anywhere on the water container; every other tool, its
// fifth on the same clip among them, needs its own clip under the HotSpot.
using FootTools = CareTest;

TEST_P(FootTools, TheFirstToolScrubsAnywhereOnTheWaterContainer) {
    enter();
    const std::string heel = "leg_mc.waterdrop_mc.drop1_mc", water = "leg_mc.waterdrop_mc.drop_mc";
    pick(1);
    rub(heel, 4);
    EXPECT_EQ(frameOf(water), 5);
    rub(heel, 235);
    EXPECT_EQ(held(), 1);
    for (int tool = 2; tool <= 4; ++tool) playTool(tool);
    pick(5);
    rub(heel, 10);
    EXPECT_EQ(frameOf(water), 240);
    rub(water, 10);
    EXPECT_EQ(frameOf(water), 250);
}

// The paste acts only when released over the hand or foot; it then plays by itself to its frame
// 32, which ends the tool, and stays shown there until the soap's first move hides it.
TEST_P(CareTools, ThePasteDropsOnlyOverTheHandOrFoot) {
    enter();
    playTools(1);
    pick(2);
    game.release({760, 200});
    EXPECT_EQ(held(), 3) << "released away from the hand or foot";
    const std::string paste = twin().appears ? "handMc.paste_mc" : "leg_mc.paste1_mc";
    int appearsBefore = appears();
    releaseOver(twin().body);
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(pointerShown());
    EXPECT_TRUE(clip(paste).isPlaying());
    EXPECT_EQ(appears() - appearsBefore, twin().appears ? 1 : 0);
    frames(29);
    EXPECT_EQ(frameOf(paste), 31);
    EXPECT_EQ(frameOf(twin().hint), 2);
    frames(1);
    EXPECT_EQ(frameOf(paste), 32);
    EXPECT_FALSE(clip(paste).isPlaying());
    EXPECT_EQ(appears() - appearsBefore, twin().appears ? 2 : 0) << "the ToolDoneStep has run";
    pick(3);
    EXPECT_TRUE(clip(paste).visible);
    rub(twin().rubbed[2], 1);
    EXPECT_FALSE(clip(paste).visible);
}

// Five cuts in any order: each sounds, hides its marker and its long nail and snips; the fifth
// starts the ToolDoneStep 1000 ms later. The cutter stays held until then.
TEST_P(CareTools, CutsInAnyOrderEndTheCutterASecondAfterTheFifth) {
    enter();
    playTools(5);
    pick(6);
    const std::string nails = std::string(twin().body) + ".nails.n";
    int cuts = sounds("cut");
    for (int nail : {3, 1, 5, 2, 4}) {
        SCOPED_TRACE("nail " + std::to_string(nail));
        game.move({400, 470});
        EXPECT_FALSE(pointerShown());
        releaseOver(numbered("nailmc.cirS", nail));
        EXPECT_EQ(sounds("cut"), ++cuts);
        EXPECT_FALSE(clip(numbered("nailmc.cirS", nail)).visible);
        EXPECT_FALSE(clip(numbered(nails, nail)).visible);
        EXPECT_EQ(field(numbered(twin().cutFlag, nail)), 1);
        EXPECT_TRUE(pointerShown());
        EXPECT_TRUE(clip("dragMc.cutter").isPlaying());
        EXPECT_EQ(held(), 7);
        EXPECT_TRUE(dragging());
        releaseOver(numbered("nailmc.cirS", nail));
        EXPECT_EQ(sounds("cut"), cuts) << "a cut nail's marker is gone";
    }
    game.advanceMs(999);
    EXPECT_EQ(held(), 7);
    game.advanceMs(1);
    EXPECT_EQ(held(), 1);
}

// The file: each DustClip under the HotSpot steps to its frame 30, which marks its nail; the
// ToolDoneStep comes 1000 ms after the fifth nail, whichever it is, and only once. The bar
// stands still.
TEST_P(CareTools, TheFileEndsASecondAfterTheFifthNailOnce) {
    enter();
    playTools(6);
    pick(7);
    const std::string dust = std::string(twin().body) + ".dustnail.d";
    for (int nail : {5, 2, 4, 1}) rub(numbered(dust, nail), 40);
    for (int nail : {5, 2, 4, 1}) {
        EXPECT_EQ(frameOf(numbered(dust, nail)), 30);
        EXPECT_EQ(field(numbered(twin().dustFlag, nail)), 1);
    }
    rub(numbered(dust, 3), 28);
    EXPECT_EQ(field(numbered(twin().dustFlag, 3)), 0);
    EXPECT_EQ(frameOf("loadMc.ldM1"), 1);
    rub(numbered(dust, 3), 1);
    int appearsBefore = appears();
    rub(numbered(dust, 3), 20);
    rub(numbered(dust, 1), 20);
    game.advanceMs(999);
    EXPECT_EQ(held(), 8);
    game.advanceMs(1);
    EXPECT_EQ(held(), 1);
    ASSERT_TRUE(waitFor([&] { return offered(8); }));
    EXPECT_EQ(appears() - appearsBefore, twin().appears ? 2 : 0) << "one ToolDoneStep and one offer";
}

// The CursorButtonGuard: over a button the system pointer stands in for a held tool; away from
// the buttons the tool shows again. With nothing held, moving about changes neither.
TEST_P(CareTools, TheCursorGivesWayToThePointerOverTheButtons) {
    enter();
    game.move({400, 470});
    const std::vector<std::string> buttons = {"snd_mc", "snd_mc1", "moregames3", twin().menuButton,
                                              std::string(twin().panel) + ".nextBtn1"};
    for (const std::string& button : buttons) {
        game.move(centre(button));
        EXPECT_TRUE(cursor().visible) << "nothing held: " << button;
        EXPECT_TRUE(pointerShown());
    }
    pick(1);
    for (const std::string& button : buttons) {
        SCOPED_TRACE(button);
        game.move(centre(button));
        EXPECT_FALSE(cursor().visible);
        EXPECT_TRUE(pointerShown());
        game.move({400, 470});
        EXPECT_TRUE(cursor().visible);
        EXPECT_FALSE(pointerShown());
    }
}

INSTANTIATE_TEST_SUITE_P(Twins, CareTools, ::testing::Values(kManicure, kPedicure),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Pedicure, FootTools, ::testing::Values(kPedicure),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
