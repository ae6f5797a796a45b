#include "design/studio.h"

namespace design {

Studio::Studio(shell::MainClass& main, const StudioSpec& spec) : main_(main), spec_(spec) { buildRules(); }

const ItemFamily* Studio::familyOfTrayFrame(int frame) const {
    if (frame < 1 || frame > int(spec_.families.size())) return nullptr;
    return &spec_.families[size_t(frame - 1)];
}

std::string Studio::category(int k) const {
    return std::string(spec_.trays.categoryTray) + ".Mdd1.p" + std::to_string(k);
}

bool Studio::onScreen() const { return !spec_.completionsOnScreenOnly || main_.stageGuard(spec_.screen); }

void Studio::pickUp(const ItemFamily& family, int kind) {
    if (family.tracesPick) main_.trace(family.button(kind));
    rt::Stage& stage = main_.runtime.stage();
    rt::Clip& cursor = clip("dragMc");
    cursor.gotoAndStop(family.cursorFrame(kind));
    stage.hideSystemPointer();
    stage.startDrag(cursor);
    if (family.ghostPreview) {
        rt::Clip& preview = clip(inFigure(family.kindClip(kind)));
        preview.gotoAndStop(kind + 1);
        preview.alpha = 0.5;
    }
    main_.listen(stage, rt::EventType::Release, spec_.drops.handler, [this](rt::Event&) { drop(); });
}

void Studio::putDown() {
    rt::Stage& stage = main_.runtime.stage();
    clip("dragMc").gotoAndStop(kNothingHeld);
    stage.stopDrag();
    stage.showSystemPointer();
}

void Studio::listenClose() {
    main_.listen(clip(inItemTray("closebtn")), rt::EventType::Press, spec_.trays.operations.close,
                 [this](rt::Event&) { close(); });
}

void Studio::listenStagePress() {
    main_.listen(main_.runtime.stage(), rt::EventType::Press, spec_.trays.operations.stagePress,
                 [this](rt::Event& e) { stagePress(e); });
}

void Studio::removeStagePress() { main_.runtime.stage().off(rt::EventType::Press, spec_.trays.operations.stagePress); }

void Studio::listenCursorGuard() {
    main_.listen(main_.runtime.stage(), rt::EventType::Move, spec_.cursorGuard, [this](rt::Event&) { cursorGuard(); });
}

void Studio::removeCursorGuard() { main_.runtime.stage().off(rt::EventType::Move, spec_.cursorGuard); }

// Over one of the screen's buttons the held item gives way to the system pointer.
void Studio::cursorGuard() {
    if (!main_.stageGuard(spec_.screen)) return;
    rt::Stage& stage = main_.runtime.stage();
    rt::Clip& cursor = clip("dragMc");
    const rt::Clip& hotSpot = cursor.child("hitMc");
    for (const char* area : spec_.guardAreas) {
        if (rt::overlaps(hotSpot, clip(area))) {
            cursor.visible = false;
            stage.showSystemPointer();
            return;
        }
    }
    if (cursor.currentFrame() != kNothingHeld) {
        cursor.visible = true;
        stage.hideSystemPointer();
    }
}

}  // namespace design
