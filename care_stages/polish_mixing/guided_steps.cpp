#include "care_stages/polish_mixing/mixing_names.h"
#include "care_stages/polish_mixing/polish_mixing_stage.h"

namespace care_stages {

using namespace mixing;

namespace {

constexpr int kBackdropOff = 1, kBackdropOn = 2;
constexpr int kIntroText = 1, kFinishText = 2;
constexpr int kMachineIdle = 1;
constexpr int kJarFilled = 2;
constexpr int kCountdown = 2;
constexpr double kJarTrayX = 705, kCupTrayX = 92, kTrayAwayLeftX = -130;
constexpr double kShelfInY = 455, kShelfAwayY = 1000;

}  // namespace

void PolishMixingStage::defineGuidedSteps() {
    const std::pair<const char*, void (PolishMixingStage::*)()> chain[] = {
        {"funMm1", &PolishMixingStage::showIntro},
        {"funMm2", &PolishMixingStage::showMixingPanel},
        {"funMm3", &PolishMixingStage::offerSwitchOn},
        {"funMm4", &PolishMixingStage::offerFirstJarIngredient},
        {"funMm5", &PolishMixingStage::offerSecondJarIngredient},
        {"funMm6", &PolishMixingStage::offerThirdJarIngredient},
        {"funMm7", &PolishMixingStage::countDownTheMix},
        {"funMm8", &PolishMixingStage::offerSwitchOff},
        {"funMm9", &PolishMixingStage::offerTheJar},
        {"funMm10", &PolishMixingStage::offerFirstCupIngredient},
        {"funMm11", &PolishMixingStage::showFirstCupIngredientIn},
        {"funMm113", &PolishMixingStage::slideTrayAway},
        {"funMm111", &PolishMixingStage::offerSecondCupIngredient},
        {"funMm12", &PolishMixingStage::countDownTheMachine},
        {"funMm13", &PolishMixingStage::offerFirstStart},
        {"funMm31", &PolishMixingStage::showFinishPanel},
    };
    for (auto [name, method] : chain) steps_.add(name, [this, step = method] { (this->*step)(); });
    for (size_t i = 0; i < kBottleLoop.size(); ++i) {
        const BottleCycle& cycle = kBottleLoop[i];
        steps_.add(cycle.colourStep, [this, &cycle] { colourStep(cycle); });
        steps_.add(cycle.bottleStep, [this, &cycle] { bottleStep(cycle); });
        // The last cycle's NextStep is the finish panel, `funMm31`.
        if (i + 1 < kBottleLoop.size())
            steps_.add(cycle.nextStep, [this, &next = kBottleLoop[i + 1]] { offerStart(next); });
    }
}

// To offer the tray: slide it in, show the ingredient, and let a press on it take it whole.
void PolishMixingStage::offerTray(double x, int frame) {
    rt::Clip& tray = clip(kTray);
    slide(tray, true, x);
    tray.gotoAndStop(frame);
    tray.pressable = true;
    tray.childrenPointerEnabled = false;
}

void PolishMixingStage::offerArea(const std::string& area, int arrowFrame) {
    clip(kArrow).gotoAndStop(arrowFrame);
    clip(std::string(kArrow) + "." + area).pressable = true;
}

void PolishMixingStage::zoomInOverBackdrop(rt::Clip& panel) {
    zoom(panel, true);
    rt::Clip& backdrop = clip(kBackdrop);
    backdrop.gotoAndStop(kBackdropOn);
    fadeIn(backdrop);
}

rt::Clip& PolishMixingStage::showTextPanel(int frame) {
    rt::Clip& panel = clip(kTextPanel);
    panel.gotoAndStop(frame);
    panel.visible = true;
    return panel;
}

void PolishMixingStage::armButton(const char* button) {
    rt::Clip& armed = clip(button);
    armed.pressable = true;
    armed.childrenPointerEnabled = false;
}

// The intro panel: it sounds once it shows its intro.
void PolishMixingStage::showIntro() {
    rt::Clip& panel = showTextPanel(kIntroText);
    main_.sounds.appearsound();
    zoomInOverBackdrop(panel);
    armButton(kIntroButton);
}

// The MixingPanel with the switch and the jar.
void PolishMixingStage::showMixingPanel() {
    rt::Clip& panel = clip(kPanel);
    panel.visible = true;
    zoomInOverBackdrop(panel);
    stepTimer(500, "funMm3");
}

void PolishMixingStage::offerSwitchOn() { offerArea("hit2", 3); }

void PolishMixingStage::offerFirstJarIngredient() {
    main_.sounds.appearsound();
    offerTray(kJarTrayX, 2);
}

void PolishMixingStage::offerSecondJarIngredient() {
    main_.sounds.appearsound();
    main_.sounds.appearsound();
    offerTray(kJarTrayX, 4);
}

void PolishMixingStage::offerThirdJarIngredient() {
    main_.sounds.appearsound();
    offerTray(kJarTrayX, 5);
}

// The MixingClock counts down while the jar mixes.
void PolishMixingStage::countDownTheMix() {
    rt::Clip& clock = clip(kClock);
    clock.gotoAndStop(kCountdown);
    zoom(clock, true);
    clip(kJar).gotoAndStop(kJarFilled);
    clip(kJarAnimation).gotoAndPlay("a3");
}

void PolishMixingStage::offerSwitchOff() {
    zoom(clip(kClock), false);
    offerArea("hit4", 5);
}

void PolishMixingStage::offerTheJar() {
    clip(kTray).x = kTrayAwayLeftX;
    offerArea("hit5", 6);
}

void PolishMixingStage::offerFirstCupIngredient() {
    main_.sounds.appearsound();
    offerTray(kCupTrayX, 6);
}

// Cup ingredient 1 is in: the tray shows it again, not pressable, before it swaps ingredients.
void PolishMixingStage::showFirstCupIngredientIn() {
    clip(kTray).gotoAndStop(6);
    stepTimer(500, "funMm113");
}

void PolishMixingStage::slideTrayAway() {
    main_.sounds.appearsound();
    slide(clip(kTray), true, kTrayAwayLeftX);
    stepTimer(600, "funMm111");
}

// Replaces the slide out, 600 ms into it, with the slide back in.
void PolishMixingStage::offerSecondCupIngredient() {
    main_.sounds.appearsound();
    offerTray(kCupTrayX, 7);
}

// The MixingTimer counts down over the dimmed machine.
void PolishMixingStage::countDownTheMachine() {
    clip(kBackdrop).gotoAndStop(kBackdropOn);
    rt::Clip& timer = clip(kTimer);
    timer.gotoAndStop(kCountdown);
    zoom(timer, true);
}

void PolishMixingStage::offerFirstStart() {
    zoom(clip(kTimer), false);
    clip(kBackdrop).gotoAndStop(kBackdropOff);
    offerStart(kBottleLoop.front());
}

// The machine stops for the colour choice and offers the cycle's one ColourButton.
void PolishMixingStage::colourStep(const BottleCycle& cycle) {
    clip(kMachineLight).gotoAndStop(kMachineIdle);
    clip(kSelector).gotoAndStop(cycle.selectorFrame);
    clip(std::string(kSelector) + "." + cycle.colourButton).pressable = true;
}

// The bottle is filled; the shelf comes in with the first one.
void PolishMixingStage::bottleStep(const BottleCycle& cycle) {
    if (cycle.cycle == 1) {
        main_.sounds.appearsound();
        slide(clip(kShelf), false, kShelfInY);
    }
    offerArea(cycle.bottleArea, cycle.bottleArrowFrame);
}

void PolishMixingStage::offerStart(const BottleCycle& cycle) { offerArea(cycle.startArea, cycle.startArrowFrame); }

// The finish panel, once the sixth bottle is on the shelf.
void PolishMixingStage::showFinishPanel() {
    main_.sounds.appearsound();
    slide(clip(kShelf), false, kShelfAwayY);
    zoomInOverBackdrop(showTextPanel(kFinishText));
    armButton(kFinishButton);
}

}  // namespace care_stages
