#include "app/headless_game.h"

#include "app/level_screens.h"

namespace app {

namespace {
constexpr double kLaunchFrameRate = 24;
}

HeadlessGame::HeadlessGame(shell::Data data) : data_(std::move(data)) { ads.attach(scheduler); }

void HeadlessGame::launch() {
    if (main_) return;
    runtime.app().setFrameRate(kLaunchFrameRate);
    main_ = std::make_unique<shell::MainClass>(runtime, data_, makeLevelScreens);
}

void HeadlessGame::move(rt::Point p) { runtime.stage().pointerMove(p); }

// The stage moves the pointer first only when it is not there already, as a real pointer does:
// the care stages count moves.
void HeadlessGame::press(rt::Point p) { runtime.stage().pointerDown(p); }

void HeadlessGame::release(rt::Point p) { runtime.stage().pointerUp(p); }

void HeadlessGame::click(rt::Point p) {
    press(p);
    release(p);
}

}  // namespace app
