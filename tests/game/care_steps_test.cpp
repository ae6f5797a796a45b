#include <gtest/gtest.h>

#include "tests/game/care_fixture.h"

namespace {

using CareSteps = CareTest;

bool bursting(CareTest& t, const std::string& path) {
    return t.game.runtime.tweens().running(t.clip(path), rt::Property::Brightness);
}

// After each of tools 1 to 9: the tool is put down at once, the meter goes off at 1500 ms, the
// caption bursts in at 600 ms and out at 3600 ms, and the next tool is offered at 4100 ms, each
// not a millisecond before. The manicure sounds in each ToolDoneStep but the soap's and in each
// offer.
TEST_P(CareSteps, EachToolsStepGroupAtItsDelays) {
    const int caption[10] = {0, 5, 3, 2, 3, 4, 5, 4, 3, 3};
    // A tool rubbed at once is done before its meter comes on, 1000 ms after the pick.
    const int meter[10] = {0, 2, 1, 3, 4, 5, 1, 1, 6, 7};
    enter();
    for (int tool = 1; tool <= 9; ++tool) {
        SCOPED_TRACE("tool " + std::to_string(tool));
        pick(tool);
        int appearsBefore = appears();
        finish(tool);
        int64_t done = nowMs();
        auto at = [&](int ms) { game.advanceMs(done + ms - nowMs()); };
        EXPECT_EQ(held(), 1);
        EXPECT_FALSE(dragging());
        EXPECT_TRUE(pointerShown());
        int actionAppears = tool == 2 ? 1 : tool == 6 ? 5 : 0;
        EXPECT_EQ(appears() - appearsBefore, twin().appears ? actionAppears + (tool == 3 ? 0 : 1) : 0);
        EXPECT_TRUE(game.runtime.tweens().running(clip(twin().hint), rt::Property::X)) << "the hint leaves";
        at(599);
        EXPECT_FALSE(bursting(*this, "txtMc1"));
        at(600);
        EXPECT_TRUE(bursting(*this, "txtMc1"));
        EXPECT_EQ(frameOf("txtMc1"), caption[tool]);
        EXPECT_TRUE(clip("txtMc1").visible);
        at(1499);
        EXPECT_EQ(frameOf("loadMc"), meter[tool]);
        at(1500);
        EXPECT_EQ(frameOf("loadMc"), 1);
        at(3599);
        EXPECT_FALSE(bursting(*this, "txtMc1"));
        at(3600);
        EXPECT_TRUE(bursting(*this, "txtMc1"));
        at(4099);
        EXPECT_EQ(frameOf("IconMc"), tool);
        int offerAppears = appears();
        at(4100);
        EXPECT_EQ(frameOf("IconMc"), tool + 1);
        EXPECT_TRUE(clip("IconMc.IconMc").pressable);
        EXPECT_TRUE(bursting(*this, "IconMc"));
        EXPECT_EQ(appears() - offerAppears, twin().appears ? 1 : 0);
        at(5500);
        EXPECT_DOUBLE_EQ(clip("IconMc").x, 739);
        EXPECT_FALSE(clip("txtMc1").visible) << "the caption has burst out";
        EXPECT_EQ(frameOf("txtMc1"), caption[tool]) << "and keeps its frame";
    }
}

// After the tenth tool the WellDonePanel: the manicure's fades in 1600 ms after the tool without
// a caption, the pedicure's shows without a transition 5100 ms after it, after a caption.
TEST_P(CareSteps, TheWellDonePanelAfterTheTenthTool) {
    enter();
    playTools(9);
    pick(10);
    finish(10);
    int64_t done = nowMs();
    auto at = [&](int ms) { game.advanceMs(done + ms - nowMs()); };
    const int panelMs = twin().appears ? 1600 : 5100;
    at(600);
    EXPECT_EQ(bursting(*this, "txtMc1"), !twin().appears);
    if (!twin().appears) {
        EXPECT_EQ(frameOf("txtMc1"), 6);
    }
    at(panelMs - 1);
    EXPECT_EQ(frameOf(twin().panel), 1);
    EXPECT_FALSE(clip(std::string(twin().panel) + ".nextBtn1").visible);
    at(panelMs);
    EXPECT_EQ(frameOf(twin().panel), 2);
    EXPECT_TRUE(clip(std::string(twin().panel) + ".nextBtn1").visible);
    EXPECT_EQ(game.runtime.tweens().running(clip(twin().panel), rt::Property::Alpha), twin().appears);
    at(8000);
    EXPECT_EQ(frameOf("IconMc"), 10) << "no tool follows the tenth";
    EXPECT_EQ(held(), 1);
}

class CareExits : public CareTest {
public:
    void toPanel() {
        enter();
        playTools(10);
        ASSERT_TRUE(waitFor([&] { return frameOf(twin().panel) == 2; }));
        game.advanceMs(1000);
    }
    std::string panelButton() { return std::string(twin().panel) + ".nextBtn1"; }
    bool manicure() { return twin().appears; }
    // None of the stage's handlers is left.
    void expectNoStageHandlers() {
        using E = rt::EventType;
        for (const char* key : {"downFun001", "downFun01"}) EXPECT_FALSE(stageHas(E::Press, key));
        for (const char* key : {"upFun001", "upFun01"}) EXPECT_FALSE(stageHas(E::Release, key));
        for (const char* key : {"MOVEFUN", "mmove_Fun1", "MOVEFUN1"}) EXPECT_FALSE(stageHas(E::Move, key));
        for (const char* key : {"clickFun001", "clickFun01"}) EXPECT_FALSE(stageHas(E::Click, key));
    }
    void expectFinished() {
        if (manicure()) {
            EXPECT_EQ(main().label(), "level3");
        } else {
            EXPECT_TRUE(clip("Loading").visible);
            EXPECT_TRUE(clip("Loading").isPlaying());
            frames(60);
            EXPECT_EQ(main().label(), "level5");
        }
    }
};

// The panel's button finishes the stage: the stage handlers go at once, a second click adds
// nothing, and 1000 ms later the manicure moves on to the hand design and the pedicure starts the
// advert break that leads to the foot design.
TEST_P(CareExits, TheWellDonePanelsButtonFinishesTheStage) {
    toPanel();
    tap(panelButton());
    expectNoStageHandlers();
    EXPECT_EQ(clip("IconMc.IconMc").has(rt::EventType::RollOver, "itemOverFun"), !manicure())
        << "only the manicure's finish takes the ToolIcon's HoverGrow off";
    tap(panelButton());
    game.advanceMs(999);
    EXPECT_EQ(main().label(), twin().screen);
    EXPECT_EQ(frameOf(twin().panel), 2);
    game.advanceMs(1);
    EXPECT_TRUE(clip("maskAnim").isPlaying());
    size_t ends = 0;
    for (const std::string& line : game.trace.lines()) ends += line == "end";
    EXPECT_EQ(ends, manicure() ? 1u : 0u);
    expectFinished();
}

// A MenuExit within the 1000 ms leaves the stage unfinished: the finish belongs to the visit the
// player left, so the LevelSelectScreen stays, another stage entered meanwhile is not left, and a
// quick return to the same stage must be finished again (the finish used to move on from the
// LevelSelectScreen and from the new visit).
TEST_P(CareExits, AMenuExitBeforeTheFinishLeavesTheStageUnfinished) {
    toPanel();
    tap(panelButton());
    tap(twin().menuButton);
    ASSERT_EQ(main().label(), "selectPage");
    game.advanceMs(1000);
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_FALSE(clip("Loading").visible);
    EXPECT_EQ(frameOf(twin().levelIcon), 1) << "still open, to be played again";
}

TEST_P(CareExits, TheFinishLeavesAnotherStageAlone) {
    toPanel();
    tap(panelButton());
    tap(twin().menuButton);
    game.advanceMs(100);
    tap("iconMc1");
    ASSERT_EQ(main().label(), "level1");
    game.advanceMs(900);
    EXPECT_EQ(main().label(), "level1");
    EXPECT_TRUE(stageHas(rt::EventType::Press, "downfun1")) << "the mixing stage keeps its handlers";
}

TEST_P(CareExits, AQuickReturnIsNotFinishedByTheVisitBefore) {
    toPanel();
    tap(panelButton());
    tap(twin().menuButton);
    game.advanceMs(100);
    tap(twin().levelIcon);
    ASSERT_EQ(main().label(), twin().screen);
    game.advanceMs(900);
    EXPECT_EQ(main().label(), twin().screen);
    rt::Clip* advertBreak = main().root().find("Loading");
    EXPECT_FALSE(advertBreak && advertBreak->visible);
    EXPECT_EQ(frameOf(twin().panel), 1) << "the new visit's panel waits for its tools";
    EXPECT_TRUE(stageHas(rt::EventType::Press, manicure() ? "downFun001" : "downFun01"));
}

// The MenuExit puts the tool down (it used to ride along, dragged, and rub the next visit's
// clips): on the next visit nothing is rubbed until the tool is taken again.
TEST_P(CareExits, TheMenuExitPutsTheToolDown) {
    enter();
    pick(1);
    game.move(centre(twin().menuButton));
    EXPECT_FALSE(cursor().visible);
    int clicksBefore = clicks();
    tap(twin().menuButton);
    EXPECT_EQ(main().label(), "selectPage");
    EXPECT_EQ(clicks(), clicksBefore + 1) << "the LevelSelectScreen's click, not the stage's as well";
    expectNoStageHandlers();
    EXPECT_EQ(held(), 1);
    EXPECT_FALSE(dragging());
    EXPECT_TRUE(pointerShown());
    game.advanceMs(1100);
    tap(twin().levelIcon);
    ASSERT_EQ(main().label(), twin().screen);
    if (!manicure()) game.click({400, 470});  // the pedicure's move handler comes with a press
    const char* water = twin().rubbed[0];
    rub(water, 3);
    EXPECT_TRUE(pointerShown());
    EXPECT_EQ(frameOf(water), 1);
    pick(1);
    rub(water, 3);
    EXPECT_EQ(frameOf(water), 4) << "taken again, it works";
}

// The StepTimers of an earlier visit do nothing in a later one: the first offer comes 1400 ms
// after the visit that the player stays in began (it used to come 1400 ms after the visit left
// at 500 ms), and a meter due after a MenuExit changes nothing on the LevelSelectScreen.
TEST_P(CareExits, TimersOfAnEarlierVisit) {
    enter();
    game.advanceMs(500);
    tap(twin().menuButton);
    game.advanceMs(100);
    tap(twin().levelIcon);
    int64_t second = nowMs();
    game.advanceMs(1399);
    EXPECT_FALSE(clip("IconMc.IconMc").pressable);
    game.advanceMs(1);
    EXPECT_TRUE(clip("IconMc.IconMc").pressable);
    EXPECT_EQ(nowMs() - second, 1400);
    EXPECT_EQ(frameOf("IconMc"), 1);

    pick(1);
    tap(twin().menuButton);
    game.advanceMs(1000);
    EXPECT_EQ(main().label(), "selectPage") << "the meter operation found no meter";
}

INSTANTIATE_TEST_SUITE_P(Twins, CareSteps, ::testing::Values(kManicure, kPedicure),
                         [](const auto& info) { return std::string(info.param.name); });
INSTANTIATE_TEST_SUITE_P(Twins, CareExits, ::testing::Values(kManicure, kPedicure),
                         [](const auto& info) { return std::string(info.param.name); });

// With the effects off the stage runs as before, in silence.
TEST_P(CareExits, WithTheEffectsOffTheStageRunsTheSameInSilence) {
    toTitle();
    tap("snd_mc1.snd1_mc1");
    ASSERT_EQ(frameOf("snd_mc1"), 2);
    int64_t start = nowMs();
    toPanel();
    for (const char* effect : {"btns", "appear", "shower", "towel", "put3", "melt", "cut"})
        EXPECT_EQ(sounds(effect), 0) << effect;
    EXPECT_GT(nowMs(), start);
}

// Without adverts the pedicure's finish goes straight to the foot design.
TEST(CareFinish, WithoutAdvertsThePedicureGoesStraightToTheFootDesign) {
    shell::Data data;
    data.noAds = true;
    app::HeadlessGame game(data);
    game.launch();
    game.main().gotoScreen("level4");
    game.main().at("greatmc").gotoAndStop(2);
    game.click(game.main().at("greatmc.nextBtn1").bounds().centre());
    game.advanceMs(1000);
    EXPECT_EQ(game.main().label(), "level5");
}

}  // namespace
