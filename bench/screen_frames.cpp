// Every screen in its busiest state: one tick plus a full redraw, each against an empty
// clear-and-present in the same run. The goal: at most 3 times the empty frame for each.
// Each screen is reached as a player reaches it, by the moves of its table; the design studios
// then show an item of every family on every nail, more than a player's few moves would.
// Two more time the frames of screens that change little: the foot studio's, whose marker's
// sparkles twinkle (a tick and a render that paints their area again), and the frame the still
// title screen usually costs (a tick and a render that finds nothing changed). Where an OpenGL
// context can be made, each screen's frame and the empty frame are timed through SDL's OpenGL
// renderer as well, and shown beside the software ones.
#include <span>
#include <string>

#include "bench/frame_bench.h"
#include "design/foot/foot_families.h"
#include "design/hand/hand_families.h"

namespace {

// One move of the player: a click, a press, a release, pointer moves back and forth over a clip
// (`count` of them) or a wait (`count` milliseconds).
struct Move {
    enum Kind { Click, Press, Release, Rub, Wait } kind;
    const char* path = "";
    int count = 0;
};
using enum Move::Kind;

constexpr Move kToSelect[] = {{Click, "play_btn"}, {Wait, "", 1100}};

constexpr Move kMoreGamesOpen[] = {{Click, "moregames3"}, {Wait, "", 600}};

// The mixing stage up to its sixth colour, the machine running with five bottles on the shelf.
constexpr Move kMixingRunning[] = {
    {Click, "iconMc1"},        {Wait, "", 1400},           {Click, "txtPanel.nextBut"}, {Wait, "", 1000},
    {Click, "arrowMc.hit2"},   {Wait, "", 1500},           {Press, "iconS"},            {Release, "arrowMc.hit1"},
    {Wait, "", 1500},          {Press, "iconS"},           {Release, "arrowMc.hit1"},   {Wait, "", 3400},
    {Press, "iconS"},          {Release, "arrowMc.hit1"},  {Wait, "", 7400},            {Click, "arrowMc.hit4"},
    {Wait, "", 500},           {Press, "arrowMc.hit5"},    {Wait, "", 1100},            {Release, "arrowMc.hit6"},
    {Wait, "", 1700},          {Press, "iconS"},           {Release, "arrowMc.hit6"},   {Wait, "", 3600},
    {Press, "iconS"},          {Release, "arrowMc.hit6"},  {Wait, "", 6200},            {Click, "arrowMc.hit7"},
    {Wait, "", 500},           {Click, "roundSc.Mc1"},     {Wait, "", 2500},            {Press, "arrowMc.hit8"},
    {Release, "panelSc.polish1"}, {Wait, "", 500},         {Click, "arrowMc.hit9"},     {Wait, "", 600},
    {Click, "roundSc.Mc2"},    {Wait, "", 1700},           {Press, "arrowMc.hit10"},    {Release, "panelSc.polish2"},
    {Wait, "", 500},           {Click, "arrowMc.hit11"},   {Wait, "", 600},             {Click, "roundSc.Mc3"},
    {Wait, "", 1700},          {Press, "arrowMc.hit12"},   {Release, "panelSc.polish3"}, {Wait, "", 500},
    {Click, "arrowMc.hit13"},  {Wait, "", 600},            {Click, "roundSc.Mc4"},      {Wait, "", 1700},
    {Press, "arrowMc.hit14"},  {Release, "panelSc.polish4"}, {Wait, "", 500},           {Click, "arrowMc.hit15"},
    {Wait, "", 600},           {Click, "roundSc.Mc5"},     {Wait, "", 1700},            {Press, "arrowMc.hit16"},
    {Release, "panelSc.polish5"}, {Wait, "", 500},         {Click, "arrowMc.hit17"},    {Wait, "", 300},
};

// The first tool taken and rubbed half way over the hand or the foot.
constexpr Move kManicureRub[] = {{Click, "iconMc2"}, {Wait, "", 2600}, {Click, "IconMc"}, {Wait, "", 1000},
                                 {Rub, "handMc.drop_mc", 120}};
constexpr Move kPedicureRub[] = {{Click, "iconMc3"}, {Wait, "", 2600},
                                 {Click, "IconMc"},  {Wait, "", 1000},
                                 {Rub, "leg_mc.waterdrop_mc.drop1_mc", 120}};

// The polish page of the studio's CategoryTray open, its ItemTray in.
constexpr Move kTraysIn[] = {{Wait, "", 1100}};
constexpr Move kPolishTrayIn[] = {{Wait, "", 1100}, {Click, "panel.Mdd1.p1"}, {Wait, "", 2100}};
constexpr Move kClosingSlides[] = {{Click, "nextBtn1"}, {Wait, "", 1500}};

struct Screen : bench::DrawnGame {
    using DrawnGame::DrawnGame;
    rt::Point centre(const char* path) { return game.main().at(path).bounds().centre(); }
    void play(std::span<const Move> moves) {
        for (const Move& m : moves) {
            switch (m.kind) {
                case Click: game.click(centre(m.path)); break;
                case Press: game.press(centre(m.path)); break;
                case Release: game.release(centre(m.path)); break;
                case Wait: game.advanceMs(m.count); break;
                case Rub: {
                    rt::Rect area = game.main().at(m.path).bounds();
                    for (int i = 0; i < m.count; ++i)
                        game.move({area.left + area.width() * (i % 2 == 0 ? 0.25 : 0.75), area.centre().y});
                    break;
                }
            }
        }
    }
    // On the studio under `figure`, kind n of every family on nail n; of a family shown by one
    // clip of the figure, the last kind.
    void decorate(const std::string& figure, std::span<const design::ItemFamily> families) {
        for (const design::ItemFamily& family : families) {
            if (*family.familyClip) game.main().at(figure + family.familyClip).gotoAndStop(design::kInUse);
            if (family.shows == design::Shows::AsFigureClip) {
                game.main().at(figure + family.kindClip(design::kKinds)).gotoAndStop(design::kKinds + 1);
                continue;
            }
            for (int nail = 1; nail <= design::kNails; ++nail) {
                rt::Clip& kindClip = game.main().at(figure + family.kindClip(nail));
                kindClip.gotoAndStop(design::kInUse);
                kindClip.child(family.layer(nail, nail)).visible = true;
            }
        }
    }
    // The studio on `screen` with its polish tray in and decorated.
    void decoratedStudio(const char* screen, const std::string& figure, std::span<const design::ItemFamily> families) {
        game.main().gotoScreen(screen);
        play(kPolishTrayIn);
        decorate(figure, families);
    }
    // The frame is drawn once more so that the texts of the state reached are made.
    void timeFullFrames(benchmark::State& state, bool reached) {
        draw();
        if (!reached) {
            state.SkipWithError("the screen's state was not reached");
            return;
        }
        for (auto _ : state)
            if (!fullFrame()) {
                state.SkipWithError("the frame was not drawn");
                break;
            }
    }
    bool on(const char* label) { return game.main().label() == label; }
};

void TitleScreenFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.timeFullFrames(state, s.on("startpage"));
}
void MoreGamesPanelFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.play(kToSelect);
    s.play(kMoreGamesOpen);
    s.timeFullFrames(state, s.on("selectPage") && s.game.main().at("ad_mc2").shown());
}
void MixingStageFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.play(kToSelect);
    s.play(kMixingRunning);
    s.timeFullFrames(state, s.on("level1"));
}
void ManicureFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.game.main().selectNo1 = 1;
    s.play(kToSelect);
    s.play(kManicureRub);
    s.timeFullFrames(state, s.on("level2") && s.game.runtime.stage().dragged() != nullptr);
}
void PedicureFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.game.main().selectNo1 = 1;
    s.game.main().selectNo2 = 1;
    s.play(kToSelect);
    s.play(kPedicureRub);
    s.timeFullFrames(state, s.on("level4") && s.game.runtime.stage().dragged() != nullptr);
}
void HandStudioFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.decoratedStudio("level3", "bg2.handsmc.", design::hand::kHandFamilies);
    s.timeFullFrames(state, s.on("level3"));
}
void FootStudioFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.decoratedStudio("level5", "bg3.leg1_mc.", design::foot::kFootFamilies);
    s.timeFullFrames(state, s.on("level5"));
}
// Half way through the ClosingScreen's slides; the clock stands, so every tick samples them.
void ClosingScreenFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.decoratedStudio("level5", "bg3.leg1_mc.", design::foot::kFootFamilies);
    s.play(kClosingSlides);
    s.timeFullFrames(state, s.game.main().at("rate").visible);
}
// The foot studio with its trays in and a nail marked, the marker's sparkles twinkling: each
// tick changes them alone, and on the surface only their area is painted again.
void FootStudioTwinkleFrame(benchmark::State& state, bench::Output output) {
    Screen s(output);
    s.game.main().gotoScreen("level5");
    s.play(kTraysIn);
    s.game.main().at("stt").gotoAndStop(2);
    s.draw();
    if (!s.on("level5")) state.SkipWithError("the foot studio was not reached");
    for (auto _ : state)
        if (!s.nextFrame()) {
            state.SkipWithError("the twinkle did not change the frame");
            break;
        }
}
void TitleScreenUnchangedFrame(benchmark::State& state) {
    Screen title;
    for (auto _ : state) title.nextFrame();
    if (!title.on("startpage")) state.SkipWithError("the title screen was not reached");
}
BENCHMARK(TitleScreenUnchangedFrame);

}  // namespace

int main(int argc, char** argv) {
    return bench::runFrameBenchmarks(argc, argv,
                                     {{"TitleScreenFrame", "title", TitleScreenFrame},
                                      {"MoreGamesPanelFrame", "level select, More games open", MoreGamesPanelFrame},
                                      {"MixingStageFrame", "mixing stage, machine running", MixingStageFrame},
                                      {"ManicureFrame", "manicure, mid-rub", ManicureFrame},
                                      {"PedicureFrame", "pedicure, mid-rub", PedicureFrame},
                                      {"HandStudioFrame", "hand studio, every family shown", HandStudioFrame},
                                      {"FootStudioFrame", "foot studio, every family shown", FootStudioFrame},
                                      {"ClosingScreenFrame", "closing screen, slides running", ClosingScreenFrame},
                                      {"FootStudioTwinkleFrame", "foot studio, its sparkles twinkling",
                                       FootStudioTwinkleFrame}});
}
