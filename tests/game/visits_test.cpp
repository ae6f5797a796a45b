#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "design/foot/foot_families.h"
#include "design/hand/hand_families.h"
#include "tests/game/game_fixture.h"

namespace {

// A table row's name as a test name.
template <class Row>
std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (c == ' ' || c == ',') c = '_';
    return name;
}

// Each level screen played up to a moment that leaves a StepTimer pending, left by its
// MenuButton and entered again at once: what the earlier visit started does nothing in the new
// one. (The game used to let such timers act in the later visit, which led to dead ends.)
class PlayerTest;
struct QuickReturn {
    const char* name;
    const char* screen;
    const char* menuButton;
    // From the LevelSelectScreen onto the screen.
    std::function<void(PlayerTest&)> arrive;
    // Plays up to the moment that leaves the earlier visit's timers pending.
    std::function<void(PlayerTest&)> leaveTimersPending;
    // Long enough after the return for every timer of the earlier visit to have come due.
    int waitMs;
    // What the new visit shows then, as a first visit would.
    std::function<void(PlayerTest&)> expectFreshVisit;
};

inline void PrintTo(const QuickReturn& row, std::ostream* out) { *out << row.name; }

// The player's steps on the level screens, public for the tables.
class PlayerTest : public GameTest {
public:
    using GameTest::centre;
    using GameTest::clip;
    using GameTest::game;
    using GameTest::main;
    using GameTest::tap;
    using GameTest::waitFor;

    int frameOf(const std::string& path) { return clip(path).currentFrame(); }
    // A screen without a LevelIcon, reached as its stage's finish reaches it.
    void byLabel(const char* screen) {
        game.runtime.stage().off(rt::EventType::Press, "downfun10");
        main().gotoScreen(screen);
    }
    void byIcon(const char* icon) { tap(icon); }
    // Tool n of a care stage, offered and come to rest, is taken.
    void pickTool(int tool) {
        waitFor(
            [&] {
                rt::Clip* icon = main().root().find("IconMc");
                return icon && icon->currentFrame() == tool && clip("IconMc.IconMc").pressable &&
                       !game.runtime.tweens().running(*icon, rt::Property::X) && icon->x < 800;
            },
            15000, "tool " + std::to_string(tool));
        tap("IconMc");
    }
    // Polish 1 taken from a studio's first category.
    void pickPolish(const std::string& itemTray, const design::ItemFamily& polish) {
        game.advanceMs(1100);
        tap("panel.Mdd1.p1");
        game.advanceMs(2100);
        tap(itemTray + ".Mdd1." + polish.button(1));
    }
    // The first jar ingredient, taken from the tray once the switch is on.
    void pickIngredient() {
        waitFor([&] { return clip("txtPanel.nextBut").pressable; }, 2000, "the intro");
        game.advanceMs(1000);
        tap("txtPanel.nextBut");
        waitFor([&] { return frameOf("arrowMc") == 3; }, 2000, "the switch");
        tap("arrowMc.hit2");
        waitFor(
            [&] {
                rt::Clip& tray = clip("iconS");
                return tray.pressable && !game.runtime.tweens().running(tray, rt::Property::X);
            },
            3000, "the tray");
        game.press(centre("iconS"));
        game.move({400, 300});
    }
    // The LevelSelectScreen of a game with every stage open.
    void toSelectWithEveryStageOpen() {
        toTitle();
        main().selectNo1 = main().selectNo2 = 1;
        tap("play_btn");
        game.advanceMs(1100);
    }
    bool holdsSomething() {
        rt::Stage& stage = game.runtime.stage();
        return frameOf("dragMc") != 1 || frameOf("dragMc1") != 1 || stage.dragged() || !stage.systemPointerShown();
    }
    void rub(const std::string& path, int moves) {
        rt::Rect area = clip(path).bounds();
        for (int i = 0; i < moves; ++i)
            game.move({area.left + area.width() * (i % 2 == 0 ? 0.25 : 0.75), area.centre().y});
    }
};

class VisitsTest : public PlayerTest, public ::testing::WithParamInterface<QuickReturn> {};

const QuickReturn kQuickReturns[] = {
    {"mixing", "level1", "menubtn1", [](PlayerTest& t) { t.byIcon("iconMc1"); },
     [](PlayerTest& t) {
         t.game.advanceMs(1000);
         t.tap("txtPanel.nextBut");  // the MixingPanel is due in 500 ms
         t.game.advanceMs(100);
     },
     1000,
     [](PlayerTest& t) {
         EXPECT_TRUE(t.clip("txtPanel").visible) << "this visit's intro";
         EXPECT_FALSE(t.clip("instPanel").visible) << "the earlier visit's next step";
     }},
    // Water done, Menu during the praise: the earlier visit would offer the paste here.
    {"manicure", "level2", "menubtn2", [](PlayerTest& t) { t.byIcon("iconMc2"); },
     [](PlayerTest& t) {
         t.pickTool(1);
         t.rub("handMc.drop_mc", 400);
         t.waitFor([&] { return t.clip("txtMc1").visible; }, 2000, "the praise");
     },
     5000,
     [](PlayerTest& t) {
         EXPECT_EQ(t.frameOf("IconMc"), 1) << "the water is offered, not the paste";
         EXPECT_EQ(t.frameOf("handMc.drop_mc"), 1) << "nothing rubbed yet";
     }},
    {"hand design", "level3", "menubtn3", [](PlayerTest& t) { t.byLabel("level3"); },
     [](PlayerTest& t) {
         t.game.advanceMs(1100);
         t.tap("nextBtn1");  // the finish is due in 1000 ms
         t.game.advanceMs(300);
     },
     1500,
     [](PlayerTest& t) {
         EXPECT_EQ(t.main().label(), "level3") << "not finished by the earlier visit";
         EXPECT_TRUE(t.clip("panel.Mdd1.p1").pressable);
     }},
    // A water meter due in 1000 ms would show in the new visit.
    {"pedicure", "level4", "menubtn4", [](PlayerTest& t) { t.byIcon("iconMc3"); },
     [](PlayerTest& t) {
         t.pickTool(1);
         t.game.advanceMs(300);
     },
     1000,
     [](PlayerTest& t) {
         EXPECT_EQ(t.frameOf("loadMc"), 1) << "no meter";
         EXPECT_FALSE(t.clip("IconMc.IconMc").pressable) << "the first offer is this visit's, still to come";
     }},
    {"foot design", "level5", "menubtn5", [](PlayerTest& t) { t.byLabel("level5"); },
     [](PlayerTest& t) {
         t.game.advanceMs(1100);
         t.tap("nextBtn1");  // the ClosingScreen is due in 1000 ms
         t.game.advanceMs(300);
     },
     2500,
     [](PlayerTest& t) {
         EXPECT_FALSE(t.clip("rate").visible);
         EXPECT_EQ(t.clip("replayBut").x, 1000) << "the replay button waits off the stage";
         EXPECT_TRUE(t.clip("panel.Mdd1.p1").pressable);
     }},
};

TEST_P(VisitsTest, AQuickReturnIsANewVisit) {
    const QuickReturn& row = GetParam();
    toSelectWithEveryStageOpen();
    row.arrive(*this);
    ASSERT_EQ(main().label(), row.screen);
    row.leaveTimersPending(*this);
    tap(row.menuButton);
    ASSERT_EQ(main().label(), "selectPage");
    row.arrive(*this);
    ASSERT_EQ(main().label(), row.screen);
    game.advanceMs(row.waitMs);
    EXPECT_EQ(main().label(), row.screen);
    row.expectFreshVisit(*this);
}

INSTANTIATE_TEST_SUITE_P(Screens, VisitsTest, ::testing::ValuesIn(kQuickReturns), rowName<QuickReturn>);

// Every way out of a screen while the player holds something puts it down: both cursors empty,
// nothing dragged, the system pointer shown, and nothing dropped or shown on the next screen.
// (The game used to let the held item ride along onto the next screen and into the next game.)
struct ExitWhileHolding {
    const char* name;
    const char* screen;
    std::function<void(PlayerTest&)> arrive;
    std::function<void(PlayerTest&)> pick;
    const char* exitButton;
    const char* landsOn;  // where the exit leads, at once or a second later
};

inline void PrintTo(const ExitWhileHolding& row, std::ostream* out) { *out << row.name; }

class ExitsTest : public PlayerTest, public ::testing::WithParamInterface<ExitWhileHolding> {};

const ExitWhileHolding kExits[] = {
    {"mixing menu", "level1", [](PlayerTest& t) { t.byIcon("iconMc1"); }, [](PlayerTest& t) { t.pickIngredient(); },
     "menubtn1", "selectPage"},
    {"manicure menu", "level2", [](PlayerTest& t) { t.byIcon("iconMc2"); }, [](PlayerTest& t) { t.pickTool(1); },
     "menubtn2", "selectPage"},
    {"hand menu", "level3", [](PlayerTest& t) { t.byLabel("level3"); },
     [](PlayerTest& t) { t.pickPolish("paneld1", design::hand::kPolish); }, "menubtn3", "selectPage"},
    {"hand next", "level3", [](PlayerTest& t) { t.byLabel("level3"); },
     [](PlayerTest& t) { t.pickPolish("paneld1", design::hand::kPolish); }, "nextBtn1", "selectPage"},
    {"pedicure menu", "level4", [](PlayerTest& t) { t.byIcon("iconMc3"); }, [](PlayerTest& t) { t.pickTool(1); },
     "menubtn4", "selectPage"},
    {"foot menu", "level5", [](PlayerTest& t) { t.byLabel("level5"); },
     [](PlayerTest& t) { t.pickPolish("panel1", design::foot::kFootFamilies[0]); }, "menubtn5", "selectPage"},
    {"foot next", "level5", [](PlayerTest& t) { t.byLabel("level5"); },
     [](PlayerTest& t) { t.pickPolish("panel1", design::foot::kFootFamilies[0]); }, "nextBtn1", "level5"},
};

TEST_P(ExitsTest, LeavingPutsDownWhatIsHeld) {
    const ExitWhileHolding& row = GetParam();
    toSelectWithEveryStageOpen();
    row.arrive(*this);
    ASSERT_EQ(main().label(), row.screen);
    row.pick(*this);
    ASSERT_TRUE(holdsSomething());
    tap(row.exitButton);
    EXPECT_FALSE(holdsSomething());
    game.advanceMs(2100);
    EXPECT_EQ(main().label(), row.landsOn);
    game.move({400, 240});
    game.release({400, 240});
    EXPECT_FALSE(holdsSomething()) << "nothing comes back on the next screen";
}

INSTANTIATE_TEST_SUITE_P(Exits, ExitsTest, ::testing::ValuesIn(kExits), rowName<ExitWhileHolding>);

// Next closes a studio's trays (it used to leave them armed, so that a tray could slide back over
// the ClosingScreen): no CategoryButton or ItemButton takes a press, whether the ItemTray was
// open or a category's slide was still under way, and no tray comes in afterwards.
struct StudioNext {
    const char* name;
    const char* screen;
    design::Families families;
    const char* openCategory;  // the CategoryButtons' press handler
    int msFromCategoryToNext;  // below 1000 the CategoryTray is still sliding out, then the ItemTray in
};

inline void PrintTo(const StudioNext& row, std::ostream* out) { *out << row.name; }

class TraysTest : public PlayerTest, public ::testing::WithParamInterface<StudioNext> {
public:
    const char* itemTray() { return std::string(GetParam().screen) == "level3" ? "paneld1" : "panel1"; }
    std::string itemButton(int kind) {
        const design::ItemFamily& family = GetParam().families[size_t(frameOf(itemTray()) - 1)];
        return std::string(itemTray()) + ".Mdd1." + family.button(kind);
    }
    void expectNothingArmed() {
        const StudioNext& row = GetParam();
        for (size_t k = 1; k <= row.families.size(); ++k) {
            rt::Clip& button = clip("panel.Mdd1.p" + std::to_string(k));
            EXPECT_FALSE(button.pressable) << "category " << k;
            EXPECT_FALSE(button.has(rt::EventType::Press, row.openCategory)) << "category " << k;
        }
        for (int kind = 1; kind <= design::kKinds; ++kind) {
            rt::Clip& button = clip(itemButton(kind));
            EXPECT_FALSE(button.pressable) << "item " << kind;
            EXPECT_FALSE(button.has(rt::EventType::Press, row.families[0].pickUp)) << "item " << kind;
        }
    }
};

const StudioNext kStudioNexts[] = {
    {"hand, category sliding out", "level3", design::hand::kHandFamilies, "panels1", 500},
    {"hand, item tray sliding in", "level3", design::hand::kHandFamilies, "panels1", 1500},
    {"hand, item tray open", "level3", design::hand::kHandFamilies, "panels1", 2100},
    {"foot, item tray sliding in", "level5", design::foot::kFootFamilies, "panelss1", 1500},
    {"foot, item tray open", "level5", design::foot::kFootFamilies, "panelss1", 2100},
};

TEST_P(TraysTest, NextClosesTheTrays) {
    const StudioNext& row = GetParam();
    toSelect();
    byLabel(row.screen);
    game.advanceMs(1100);
    tap("panel.Mdd1.p1");
    game.advanceMs(row.msFromCategoryToNext);
    double itemTrayX = clip(itemTray()).x;
    tap("nextBtn1");
    game.advanceMs(900);
    ASSERT_EQ(main().label(), row.screen);
    expectNothingArmed();
    if (row.msFromCategoryToNext < 1000) {
        EXPECT_EQ(clip(itemTray()).x, itemTrayX) << "the ItemTray stays out";
    }
    tap("panel.Mdd1.p2");
    tap(itemButton(1));
    EXPECT_EQ(frameOf(itemTray()), 1) << "no other category opens";
    EXPECT_EQ(frameOf("dragMc"), 1) << "nothing is picked";
    if (std::string(row.screen) == "level5") {
        game.advanceMs(2000);
        expectNothingArmed();
        EXPECT_TRUE(clip("rate").visible) << "the ClosingScreen";
    }
}

INSTANTIATE_TEST_SUITE_P(Studios, TraysTest, ::testing::ValuesIn(kStudioNexts), rowName<StudioNext>);

}  // namespace
