#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"

namespace {

// The foot design's frame, on which the ClosingScreen step is run as the foot's Next runs it.
class ClosingScreenTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        toSelect();
        main().gotoScreen("level5");
    }
    void show() { main().closing.show(); }
    int appears() { return game.sound.starts("appear"); }
    bool moveGuard() { return game.runtime.stage().has(rt::EventType::Move, "mmove_Fun"); }
};

TEST_F(ClosingScreenTest, TheStepShowsTheRateButtonAndSlidesFiveClipsTogether) {
    struct Slide {
        const char* clip;
        double x, y;  // y NAN: kept
    };
    const Slide slides[] = {
        {"moregames4", -1000, NAN}, {"menubtn5", -1000, NAN},      {"moregames3", 50.85, 263.1},
        {"replayBut", 723.85, 426.1}, {"pank_mc", 618.1, 230.75},
    };
    std::vector<rt::Point> from;
    for (const Slide& s : slides) from.push_back({clip(s.clip).x, clip(s.clip).y});
    ASSERT_FALSE(clip("rate").visible);
    int before = appears();

    show();
    EXPECT_EQ(appears(), before + 1);
    EXPECT_TRUE(clip("rate").visible);
    game.advanceMs(500);
    double halfway = (clip("moregames4").x - from[0].x) / (slides[0].x - from[0].x);
    EXPECT_NEAR(halfway, 0.5, 0.05);
    for (size_t i = 0; i < std::size(slides); ++i) {
        SCOPED_TRACE(slides[i].clip);
        EXPECT_NEAR((clip(slides[i].clip).x - from[i].x) / (slides[i].x - from[i].x), halfway, 1e-9)
            << "all start at once, with the same ease";
    }
    game.advanceMs(600);
    for (size_t i = 0; i < std::size(slides); ++i) {
        SCOPED_TRACE(slides[i].clip);
        EXPECT_EQ(clip(slides[i].clip).x, slides[i].x);
        EXPECT_EQ(clip(slides[i].clip).y, std::isnan(slides[i].y) ? from[i].y : slides[i].y);
    }
    EXPECT_EQ(main().label(), "level5") << "the ClosingScreen is the foot's own frame";
    EXPECT_TRUE(moveGuard()) << "the foot's cursor guard stays";
}

// The replay gives the title as the first launch does: whatever the cursor holds is put down (it
// used to be carried into the next game), and More games stands where the title's layout has it
// (it used to stay where the ClosingScreen slid it), even when the slides were still under way.
TEST_F(ClosingScreenTest, ReplayStartsANewGameAsTheFirstLaunchDoes) {
    app::HeadlessGame first;
    first.launch();
    for (int i = 0; i < 87; ++i) first.scheduler.advanceToNextTick();
    ASSERT_EQ(first.main().label(), "startpage");
    const rt::Clip& titleMoreGames = first.main().at("moregames3");
    struct Case {
        const char* name;
        int msAfterStep;  // -1: before the step
    };
    for (const Case& c : {Case{"before the step", -1}, Case{"during the slides", 300}, Case{"after them", 1100}}) {
        SCOPED_TRACE(c.name);
        main().gotoScreen("level5");
        ASSERT_TRUE(moveGuard());
        rt::Clip& cursor = clip("dragMc");
        cursor.gotoAndStop(14);
        game.runtime.stage().startDrag(cursor);
        game.runtime.stage().hideSystemPointer();
        if (c.msAfterStep >= 0) {
            show();
            game.advanceMs(c.msAfterStep);
        }
        game.click(clip("replayBut").bounds().centre());
        EXPECT_EQ(main().label(), "startpage");
        EXPECT_FALSE(moveGuard());
        EXPECT_EQ(cursor.currentFrame(), 1);
        EXPECT_EQ(game.runtime.stage().dragged(), nullptr);
        EXPECT_TRUE(game.runtime.stage().systemPointerShown());
        game.advanceMs(1100);
        EXPECT_EQ(clip("moregames3").x, titleMoreGames.x);
        EXPECT_EQ(clip("moregames3").y, titleMoreGames.y);
        toSelect();
    }
}

// The ClosingScreen's own clips stand above the foot's trays, so that no tray, wherever it
// stands, takes a press meant for them.
TEST_F(ClosingScreenTest, ItsClipsStandAboveTheTrays) {
    show();
    game.advanceMs(1100);
    for (const char* own : {"pank_mc", "rate", "replayBut"}) {
        SCOPED_TRACE(own);
        rt::Point target = centre(own);
        for (const char* tray : {"panel", "panel1"}) {
            rt::Clip& t = clip(tray);
            rt::Point at = centre(tray);
            t.x += target.x - at.x;
            t.y += target.y - at.y;
        }
        rt::ClipPtr hit = game.runtime.stage().hitTest(target);
        const rt::Clip* c = hit.get();
        while (c && c != &clip(own)) c = c->parent();
        EXPECT_NE(c, nullptr) << "hit " << (hit ? hit->name() : "the stage");
    }
}

TEST_F(ClosingScreenTest, TheReplayButtonGrowsUnderThePointer) {
    show();
    game.advanceMs(1100);
    game.move(clip("replayBut").bounds().centre());
    EXPECT_DOUBLE_EQ(clip("replayBut").scaleX, 1.05);
    EXPECT_DOUBLE_EQ(clip("replayBut").scaleY, 1.05);
    game.move({300, 300});
    EXPECT_DOUBLE_EQ(clip("replayBut").scaleX, 1);
}

TEST_F(ClosingScreenTest, TheRateButtonRaisesThePromptThatOpensTheStore) {
    show();
    game.advanceMs(1100);
    game.click(clip("rate").bounds().centre());
    ASSERT_TRUE(clip("rate_mc").visible);
    game.click(clip("rate_mc.rate").bounds().centre());
    EXPECT_EQ(game.links.opened(), std::vector<std::string>{"market://details?id=com.nailsalon.studio"});
    EXPECT_EQ(main().label(), "level5");
}

}  // namespace
