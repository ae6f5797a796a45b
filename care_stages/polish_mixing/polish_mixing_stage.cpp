#include "care_stages/polish_mixing/polish_mixing_stage.h"

#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/mixing_names.h"

namespace care_stages {

using namespace mixing;

namespace {
// Every transition and slide of this stage.
constexpr double kEffectSeconds = 1;
constexpr double kOffStageY = 1000;
constexpr double kTrayStartX = 1200;
constexpr int kSlotEmpty = 3;
constexpr int kFirstStepDelayMs = 400;
}  // namespace

PolishMixingStage::PolishMixingStage(shell::MainClass& main) : main_(main) {
    definePressTests();
    defineDropTests();
    defineGuidedSteps();
}

void PolishMixingStage::defineSymbols(rt::SymbolLibrary& symbols) { defineMixingSymbols(symbols); }

std::vector<rt::ChildPlacement> PolishMixingStage::rootChildren() const { return mixingPlacements(); }

// The own part of the ScreenEntry of "level1".
void PolishMixingStage::enter() {
    clip(kTextPanel).visible = false;
    clip(kPanel).visible = false;
    clip(kMachine).visible = false;
    clip(kShelf).y = kOffStageY;
    clip(kTray).x = kTrayStartX;
    for (const BottleCycle& cycle : kBottleLoop)
        clip(std::string(kShelf) + "." + cycle.shelfSlot).gotoAndStop(kSlotEmpty);
    stepTimer(kFirstStepDelayMs, "funMm1");
    main_.listen(clip(kMenuButton), rt::EventType::Press, "menus1", [this](rt::Event& e) { menus1(e); });
    rt::Stage& stage = main_.runtime.stage();
    main_.listen(stage, rt::EventType::Press, "downfun1", [this](rt::Event& e) { downfun1(e); });
    main_.listen(stage, rt::EventType::Release, "upFun1", [this](rt::Event& e) { upFun1(e); });
}

// The MenuExit: whatever is carried stays carried, and no StepTimer is cancelled.
void PolishMixingStage::menus1(rt::Event&) {
    clip(kMenuButton).off(rt::EventType::Press, "menus1");
    rt::Stage& stage = main_.runtime.stage();
    stage.off(rt::EventType::Press, "downfun1");
    stage.off(rt::EventType::Release, "upFun1");
    main_.gotoScreen("selectPage");
}

void PolishMixingStage::guidedStep(const std::string& name) {
    auto it = steps_.find(name);
    if (it == steps_.end()) {
        main_.trace("no guided step '" + name + "'");
        return;
    }
    if (!main_.stageGuard(kScreen)) return;
    it->second();
}

void PolishMixingStage::stepTimer(int ms, const std::string& step) {
    main_.stepTimer(ms, step, [this, step] { guidedStep(step); });
}

void PolishMixingStage::zoom(rt::Clip& c, bool in) {
    main_.runtime.tweens().transition(c, rt::TransitionKind::Zoom, in ? rt::Direction::In : rt::Direction::Out,
                                      kEffectSeconds, rt::Ease::StrongOut);
}

void PolishMixingStage::fadeIn(rt::Clip& c) {
    main_.runtime.tweens().transition(c, rt::TransitionKind::Fade, rt::Direction::In, kEffectSeconds,
                                      rt::Ease::StrongOut);
}

void PolishMixingStage::slide(rt::Clip& c, bool horizontal, double to) {
    main_.runtime.tweens().slide(c, {{horizontal ? rt::Property::X : rt::Property::Y, to}}, kEffectSeconds,
                                 rt::Ease::StrongOut);
}

}  // namespace care_stages
