/*
 * Checks what a screen sets up when the root arrives on its label: music, mask animation, sound
 * toggles, topads strip, button arming and icon frames. Most tests jump with gotoScreen() instead
 * of playing through, and set the unlock flags by hand where a screen depends on them. An entry
 * runs only when the label changes, so the order of the jumps matters throughout. Sound starts,
 * clicks and trace lines are counted before and after a step, as the game keeps running totals.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/game/game_fixture.h"

namespace {

class ScreenEntryTest : public GameTest {
protected:
    rt::Clip& mask() { return clip("maskAnim"); }
    bool togglesShown() { return clip("snd_mc").visible && clip("snd_mc1").visible; }
    // Sets both toggles together, matching togglesShown(), which is true only when both are
    // visible.
    void setToggles(bool visible) { clip("snd_mc").visible = clip("snd_mc1").visible = visible; }
    void key(rt::Key k, int code = 0) { game.runtime.stage().keyDown(code, k); }
};

// The part that every ScreenEntry shares, one row per label. Before each arrival the shared
// clips are put in the state opposite to what the entry sets, so that "unchanged" shows.
TEST_F(ScreenEntryTest, CommonPartOfEachEntry) {
    struct Row {
        const char* label;
        const char* music;
        bool maskPlays;
        std::optional<bool> toggles;  // nullopt: left as they were
        bool showsTopads;
    };
    const Row rows[] = {
        {"startpage", "bg1", false, std::nullopt, true},
        {"selectPage", "bg1", true, false, true},
        {"level1", "bg21", false, std::nullopt, false},
        {"level2", "bg21", true, std::nullopt, false},
        {"level3", "bg21", true, std::nullopt, false},
        {"level4", "bg21", true, std::nullopt, false},
        {"level5", "bg21", true, true, false},
    };
    // Starts on the select screen so that the first row, the title, is a real change of screen.
    // Each later row also differs from the one before it, or its entry would not run.
    toSelect();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.label);
        // Parks the mask on its last frame. An entry that plays it is then seen on frame 2 and
        // playing, while one that leaves it alone keeps the last frame.
        mask().gotoAndStop(mask().totalFrames());
        // Takes the opposite of what the entry should set. For selectPage, which hides the
        // toggles, they start shown; where the entry leaves them alone they start shown and must
        // stay so.
        bool before = row.toggles ? !*row.toggles : true;
        setToggles(before);
        clip("topads").visible = false;
        int starts = game.sound.starts(row.music);

        main().gotoScreen(row.label);
        EXPECT_EQ(main().label(), row.label);
        EXPECT_EQ(game.sound.music(), row.music);
        // From level2 to level5 the same track is already playing on arrival, so only the count of
        // starts can show that it began anew.
        EXPECT_EQ(game.sound.starts(row.music), starts + 1) << "the screen's music starts afresh";
        EXPECT_EQ(mask().currentFrame(), row.maskPlays ? 2 : mask().totalFrames());
        EXPECT_EQ(mask().isPlaying(), row.maskPlays);
        EXPECT_EQ(togglesShown(), row.toggles.value_or(before));
        EXPECT_EQ(clip("topads").visible, row.showsTopads);
        EXPECT_FALSE(main().root().isPlaying()) << "every entry stops the root on its frame";
    }
}

TEST_F(ScreenEntryTest, TheFootScreenMakesBothMoreGamesButtonsTakeTheirOwnPresses) {
    toSelect();
    main().gotoScreen("level5");
    for (const char* name : {"moregames3", "moregames4"}) {
        rt::Clip& button = clip(name);
        EXPECT_TRUE(button.pressable) << name;
        // With the pointer off for its children, a press anywhere on the button goes to the button
        // itself, where the two listeners below are.
        EXPECT_FALSE(button.childrenPointerEnabled) << name;
        EXPECT_TRUE(button.has(rt::EventType::Click, "gamesUrl")) << name;
        EXPECT_TRUE(button.has(rt::EventType::RollOver, "itemOverFun")) << name;
    }
}

TEST_F(ScreenEntryTest, MovingToTheFrameAlreadyShownRunsNoEntry) {
    toTitle();
    for (const char* label : {"startpage", "selectPage", "level1"}) {
        SCOPED_TRACE(label);
        main().gotoScreen(label);
        game.advanceMs(1100);
        // No time passes between these readings and the second gotoScreen(), so any difference
        // would be the doing of that call.
        int musicStarts = game.sound.starts("bg1") + game.sound.starts("bg21");
        size_t lines = game.trace.lines().size();
        int maskFrame = mask().currentFrame();
        main().gotoScreen(label);
        EXPECT_EQ(game.sound.starts("bg1") + game.sound.starts("bg21"), musicStarts);
        EXPECT_EQ(game.trace.lines().size(), lines);
        EXPECT_EQ(mask().currentFrame(), maskFrame);
    }
}

// The replay leaves the ClosingScreen for the TitleScreen; the foot screen is reached here by
// label, as the screens before it do not matter to what the TitleScreen resets.
TEST_F(ScreenEntryTest, AReplayStartsTheTitleMusicAloneAndLocksTheIconsAgain) {
    toSelect();
    // Both flags are set so that the replay has something to reset. Kept at 1 they would give the
    // icons frames 3, 3 and 1; after the reset the frames are 1, 2 and 2.
    main().selectNo1 = 1;
    main().selectNo2 = 1;
    main().gotoScreen("level5");
    ASSERT_EQ(game.sound.music(), "bg21");
    tap("nextBtn1");
    game.advanceMs(2100);  // the ClosingScreen has slid in
    game.move({400, 300});
    game.move(centre("replayBut"));
    // Shares ownership of the button so that its scale can still be read after its screen has been
    // left.
    std::shared_ptr<rt::Clip> replay = clip("replayBut").shared_from_this();
    ASSERT_EQ(main().hover.overMc(), replay.get());
    // Ends up with the channel of the latest bg21 start, since each later match overwrites the one
    // before. Its volume is read after the replay.
    rt::SoundRecorder::Channel level = 0;
    for (const auto& e : game.sound.events())
        if (e.kind == rt::SoundRecorder::Event::Kind::Start && e.name == "bg21") level = e.channel;

    tap("replayBut");
    EXPECT_EQ(main().label(), "startpage");
    EXPECT_EQ(game.sound.music(), "bg1");
    EXPECT_EQ(game.sound.volume(level), 0) << "the level music has stopped";
    EXPECT_TRUE(togglesShown()) << "the foot screen left them shown";
    EXPECT_EQ(main().hover.overMc(), nullptr);
    game.move({400, 300});
    // The button was enlarged to 1.05 by the hover. With the hover slot emptied, moving the
    // pointer away no longer shrinks it back.
    EXPECT_DOUBLE_EQ(replay->scaleX, 1.05) << "the cleared slot takes nothing off";

    int before = clicks();
    tap("play_btn");
    EXPECT_EQ(clicks(), before + 2) << "Play's click and the select screen's";
    game.advanceMs(1100);
    EXPECT_EQ(clip("iconMc1").currentFrame(), 1);
    EXPECT_EQ(clip("iconMc2").currentFrame(), 2);
    EXPECT_EQ(clip("iconMc3").currentFrame(), 2);
    // The third icon is locked again, so the press makes its click but the screen stays.
    tap("iconMc3");
    EXPECT_EQ(clicks(), before + 3) << "one press, one click";
    EXPECT_EQ(main().label(), "selectPage");
}

TEST_F(ScreenEntryTest, AReplayKeepsThePlayersSoundChoices) {
    toSelect();
    main().gotoScreen("level5");
    // Switches both toggles off, which puts each on frame 2. The first of them governs the music,
    // as tapping it again at the title brings bg1 back.
    tap("snd_mc.snd1_mc");
    tap("snd_mc1.snd1_mc1");
    ASSERT_EQ(clip("snd_mc").currentFrame(), 2);
    ASSERT_EQ(clip("snd_mc1").currentFrame(), 2);
    int titleStarts = game.sound.starts("bg1");

    main().gotoScreen("startpage");
    EXPECT_EQ(clip("snd_mc").currentFrame(), 2);
    EXPECT_EQ(clip("snd_mc1").currentFrame(), 2);
    EXPECT_EQ(game.sound.music(), "");
    EXPECT_EQ(game.sound.starts("bg1"), titleStarts) << "the music is off";
    tap("snd_mc.snd1_mc");
    EXPECT_EQ(game.sound.music(), "bg1") << "switched on at the title, the title music plays";
}

TEST_F(ScreenEntryTest, LeavingTheMixingStageByItsMenuButtonKeepsTheUnlockFlags) {
    toSelect();
    main().selectNo1 = 1;
    main().selectNo2 = 1;
    // The game already stands on selectPage, where another gotoScreen() would do nothing. The
    // detour over level1 makes the select entry run again with the flags set.
    main().gotoScreen("level1");
    main().gotoScreen("selectPage");
    game.advanceMs(1100);
    tap("iconMc1");
    ASSERT_EQ(main().label(), "level1");
    tap("menubtn1");
    ASSERT_EQ(main().label(), "selectPage");
    EXPECT_EQ(main().selectNo1, 1);
    EXPECT_EQ(main().selectNo2, 1);
    // With both flags at 1 the first two icons stand on frame 3 and the third on frame 1, the same
    // as before the mixing stage was entered.
    EXPECT_EQ(clip("iconMc1").currentFrame(), 3);
    EXPECT_EQ(clip("iconMc2").currentFrame(), 3);
    EXPECT_EQ(clip("iconMc3").currentFrame(), 1);
}

TEST_F(ScreenEntryTest, TheBackKeyRaisesTheSameExitPanelOnEveryScreen) {
    toTitle();
    for (const char* label : {"startpage", "selectPage", "level1", "level5"}) {
        SCOPED_TRACE(label);
        main().gotoScreen(label);
        key(rt::Key::None, 65);
        ASSERT_FALSE(clip("mcExitAnim").visible);
        key(rt::Key::Back);
        EXPECT_TRUE(clip("mcExitAnim").visible);
        EXPECT_FALSE(game.runtime.app().quitRequested());
    }
    // One panel for every screen: shown, it stays shown across a screen change.
    main().gotoScreen("selectPage");
    EXPECT_TRUE(clip("mcExitAnim").visible);
}

}  // namespace
