/*
 * Builds the desktop services, the runtime and the game on top of them, then runs the window
 * player until it ends. Each object refers to ones declared above it, so the order of declaration
 * is also what keeps them alive long enough: they are destroyed in reverse.
 */
#include "app/windowed_game.h"

#include <optional>

#include "app/level_screens.h"
#include "runtime/links/desktop_links.h"
#include "runtime/runtime.h"
#include "runtime/sdl/accelerated_renderer_probe.h"
#include "runtime/sdl/window_player.h"
#include "runtime/sim/simulated_ads.h"
#include "runtime/sound/sdl_sound.h"
#include "runtime/web/curl_web.h"
#include "shell/main_class.h"

namespace app {

namespace {
constexpr std::size_t kRecentTraceLines = 1000;
}

int playWindowed(const shell::Settings& settings, bool verbose) {
    // First, while the process has no other thread, and then alongside the game's set-up.
    std::optional<rt::AcceleratedRendererProbe> probe;
    // Only Auto needs the probe's answer; for the other choices a default result is passed on
    // below.
    if (settings.renderer == rt::RendererChoice::Auto) probe.emplace();
    rt::Trace trace;
    trace.setEcho(verbose);
    // Nothing reads old lines in a window, and a game can run for hours.
    trace.keepRecent(kRecentTraceLines);
    rt::SdlSound sound(trace);
    rt::CurlWeb web;
    rt::DesktopLinks links(trace);
    rt::SimulatedAds ads({settings.ads == shell::AdServiceChoice::Simulated, settings.askConsent});
    rt::Runtime runtime(rt::Services{sound, web, links, ads}, trace);
    // The runtime needs the adverts when it is built, and the adverts need the runtime's
    // scheduler, so they are joined here, before the game is made.
    ads.attach(runtime.scheduler());
    shell::MainClass game(runtime, settings.data, makeLevelScreens);

    rt::WindowPlayerOptions options;
    options.title = "Nail Salon";
    options.overlay = &ads;
    options.renderer.fontPath = settings.fontPath;
    rt::DrawingPath path = rt::chooseDrawingPath(settings.renderer, probe ? probe->result() : rt::AcceleratedRenderer{});
    trace.line(path.why);
    options.softwareRenderer = path.onWindowSurface;
    rt::WindowPlayer player(runtime, options);
    return player.run() ? 0 : 1;
}

}  // namespace app
