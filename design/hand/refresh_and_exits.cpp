#include "design/hand/hand_design_studio.h"
#include "design/hand/hand_families.h"
#include "design/hand/hand_names.h"

namespace design::hand {

namespace {
constexpr int kFinishDelayMs = 1000;
constexpr int kNotInUse = 1;
}  // namespace

void HandDesignStudio::putDownOverRefresh() { studio_.putDown(); }

// Takes every item off the hand, and so off its record and its NailMarker; the held item goes
// too, with its GhostPreview, though its drag runs on until the pointer-over has stopped it.
void HandDesignStudio::takeEverythingOff() {
    main_.sounds.rollsound();
    studio_.clip("dragMc").gotoAndStop(kNothingHeld);
    main_.runtime.stage().showSystemPointer();
    studio_.endGhostPreview();
    for (const char* clip : {kPolish.familyClip, "bands_mc", "rings_mc"})
        studio_.clip(studio_.inFigure(clip)).gotoAndStop(kNotInUse);
    for (const char* decor : kNailDecor.kindClips) studio_.clip(studio_.inFigure(decor)).gotoAndStop(kNotInUse);
    if (studio_.clip(studio_.inFigure(kStickers.familyClip)).currentFrame() == kInUse)
        for (const char* sticker : kStickers.kindClips) studio_.clip(studio_.inFigure(sticker)).gotoAndStop(kNotInUse);
    main_.designRecord.clear();
    studio_.unmarkNail();
}

void HandDesignStudio::removeStageHandlers() {
    studio_.removeDropTable();
    studio_.removeStagePress();
    studio_.removeCursorGuard();
}

// Next works at any time: it opens the pedicure, puts down what is held and leaves after 1000 ms.
void HandDesignStudio::finishExit() {
    main_.sounds.rollsound();
    studio_.clip(kNextButton).off(rt::EventType::Press, "nexfun");
    studio_.clip(kRefreshButton).off(rt::EventType::Press, "refreshfun");
    main_.selectNo2 = 1;
    main_.stepTimer(kFinishDelayMs, "end2", [this] { leaveAfterFinish(); });
    removeStageHandlers();
    studio_.leave();
}

// Leaves for the LevelSelectScreen, in the visit that pressed Next (a MenuExit in the meantime
// leaves the design to be finished again).
void HandDesignStudio::leaveAfterFinish() {
    main_.at("maskAnim").gotoAndPlay(2);
    main_.gotoScreen("selectPage");
}

void HandDesignStudio::menuExit() {
    rt::Clip& menu = studio_.clip(kMenuButton);
    menu.pointerEnabled = false;
    menu.off(rt::EventType::Press, "menus3");
    studio_.clip(kNextButton).off(rt::EventType::Press, "nexfun");
    removeStageHandlers();
    studio_.leave();
    main_.gotoScreen("selectPage");
}

}  // namespace design::hand
