#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/runtime.h"
#include "runtime/sdl/render/renderer.h"
#include "runtime/services/overlay.h"

namespace rt {

struct WindowPlayerOptions {
    std::string title;
    int width = 800, height = 480;     // the window at the start
    OverlaySource* overlay = nullptr;  // drawn above the stage, and takes presses first
    RendererOptions renderer;
    bool softwareRenderer = false;  // the game's own drawing on the window's surface, no accelerated renderer
    int maxCatchUpTicks = 5;
};

// Plays a runtime in a resizable desktop window: the stage scaled to fit and letterboxed,
// mouse and touch as the pointer, device keys as the stage's named keys, focus and minimising
// as activate and deactivate.
//
// The loop, on the scheduler's fixed-step clock fed from a monotonic clock whose zero is the
// start of run(): advance the scheduler to now (at most a few ticks after a stall, the rest
// dropped), poll the web and the links, draw if a tick or an input asked for it, then sleep
// until the next timer or tick is due or an event arrives (while the window is deactivated or
// minimised, until an event arrives); the clock is brought to now again before the events that
// woke it are handled. Ticks that come together are drawn once.
class WindowPlayer {
public:
    explicit WindowPlayer(Runtime& runtime, WindowPlayerOptions options = {});
    ~WindowPlayer();
    WindowPlayer(const WindowPlayer&) = delete;
    WindowPlayer& operator=(const WindowPlayer&) = delete;

    // Plays until the game quits or the window is closed. False, with a trace line, when no
    // window could be opened.
    bool run();

private:
    bool open();
    void close();
    void loop();
    void handle(const SDL_Event& event);
    void windowEvent(const SDL_WindowEvent& event);
    void setActive(bool active);
    void press(Point p);
    void release(Point p);
    // Draws on the window's surface from the CPU; made again when the window's size changes,
    // since the surface goes with it.
    bool drawOnWindowSurface();
    void drawFrame();
    void updateCursor();
    Point fromWindow(double x, double y) const;
    Scheduler::Micros clockNow() const;
    int waitMs() const;
    bool awaitEvent(SDL_Event& event) const;

    Runtime& runtime_;
    WindowPlayerOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* sdlRenderer_ = nullptr;  // an accelerated one; none when drawing on the window's surface
    std::unique_ptr<Renderer> renderer_;
    SDL_Cursor* arrow_ = nullptr;
    SDL_Cursor* hand_ = nullptr;
    bool videoStarted_ = false;

    uint64_t startCounter_ = 0, counterHz_ = 1;
    Scheduler::Micros clockBase_ = 0;

    bool frameDue_ = true;
    bool closed_ = false;
    bool active_ = true;
    bool minimised_ = false;
    bool handShown_ = false;
    bool systemPointerShown_ = true;
    bool overlayHasPress_ = false;  // the press went to the overlay, and so does its release
    std::optional<SDL_FingerID> finger_;  // the one finger that is the pointer
};

}  // namespace rt
