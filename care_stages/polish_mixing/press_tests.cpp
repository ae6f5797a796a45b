/*
 * Decides what a press on the stage does. definePressTests() builds a table whose entries pair an
 * object's name with a condition and an effect, and pressed() runs it for each press. Conditions
 * read the pressable flags and current frames of clips, and effects change those same clips, so a
 * taken offer withdraws itself. An effect then either sets a timer for the next step, plays the
 * machine from a label, or puts an item on the cursor to be dropped.
 */
#include "care_stages/common/stage_handlers.h"
#include "care_stages/polish_mixing/mixing_names.h"
#include "care_stages/polish_mixing/polish_mixing_stage.h"

namespace care_stages {

using namespace mixing;

namespace {

// Frame numbers of the clips, not indices; they have to match the frames the layout symbols
// define, such as slot frame 2 for waiting.
constexpr int kNoHint = 1;
constexpr int kBackdropOff = 1;
constexpr int kSwitchOff = 1, kSwitchOn = 2;
constexpr int kSelectorClosed = 1;
constexpr int kMachineRunning = 2;
constexpr int kSlotWaiting = 2;
constexpr int kCarriedJar = 5;
constexpr int kCupAreaHint = 7;

// The areas are children of the arrow clip, so "hit2" has to be looked up by its path through
// kArrow, while a press test is listed under the bare name.
std::string hintArea(const std::string& name) { return std::string(kArrow) + "." + name; }

}  // namespace

// Every press clicks; then every test is made, in order. The names differ and each tray test
// clears the tray's flag before the next is made, so at most one test takes a press.
void PolishMixingStage::pressed(rt::Event& e) {
    main_.sounds.rollsound();
    runPressTests(pressTests_, e);
}

void PolishMixingStage::definePressTests() {
    // A press may have no target, so that is checked before the flag is read.
    auto ownFlag = [](rt::Event& e) { return e.target && e.target->pressable; };
    // A HintArea is offered while it is pressable and the HintArrow shows its frame; it is
    // only looked up once its name matched the pressed object.
    auto areaOffered = [this](std::string area, int arrowFrame) {
        // The returned lambda outlives this call, so it holds its own copy of the full path and
        // the frame.
        return [this, area = hintArea(area), arrowFrame](rt::Event&) {
            return clip(area).pressable && clip(kArrow).currentFrame() == arrowFrame;
        };
    };

    // The flag is cleared first because the panel takes a whole second to zoom out, and a second
    // press in that time would queue the step again. The next step is due after 500 ms, while the
    // zoom is still running.
    pressTests_.push_back({"nextBut", ownFlag, [this](rt::Event&) {
                               clip(kIntroButton).pressable = false;
                               zoom(clip(kTextPanel), false);
                               clip(kBackdrop).gotoAndStop(kBackdropOff);
                               stepTimer(500, "funMm2");
                           }});
    // Sending the arrow to frame 1 is what ends the offer: the test wants frame 3, so a repeated
    // press fails although the area's own flag is untouched.
    pressTests_.push_back({"hit2", areaOffered("hit2", 3), [this](rt::Event&) {
                               clip(kArrow).gotoAndStop(kNoHint);
                               clip(kSwitch).gotoAndStop(kSwitchOn);
                               stepTimer(500, "funMm4");
                           }});
    for (const IngredientPick& pick : kJarIngredients) addIngredientPress(pick);
    pressTests_.push_back({"hit4", areaOffered("hit4", 5), [this](rt::Event&) {
                               clip(kArrow).gotoAndStop(kNoHint);
                               clip(kSwitch).gotoAndStop(kSwitchOff);
                               stepTimer(500, "funMm9");
                           }});
    // No timer is set here; the chain goes on when the jar is dropped.
    pressTests_.push_back({"hit5", areaOffered("hit5", 6), [this](rt::Event&) { takeJar(); }});
    for (const IngredientPick& pick : kCupIngredients) addIngredientPress(pick);
    for (const BottleCycle& cycle : kBottleLoop) addBottleCyclePresses(cycle);
    pressTests_.push_back({"nextBut1", ownFlag, [this](rt::Event&) { finishExit(); }});
}

void PolishMixingStage::addIngredientPress(const IngredientPick& pick) {
    // All ingredient picks share the name "iconS" and differ only by the tray frame they ask for,
    // so no two picks may use the same trayFrame.
    pressTests_.push_back({"iconS",
                           [this, frame = pick.trayFrame](rt::Event&) {
                               rt::Clip& tray = clip(kTray);
                               return tray.pressable && tray.currentFrame() == frame;
                           },
                           [this, pick](rt::Event&) { pickIngredient(pick); }});
}

// Adds three tests for one bottle: start the machine, choose the colour, take the bottle. The
// paths and labels are built once here and copied into the lambdas, which run long after this call
// returns.
void PolishMixingStage::addBottleCyclePresses(const BottleCycle& cycle) {
    const std::string start = hintArea(cycle.startArea), bottle = hintArea(cycle.bottleArea);
    const std::string button = std::string(kSelector) + "." + cycle.colourButton;
    const std::string slot = std::string(kShelf) + "." + cycle.shelfSlot;
    const std::string machineBottle = std::string(kMachine) + "." + cycle.machineBottle;

    // Starting the machine sets no step timer; the timeline plays on from the label. The arrow
    // leaves its frame first, so pressing start again while the machine runs does nothing.
    pressTests_.push_back({cycle.startArea,
                           [this, start, frame = cycle.startArrowFrame](rt::Event&) {
                               return clip(start).pressable && clip(kArrow).currentFrame() == frame;
                           },
                           [this, label = std::string(cycle.startLabel)](rt::Event&) {
                               clip(kArrow).gotoAndStop(kNoHint);
                               clip(kMachineLight).gotoAndStop(kMachineRunning);
                               clip(kMachine).gotoAndPlay(label);
                           }});
    // Closing the selector puts it on frame 1, which holds no colour button, so the colour cannot
    // be chosen twice.
    pressTests_.push_back({cycle.colourButton,
                           [this, button, frame = cycle.selectorFrame](rt::Event&) {
                               return clip(button).pressable && clip(kSelector).currentFrame() == frame;
                           },
                           [this, label = std::string(cycle.colourLabel)](rt::Event&) {
                               clip(kSelector).gotoAndStop(kSelectorClosed);
                               clip(kMachine).gotoAndPlay(label);
                           }});
    // The bottle must seem to move: it appears on the cursor, its place in the machine is hidden
    // and its shelf slot lights up as the target.
    pressTests_.push_back({cycle.bottleArea,
                           [this, bottle, frame = cycle.bottleArrowFrame](rt::Event&) {
                               return clip(bottle).pressable && clip(kArrow).currentFrame() == frame;
                           },
                           [this, slot, machineBottle, item = cycle.cursorFrame](rt::Event&) {
                               carry(item);
                               clip(slot).gotoAndStop(kSlotWaiting);
                               clip(machineBottle).visible = false;
                               clip(kArrow).gotoAndStop(kNoHint);
                           }});
}

void PolishMixingStage::carry(int cursorFrame) { care_stages::carry(main_, kMixingCursor, cursorFrame); }

// PickIngredient; cup ingredient 1 leaves the tray where it is, without a sound.
void PolishMixingStage::pickIngredient(const IngredientPick& pick) {
    rt::Clip& tray = clip(kTray);
    // Cleared before the frame changes, because the remaining tray tests still run for this same
    // press. If leavesFrame were the frame of a later pick, that pick would otherwise be taken at
    // once.
    tray.pressable = false;
    tray.gotoAndStop(pick.leavesFrame);
    // Tests whether a target is given, not its value, so a slide to x 0 would still happen.
    if (pick.slideTo) {
        main_.sounds.appearsound();
        slide(tray, true, *pick.slideTo);
    }
    carry(pick.cursorFrame);
    clip(kArrow).gotoAndStop(pick.arrowFrame);
}

// The filled jar goes onto the MixingCursor and the machine takes the MixingPanel's place.
void PolishMixingStage::takeJar() {
    carry(kCarriedJar);
    main_.sounds.appearsound();
    zoom(clip(kPanel), false);
    clip(kJar).visible = false;
    clip(kBackdrop).gotoAndStop(kBackdropOff);
    rt::Clip& machine = clip(kMachine);
    // enter() hid the machine, so it is shown before the zoom brings it in.
    machine.visible = true;
    zoom(machine, true);
    clip(kArrow).gotoAndStop(kCupAreaHint);
}

// The FinishExit: opens the manicure and goes straight back to the LevelSelectScreen.
void PolishMixingStage::finishExit() {
    // Set before the screen changes, so it already holds when the select page opens.
    main_.selectNo1 = 1;
    clip(kFinishButton).pressable = false;
    zoom(clip(kTextPanel), false);
    clip(kBackdrop).gotoAndStop(kBackdropOff);
    // Same order as in menuExit(): handlers off, carried item down, then the new screen.
    removeStageHandlers(main_, kStageHandlers);
    main_.putDownHeld();
    main_.gotoScreen("selectPage");
}

}  // namespace care_stages
