// One tick plus a full redraw of the TitleScreen against an empty clear-and-present. The goal:
// at most 3 times the empty frame. A third benchmark times the frame the still title screen
// usually costs: a tick and a render that finds nothing changed.
#include "bench/frame_bench.h"

namespace {

bool onTitle(bench::DrawnGame& title) { return title.game.main().label() == "startpage"; }

void TitleScreenFrame(benchmark::State& state) {
    bench::DrawnGame title;
    for (auto _ : state) {
        if (!title.fullFrame()) {
            state.SkipWithError("the frame was not drawn");
            break;
        }
    }
    if (!onTitle(title)) state.SkipWithError("the title screen was not reached");
}
BENCHMARK(TitleScreenFrame);

void TitleScreenUnchangedFrame(benchmark::State& state) {
    bench::DrawnGame title;
    for (auto _ : state) {
        title.game.runtime.tick();
        if (title.draw()) SDL_RenderPresent(title.target.renderer);
    }
    if (!onTitle(title)) state.SkipWithError("the title screen was not reached");
}
BENCHMARK(TitleScreenUnchangedFrame);

using bench::EmptyFrame;
BENCHMARK(EmptyFrame);

}  // namespace

int main(int argc, char** argv) { return bench::runFrameBenchmarks(argc, argv, {{"TitleScreenFrame", "title frame"}}); }
