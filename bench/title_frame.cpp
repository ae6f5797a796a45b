// One tick plus render of the TitleScreen against an empty clear-and-present, both on SDL's
// software renderer at the stage's size. The goal: at most 3 times the empty frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "app/headless_game.h"
#include "runtime/sdl/renderer.h"

namespace {

struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

void EmptyFrame(benchmark::State& state) {
    SoftwareTarget target;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.renderer, 255, 255, 255, 255);
        SDL_RenderClear(target.renderer);
        SDL_RenderPresent(target.renderer);
    }
}
BENCHMARK(EmptyFrame);

void TitleScreenFrame(benchmark::State& state) {
    SoftwareTarget target;
    app::HeadlessGame game;
    game.launch();
    for (int i = 0; i < 87; ++i) game.scheduler.advanceToNextTick();
    rt::Renderer renderer(target.renderer, game.trace);
    rt::Letterbox view = rt::Letterbox::fit(800, 480);
    renderer.render(game.runtime.stage(), view);  // texts rendered once, as in the player
    for (auto _ : state) {
        game.runtime.tick();
        renderer.render(game.runtime.stage(), view);
        SDL_RenderPresent(target.renderer);
    }
    if (game.main().label() != "startpage") state.SkipWithError("the title screen was not reached");
}
BENCHMARK(TitleScreenFrame);

// Keeps each benchmark's time per iteration so the ratio can be printed at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
    SDL_Init(0);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double empty = reporter.times["EmptyFrame"], title = reporter.times["TitleScreenFrame"];
    if (empty > 0 && title > 0)
        std::printf("title frame / empty frame = %.2f (goal: at most 3)\n", title / empty);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}
