#include "care_stages/nail_care/care_names.h"
#include "care_stages/nail_care/care_stage.h"

namespace care_stages::nail_care {

namespace {
constexpr double kOfferX = 713.6;
constexpr double kAwayX = 1000;
constexpr double kHintInX = 90.8;
constexpr double kIconDelaySeconds = 0.1, kHintDelaySeconds = 0.3;
constexpr int kFirstOfferDelayMs = 1000;
constexpr int kMeterDelayMs = 1000;
constexpr int kMeterOff = 1;
}  // namespace

// `funA1` / `funB1`: the hand or foot bursts in.
void CareStage::burstBodyIn() {
    burstIn(clip(v_.body));
    steps_.after(kFirstOfferDelayMs, v_.firstOfferStep);
}

// The ToolIcon's inner button takes the press itself and grows on hover.
void CareStage::armToolButton() {
    rt::Clip& button = clip(kToolButton);
    button.pressable = true;
    button.childrenPointerEnabled = false;
    main_.hover.arm(button);
}

// `funAs3` / `funBs3`: tool 1 comes; the manicure's first offer sounds three times at once.
void CareStage::firstOffer() {
    appear();
    rt::Clip& icon = clip(kToolIcon);
    icon.gotoAndStop(1);
    armToolButton();
    appear();
    appear();
    slide(icon, {{rt::Property::X, kOfferX}, {rt::Property::Y, v_.iconY}}, kIconDelaySeconds);
    burstIn(icon);
}

// One test per tool: the ToolIcon's button is pressable and its holder shows the tool. Nothing
// here changes the holder's frame, so one press picks one tool at most.
void CareStage::definePressTests() {
    for (int tool = 1; tool <= kToolCount; ++tool) {
        pressTests_.push_back({kToolButtonName,
                               [this, tool](rt::Event&) {
                                   return clip(kToolButton).pressable && clip(kToolIcon).currentFrame() == tool;
                               },
                               [this, tool](rt::Event&) { pick(tool); }});
    }
}

// `downFun001` / `downFun01`: every press clicks; the pedicure's first press of a visit also
// starts its move handler.
void CareStage::pickUp(rt::Event& e) {
    main_.sounds.rollsound();
    main_.trace(v_.tracesPressedName ? e.targetName() : "indown");
    runPressTests(pressTests_, e);
    if (v_.movesOnPress) listenForMoves();
}

void CareStage::pick(int tool) {
    const Tool& row = toolAt(tool);
    carry(main_, kDragCursor, steps(tool).cursorFrame);
    if (row.action == ToolAction::Cut)
        for (int nail = 1; nail <= kNailCount; ++nail) clip(numbered(kCutMarkers, nail)).visible = true;
    appear();
    slideX(clip(kToolIcon), kAwayX, kIconDelaySeconds);
    rt::Clip& hint = clip(v_.hint);
    hint.gotoAndStop(tool);
    appear();
    slideX(hint, kHintInX, kHintDelaySeconds);
    if (row.meter) {
        int operation = row.meter;
        main_.stepTimer(kMeterDelayMs, v_.meterOps[size_t(operation - 1)], [this, operation] { meter(operation); });
    }
}

void CareStage::meter(int operation) {
    rt::Clip* meterClip = main_.root().find(kMeter);
    if (!meterClip) return;
    meterClip->gotoAndStop(operation + 1);
    if (rt::Clip* bar = main_.root().find(kMeterBar)) bar->gotoAndStop(1);
}

void CareStage::meterOff() {
    if (rt::Clip* meterClip = main_.root().find(kMeter)) meterClip->gotoAndStop(kMeterOff);
}

}  // namespace care_stages::nail_care
