#include "design/studio.h"

namespace design {

Studio::Studio(shell::MainClass& main, const StudioTables& tables) : main_(main), tables_(tables) { buildRules(); }

const ItemFamily* Studio::familyOfTrayFrame(int frame) const {
    if (frame < 1 || frame > int(tables_.families.size())) return nullptr;
    return &tables_.families[size_t(frame - 1)];
}

std::string Studio::category(int k) const {
    return std::string(tables_.trays.categoryTray) + ".Mdd1.p" + std::to_string(k);
}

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
    main_.listen(stage, rt::EventType::Release, tables_.drops.handler, [this](rt::Event&) { drop(); });
}

void Studio::putDown() {
    rt::Stage& stage = main_.runtime.stage();
    clip("dragMc").gotoAndStop(kNothingHeld);
    stage.stopDrag();
    stage.showSystemPointer();
}

void Studio::listenClose() {
    main_.listen(clip(inItemTray("closebtn")), rt::EventType::Press, tables_.trays.operations.close,
                 [this](rt::Event&) { close(); });
}

void Studio::listenStagePress() {
    main_.listen(main_.runtime.stage(), rt::EventType::Press, tables_.trays.operations.stagePress,
                 [this](rt::Event& e) { stagePress(e); });
}

void Studio::removeStagePress() { main_.runtime.stage().off(rt::EventType::Press, tables_.trays.operations.stagePress); }

void Studio::listenCursorGuard() {
    main_.listen(main_.runtime.stage(), rt::EventType::Move, tables_.cursorGuard, [this](rt::Event&) { cursorGuard(); });
}

void Studio::removeCursorGuard() { main_.runtime.stage().off(rt::EventType::Move, tables_.cursorGuard); }

// Over one of the screen's buttons the held item gives way to the system pointer.
void Studio::cursorGuard() {
    if (!main_.stageGuard(tables_.screen)) return;
    rt::Stage& stage = main_.runtime.stage();
    rt::Clip& cursor = clip("dragMc");
    const rt::Clip& hotSpot = cursor.child("hitMc");
    for (const char* area : tables_.guardAreas) {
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
