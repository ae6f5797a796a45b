#pragma once

// What the frame benchmarks share: SDL's software renderer at the stage's size, onto a surface in
// the format a desktop window's surface has; the real game headless, drawn once so that its texts
// are made; the empty clear-and-present that every frame is measured against; and a reporter
// that prints each full frame's time over the empty frame's.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "runtime/sdl/render/renderer.h"

namespace bench {

// The surface's pixels start on a cache line, as a window's do: where SDL's own allocation puts
// them depends on what the heap holds, and a fill's cost on whether its rows start on a line,
// so that timings would change with any allocation made before.
struct SoftwareTarget {
    static constexpr int kWidth = 800, kHeight = 480, kPitch = kWidth * 4;
    struct Free {
        void operator()(void* p) const { std::free(p); }
    };
    std::unique_ptr<void, Free> pixels{std::aligned_alloc(64, std::size_t(kPitch) * kHeight)};
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.get(), kWidth, kHeight, 32, kPitch, SDL_PIXELFORMAT_RGB888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
    ~SoftwareTarget() {
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
};

// The game after its intro, on the TitleScreen; a benchmark plays on from there.
struct DrawnGame {
    SoftwareTarget target;
    app::HeadlessGame game;
    std::unique_ptr<rt::Renderer> renderer;
    rt::Letterbox view = rt::Letterbox::fit(800, 480);

    DrawnGame() {
        game.launch();
        for (int i = 0; i < 87; ++i) game.scheduler.advanceToNextTick();
        renderer = std::make_unique<rt::Renderer>(target.surface, game.trace);
        draw();
    }
    bool draw() { return renderer->render(game.runtime.stage(), view); }
    // One tick and every pixel drawn, as when the picture changes.
    bool fullFrame() {
        game.runtime.tick();
        renderer->invalidate();
        return draw();
    }
};

inline void EmptyFrame(benchmark::State& state) {
    SoftwareTarget target;
    for (auto _ : state) {
        SDL_SetRenderDrawColor(target.renderer, 255, 255, 255, 255);
        SDL_RenderClear(target.renderer);
        SDL_RenderPresent(target.renderer);
    }
}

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

// Runs the registered benchmarks, nine short runs each unless the command line says otherwise,
// the runs of all of them taken in a random order, and prints, for each named full frame, the
// median of its times over the empty frame's, then the worst of them, against the goal of at
// most 3. Taken one benchmark after another, a few seconds of a busy machine would fall on one
// screen's runs alone; spread out, they fall on a few runs of many, which the medians leave out.
inline int runFrameBenchmarks(int argc, char** argv, const std::vector<std::pair<std::string, std::string>>& frames) {
    SDL_Init(0);
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9", runTime = "--benchmark_min_time=0.1",
                interleaving = "--benchmark_enable_random_interleaving=true";
    args.insert(args.begin() + 1, {repetitions.data(), runTime.data(), interleaving.data()});
    int count = int(args.size());
    benchmark::Initialize(&count, args.data());
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    double empty = reporter.times["EmptyFrame"], worst = 0;
    std::string worstFrame;
    for (const auto& [benchmarkName, words] : frames) {
        double frame = reporter.times[benchmarkName];
        if (empty <= 0 || frame <= 0) continue;
        std::printf("%-40s / empty frame = %.2f (goal: at most 3)\n", words.c_str(), frame / empty);
        if (frame / empty > worst) {
            worst = frame / empty;
            worstFrame = words;
        }
    }
    if (worst > 0) std::printf("worst: %s, %.2f\n", worstFrame.c_str(), worst);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}

}  // namespace bench
