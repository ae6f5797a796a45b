#include "runtime/sdl/window_player.h"

#include <algorithm>
#include <cmath>

#include "runtime/sdl/key_map.h"
#include "runtime/sdl/letterbox.h"

namespace rt {

namespace {

// Longest sleep of an active window: the web and the links are polled at least this often even
// while nothing is scheduled.
constexpr int kMaxWaitMs = 50;

// A press on a child counts for its ancestors, so the search climbs from the hovered clip: a plain
// label inside a pressable button still gives the hand. A hovered clip that has left the display
// does not count.
bool overPressable(const ClipPtr& hovered) {
    if (!hovered || !hovered->onDisplay()) return false;
    for (const Clip* c = hovered.get(); c; c = c->parent())
        if (c->pressable) return true;
    return false;
}

}  // namespace

// Nothing of SDL is started here; that waits for run(). The runtime is held by reference and must
// outlive the player.
WindowPlayer::WindowPlayer(Runtime& runtime, WindowPlayerOptions options) : runtime_(runtime), options_(std::move(options)) {}

WindowPlayer::~WindowPlayer() { close(); }

// A failed open() may have started some parts already, so close() runs on that path too. The
// render callback captures this player and is taken off the runtime before the window goes.
bool WindowPlayer::run() {
    if (!open()) {
        close();
        return false;
    }
    runtime_.onRender([this] { frameDue_ = true; });
    loop();
    runtime_.onRender(nullptr);
    close();
    return true;
}

bool WindowPlayer::open() {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        runtime_.trace().line(std::string("cannot start the video system: ") + SDL_GetError());
        return false;
    }
    videoStarted_ = true;
    // Touch is read as touch; mouse events that SDL makes up from it are ignored, and the mouse
    // makes no touches.
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    // The window's surface is shown as it is, not through an accelerated renderer that SDL
    // would otherwise make behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    window_ = SDL_CreateWindow(options_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                               options_.height, SDL_WINDOW_RESIZABLE);
    if (!window_) {
        runtime_.trace().line(std::string("cannot open the window: ") + SDL_GetError());
        return false;
    }
    if (!options_.softwareRenderer) {
        sdlRenderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
        if (!sdlRenderer_)
            runtime_.trace().line(std::string("no accelerated renderer (") + SDL_GetError() +
                                  "): drawing on the window's surface");
    }
    if (sdlRenderer_)
        renderer_ = std::make_unique<Renderer>(sdlRenderer_, runtime_.trace(), options_.renderer);
    else if (!drawOnWindowSurface())
        return false;
    arrow_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    hand_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);

    counterHz_ = std::max<uint64_t>(SDL_GetPerformanceFrequency(), 1);
    startCounter_ = SDL_GetPerformanceCounter();
    clockBase_ = runtime_.scheduler().now();
    return true;
}

// The old renderer draws on a surface that a resize makes invalid, so it goes before the new
// surface is fetched. On failure renderer_ stays empty, and the caller must stop before anything
// uses it.
bool WindowPlayer::drawOnWindowSurface() {
    renderer_.reset();
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        runtime_.trace().line(std::string("cannot draw in the window: ") + SDL_GetError());
        return false;
    }
    renderer_ = std::make_unique<Renderer>(surface, runtime_.trace(), options_.renderer);
    return true;
}

// Copes with a partly opened player and with a second call: each handle is checked before it is
// freed and cleared afterwards. The cursor is shown again while the video system still runs.
void WindowPlayer::close() {
    renderer_.reset();  // its textures go before the SDL renderer
    if (!systemPointerShown_) SDL_ShowCursor(SDL_ENABLE);
    systemPointerShown_ = true;
    handShown_ = false;
    if (hand_) SDL_FreeCursor(hand_);
    if (arrow_) SDL_FreeCursor(arrow_);
    if (sdlRenderer_) SDL_DestroyRenderer(sdlRenderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    hand_ = arrow_ = nullptr;
    sdlRenderer_ = nullptr;
    window_ = nullptr;
    videoStarted_ = false;
}

// Microseconds on the scheduler's scale. At 10,000,000 counts a second, 25,000,000 counts give 2
// whole seconds and 5,000,000 left over: 2,000,000 + 500,000 micros.
Scheduler::Micros WindowPlayer::clockNow() const {
    uint64_t counts = SDL_GetPerformanceCounter() - startCounter_;
    // Whole seconds and the rest apart, so the product cannot overflow however long the game runs.
    uint64_t micros = counts / counterHz_ * 1000000 + counts % counterHz_ * 1000000 / counterHz_;
    return clockBase_ + Scheduler::Micros(micros);
}

// Milliseconds to sleep, from 0 to kMaxWaitMs; a negative due time means nothing is scheduled.
// Work 1,200 micros away gives 2 ms, work already overdue gives 0, and work 200 ms away gives 50.
int WindowPlayer::waitMs() const {
    Scheduler::Micros due = runtime_.scheduler().nextDue();
    if (due < 0) return kMaxWaitMs;
    // Rounded up, so the loop wakes when the work is due rather than just before it.
    double ms = std::ceil(double(due - clockNow()) / 1000);
    return int(std::clamp(ms, 0.0, double(kMaxWaitMs)));
}

bool WindowPlayer::awaitEvent(SDL_Event& event) const {
    // A game in the background wakes for nothing but its window: what is due meanwhile runs when
    // an event brings the clock to now.
    if (!active_ || minimised_) return SDL_WaitEvent(&event);
    return SDL_WaitEventTimeout(&event, waitMs());
}

void WindowPlayer::loop() {
    Scheduler& scheduler = runtime_.scheduler();
    auto done = [this] { return closed_ || runtime_.app().quitRequested(); };
    while (!done()) {
        scheduler.advanceTo(clockNow(), options_.maxCatchUpTicks);
        runtime_.web().poll();
        runtime_.links().poll();
        if (done()) break;
        if (frameDue_) drawFrame();
        updateCursor();

        SDL_Event event;
        if (awaitEvent(event)) {
            // The clock stands where it was before the wait: brought to now, a timer or tween
            // that the input starts counts from the moment it came.
            scheduler.advanceTo(clockNow(), options_.maxCatchUpTicks);
            // Once the game has quit, nothing more reaches it.
            if (!done()) handle(event);
            while (!done() && SDL_PollEvent(&event)) handle(event);
        }
    }
}

void WindowPlayer::drawFrame() {
    frameDue_ = false;
    if (minimised_) return;
    int width = 0, height = 0;
    if (sdlRenderer_)
        SDL_GetRendererOutputSize(sdlRenderer_, &width, &height);
    else
        SDL_GetWindowSize(window_, &width, &height);
    // An unchanged frame is not drawn again: the window goes on showing it.
    if (!renderer_->render(runtime_.stage(), Letterbox::fit(width, height), options_.overlay)) return;
    if (sdlRenderer_) {
        SDL_RenderPresent(sdlRenderer_);
        return;
    }
    // On the window's surface only the part that was drawn again is shown again.
    const SDL_Rect& drawn = renderer_->drawnArea();
    if (drawn.w > 0 && drawn.h > 0) SDL_UpdateWindowSurfaceRects(window_, &drawn, 1);
}

void WindowPlayer::updateCursor() {
    Stage& stage = runtime_.stage();
    bool hand = overPressable(stage.hovered());
    // SDL is called only on a change. Either cursor may have failed to load, and then the current
    // one stays.
    if (hand != handShown_ && arrow_ && hand_) {
        SDL_SetCursor(hand ? hand_ : arrow_);
        handShown_ = hand;
    }
    if (stage.systemPointerShown() != systemPointerShown_) {
        systemPointerShown_ = stage.systemPointerShown();
        SDL_ShowCursor(systemPointerShown_ ? SDL_ENABLE : SDL_DISABLE);
    }
}

// Mouse events come in window coordinates, so the fit is taken from the window's size at this
// moment rather than the renderer's output size.
Point WindowPlayer::fromWindow(double x, double y) const {
    int width = 0, height = 0;
    SDL_GetWindowSize(window_, &width, &height);
    return Letterbox::fit(width, height).toStage({x, y});
}

// The overlay is asked first. Whoever gets the press is remembered, because release() must treat
// the two cases differently.
void WindowPlayer::press(Point p) {
    bool taken = false;
    if (options_.overlay) runtime_.guard("overlay press", [&] { taken = options_.overlay->pointerDown(p); });
    if (taken) {
        overlayHasPress_ = true;
        return;
    }
    runtime_.stage().pointerDown(p);
}

void WindowPlayer::release(Point p) {
    if (overlayHasPress_) {
        overlayHasPress_ = false;
        // The stage never heard this press, so it gets no pointerUp; the move still tells it where
        // the pointer now is.
        runtime_.stage().pointerMove(p);
        return;
    }
    runtime_.stage().pointerUp(p);
}

// Since active_ starts true, the focus gained when the window first opens is not passed on.
void WindowPlayer::setActive(bool active) {
    // Focus and minimising each report the same change; the stage hears it once.
    if (active == active_) return;
    active_ = active;
    if (active)
        runtime_.stage().activate();
    else
        runtime_.stage().deactivate();
}

void WindowPlayer::windowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
            setActive(false);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised_ = true;
            setActive(false);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            setActive(true);
            break;
        case SDL_WINDOWEVENT_RESTORED:
            minimised_ = false;
            renderer_->invalidate();
            setActive(true);
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            renderer_->invalidate();  // what the window showed may be gone
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            // An SDL renderer needs nothing here, as drawFrame() reads the size each time. The
            // window's surface must be replaced before the next draw, and without one the loop
            // ends.
            if (!sdlRenderer_ && !drawOnWindowSurface()) closed_ = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            closed_ = true;
            break;
        default:
            break;
    }
}

// A case that breaks out asks for a frame, even if it ignored the event; drawFrame() then skips
// presenting when the picture is unchanged.
void WindowPlayer::handle(const SDL_Event& event) {
    Stage& stage = runtime_.stage();
    switch (event.type) {
        case SDL_QUIT:
            closed_ = true;
            break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) stage.pointerMove(fromWindow(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                press(fromWindow(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
                release(fromWindow(event.button.x, event.button.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const SDL_TouchFingerEvent& touch = event.tfinger;
            // The first finger down becomes the pointer until it lifts. With no finger held, the
            // empty finger_ matches no id, so stray moves and lifts are dropped as well.
            if (event.type == SDL_FINGERDOWN && !finger_) finger_ = touch.fingerId;
            if (finger_ != touch.fingerId) break;  // a second finger is not the pointer
            int width = 0, height = 0;
            SDL_GetWindowSize(window_, &width, &height);
            // SDL gives touch positions as fractions of the window: 0.5 across an 800-wide window
            // is 400.
            Point p = fromWindow(touch.x * width, touch.y * height);
            if (event.type == SDL_FINGERDOWN) {
                press(p);
            } else if (event.type == SDL_FINGERMOTION) {
                stage.pointerMove(p);
            } else {
                // Let go before the release is passed on, so the next finger down can become the
                // pointer.
                finger_.reset();
                release(p);
            }
            break;
        }
        case SDL_KEYDOWN:
            // A key held down reaches the stage once; the system's repeats are dropped.
            if (!event.key.repeat) {
                KeyPress key = keyPressOf(event.key.keysym.sym);
                stage.keyDown(key.code, key.key);
            }
            break;
        // SDL sends these when texture contents, or the textures themselves, are lost, so those
        // made earlier cannot be drawn from.
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            renderer_->forgetTextures();
            break;
        default:
            return;  // nothing changed that the screen shows
    }
    frameDue_ = true;
}

}  // namespace rt
