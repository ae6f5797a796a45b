#pragma once

#include <string>
#include <vector>

#include "care_stages/common/drop_tests.h"
#include "care_stages/common/guided_steps.h"
#include "care_stages/common/press_tests.h"
#include "care_stages/polish_mixing/bottle_loop.h"
#include "care_stages/polish_mixing/ingredient_picks.h"
#include "shell/main_class.h"
#include "shell/screen.h"

namespace care_stages {

// The polish-mixing stage, screen "level1": a fixed chain of GuidedSteps that offers one thing
// at a time (a button, a HintArea, the IngredientTray, a ColourButton) or waits for one carried
// item to be dropped. Its progress lives in its clips' frames, flags and positions.
class PolishMixingStage : public shell::Screen {
public:
    explicit PolishMixingStage(shell::MainClass& main);

    void defineSymbols(rt::SymbolLibrary& symbols) override;
    void bindScripts(rt::ScriptRegistry& scripts) override;
    std::vector<rt::ChildPlacement> rootChildren() const override;
    void enter() override;

    // The stage press handler: a click, then every press test in its order.
    void pressed(rt::Event& e);
    // The MenuButton's press handler: the MenuExit.
    void menuExit(rt::Event& e);
    // The stage release handler: every drop test in its order.
    void released(rt::Event& e);
    // Runs the GuidedStep of that name (`funMm1` to `funMm31`, `funMm111`, `funMm113`), which
    // does nothing while the root shows another screen.
    void guidedStep(const std::string& name);

private:
    void definePressTests();
    void defineDropTests();
    void defineGuidedSteps();
    void addIngredientPress(const mixing::IngredientPick& pick);
    void addBottleCyclePresses(const mixing::BottleCycle& cycle);

    // Press effects.
    void pickIngredient(const mixing::IngredientPick& pick);
    void takeJar();
    void finishExit();
    void carry(int cursorFrame);
    // A drop test whose effect starts with the MixingCursor putting its item down.
    void addDrop(int cursorFrame, const std::string& target, std::function<void()> effect);

    // GuidedSteps of the linear chain; the BottleLoop's come from its table.
    void showIntro();
    void showMixingPanel();
    void offerSwitchOn();
    void offerFirstJarIngredient();
    void offerSecondJarIngredient();
    void offerThirdJarIngredient();
    void countDownTheMix();
    void offerSwitchOff();
    void offerTheJar();
    void offerFirstCupIngredient();
    void showFirstCupIngredientIn();
    void slideTrayAway();
    void offerSecondCupIngredient();
    void countDownTheMachine();
    void offerFirstStart();
    void colourStep(const mixing::BottleCycle& cycle);
    void bottleStep(const mixing::BottleCycle& cycle);
    void offerStart(const mixing::BottleCycle& cycle);
    void showFinishPanel();

    void offerTray(double x, int frame);
    void offerArea(const std::string& area, int arrowFrame);
    // Zooms a panel in over the backdrop, which fades in.
    void zoomInOverBackdrop(rt::Clip& panel);
    // The MixingTextPanel on one of its frames, shown.
    rt::Clip& showTextPanel(int frame);
    // A panel button that takes the press itself.
    void armButton(const char* button);
    void stepTimer(int ms, const std::string& step) { steps_.after(ms, step); }

    rt::Clip& clip(const std::string& path) const { return main_.at(path); }
    void zoom(rt::Clip& c, bool in);
    void fadeIn(rt::Clip& c);
    void slide(rt::Clip& c, bool horizontal, double to);

    shell::MainClass& main_;
    PressTests pressTests_;
    DropTests dropTests_;
    GuidedSteps steps_;
};

}  // namespace care_stages
