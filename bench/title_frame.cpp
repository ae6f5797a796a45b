// One tick plus a full redraw of the TitleScreen against an empty clear-and-present, both on
// SDL's software renderer at the stage's size, onto a surface in the format a desktop window's
// surface has. The goal: at most 3 times the empty frame. A third benchmark times the frame the
// still title screen usually costs: a tick and a render that finds nothing changed.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "app/headless_game.h"
#include "runtime/sdl/renderer.h"

namespace {

struct SoftwareTarget {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 800, 480, 32, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The real game on the title screen, after its intro, drawn once so that its texts are made.
struct TitleScreen {
    SoftwareTarget target;
    app::HeadlessGame game;
    std::unique_ptr<rt::Renderer> renderer;
    rt::Letterbox view = rt::Letterbox::fit(800, 480);

    TitleScreen() {
        game.launch();
        for (int i = 0; i < 87; ++i) game.scheduler.advanceToNextTick();
        renderer = std::make_unique<rt::Renderer>(target.renderer, game.trace);
        renderer->render(game.runtime.stage(), view);
    }
    bool reached() { return game.main().label() == "startpage"; }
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
    TitleScreen title;
    for (auto _ : state) {
        title.game.runtime.tick();
        title.renderer->invalidate();  // every pixel drawn, as when the picture changes
        if (!title.renderer->render(title.game.runtime.stage(), title.view)) {
            state.SkipWithError("the frame was not drawn");
            break;
        }
        SDL_RenderPresent(title.target.renderer);
    }
    if (!title.reached()) state.SkipWithError("the title screen was not reached");
}
BENCHMARK(TitleScreenFrame);

void TitleScreenUnchangedFrame(benchmark::State& state) {
    TitleScreen title;
    for (auto _ : state) {
        title.game.runtime.tick();
        if (title.renderer->render(title.game.runtime.stage(), title.view)) SDL_RenderPresent(title.target.renderer);
    }
    if (!title.reached()) state.SkipWithError("the title screen was not reached");
}
BENCHMARK(TitleScreenUnchangedFrame);

// Keeps each benchmark's time per iteration so that the ratio can be printed at the end. With
// repetitions the median, which is reported after the runs it sums up, takes the runs' place.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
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
