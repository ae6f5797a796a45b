#pragma once

#include <gtest/gtest.h>

#include <string>

#include "app/headless_game.h"

// The real game, launched headless; steps in the pointer's words of a player.
class GameTest : public ::testing::Test {
protected:
    app::HeadlessGame game;

    void SetUp() override { game.launch(); }

    shell::MainClass& main() { return game.main(); }
    rt::Clip& clip(const std::string& path) { return main().at(path); }
    rt::Point centre(const std::string& path) { return clip(path).bounds().centre(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) game.scheduler.advanceToNextTick();
    }
    void toTitle() { frames(87); }
    void toSelect() {
        toTitle();
        tap("play_btn");
        game.advanceMs(1100);  // the icons fly in
    }
    void tap(const std::string& path) {
        rt::Point p = centre(path);
        game.press(p);
        game.release(p);
    }
    int clicks() { return game.sound.starts("btns"); }
};
