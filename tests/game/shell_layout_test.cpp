/*
 * Walks the game's screens and checks what the shell finds on them. The tests take the running
 * game from the fixture, move it with gotoScreen and then look clips up by dotted path from the
 * root. One test reads a table of paths with the least frame count each needs, one reads the
 * quality setting before and after leaving the intro, and one compares clip addresses to tell the
 * clips that outlive a screen change from the icons that do not.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"

namespace {

class ShellLayoutTest : public GameTest {
protected:
    // A missing path gives null here, so a test can assert absence; clip() raises an error
    // instead.
    bool exists(const std::string& path) { return main().root().find(path) != nullptr; }
};

// Every name the shell reaches, with the frames its code drives, on the screen that uses it.
TEST_F(ShellLayoutTest, TheShellsNamesResolveWithTheirFrames) {
    struct Name {
        const char* label;  // "" for the intro
        const char* path;
        int frames;  // at least
    };
    // The intro's row must stay first: an empty label means no gotoScreen, and no later row goes
    // back to the intro.
    const Name names[] = {
        {"", "introLogo", 88},
        {"startpage", "play_btn", 1},
        {"startpage", "topads", 1},
        {"startpage", "moregames3", 1},
        {"startpage", "maskAnim", 2},
        {"startpage", "snd_mc", 2},
        {"startpage", "snd_mc.snd1_mc", 1},
        {"startpage", "snd_mc1", 2},
        {"startpage", "snd_mc1.snd1_mc1", 1},
        {"startpage", "mcExitAnim.No", 1},
        {"startpage", "mcExitAnim.Yes", 1},
        {"startpage", "dragMc", 72},
        {"startpage", "dragMc.hitMc", 1},
        {"startpage", "dragMc1", 13},
        {"startpage", "dragMc1.hitMc", 1},
        {"startpage", "debugOverlay.debug", 1},
        {"selectPage", "iconMc1", 3},
        {"selectPage", "iconMc2", 3},
        {"selectPage", "iconMc3", 3},
        {"level5", "moregames4", 1},
    };
    for (const Name& n : names) {
        SCOPED_TRACE(n.path);
        if (*n.label) main().gotoScreen(n.label);
        // Asserted, not expected, so that clip() below never meets a missing path.
        ASSERT_TRUE(exists(n.path)) << "on " << n.label;
        EXPECT_GE(clip(n.path).totalFrames(), n.frames);
    }
    // The last row has left the game on level5, so this looks the overlay up there.
    EXPECT_FALSE(clip("debugOverlay").pointerEnabled) << "its frame 1 keeps it from the pointer";
    main().gotoScreen("selectPage");
    EXPECT_FALSE(exists("moregames4")) << "only the foot screen has a second MoreGamesButton";
}

TEST_F(ShellLayoutTest, TheIntroSetsLowQualityForTheWholeRun) {
    EXPECT_EQ(game.runtime.app().quality(), "low");
    toSelect();
    EXPECT_EQ(game.runtime.app().quality(), "low");
}

TEST_F(ShellLayoutTest, SharedClipsAreOneObjectOnEveryScreenAndTheIconsAreMadeAfresh) {
    const std::vector<std::string> shared = {"topads", "moregames3", "snd_mc", "snd_mc1", "dragMc",
                                             "dragMc1", "mcExitAnim", "maskAnim", "ad_mc2"};
    toTitle();
    std::vector<rt::Clip*> first;
    for (const std::string& name : shared) first.push_back(&clip(name));
    // A weak pointer, so that the test itself does not keep an icon alive. It starts empty and so
    // counts as expired on the first selectPage visit; the second visit, fourth in the list, is
    // the one that proves the old icon gone.
    std::weak_ptr<rt::Clip> icon;
    for (const char* label : {"selectPage", "level1", "level5", "selectPage", "startpage"}) {
        SCOPED_TRACE(label);
        main().gotoScreen(label);
        game.advanceMs(1100);  // the icons' fly-in, which holds them, is over
        for (size_t i = 0; i < shared.size(); ++i) EXPECT_EQ(&clip(shared[i]), first[i]) << shared[i];
        if (main().label() != "selectPage") continue;
        EXPECT_TRUE(icon.expired()) << "the LevelIcons of an earlier visit are gone";
        icon = clip("iconMc1").weak_from_this();
        EXPECT_EQ(clip("iconMc1").currentFrame(), 1);
        EXPECT_TRUE(clip("iconMc1").visible);
    }
}

}  // namespace
