#pragma once

// What the frame benchmarks share: SDL's software renderer at the stage's size, onto a surface in
// the format a desktop window's surface has, and SDL's OpenGL renderer on a hidden window of that
// size where an OpenGL context can be made; the real game headless, drawn once so that its texts
// are made; the empty clear-and-present that every frame is measured against; and a reporter
// that prints each full frame's time over the empty frame's, and the OpenGL frames' times beside
// the software ones.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/headless_game.h"
#include "runtime/sdl/accelerated_renderer_probe.h"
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

// SDL's OpenGL renderer on a window that is never shown; no renderer where no OpenGL context
// can be made. The video system is started, and OpenGL asked for, by runFrameBenchmarks.
struct OpenGlTarget {
    SDL_Window* window = SDL_CreateWindow("frames", 0, 0, SoftwareTarget::kWidth, SoftwareTarget::kHeight,
                                          SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    using Finish = void (*)();
    Finish finish = renderer ? reinterpret_cast<Finish>(SDL_GL_GetProcAddress("glFinish")) : nullptr;
    ~OpenGlTarget() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
    }
    // Presents the frame and waits until OpenGL has drawn it, so that the frame's time holds
    // its drawing however far the driver queues it.
    void present() {
        SDL_RenderPresent(renderer);
        if (finish) finish();
    }
};

// Where a benchmark's frames are drawn.
enum class Output {
    Surface,  // from the CPU onto a surface in a window's format, as the window's software path does
    OpenGl,   // through SDL's OpenGL renderer, as the window's accelerated path does
};

// The game after its intro, on the TitleScreen; a benchmark plays on from there.
struct DrawnGame {
    SoftwareTarget target;
    std::unique_ptr<OpenGlTarget> openGl;  // when the frames go through OpenGL
    app::HeadlessGame game;
    std::unique_ptr<rt::Renderer> renderer;  // none when OpenGL was asked for and none could be had
    rt::Letterbox view = rt::Letterbox::fit(800, 480);

    explicit DrawnGame(Output output = Output::Surface) {
        game.launch();
        for (int i = 0; i < 87; ++i) game.scheduler.advanceToNextTick();
        if (output == Output::Surface)
            renderer = std::make_unique<rt::Renderer>(target.surface, game.trace);
        else if (openGl = std::make_unique<OpenGlTarget>(); openGl->renderer)
            renderer = std::make_unique<rt::Renderer>(openGl->renderer, game.trace);
        draw();
    }
    bool draw() {
        if (!renderer || !renderer->render(game.runtime.stage(), view)) return false;
        if (openGl) openGl->present();
        return true;
    }
    // One tick, and drawn what changed since the last frame drawn.
    bool nextFrame() {
        game.runtime.tick();
        return draw();
    }
    // One tick and every pixel drawn, as when the picture changes.
    bool fullFrame() {
        game.runtime.tick();
        if (renderer) renderer->invalidate();
        return draw();
    }
};

inline void EmptyFrame(benchmark::State& state, Output output) {
    SoftwareTarget software;
    std::unique_ptr<OpenGlTarget> openGl;
    if (output == Output::OpenGl) openGl = std::make_unique<OpenGlTarget>();
    SDL_Renderer* renderer = openGl ? openGl->renderer : software.renderer;
    if (!renderer) {
        state.SkipWithError("no OpenGL renderer");
        return;
    }
    for (auto _ : state) {
        SDL_SetRenderDrawColor(renderer, 255, 255, 255, 255);
        SDL_RenderClear(renderer);
        if (openGl)
            openGl->present();
        else
            SDL_RenderPresent(renderer);
    }
}

// A screen's full frame: its benchmark, and its words in the summary.
struct FrameBenchmark {
    const char* name;
    const char* words;
    void (*run)(benchmark::State&, Output);
};

// Keeps each benchmark's time per iteration so that the ratio can be printed at the end. With
// repetitions the median, which is reported after the runs it sums up, takes the runs' place.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                times[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;  // seconds
};

constexpr const char* kOpenGlSuffix = "/opengl";

// What OpenGL draws the benchmarks' frames on, or why they cannot be drawn through it.
struct OpenGlAtHand {
    bool made = false;
    std::string what;
};

inline OpenGlAtHand findOpenGl() {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return {false, std::string("no video system: ") + SDL_GetError()};
    OpenGlTarget target;
    if (!target.renderer) return {false, std::string("no OpenGL context: ") + SDL_GetError()};
    std::string name = rt::currentGlRenderer();
    return {true, name.empty() ? "an unnamed OpenGL renderer" : name};
}

// Each screen's frames through OpenGL, in milliseconds and in empty OpenGL frames, beside the
// same frames drawn on the surface.
inline void printOpenGlFrames(const std::vector<FrameBenchmark>& frames, std::map<std::string, double>& times,
                              const std::string& renderer) {
    double empty = times[std::string("EmptyFrame") + kOpenGlSuffix];
    if (empty <= 0) return;
    std::printf("through OpenGL on %s, beside the same frames drawn on the surface:\n", renderer.c_str());
    std::printf("%-40s OpenGL %.2f ms; on the surface %.2f ms\n", "empty frame", empty * 1e3, times["EmptyFrame"] * 1e3);
    for (const FrameBenchmark& f : frames) {
        double frame = times[f.name + std::string(kOpenGlSuffix)];
        if (frame <= 0) continue;
        std::printf("%-40s OpenGL %.2f ms (%.2f empty frames); on the surface %.2f ms\n", f.words, frame * 1e3,
                    frame / empty, times[f.name] * 1e3);
    }
}

// Registers each full frame and the empty frame, on the surface and, where OpenGL can be had,
// through it; runs them with the other registered benchmarks, nine short runs each unless the
// command line says otherwise, the runs of all of them taken in a random order; and prints, for
// each frame on the surface, the median of its times over the empty frame's, then the worst of
// them, against the goal of at most 3, then the OpenGL frames beside them. Taken one benchmark
// after another, a few seconds of a busy machine would fall on one screen's runs alone; spread
// out, they fall on a few runs of many, which the medians leave out.
inline int runFrameBenchmarks(int argc, char** argv, const std::vector<FrameBenchmark>& frames) {
    SDL_Init(0);
    OpenGlAtHand openGl = findOpenGl();
    for (const FrameBenchmark& f : frames) {
        benchmark::RegisterBenchmark(f.name, f.run, Output::Surface);
        if (openGl.made) benchmark::RegisterBenchmark((f.name + std::string(kOpenGlSuffix)).c_str(), f.run, Output::OpenGl);
    }
    benchmark::RegisterBenchmark("EmptyFrame", EmptyFrame, Output::Surface);
    if (openGl.made)
        benchmark::RegisterBenchmark((std::string("EmptyFrame") + kOpenGlSuffix).c_str(), EmptyFrame, Output::OpenGl);
    else
        std::printf("the frames through OpenGL are skipped: %s\n", openGl.what.c_str());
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
    for (const FrameBenchmark& f : frames) {
        double frame = reporter.times[f.name];
        if (empty <= 0 || frame <= 0) continue;
        std::printf("%-40s / empty frame = %.2f (goal: at most 3)\n", f.words, frame / empty);
        if (frame / empty > worst) {
            worst = frame / empty;
            worstFrame = f.words;
        }
    }
    if (worst > 0) std::printf("worst: %s, %.2f\n", worstFrame.c_str(), worst);
    if (openGl.made) printOpenGlFrames(frames, reporter.times, openGl.what);
    benchmark::Shutdown();
    SDL_Quit();
    return 0;
}

}  // namespace bench
