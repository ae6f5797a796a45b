/*
 * Drives the shell as a player would, with taps, pointer moves and clock steps, and checks the
 * select screen's icons, the two sound toggles, hover effects, error handling and deactivation.
 * Tests start from toTitle or toSelect, may set flags or toggle frames directly, then read clip
 * state, the sound recorder or the trace. Several depend on a screen change to make a setting take
 * effect, and on the clock standing still between advanceMs calls. The last test uses a second
 * fixture, for an item carried by the cursor.
 */
#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"
#include "tests/game/mixing_fixture.h"

namespace {

using ShellTest = GameTest;

TEST_F(ShellTest, IconsFollowTheUnlockFlags) {
    // Frame 1 is an open stage, 2 a locked one and 3 a done one; only frame 2 refuses the pointer.
    // With flags 1 and 0 the first stage is done, the second open and the third locked, hence 3,
    // 1, 2.
    struct Case {
        int selectNo1, selectNo2;
        int frames[3];
        bool enabled[3];
    };
    const Case cases[] = {
        {0, 0, {1, 2, 2}, {true, false, false}},
        {1, 0, {3, 1, 2}, {true, true, false}},
        {1, 1, {3, 3, 1}, {true, true, true}},
    };
    toSelect();
    for (const Case& c : cases) {
        main().selectNo1 = c.selectNo1;
        main().selectNo2 = c.selectNo2;
        // Icons are made afresh on each visit to selectPage, so the game has to leave and return
        // before they show the new flags.
        main().gotoScreen("level1");
        main().gotoScreen("selectPage");
        for (int i = 0; i < 3; ++i) {
            rt::Clip& icon = clip("iconMc" + std::to_string(i + 1));
            EXPECT_EQ(icon.currentFrame(), c.frames[i]) << "icon " << i + 1 << " flags " << c.selectNo1 << c.selectNo2;
            EXPECT_EQ(icon.pointerEnabled, c.enabled[i]) << "icon " << i + 1;
            // Holds for locked icons too: what locks them is pointerEnabled alone.
            EXPECT_TRUE(icon.pressable);
        }
    }
}

// The icons fly in over 1 s from below the bottom edge, straight up, with a strong ease-out:
// half-way through the time they have covered all but 1/32 of the way.
TEST_F(ShellTest, IconsFlyInFromTheBottomCentre) {
    // The clock is not advanced after the tap, so the loop below sees the icons at their starting
    // places.
    toTitle();
    tap("play_btn");
    const double restX[] = {200, 400, 600};
    for (int i = 0; i < 3; ++i) {
        rt::Clip& icon = clip("iconMc" + std::to_string(i + 1));
        EXPECT_GE(icon.bounds().top, 480) << "icon " << i + 1;
        EXPECT_EQ(icon.x, restX[i]);
    }
    double start = clip("iconMc1").y;
    game.advanceMs(500);
    // The distance left is (1 - t) to the fifth power: at t = 0.5 that is 1/32. An icon starting
    // at y 575 has 320 to go to reach 255, and so stands at 265 half-way.
    EXPECT_NEAR(clip("iconMc1").y, 255 + (start - 255) / 32, 1e-6);
    game.advanceMs(500);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(clip("iconMc" + std::to_string(i + 1)).y, 255);
}

TEST_F(ShellTest, ADoneIconStillOpensItsStage) {
    toSelect();
    main().selectNo1 = 1;
    main().gotoScreen("level1");
    main().gotoScreen("selectPage");
    // Lets the one-second fly-in end, so that the tap meets an icon at rest.
    game.advanceMs(1100);
    ASSERT_EQ(clip("iconMc1").currentFrame(), 3);
    tap("iconMc1");
    EXPECT_EQ(main().label(), "level1");
}

// The card is a rounded rectangle: a press in the box but outside the corner opens nothing.
TEST_F(ShellTest, AnIconOpensOnlyInsideItsRoundedCard) {
    toSelect();
    game.advanceMs(1100);
    rt::Rect card = clip("iconMc1").bounds();
    // Two pixels in from both edges falls in the cut-off corner. The second click keeps the same x
    // but goes 40 down, past the curve, so only the corner's shape can explain the different
    // result.
    game.click({card.left + 2, card.top + 2});
    EXPECT_EQ(main().label(), "selectPage");
    game.click({card.left + 2, card.top + 40});
    EXPECT_EQ(main().label(), "level1");
}

TEST_F(ShellTest, TogglesSwitchOncePerPressAfterASecondTitleVisit) {
    toSelect();
    main().gotoScreen("startpage");  // as the replay does
    // Hidden clips get no presses, so both toggles are shown by hand before they are tapped.
    clip("snd_mc").visible = true;
    clip("snd_mc1").visible = true;
    // If the second title visit had added another listener, one tap would switch twice, 1 to 2 and
    // back to 1, and the next line would fail.
    tap("snd_mc.snd1_mc");
    EXPECT_EQ(clip("snd_mc").currentFrame(), 2);
    EXPECT_EQ(game.sound.music(), "");
    tap("snd_mc.snd1_mc");
    EXPECT_EQ(clip("snd_mc").currentFrame(), 1);
    EXPECT_EQ(game.sound.music(), "bg1");
    tap("snd_mc1.snd1_mc1");
    EXPECT_EQ(clip("snd_mc1").currentFrame(), 2);
    tap("snd_mc1.snd1_mc1");
    EXPECT_EQ(clip("snd_mc1").currentFrame(), 1);
}

TEST_F(ShellTest, SecondTitleVisitResetsFlagsAndKeepsToggleChoices) {
    toSelect();
    main().selectNo1 = 1;
    main().selectNo2 = 1;
    // Frame 2 is off. The effects toggle is one clip shared by all screens, which is how the
    // choice outlasts the visit, while the unlock flags go back to 0.
    clip("snd_mc1").gotoAndStop(2);
    main().gotoScreen("startpage");
    EXPECT_EQ(main().selectNo1, 0);
    EXPECT_EQ(main().selectNo2, 0);
    EXPECT_EQ(clip("snd_mc1").currentFrame(), 2);
    EXPECT_EQ(game.sound.music(), "bg1");
}

TEST_F(ShellTest, MusicRestartsOnEveryScreenChangeWhileOn) {
    toTitle();
    EXPECT_EQ(game.sound.starts("bg1"), 1);
    tap("play_btn");
    EXPECT_EQ(game.sound.starts("bg1"), 2);
    main().gotoScreen("level2");
    EXPECT_EQ(game.sound.music(), "bg21");
    tap("snd_mc.snd1_mc");  // hidden on this screen: the press does not reach it
    EXPECT_EQ(clip("snd_mc").currentFrame(), 1);
    EXPECT_EQ(game.sound.music(), "bg21");
    // Setting the frame directly stands in for a press the hidden toggle cannot get. The next
    // screen change finds the music off, so bg1 stays at two starts.
    clip("snd_mc").gotoAndStop(2);
    main().gotoScreen("selectPage");
    EXPECT_EQ(game.sound.music(), "");
    EXPECT_EQ(game.sound.starts("bg1"), 2);
}

TEST_F(ShellTest, EffectsToggleOffSilencesClicks) {
    toTitle();
    clip("snd_mc1").gotoAndStop(2);
    tap("play_btn");
    EXPECT_EQ(clicks(), 0);
    clip("snd_mc1").gotoAndStop(1);
    EXPECT_EQ(clicks(), 0);  // missed effects are not replayed
}

TEST_F(ShellTest, HoverGrowAddsToTheCurrentScaleAndTakesItOffOnLeaving) {
    toSelect();
    rt::Clip& icon = clip("iconMc1");
    // A scale of 2 tells adding from multiplying: adding 0.05 gives 2.05, multiplying by 1.05
    // would give 2.1.
    icon.scaleX = icon.scaleY = 2;
    // A spot clear of the icons, so that the next move counts as entering one.
    game.move({400, 120});
    game.move(centre("iconMc1"));
    EXPECT_DOUBLE_EQ(icon.scaleX, 2.05);
    EXPECT_DOUBLE_EQ(icon.scaleY, 2.05);
    EXPECT_EQ(main().hover.overMc(), &icon);
    game.move({400, 120});
    EXPECT_DOUBLE_EQ(icon.scaleX, 2.0);
    // The pointer-out handler removed itself: a further pointer-out changes nothing.
    game.move(centre("moregames3"));
    // A leftover handler would take off another 0.05 here and leave the icon at 1.95.
    game.move({400, 120});
    EXPECT_DOUBLE_EQ(icon.scaleX, 2.0);
    EXPECT_DOUBLE_EQ(clip("moregames3").scaleX, 1.0);
}

TEST_F(ShellTest, AdStripHoverHidesBothCursorsWithoutDroppingThem) {
    toTitle();
    game.move({400, 120});
    game.move(centre("topads"));
    EXPECT_EQ(clip("dragMc").alpha, 0);
    EXPECT_EQ(clip("dragMc1").alpha, 0);
    game.move({400, 120});
    EXPECT_EQ(clip("dragMc").alpha, 1);
    EXPECT_EQ(clip("dragMc1").alpha, 1);
}

TEST_F(ShellTest, MissingClipInAHandlerWritesOneLineAndTheGameGoesOn) {
    expectFailureTrace("ClipError in broken: no clip 'noSuchClip'");
    toTitle();
    main().listen(game.runtime.stage(), rt::EventType::Press, "broken", [this](rt::Event&) { clip("noSuchClip").x = 1; });
    // Counted after the listener is added, so that only lines written by the press make up the
    // difference.
    size_t before = game.trace.lines().size();
    game.press({400, 120});
    ASSERT_EQ(game.trace.lines().size(), before + 2);  // the toggle's frame line and the error
    EXPECT_NE(game.trace.lines().back().find("noSuchClip"), std::string::npos);
    game.release({400, 120});
    tap("play_btn");
    EXPECT_EQ(main().label(), "selectPage");
}

TEST_F(ShellTest, DeactivationHaltsPlaybackAndTweensButNotTimers) {
    toTitle();
    tap("play_btn");  // the mask plays and the icons fly in
    game.runtime.stage().deactivate();
    bool fired = false;
    main().stepTimer(500, "probe", [&] { fired = true; });
    int maskFrame = clip("maskAnim").currentFrame();
    double iconY = clip("iconMc1").y;
    // Guards the checks below: had the icon already been at 255, its standing still would prove
    // nothing.
    ASSERT_NE(iconY, 255);
    // Long enough for both the 500 ms timer and the one-second fly-in to have run out.
    game.advanceMs(2000);
    EXPECT_TRUE(fired);
    EXPECT_EQ(clip("maskAnim").currentFrame(), maskFrame);
    EXPECT_EQ(clip("iconMc1").y, iconY);

    game.runtime.stage().activate();
    // One frame shows how the two resume: the mask goes on from where it halted, one frame
    // further, while the tween goes by the clock and lands at its end.
    frames(1);
    EXPECT_EQ(clip("maskAnim").currentFrame(), maskFrame + 1);
    EXPECT_EQ(clip("iconMc1").y, 255) << "the fly-in's second has passed meanwhile";
}

// Every music start, by a screen change or by the MusicToggle, plays its piece from the start,
// looped 1000 times at 0.4; effects play once at full volume and never cut each other off.
TEST_F(ShellTest, MusicLoopsAtTheMusicVolumeAndEffectsOverlapAtFullVolume) {
    toTitle();
    tap("play_btn");
    int clicks = 0;
    for (const auto& e : game.sound.events()) {
        if (e.kind != rt::SoundRecorder::Event::Kind::Start || e.name != "btns") continue;
        ++clicks;
        EXPECT_EQ(e.loops, 0);
        EXPECT_EQ(game.sound.volume(e.channel), 1) << "still sounding, at full volume";
    }
    EXPECT_EQ(clicks, 2) << "Play's click and the select screen's, in one press";

    // The music toggle can be tapped on level5, unlike on level2. The first tap stops the piece,
    // the second starts it again.
    main().gotoScreen("level5");
    tap("snd_mc.snd1_mc");
    tap("snd_mc.snd1_mc");
    EXPECT_EQ(game.sound.music(), "bg21");
    EXPECT_DOUBLE_EQ(main().sounds.volumeAdjust(), 0.4);
    int musicStarts = 0;
    for (const std::string& line : game.sound.log()) {
        // A prefix test: it lets through bg1 and bg21 and skips the btns effects.
        if (line.rfind("play bg", 0) != 0) continue;
        ++musicStarts;
        EXPECT_NE(line.find(" at 0 ms, loops 1000, volume 0.4 "), std::string::npos) << line;
    }
    EXPECT_EQ(musicStarts, 4);  // title, select, foot screen, switched on again
}

using AdStripCarryTest = MixingTest;

// A held item vanishes over the advert strip and comes back when the pointer leaves it, held
// all the while.
TEST_F(AdStripCarryTest, AnItemCarriedOverTheAdvertStripStaysHeld) {
    playBefore("jar ingredient 1");
    press("iconS");
    ASSERT_TRUE(carrying());
    // Remembered so that the later check can tell the same item is still shown, not merely some
    // item.
    int frame = cursor().currentFrame();
    game.move(centre("topads"));
    EXPECT_EQ(cursor().alpha, 0);
    EXPECT_TRUE(carrying());
    EXPECT_EQ(cursor().currentFrame(), frame);
    // Only alpha changes over the strip; the cursor's position is still updated, so the item
    // reappears under the pointer.
    EXPECT_EQ(cursor().bounds().centre().x, centre("topads").x) << "it follows the pointer unseen";
    game.move({400, 300});
    EXPECT_EQ(cursor().alpha, 1);
    EXPECT_TRUE(carrying());
}

}  // namespace
