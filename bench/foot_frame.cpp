// The busiest screen, the foot design: one tick plus a full redraw with the ItemTray in and every
// toe nail showing an item of every family (the most the foot can show: 30 DesignLayers), and
// again on the ClosingScreen while its five slides run, each against an empty clear-and-present.
// The goal: at most 3 times the empty frame.
#include <string>

#include "bench/frame_bench.h"
#include "design/foot/foot_families.h"

namespace {

constexpr const char* kFoot = "bg3.leg1_mc.";

// The foot screen with its polish page open and on toe nail n kind n of every family.
struct DecoratedFoot : bench::DrawnGame {
    DecoratedFoot() {
        shell::MainClass& main = game.main();
        main.gotoScreen("level5");
        game.advanceMs(1100);
        game.click(main.at("panel.Mdd1.p1").bounds().centre());
        game.advanceMs(2100);
        for (const design::ItemFamily& family : design::foot::kFootFamilies)
            for (int nail = 1; nail <= design::kNails; ++nail) {
                rt::Clip& kindClip = main.at(kFoot + std::string(family.kindClip(nail)));
                kindClip.gotoAndStop(design::kInUse);
                kindClip.child(family.layer(nail, nail)).visible = true;
            }
        draw();
    }
    bool onFoot() { return game.main().label() == "level5"; }
};

void FootScreenFrame(benchmark::State& state) {
    DecoratedFoot foot;
    for (auto _ : state) {
        if (!foot.fullFrame()) {
            state.SkipWithError("the frame was not drawn");
            break;
        }
    }
    if (!foot.onFoot()) state.SkipWithError("the foot screen was not reached");
}
BENCHMARK(FootScreenFrame);

// Half way through the ClosingScreen's slides; the clock stands, so every tick samples them.
void ClosingScreenFrame(benchmark::State& state) {
    DecoratedFoot foot;
    foot.game.click(foot.game.main().at("nextBtn1").bounds().centre());
    foot.game.advanceMs(1500);
    for (auto _ : state) {
        if (!foot.fullFrame()) {
            state.SkipWithError("the frame was not drawn");
            break;
        }
    }
    if (!foot.game.main().at("rate").visible) state.SkipWithError("the ClosingScreen was not reached");
}
BENCHMARK(ClosingScreenFrame);

using bench::EmptyFrame;
BENCHMARK(EmptyFrame);

}  // namespace

int main(int argc, char** argv) {
    return bench::runFrameBenchmarks(argc, argv,
                                     {{"FootScreenFrame", "foot frame"}, {"ClosingScreenFrame", "closing frame"}});
}
