#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/game/game_fixture.h"

// The polish-mixing stage played as a player plays it: from the LevelSelectScreen, one move per
// offer, each move waiting on the virtual clock for what it answers to be offered.
// Its helpers are public so that tables of cases can drive it.
class MixingTest : public GameTest {
public:
    using GameTest::centre;
    using GameTest::clicks;
    using GameTest::clip;
    using GameTest::frames;
    using GameTest::game;
    using GameTest::main;
    using GameTest::toSelect;
    using GameTest::waitFor;

    struct Move {
        std::string name;
        std::function<bool()> offered;
        std::function<void()> act;
    };

    MixingTest() { moves_ = buildMoves(); }

    int appears() { return game.sound.starts("appear"); }
    int drops() { return game.sound.starts("drop"); }
    int mixes() { return game.sound.starts("mix"); }
    int frameOf(const std::string& path) { return clip(path).currentFrame(); }
    int arrowFrame() { return frameOf("arrowMc"); }
    rt::Clip& cursor() { return clip("dragMc1"); }
    bool carrying() { return game.runtime.stage().dragged() == &cursor(); }
    bool pointerShown() { return game.runtime.stage().systemPointerShown(); }
    bool exists(const std::string& path) { return main().root().find(path) != nullptr; }
    bool stageHas(rt::EventType type, const std::string& key) { return game.runtime.stage().has(type, key); }

    bool effectsOn() { return frameOf("snd_mc1") == 1; }
    // The player turns the effects off on the TitleScreen.
    void turnEffectsOff() {
        toTitle();
        tapOn("snd_mc1.snd1_mc1");
        ASSERT_FALSE(effectsOn());
    }

    // A press on the stage; every press on this screen clicks once while the effects are on.
    void press(rt::Point p) {
        bool clicks = main().label() == "level1" && effectsOn();
        int before = this->clicks();
        game.press(p);
        if (clicks) {
            EXPECT_EQ(this->clicks(), before + 1) << "a press at " << p.x << ", " << p.y;
        }
    }
    void press(const std::string& path) { press(centre(path)); }
    void release(const std::string& path) { game.release(centre(path)); }
    void tapOn(const std::string& path) {
        rt::Point p = centre(path);
        press(p);
        game.release(p);
    }
    // Picks an item up and releases it over the target (looked up once the item is carried).
    void carry(const std::string& from, const std::string& to) {
        rt::Point start = centre(from);
        press(start);
        rt::Point end = centre(to);
        game.move({(start.x + end.x) / 2, (start.y + end.y) / 2});
        game.release(end);
    }


    const Move& move(const std::string& name) {
        for (const Move& m : moves_)
            if (m.name == name) return m;
        throw std::invalid_argument("no move " + name);
    }
    // Plays every move before `name` (from the move `from` on), then waits for its offer.
    void playBefore(const std::string& name, const std::string& from = "enter") {
        bool started = false;
        for (const Move& m : moves_) {
            started = started || m.name == from;
            if (!started) continue;
            if (!waitFor(m.offered, 15000, m.name)) return;
            if (m.name == name) return;
            m.act();
        }
    }
    void playThrough(const std::string& name) {
        playBefore(name);
        move(name).act();
    }
    const std::vector<Move>& moves() const { return moves_; }

    // Cycle k's move names.
    static std::string start(int k) { return "start " + std::to_string(k); }
    static std::string colour(int k) { return "colour " + std::to_string(k); }
    static std::string bottle(int k) { return "bottle " + std::to_string(k); }
    static std::string area(int n) { return "arrowMc.hit" + std::to_string(n); }
    static std::string slot(int k) { return "panelSc.polish" + std::to_string(k); }

private:
    std::vector<Move> buildMoves() {
        auto arrowOn = [this](int frame) { return [this, frame] { return arrowFrame() == frame; }; };
        // The player waits for the tray to come to rest before taking from it.
        auto trayOffers = [this](int frame) {
            return [this, frame] {
                rt::Clip& tray = clip("iconS");
                return tray.currentFrame() == frame && tray.pressable &&
                       !game.runtime.tweens().running(tray, rt::Property::X);
            };
        };
        std::vector<Move> list = {
            {"enter", [] { return true; },
             [this] {
                 toSelect();
                 tapOn("iconMc1");
             }},
            {"intro", [this] { return clip("txtPanel.nextBut").pressable; },
             [this] {
                 game.advanceMs(1000);  // the panel zooms in
                 tapOn("txtPanel.nextBut");
             }},
            {"switch on", arrowOn(3), [this] { tapOn(area(2)); }},
            {"jar ingredient 1", trayOffers(2), [this] { carry("iconS", area(1)); }},
            {"jar ingredient 2", trayOffers(4), [this] { carry("iconS", area(1)); }},
            {"jar ingredient 3", trayOffers(5), [this] { carry("iconS", area(1)); }},
            {"switch off", arrowOn(5), [this] { tapOn(area(4)); }},
            {"jar", arrowOn(6), [this] { carry(area(5), area(6)); }},
            {"cup ingredient 1", trayOffers(6), [this] { carry("iconS", area(6)); }},
            {"cup ingredient 2", trayOffers(7), [this] { carry("iconS", area(6)); }},
        };
        for (int k = 1; k <= 6; ++k) {
            list.push_back({start(k), arrowOn(2 * k + 6), [this, k] { tapOn(area(2 * k + 5)); }});
            std::string button = "roundSc.Mc" + std::to_string(k);
            list.push_back(
                {colour(k), [this, k] { return frameOf("roundSc") == k + 1; }, [this, button] { tapOn(button); }});
            list.push_back({bottle(k), arrowOn(2 * k + 7), [this, k] { carry(area(2 * k + 6), slot(k)); }});
        }
        // The player presses Next once the card has zoomed open: before, it covers nothing.
        list.push_back({"finish",
                        [this] {
                            return frameOf("txtPanel") == 2 && clip("txtPanel.nextBut1").pressable &&
                                   clip("txtPanel").scaleX == 1;
                        },
                        [this] { tapOn("txtPanel.nextBut1"); }});
        return list;
    }

    std::vector<Move> moves_;
};
