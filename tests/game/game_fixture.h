#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "app/headless_game.h"

// The real game, launched headless; steps in the pointer's words of a player. A failure that
// ended a handler, timer or frame action fails the test, unless the test expects it.
class GameTest : public ::testing::Test {
protected:
    app::HeadlessGame game;

    void SetUp() override { game.launch(); }
    void TearDown() override {
        for (const std::string& line : game.trace.lines()) {
            if (line.rfind("ClipError in ", 0) != 0 && line.rfind("Error in ", 0) != 0) continue;
            bool expected = std::any_of(expectedFailures_.begin(), expectedFailures_.end(),
                                        [&](const std::string& text) { return line.find(text) != std::string::npos; });
            if (!expected) ADD_FAILURE() << "a failure was traced: " << line;
        }
    }
    // The test means to reach a failure whose trace line holds this text.
    void expectFailureTrace(std::string text) { expectedFailures_.push_back(std::move(text)); }

    shell::MainClass& main() { return game.main(); }
    rt::Clip& clip(const std::string& path) { return main().at(path); }
    rt::Point centre(const std::string& path) { return clip(path).bounds().centre(); }

    // Ticks until `done` holds; false (and a failure) when it does not within `ms`.
    bool waitFor(const std::function<bool()>& done, int ms = 15000, const std::string& what = "") {
        int64_t until = game.scheduler.now() + int64_t(ms) * 1000;
        while (!done()) {
            if (game.scheduler.now() >= until) {
                ADD_FAILURE() << "still waiting for " << what;
                return false;
            }
            game.scheduler.advanceToNextTick();
        }
        return true;
    }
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

private:
    std::vector<std::string> expectedFailures_;
};
