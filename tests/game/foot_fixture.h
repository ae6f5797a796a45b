#pragma once

#include <algorithm>
#include <string>

#include "design/foot/foot_families.h"
#include "tests/game/game_fixture.h"

// The foot design screen, entered with its CategoryTray in and armed. Families and kinds are
// numbered from 1, in tray order.
class FootTest : public GameTest {
protected:
    static constexpr double kItemTrayIn = 724.5;

    void SetUp() override {
        GameTest::SetUp();
        toSelect();
        // Reached by label: the LevelSelectScreen's press handler goes, as an icon's press takes it.
        game.runtime.stage().off(rt::EventType::Press, "downfun10");
        main().gotoScreen("level5");
        game.advanceMs(1100);
    }

    static const design::ItemFamily& family(int f) { return design::foot::kFootFamilies[size_t(f - 1)]; }
    std::string kindClip(int f, int k) { return "bg3.leg1_mc." + std::string(family(f).kindClip(k)); }
    std::string nail(int n) { return "bg3.leg1_mc.nail" + std::to_string(n); }
    std::string item(int f, int k) { return "panel1.Mdd1." + family(f).button(k); }
    // Kind k of family f shows on toe nail n.
    bool shows(int f, int k, int n) {
        rt::Clip& kind = clip(kindClip(f, k));
        return kind.currentFrame() == design::kInUse && kind.child(family(f).layer(k, n)).visible;
    }
    // The one kind of family f that toe nail n shows; 0 for none, -1 for more than one.
    int shownOn(int f, int n) {
        int shown = 0;
        for (int k = 1; k <= design::kKinds; ++k)
            if (shows(f, k, n)) shown = shown ? -1 : k;
        return shown;
    }

    // Opens family f's ItemTray page the player's way: closing an open one, scrolling the strip.
    void open(int f) {
        if (clip("panel1").x == kItemTrayIn) {
            tap("panel1.closebtn");
            game.advanceMs(2100);
        }
        double stripY = clip("panel.Mdd1").y;
        if (f > 3 && stripY == 531) tap("panel.arrss1");
        if (f <= 3 && stripY == 62) tap("panel.arrss2");
        game.advanceMs(1100);
        tap("panel.Mdd1.p" + std::to_string(f));
        game.advanceMs(2100);
    }
    void pick(int f, int k) { tap(item(f, k)); }
    void releaseAt(rt::Point p) { game.release(p); }
    void dropOn(int n) { releaseAt(centre(nail(n))); }
    // On the toe, clear of every toe nail and button.
    rt::Point belowNail(int n) { return {centre(nail(n)).x, centre(nail(n)).y + 60}; }
    // A point where the HotSpot covers both toe nails a and b.
    rt::Point between(int a, int b) {
        rt::Rect l = clip(nail(a)).bounds(), r = clip(nail(b)).bounds();
        return {(l.right + r.left) / 2, (std::max(l.top, r.top) + std::min(l.bottom, r.bottom)) / 2};
    }

    rt::Clip& cursor() { return clip("dragMc"); }
    bool dragging() { return game.runtime.stage().dragged() == &cursor(); }
    bool pointerShown() { return game.runtime.stage().systemPointerShown(); }
    int appears() { return game.sound.starts("appear"); }
    int marker() { return clip("stt").currentFrame(); }
    bool traced(const std::string& line) {
        const auto& lines = game.trace.lines();
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};
