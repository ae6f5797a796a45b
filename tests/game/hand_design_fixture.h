#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "design/hand/hand_design_studio.h"
#include "design/hand/hand_families.h"
#include "tests/game/game_fixture.h"

// The hand design screen, reached from the LevelSelectScreen by a screen change, played with
// the pointer. Its helpers are public so that tables of cases can drive it.
class HandDesignTest : public GameTest {
public:
    using GameTest::centre;
    using GameTest::clicks;
    using GameTest::clip;
    using GameTest::game;
    using GameTest::main;
    using GameTest::tap;

    static constexpr const char* kHand = "bg2.handsmc";
    static constexpr int kTraySlideMs = 1000;

    void SetUp() override {
        GameTest::SetUp();
        enterStudio();
    }

    // As the manicure's finish would, from the LevelSelectScreen, whose press handler an open
    // LevelIcon's press would have removed.
    void enterStudio() {
        if (main().label().empty()) toSelect();
        main().gotoScreen("selectPage");
        game.runtime.stage().off(rt::EventType::Press, "downfun10");
        main().gotoScreen("level3");
        game.advanceMs(kTraySlideMs + 100);
    }

    static std::string inHand(const std::string& name) { return std::string(kHand) + "." + name; }
    static std::string nail(int n) { return inHand("nail" + std::to_string(n)); }
    static std::string itemButton(const design::ItemFamily& family, int kind) {
        return "paneld1.Mdd1." + family.button(kind);
    }
    static std::string layer(const design::ItemFamily& family, int kind, int nail) {
        return inHand(family.kindClip(kind)) + "." + family.layer(kind, nail);
    }

    bool exists(const std::string& path) { return main().root().find(path) != nullptr; }
    bool shows(const std::string& path) {
        rt::Clip* c = main().root().find(path);
        return c && c->shown();
    }
    int frameOf(const std::string& path) { return clip(path).currentFrame(); }
    rt::Clip& cursor() { return clip("dragMc"); }
    int held() { return cursor().currentFrame(); }
    bool dragging() { return game.runtime.stage().dragged() == &cursor(); }
    bool pointerShown() { return game.runtime.stage().systemPointerShown(); }
    int appears() { return game.sound.starts("appear"); }
    int field(const std::string& name) { return main().designRecord.get(name); }
    size_t traced(const std::string& line) {
        return size_t(std::count(game.trace.lines().begin(), game.trace.lines().end(), line));
    }
    bool stageHas(rt::EventType type, const std::string& key) { return game.runtime.stage().has(type, key); }

    // Opens the category of tray frame k from the CategoryTray at rest, and waits for the
    // ItemTray to arrive.
    // The strip is first scrolled to show it.
    void openCategory(int k) {
        double stripY = clip("panel.Mdd1").y;
        if ((k > 3 && stripY == 531) || (k <= 3 && stripY == 215)) {
            tap(k > 3 ? "panel.arrs1" : "panel.arrs2");
            game.advanceMs(kTraySlideMs + 100);
        }
        tap("panel.Mdd1.p" + std::to_string(k));
        game.advanceMs(2 * kTraySlideMs + 100);
    }
    // Closes the ItemTray and waits for the CategoryTray to be back.
    void closeItemTray() {
        tap("paneld1.closebtn");
        game.advanceMs(2 * kTraySlideMs + 100);
    }
    void openFamily(const design::ItemFamily& family) {
        int k = 1;
        while (&design::hand::kHandFamilies[size_t(k - 1)] != &family) ++k;
        if (clip("paneld1").currentFrame() == k && clip("paneld1").x < 800) return;
        if (clip("paneld1").x < 800) closeItemTray();
        openCategory(k);
    }
    // A press on the ItemButton, and its release where it was pressed.
    void pick(const design::ItemFamily& family, int kind) {
        openFamily(family);
        tap(itemButton(family, kind));
    }
    // The held item carried to the target and released there.
    void dropOn(const std::string& target) {
        rt::Point p = centre(target);
        game.move(p);
        game.release(p);
    }
    void apply(const design::ItemFamily& family, int kind, const std::string& target) {
        pick(family, kind);
        dropOn(target);
    }
};
