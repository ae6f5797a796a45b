#include "care_stages/nail_care/care_names.h"
#include "care_stages/nail_care/care_stage.h"

namespace care_stages::nail_care {

namespace {
constexpr int kMeterOffDelayMs = 1500;
constexpr int kPraiseDelayMs = 600;
constexpr int kPraiseShownMs = 3000;
constexpr int kOfferDelayMs = 500;
constexpr int kPanelDelayMs = 1000;
constexpr int kFinishDelayMs = 1000;
constexpr double kHintAwayDelaySeconds = 0.2;
constexpr double kIconDelaySeconds = 0.3;
constexpr double kOfferX = 739;
constexpr int kPanelShown = 2;
constexpr int kMaskStart = 2;
constexpr int kBreakStart = 2;
}  // namespace

void CareStage::defineSteps() {
    steps_.add(v_.burstStep, [this] { burstBodyIn(); });
    steps_.add(v_.firstOfferStep, [this] { firstOffer(); });
    if (v_.releaseStep) steps_.add(v_.releaseStep, [this] { listenForRelease(); });
    for (int tool = 1; tool <= kToolCount; ++tool) {
        const ToolSteps& names = steps(tool);
        steps_.add(names.done, [this, tool] { toolDone(tool); });
        if (names.show) steps_.add(names.show, [this, tool] { praiseShow(tool); });
        if (names.hide) steps_.add(names.hide, [this, tool] { praiseHide(tool); });
        if (names.offer) steps_.add(names.offer, [this, tool] { toolOffer(tool); });
    }
}

// The ToolDoneStep: the tool is put down (the paste already is) and the praise follows; after
// a last tool without a caption the WellDonePanel is next.
void CareStage::toolDone(int tool) {
    const ToolSteps& names = steps(tool);
    putDown(main_, kDragCursor);
    unguardedTimer(kMeterOffDelayMs, v_.meterOff, &CareStage::meterOff);
    if (toolAt(tool).doneSounds) appear();
    hintAway(kHintAwayDelaySeconds);
    if (names.show)
        steps_.after(kPraiseDelayMs, names.show);
    else
        unguardedTimer(kPraiseDelayMs, v_.panelWait, &CareStage::panelWait);
}

void CareStage::praiseShow(int tool) {
    rt::Clip& caption = clip(kCaption);
    caption.gotoAndStop(toolAt(tool).caption);
    burstIn(caption);
    steps_.after(kPraiseShownMs, steps(tool).hide);
}

// The caption's frame stays; the next tool comes while the caption still fades out.
void CareStage::praiseHide(int tool) {
    burst(clip(kCaption), rt::Direction::Out);
    const char* offer = steps(tool).offer;
    if (offer)
        steps_.after(kOfferDelayMs, offer);
    else
        unguardedTimer(kOfferDelayMs, v_.panelWait, &CareStage::panelWait);
}

// The ToolOfferStep: the holder shows the next tool and comes back from where the pick sent it.
void CareStage::toolOffer(int tool) {
    rt::Clip& icon = clip(kToolIcon);
    icon.gotoAndStop(tool + 1);
    armToolButton();
    appear();
    slideX(icon, kOfferX, kIconDelaySeconds);
    burstIn(icon);
}

// `funA41` / `funB43`.
void CareStage::panelWait() { unguardedTimer(kPanelDelayMs, v_.panelStep, &CareStage::showPanel); }

// `hcf` / `rbn`.
void CareStage::showPanel() {
    rt::Clip* panel = main_.root().find(v_.panel);
    if (!panel) return;
    panel->gotoAndStop(kPanelShown);
    if (v_.panelFades) fadeIn(*panel);
}

// `clickFun001` / `clickFun01`: the FinishExit, by the clicked object's name only.
void CareStage::clicked(rt::Event& e) {
    if (e.targetName() != kNextButtonName) return;
    unguardedTimer(kFinishDelayMs, v_.finishStep, &CareStage::finish);
    removeStageHandlers();
    main_.putDownHeld();
    if (v_.finishDisarmsIcon)
        if (rt::Clip* button = main_.root().find(kToolButton)) main_.hover.disarm(*button);
}

// `end` / `end1`, a second after the FinishExit's click, in the same visit: a MenuExit in the
// meantime leaves the stage to be finished again.
void CareStage::finish() {
    if (v_.finish == Finish::HandDesign) {
        main_.trace("end");
        clip(kMask).gotoAndPlay(kMaskStart);
        main_.gotoScreen("level3");
        return;
    }
    clip(kMask).gotoAndPlay(kMaskStart);
    if (main_.data.noAds) {
        main_.gotoScreen("level5");
        return;
    }
    rt::Clip& advertBreak = clip(kAdvertBreak);
    advertBreak.visible = true;
    advertBreak.gotoAndPlay(kBreakStart);
}

}  // namespace care_stages::nail_care
