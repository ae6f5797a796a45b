/*
 * Sets the stage up, takes it down again and supplies the small animation helpers that the steps
 * and press effects share. The constructor fills the tables of tests and steps once; enter() then
 * resets the clips, starts the first step by timer and attaches the handlers that read those
 * tables. From there presses, drops and timers drive the chain until an exit removes the handlers
 * and changes the screen.
 */
#include "care_stages/polish_mixing/polish_mixing_stage.h"

#include "care_stages/common/stage_handlers.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/mixing_names.h"

namespace care_stages {

using namespace mixing;

namespace {
// Every transition and slide of this stage.
constexpr double kEffectSeconds = 1;
// Well below the stage, which is 480 high.
constexpr double kOffStageY = 1000;
// Equals the tray's x in mixingPlacements(), right of the 800-wide stage.
constexpr double kTrayStartX = 1200;
constexpr int kSlotEmpty = 3;
constexpr int kFirstStepDelayMs = 400;
}  // namespace

// Tests are made in the order they are added, and their lambdas keep `this`, so the stage must
// stay at one address while they are in use.
PolishMixingStage::PolishMixingStage(shell::MainClass& main) : main_(main), steps_(main, kScreen) {
    definePressTests();
    defineDropTests();
    defineGuidedSteps();
}

void PolishMixingStage::defineSymbols(rt::SymbolLibrary& symbols) { defineMixingSymbols(symbols); }

std::vector<rt::ChildPlacement> PolishMixingStage::rootChildren() const { return mixingPlacements(); }

// The own part of the ScreenEntry of "level1".
void PolishMixingStage::enter() {
    main_.hover.arm(clip(kMenuButton));
    clip(kTextPanel).visible = false;
    clip(kPanel).visible = false;
    clip(kMachine).visible = false;
    clip(kShelf).y = kOffStageY;
    clip(kTray).x = kTrayStartX;
    // A slot's frame 1 shows a filled bottle, so each slot has to be emptied before the shelf
    // comes into view.
    for (const BottleCycle& cycle : kBottleLoop)
        clip(std::string(kShelf) + "." + cycle.shelfSlot).gotoAndStop(kSlotEmpty);
    stepTimer(kFirstStepDelayMs, "funMm1");
    main_.listen(clip(kMenuButton), rt::EventType::Press, kMenuExit, [this](rt::Event& e) { menuExit(e); });
    listenOnStage(main_, kPressHandler, [this](rt::Event& e) { pressed(e); });
    listenOnStage(main_, kReleaseHandler, [this](rt::Event& e) { released(e); });
}

// The MenuExit: whatever is carried is put down, and the visit's StepTimers do nothing from now on.
void PolishMixingStage::menuExit(rt::Event&) {
    clip(kMenuButton).off(rt::EventType::Press, kMenuExit);
    // The handlers go before the carried item is put down and the screen changes, so no later
    // press or drop reaches this stage's tests.
    removeStageHandlers(main_, kStageHandlers);
    main_.putDownHeld();
    main_.gotoScreen("selectPage");
}

void PolishMixingStage::guidedStep(const std::string& name) { steps_.run(name); }

// Sets no visibility itself; a clip that enter() hid is made visible by the caller first, as
// takeJar() does.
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
