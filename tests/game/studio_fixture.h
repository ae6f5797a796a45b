#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "design/foot/foot_families.h"
#include "design/hand/hand_families.h"
#include "tests/game/game_fixture.h"

// A pick from the ItemTray and what it should give: the DragCursor's frame and the trace line
// it writes ("" for none).
struct StudioPick {
    int family, kind;
    int cursorFrame;
    const char* trace;
};

// What a test expects of one of the two design studios, as a player sees it. Families are
// numbered from 1, in tray order, as the studio's family table lists them.
struct StudioTwin {
    const char* name;
    const char* screen;
    const char* figure;
    design::Families families;
    const char* itemTray;
    // The CategoryTray's arrows: the first slides the strip up, the second back down.
    const char* arrowUp;
    const char* arrowDown;
    double stripDown, stripUp;
    rt::Point categoryIn, itemIn;
    const char* menuButton;
    // The handler names a test looks for.
    const char* openCategory;
    const char* dropTable;
    const char* cursorGuard;
    // Every press on the screen traces this, followed by the strip's y where `tracesStripY`.
    const char* pressTrace;
    bool tracesStripY;
    // Over these the held item gives way to the system pointer; over the others it stays.
    std::vector<const char*> guardGivesWay;
    std::vector<const char*> guardKeepsItem;
    // The guard's buttons that can be hidden, each tested shown and hidden.
    std::vector<const char*> guardAreas;
    // The family whose pick a close puts down, twice.
    int closeFamily;
    std::vector<StudioPick> picks;
    // The buttons that leave for the LevelSelectScreen; a test waits 1100 ms after each.
    std::vector<const char*> exitsToSelect;
};

inline const StudioTwin kHandStudio{
    .name = "hand",
    .screen = "level3",
    .figure = "bg2.handsmc",
    .families = design::hand::kHandFamilies,
    .itemTray = "paneld1",
    .arrowUp = "panel.arrs1",
    .arrowDown = "panel.arrs2",
    .stripDown = 531,
    .stripUp = 215,
    .categoryIn = {673.45, 148.15},
    .itemIn = {724.5, 324.6},
    .menuButton = "menubtn3",
    .openCategory = "panels1",
    .dropTable = "upfunnn1",
    .cursorGuard = "mmove_Fun2",
    .pressTrace = "y:",
    .tracesStripY = true,
    // The sound toggles are hidden on the hand's screen: where they would stand the item stays.
    .guardGivesWay = {"moregames3", "menubtn3", "nextBtn1", "paneld1.closebtn"},
    .guardKeepsItem = {"snd_mc", "snd_mc1"},
    // The refresh button is left out: the pointer coming onto it puts the item down.
    .guardAreas = {"snd_mc", "snd_mc1", "moregames3", "menubtn3", "nextBtn1", "paneld1.closebtn"},
    .closeFamily = 4,
    .picks = {{4, 3, 63, ""}, {5, 1, 67, ""}, {2, 1, 49, ""}, {2, 6, 54, ""}, {3, 2, 56, ""}, {1, 6, 17, ""}},
    .exitsToSelect = {"nextBtn1", "menubtn3"},
};
inline const StudioTwin kFootStudio{
    .name = "foot",
    .screen = "level5",
    .figure = "bg3.leg1_mc",
    .families = design::foot::kFootFamilies,
    .itemTray = "panel1",
    .arrowUp = "panel.arrss1",
    .arrowDown = "panel.arrss2",
    .stripDown = 531,
    .stripUp = 62,
    .categoryIn = {673.45, 140.15},
    .itemIn = {724.5, 316.6},
    .menuButton = "menubtn5",
    .openCategory = "panelss1",
    .dropTable = "upfunnn",
    .cursorGuard = "mmove_Fun",
    .pressTrace = "down",
    .tracesStripY = false,
    .guardGivesWay = {"snd_mc", "snd_mc1", "panel1.closebtn", "panel1.refreshbtn", "nextBtn1"},
    .guardKeepsItem = {"menubtn5", "moregames4", "moregames3", "panel1.Mdd1.sa1"},
    .guardAreas = {"snd_mc", "snd_mc1", "panel1.closebtn", "panel1.refreshbtn", "nextBtn1"},
    .closeFamily = 1,
    .picks = {{4, 3, 32, ""}, {5, 1, 37, ""}, {6, 6, 48, ""}, {2, 1, 18, "sa1"}, {2, 6, 23, "sa6"},
              {3, 2, 25, ""}, {1, 6, 17, ""}},
    .exitsToSelect = {"menubtn5"},
};

inline void PrintTo(const StudioTwin& twin, std::ostream* out) { *out << twin.name; }

// A design studio reached from the LevelSelectScreen by a screen change, its CategoryTray in
// and armed, played with the pointer. Helpers are public for tables.
class StudioPlay : public GameTest {
public:
    using GameTest::centre;
    using GameTest::clicks;
    using GameTest::clip;
    using GameTest::frames;
    using GameTest::game;
    using GameTest::main;
    using GameTest::tap;

    static constexpr int kTraySlideMs = 1000;

    explicit StudioPlay(const StudioTwin& twin) : twin_(twin) {}
    const StudioTwin& twin() const { return twin_; }

    void SetUp() override {
        GameTest::SetUp();
        enterStudio();
    }

    // As the stage before it would, from the LevelSelectScreen, whose press handler an open
    // LevelIcon's press would have removed; by default waiting for the CategoryTray to arrive.
    void enterStudio(int waitMs = kTraySlideMs + 100) {
        if (main().label().empty()) toSelect();
        main().gotoScreen("selectPage");
        game.runtime.stage().off(rt::EventType::Press, "downfun10");
        main().gotoScreen(twin().screen);
        game.advanceMs(waitMs);
    }

    int categories() const { return int(twin().families.size()); }
    const design::ItemFamily& family(int f) const { return twin().families[size_t(f - 1)]; }
    std::string category(int f) const { return "panel.Mdd1.p" + std::to_string(f); }
    std::string inItemTray(const std::string& name) const { return std::string(twin().itemTray) + "." + name; }
    std::string closeButton() const { return inItemTray("closebtn"); }
    std::string itemButton(int f, int kind) const { return inItemTray("Mdd1." + family(f).button(kind)); }
    std::string inFigure(const std::string& name) const { return std::string(twin().figure) + "." + name; }
    std::string nail(int n) const { return inFigure("nail" + std::to_string(n)); }

    rt::Clip& itemTray() { return clip(twin().itemTray); }
    bool itemTrayIn() { return itemTray().x == twin().itemIn.x; }
    double stripY() { return clip("panel.Mdd1").y; }
    int frameOf(const std::string& path) { return clip(path).currentFrame(); }
    // The clip is there and on show.
    bool shows(const std::string& path) {
        rt::Clip* c = main().root().find(path);
        return c && c->shown();
    }
    rt::Clip& cursor() { return clip("dragMc"); }
    int held() { return cursor().currentFrame(); }
    bool dragging() { return game.runtime.stage().dragged() == &cursor(); }
    bool pointerShown() { return game.runtime.stage().systemPointerShown(); }
    int appears() { return game.sound.starts("appear"); }
    bool stageHas(rt::EventType type, const std::string& key) { return game.runtime.stage().has(type, key); }
    size_t traced(const std::string& line) {
        return size_t(std::count(game.trace.lines().begin(), game.trace.lines().end(), line));
    }
    // The clip at the path is what a press at its centre reaches, on the stage.
    bool takesPress(const std::string& path) {
        rt::Point p = centre(path);
        return p.x >= 0 && p.x <= 800 && p.y >= 0 && p.y <= 480 &&
               game.runtime.stage().hitTest(p).get() == &clip(path);
    }

    // Opens family f's page the player's way: closing another open page, scrolling the strip to
    // show its CategoryButton, and waiting for the ItemTray to arrive.
    void open(int f) {
        if (itemTrayIn()) {
            if (frameOf(twin().itemTray) == f) return;
            closeItemTray();
        }
        if ((f > 3 && stripY() == twin().stripDown) || (f <= 3 && stripY() == twin().stripUp)) {
            tap(f > 3 ? twin().arrowUp : twin().arrowDown);
            game.advanceMs(kTraySlideMs + 100);
        }
        tap(category(f));
        game.advanceMs(2 * kTraySlideMs + 100);
    }
    // Closes the ItemTray and waits for the CategoryTray to be back.
    void closeItemTray() {
        tap(closeButton());
        game.advanceMs(2 * kTraySlideMs + 100);
    }
    // A press on the ItemButton of the page shown, and its release where it was pressed.
    void tapItem(int f, int kind) { tap(itemButton(f, kind)); }
    void pick(int f, int kind) {
        open(f);
        tapItem(f, kind);
    }
    // The held item carried to the nail and released there.
    void dropOn(int n) {
        rt::Point p = centre(nail(n));
        game.move(p);
        game.release(p);
    }

private:
    const StudioTwin& twin_;
};

// The same, once for each studio.
class StudioTest : public StudioPlay, public ::testing::WithParamInterface<StudioTwin> {
public:
    StudioTest() : StudioPlay(GetParam()) {}
};
