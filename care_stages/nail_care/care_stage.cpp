/*
 * Sets up and takes down a nail care screen from the variant it is given. The constructor fills
 * the tables of press tests, drop tests and named steps. Each entry then clears the flags of the
 * nails, registers the stage handlers and starts timers that run steps by name; clip scripts reach
 * the same steps through guidedStep. The menu exit removes the handlers before it changes the
 * screen, and the next entry registers them again.
 */
#include "care_stages/nail_care/care_stage.h"

#include "care_stages/common/stage_handlers.h"
#include "care_stages/nail_care/care_names.h"
#include "care_stages/nail_care/layout/care_layout.h"

namespace care_stages::nail_care {

namespace {
constexpr int kBurstDelayMs = 400;
constexpr int kReleaseDelayMs = 300;
constexpr double kParkedNextButtonX = 1000;
}  // namespace

// Both arguments are kept as references, so they must outlive the stage.
CareStage::CareStage(shell::MainClass& main, const CareVariant& variant)
    : main_(main), v_(variant), steps_(main, variant.screen) {
    definePressTests();
    defineDropTests();
    defineSteps();
}

void CareStage::defineSymbols(rt::SymbolLibrary& symbols) {
    defineCareSymbols(symbols);
    v_.defineSymbols(symbols);
}

void CareStage::bindScripts(rt::ScriptRegistry& scripts) {
    bindCareScripts(scripts);
    // The name a mark carries must be a nail number from 1 to 5: "3" sets dustFlags_[2], and "0"
    // or "6" makes at() throw.
    bindClipScripts(scripts, v_.clipScripts,
                    {main_.sounds, [this](const std::string& step) { guidedStep(step); },
                     [this](const std::string& nail) { dustFlags_.at(size_t(std::stoi(nail) - 1)) = true; }});
}

std::vector<rt::ChildPlacement> CareStage::rootChildren() const { return v_.placements(); }

void CareStage::publishFields(shell::FieldTable& fields) {
    for (size_t i = 0; i < kNailCount; ++i) {
        // The getter reads the array when called, so the field follows the flag through later
        // resets and changes.
        fields.add(numbered(v_.cutFlags, int(i) + 1), [this, i] { return double(cutFlags_[i]); });
        fields.add(numbered(v_.dustFlags, int(i) + 1), [this, i] { return double(dustFlags_[i]); });
    }
}

// The own part of the ScreenEntry, in the stage's order.
void CareStage::enter() {
    rt::Clip& menuButton = clip(v_.menuButton);
    main_.hover.arm(menuButton);
    cutFlags_ = {};
    if (v_.parksNextButton) clip(kNextButton).x = kParkedNextButtonX;
    dustFlags_ = {};
    if (v_.armsMenuButton) menuButton.pressable = true;
    fadeIn(clip(v_.body));
    steps_.after(kBurstDelayMs, v_.burstStep);
    rt::Clip& panelButton = clip(std::string(v_.panel) + "." + kNextButtonName);
    main_.hover.arm(panelButton);
    panelButton.pressable = true;
    panelButton.childrenPointerEnabled = false;
    main_.listen(menuButton, rt::EventType::Press, v_.menuExit, [this](rt::Event&) { menuExit(); });
    listenOnStage(main_, v_.press, [this](rt::Event& e) { pickUp(e); });
    if (!v_.movesOnPress) listenForMoves();
    if (v_.releaseStep)
        steps_.after(kReleaseDelayMs, v_.releaseStep);
    else
        listenForRelease();
    listenOnStage(main_, v_.click, [this](rt::Event& e) { clicked(e); });
}

void CareStage::listenForMoves() {
    // The lambda holds a reference into v_.moves, so that vector must not change while the
    // handlers are registered.
    for (const MoveHandler& handler : v_.moves)
        listenOnStage(main_, handler.handler, [this, &handler](rt::Event&) { pointerMoved(handler); });
}

void CareStage::listenForRelease() {
    listenOnStage(main_, v_.release, [this](rt::Event&) { released(); });
}

void CareStage::removeStageHandlers() {
    // Handlers this visit may not have registered yet are listed too, such as the moves before a
    // first press.
    std::vector<StageHandler> handlers = {v_.press, v_.release, v_.click};
    for (const MoveHandler& handler : v_.moves) handlers.push_back(handler.handler);
    // The namespace is needed: the bare name would find this member, which takes no arguments.
    care_stages::removeStageHandlers(main_, handlers);
}

// The MenuExit: the MenuButton ignores the pointer from now on, a held tool is put down, and the
// visit's StepTimers do nothing from now on.
void CareStage::menuExit() {
    clip(v_.menuButton).pointerEnabled = false;
    removeStageHandlers();
    main_.putDownHeld();
    main_.gotoScreen("selectPage");
}

void CareStage::guidedStep(const std::string& name) { steps_.run(name); }

// Tools count from 1, so tool 10 reads row 9; the index is not checked.
const ToolSteps& CareStage::steps(int tool) const { return v_.tools[size_t(tool - 1)]; }

}  // namespace care_stages::nail_care
