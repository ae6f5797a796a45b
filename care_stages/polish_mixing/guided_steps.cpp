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
        {"funMm1", &PolishMixingStage::funMm1},     {"funMm2", &PolishMixingStage::funMm2},
        {"funMm3", &PolishMixingStage::funMm3},     {"funMm4", &PolishMixingStage::funMm4},
        {"funMm5", &PolishMixingStage::funMm5},     {"funMm6", &PolishMixingStage::funMm6},
        {"funMm7", &PolishMixingStage::funMm7},     {"funMm8", &PolishMixingStage::funMm8},
        {"funMm9", &PolishMixingStage::funMm9},     {"funMm10", &PolishMixingStage::funMm10},
        {"funMm11", &PolishMixingStage::funMm11},   {"funMm113", &PolishMixingStage::funMm113},
        {"funMm111", &PolishMixingStage::funMm111}, {"funMm12", &PolishMixingStage::funMm12},
        {"funMm13", &PolishMixingStage::funMm13},   {"funMm31", &PolishMixingStage::funMm31},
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
void PolishMixingStage::funMm1() {
    rt::Clip& panel = showTextPanel(kIntroText);
    main_.sounds.appearsound();
    zoomInOverBackdrop(panel);
    armButton(kIntroButton);
}

// The MixingPanel with the switch and the jar.
void PolishMixingStage::funMm2() {
    rt::Clip& panel = clip(kPanel);
    panel.visible = true;
    zoomInOverBackdrop(panel);
    stepTimer(500, "funMm3");
}

void PolishMixingStage::funMm3() { offerArea("hit2", 3); }

void PolishMixingStage::funMm4() {
    main_.sounds.appearsound();
    offerTray(kJarTrayX, 2);
}

void PolishMixingStage::funMm5() {
    main_.sounds.appearsound();
    main_.sounds.appearsound();
    offerTray(kJarTrayX, 4);
}

void PolishMixingStage::funMm6() {
    main_.sounds.appearsound();
    offerTray(kJarTrayX, 5);
}

// The MixingClock counts down while the jar mixes.
void PolishMixingStage::funMm7() {
    rt::Clip& clock = clip(kClock);
    clock.gotoAndStop(kCountdown);
    zoom(clock, true);
    clip(kJar).gotoAndStop(kJarFilled);
    clip(kJarAnimation).gotoAndPlay("a3");
}

void PolishMixingStage::funMm8() {
    zoom(clip(kClock), false);
    offerArea("hit4", 5);
}

void PolishMixingStage::funMm9() {
    clip(kTray).x = kTrayAwayLeftX;
    offerArea("hit5", 6);
}

void PolishMixingStage::funMm10() {
    main_.sounds.appearsound();
    offerTray(kCupTrayX, 6);
}

// Cup ingredient 1 is in: the tray shows it again, not pressable, before it swaps ingredients.
void PolishMixingStage::funMm11() {
    clip(kTray).gotoAndStop(6);
    stepTimer(500, "funMm113");
}

void PolishMixingStage::funMm113() {
    main_.sounds.appearsound();
    slide(clip(kTray), true, kTrayAwayLeftX);
    stepTimer(600, "funMm111");
}

// Replaces the slide out, 600 ms into it, with the slide back in.
void PolishMixingStage::funMm111() {
    main_.sounds.appearsound();
    offerTray(kCupTrayX, 7);
}

// The MixingTimer counts down over the dimmed machine.
void PolishMixingStage::funMm12() {
    clip(kBackdrop).gotoAndStop(kBackdropOn);
    rt::Clip& timer = clip(kTimer);
    timer.gotoAndStop(kCountdown);
    zoom(timer, true);
}

void PolishMixingStage::funMm13() {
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
void PolishMixingStage::funMm31() {
    main_.sounds.appearsound();
    slide(clip(kShelf), false, kShelfAwayY);
    zoomInOverBackdrop(showTextPanel(kFinishText));
    armButton(kFinishButton);
}

}  // namespace care_stages
