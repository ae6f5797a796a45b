#include <SDL.h>

#include <atomic>
#include <chrono>
#include <string>
#include <vector>

#include "fixture.h"
#include "runtime/sdl/window_player.h"

namespace rttest {
namespace {

SDL_Event key(SDL_Keycode code) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = code;
    return e;
}

SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x, e.motion.y = y, e.motion.which = which;
    } else {
        e.button.x = x, e.button.y = y, e.button.which = which, e.button.button = SDL_BUTTON_LEFT;
    }
    return e;
}

SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x, e.tfinger.y = y;
    return e;
}

SDL_Event window(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// The player on SDL's dummy video driver: a window that shows nothing, fed with SDL events
// pushed from a timer, as a desktop would deliver them. The stage writes down what it hears.
// Nothing here waits on a length of real time: the player's loop is driven by the order of the
// events, so a slow or loaded machine gives the same outcome.
class PlayerTest : public RuntimeTest {
public:
    PlayerTest() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        define(symbol("Scene", 48, {}, {box(0, 0, 800, 480)}, ""));
        define(symbol("Button", 1, {}, {box(0, 0, 100, 100)}, ""));
        runtime.createRoot("Scene", [](rt::Clip&) {}).play();
        rt::Stage& stage = runtime.stage();
        auto at = [this](const char* what) {
            return [this, what](rt::Event& e) {
                log.push_back(std::string(what) + " " + std::to_string(int(e.stage.x)) + "," + std::to_string(int(e.stage.y)));
            };
        };
        stage.on(rt::EventType::Press, "log", at("press"));
        stage.on(rt::EventType::Release, "log", at("release"));
        stage.on(rt::EventType::KeyDown, "log", [this](rt::Event& e) {
            log.push_back("key " + std::to_string(e.keyCode) + " " + std::to_string(int(e.key)));
        });
        stage.on(rt::EventType::Activate, "log", note("activate"));
        stage.on(rt::EventType::Deactivate, "log", note("deactivate"));
    }

    // Plays the events once the loop runs, then closes the window behind them.
    bool play(std::vector<SDL_Event> events, rt::WindowPlayerOptions options = {}) {
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        events.push_back(quit);
        runtime.after(0, "events", [events] {
            for (SDL_Event e : events) SDL_PushEvent(&e);
        });
        rt::WindowPlayer player(runtime, options);
        return player.run();
    }
};

TEST_F(PlayerTest, KeysReachTheStageWithTheirCodesAndNames) {
    ASSERT_TRUE(play({key(SDLK_a), key(SDLK_F1), key(SDLK_HOME), key(SDLK_ESCAPE), key(SDLK_b)}));
    // Escape is back, whose default action quits: the last key never comes.
    EXPECT_EQ(log, (std::vector<std::string>{"key 97 0", "key " + std::to_string(SDLK_F1) + " 2",
                                             "key " + std::to_string(SDLK_HOME) + " 3",
                                             "key " + std::to_string(SDLK_ESCAPE) + " 1"}));
    EXPECT_TRUE(runtime.app().quitRequested()) << "back quit the game, before the window closed";
}

TEST_F(PlayerTest, MouseAndTouchAreMappedThroughTheLetterbox) {
    rt::WindowPlayerOptions options;
    options.width = 1000;  // bars of 100 pixels left and right
    options.height = 480;
    ASSERT_TRUE(play({mouse(SDL_MOUSEBUTTONDOWN, 150, 50), mouse(SDL_MOUSEBUTTONUP, 900, 479),
                      // SDL's mouse copy of a touch, and a button other than the left one, are not the pointer.
                      mouse(SDL_MOUSEBUTTONDOWN, 500, 200, SDL_TOUCH_MOUSEID),
                      [] { SDL_Event e = mouse(SDL_MOUSEBUTTONDOWN, 500, 200); e.button.button = SDL_BUTTON_RIGHT; return e; }(),
                      finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f), finger(SDL_FINGERDOWN, 8, 0.9f, 0.9f),
                      finger(SDL_FINGERUP, 8, 0.9f, 0.9f), finger(SDL_FINGERUP, 7, 0.6f, 0.5f)},
                     options));
    EXPECT_EQ(log, (std::vector<std::string>{"press 50,50", "release 800,479", "press 400,120", "release 500,240"}));
}

TEST_F(PlayerTest, InputFindsTheClockAtTheMomentItCame) {
    // Nothing is due, so the player sleeps when the press comes from SDL's own timer thread,
    // 20 ms after the game's clock read 0 or later (give or take SDL's whole milliseconds).
    runtime.app().setFrameRate(0);
    rt::Scheduler::Micros pressedAt = -1;
    runtime.stage().on(rt::EventType::Press, "clock", [&](rt::Event&) {
        pressedAt = runtime.scheduler().now();
        runtime.app().quit();
    });
    runtime.after(0, "arm", [] {
        SDL_AddTimer(
            20,
            [](Uint32, void*) -> Uint32 {
                SDL_Event press = mouse(SDL_MOUSEBUTTONDOWN, 10, 10);
                SDL_PushEvent(&press);
                return 0;
            },
            nullptr);
    });
    rt::WindowPlayer player(runtime);
    ASSERT_TRUE(player.run());
    EXPECT_GE(pressedAt, 15000);
}

TEST_F(PlayerTest, FocusAndMinimisingDeactivateOnceAndComingBackActivates) {
    ASSERT_TRUE(play({window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_MINIMIZED),
                      window(SDL_WINDOWEVENT_RESTORED), window(SDL_WINDOWEVENT_FOCUS_GAINED),
                      window(SDL_WINDOWEVENT_FOCUS_LOST), window(SDL_WINDOWEVENT_FOCUS_GAINED)}));
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate", "deactivate", "activate"}));
}

TEST_F(PlayerTest, TicksComeFromTheRealClockAndClosingTheWindowQuits) {
    // Two ticks at 24 frames a second bring the root to frame 3, not before 2/24 s have passed.
    root().setFrameAction(3, [this] { runtime.app().quit(); });
    // Asked for the window's surface, as the dummy driver has nothing else, the runs have nothing to report.
    rt::WindowPlayerOptions onSurface;
    onSurface.softwareRenderer = true;
    auto started = std::chrono::steady_clock::now();
    {
        rt::WindowPlayer player(runtime, onSurface);
        ASSERT_TRUE(player.run());
    }
    EXPECT_GE(std::chrono::steady_clock::now() - started, std::chrono::microseconds(2 * 1000000 / 24));
    EXPECT_EQ(root().currentFrame(), 3);
    EXPECT_GE(runtime.scheduler().now(), 2 * 1000000 / 24);

    runtime.after(20, "close", [] {
        SDL_Event e{};
        e.type = SDL_QUIT;
        SDL_PushEvent(&e);
    });
    rt::WindowPlayer player(runtime, onSurface);
    EXPECT_TRUE(player.run());
    EXPECT_EQ(trace.lines(), std::vector<std::string>{});
}

TEST_F(PlayerTest, WithNoAcceleratedRendererTheWindowIsDrawnOnItsSurfaceAndSaysSo) {
    ASSERT_TRUE(play({}));
    ASSERT_EQ(trace.lines().size(), 1u);
    EXPECT_EQ(trace.lines()[0].rfind("no accelerated renderer (", 0), 0u) << trace.lines()[0];
    EXPECT_NE(trace.lines()[0].find("): drawing on the window's surface"), std::string::npos) << trace.lines()[0];
}

// A timer falls due soon after the window loses focus, and a key comes well after it. In the
// background the player does not wake for the timer: it runs only once the key's event has
// woken the loop, before the key is handled.
TEST_F(PlayerTest, InTheBackgroundThePlayerWaitsOnEventsAlone) {
    static std::atomic<bool> keySent;
    keySent = false;
    bool timerAfterKey = false;
    std::vector<std::string> order;
    runtime.stage().on(rt::EventType::KeyDown, "quit", [&](rt::Event&) {
        order.push_back("key");
        runtime.app().quit();
    });
    runtime.after(0, "leave", [&] {
        SDL_Event lost = window(SDL_WINDOWEVENT_FOCUS_LOST);
        SDL_PushEvent(&lost);
        runtime.after(10, "due", [&] {
            timerAfterKey = keySent;
            order.push_back("timer");
        });
        SDL_AddTimer(
            300,
            [](Uint32, void*) -> Uint32 {
                keySent = true;
                SDL_Event press = key(SDLK_a);
                SDL_PushEvent(&press);
                return 0;
            },
            nullptr);
    });
    rt::WindowPlayerOptions onSurface;
    onSurface.softwareRenderer = true;
    rt::WindowPlayer player(runtime, onSurface);
    ASSERT_TRUE(player.run());
    EXPECT_EQ(order, (std::vector<std::string>{"timer", "key"}));
    EXPECT_TRUE(timerAfterKey) << "the timer ran while nothing but time had passed";
}

// Each look comes with a key pushed by a timer: the loop takes the pointer flag to SDL after
// its timers and before it handles events, so each look sees the change made before it.
TEST_F(PlayerTest, TheStagesPointerFlagShowsAndHidesTheSystemPointer) {
    std::vector<int> seen;
    auto pushKey = [] {
        SDL_Event e = key(SDLK_a);
        SDL_PushEvent(&e);
    };
    runtime.stage().on(rt::EventType::KeyDown, "look", [&](rt::Event&) {
        seen.push_back(SDL_ShowCursor(SDL_QUERY));
        if (seen.size() == 1) {
            runtime.stage().showSystemPointer();
            runtime.after(0, "look again", pushKey);
        } else {
            runtime.app().quit();
        }
    });
    runtime.after(0, "hide", [&] {
        runtime.stage().hideSystemPointer();
        pushKey();
    });
    rt::WindowPlayer player(runtime);
    ASSERT_TRUE(player.run());
    EXPECT_EQ(seen, (std::vector<int>{SDL_DISABLE, SDL_ENABLE}));
}

TEST_F(PlayerTest, AnOverlayTakesThePressAndItsRelease) {
    struct Catcher : rt::OverlaySource {
        std::vector<Box> overlays() const override { return {{rt::Rect::of(0, 0, 100, 100), rt::rgb(0xFF00FF), "ad"}}; }
        bool pointerDown(rt::Point p) override { return p.x < 100 && p.y < 100; }
    } catcher;
    rt::WindowPlayerOptions options;
    options.overlay = &catcher;
    ASSERT_TRUE(play({mouse(SDL_MOUSEBUTTONDOWN, 50, 50), mouse(SDL_MOUSEBUTTONUP, 300, 300),
                      mouse(SDL_MOUSEBUTTONDOWN, 300, 300), mouse(SDL_MOUSEBUTTONUP, 300, 300)},
                     options));
    EXPECT_EQ(log, (std::vector<std::string>{"press 300,300", "release 300,300"}));
}

}  // namespace
}  // namespace rttest
