#pragma once

#include <array>
#include <string>
#include <vector>

#include "care_stages/common/drop_tests.h"
#include "care_stages/common/guided_steps.h"
#include "care_stages/common/press_tests.h"
#include "care_stages/nail_care/care_variant.h"
#include "shell/main_class.h"
#include "shell/screen.h"

namespace care_stages::nail_care {

// The manicure ("level2") or the pedicure ("level4"): ten tools offered one after another by the
// ToolIcon and used on the hand or foot, each followed by its StepGroup, then the WellDonePanel.
// The twins are one design; their differences are the CareVariant.
class CareStage : public shell::Screen {
public:
    CareStage(shell::MainClass& main, const CareVariant& variant);

    void defineSymbols(rt::SymbolLibrary& symbols) override;
    void bindScripts(rt::ScriptRegistry& scripts) override;
    std::vector<rt::ChildPlacement> rootChildren() const override;
    void enter() override;
    void publishFields(shell::FieldTable& fields) override;

    // The stage handlers (`downFun001` / `downFun01`, the move handlers, `upFun001` / `upFun01`,
    // `clickFun001` / `clickFun01`) and the MenuExit (`menus2` / `MENUS5`).
    void pickUp(rt::Event& e);
    void pointerMoved(const MoveHandler& handler);
    void released();
    void clicked(rt::Event& e);
    void menuExit();
    // Runs the GuidedStep of that name, which does nothing while the root shows another screen.
    void guidedStep(const std::string& name);

private:
    void definePressTests();
    void defineDropTests();
    void defineSteps();
    void listenForMoves();
    void listenForRelease();

    // Set-up and offers.
    void burstBodyIn();
    void firstOffer();
    void armToolButton();
    void pick(int tool);
    // Meter operations and the reset: no StageGuard; without the clips they do nothing.
    void meter(int operation);
    void meterOff();

    // Tool actions.
    void scrub();
    void dust();
    void cursorGuard();
    void pasteDrop();
    void cut(int nail);
    void hintAway(double delaySeconds);

    // Steps of a tool's StepGroup, the WellDonePanel and the finish.
    void toolDone(int tool);
    void praiseShow(int tool);
    void praiseHide(int tool);
    void toolOffer(int tool);
    void panelWait();
    void showPanel();
    void finish();
    void removeStageHandlers();

    void appear();
    void burst(rt::Clip& c, rt::Direction direction);
    void burstIn(rt::Clip& c) { burst(c, rt::Direction::In); }
    void fadeIn(rt::Clip& c);
    void slide(rt::Clip& c, std::vector<rt::TweenManager::Target> targets, double delaySeconds);
    void slideX(rt::Clip& c, double x, double delaySeconds);
    // A StepTimer for an operation without a StageGuard.
    void unguardedTimer(int ms, const char* operation, void (CareStage::*run)());
    const ToolSteps& steps(int tool) const;
    rt::Clip& clip(const std::string& path) const { return main_.at(path); }
    static std::string numbered(const char* prefix, int i) { return prefix + std::to_string(i); }
    static bool allSet(const std::array<bool, kNailCount>& flags);

    shell::MainClass& main_;
    const CareVariant& v_;
    GuidedSteps steps_;
    PressTests pressTests_;
    DropTests dropTests_;
    std::array<bool, kNailCount> cutFlags_{};
    std::array<bool, kNailCount> dustFlags_{};
};

}  // namespace care_stages::nail_care
