/*
 * Handles the item held on a design screen: picking it up, putting it down, previewing it on the
 * figure and swapping it with the system pointer. pickUp sets the cursor clip, starts the drag and
 * registers drop() for the release; putDown ends the hold and the preview. Handler names come from
 * the tables given to the constructor, and clips are looked up by path when a method runs.
 */
#include "design/studio.h"

namespace design {

namespace {
// Also the mark by which endGhostPreview knows a preview, so nothing else may leave such a clip at
// this alpha. The exact comparison works because 0.5 has an exact binary form.
constexpr double kGhostAlpha = 0.5;
// A figure clip's frame that shows no kind; the NailMarker's that marks no nail.
constexpr int kNone = 1;
}  // namespace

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
    // Must come before the new preview is set: both may use the same clip, and ending the old one
    // afterwards would wipe the new.
    endGhostPreview();
    if (family.ghostPreview) {
        rt::Clip& preview = clip(inFigure(family.kindClip(kind)));
        preview.gotoAndStop(kind + 1);
        preview.alpha = kGhostAlpha;
    }
    main_.listen(stage, rt::EventType::Release, tables_.drops.handler, [this](rt::Event&) { drop(); });
}

void Studio::putDown() {
    main_.putDownHeld();
    endGhostPreview();
}

// Only a GhostPreview stands at half alpha. What the figure wears is what the DesignRecord
// holds: the figure's own drops and refreshes keep it so.
void Studio::endGhostPreview() {
    // find() gives null when the figure is not on show, which lets putDown run off the screen too.
    rt::Clip* figure = main_.root().find(tables_.figure);
    if (!figure) return;
    for (const ItemFamily& family : tables_.families) {
        if (!family.ghostPreview) continue;
        // Kind 1 stands for the whole family, so a family with a preview must show its kinds in
        // one clip.
        rt::Clip& preview = figure->at(family.kindClip(1));
        if (preview.alpha != kGhostAlpha) continue;
        preview.gotoAndStop(wornFrame(family));
        preview.alpha = 1;
    }
}

int Studio::wornFrame(const ItemFamily& family) const {
    // The lowest recorded kind wins. Kind k is on frame k + 1, as frame 1 shows none: a record of
    // kind 3 gives frame 4.
    for (int kind = 1; kind <= kKinds; ++kind)
        if (main_.designRecord.get(family.recordOf(kind, 0))) return kind + 1;
    return kNone;
}

void Studio::unmarkNail() { clip("stt").gotoAndStop(kNone); }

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

// Over one of the screen's buttons on show the held item gives way to the system pointer.
void Studio::cursorGuard() {
    if (!main_.stageGuard(tables_.screen)) return;
    rt::Stage& stage = main_.runtime.stage();
    rt::Clip& cursor = clip("dragMc");
    const rt::Clip& hotSpot = cursor.child("hitMc");
    for (const char* area : tables_.guardAreas) {
        const rt::Clip& button = clip(area);
        if (button.shown() && rt::overlaps(hotSpot, button)) {
            cursor.visible = false;
            stage.showSystemPointer();
            return;
        }
    }
    // With nothing held the system pointer is left as it is.
    if (cursor.currentFrame() != kNothingHeld) {
        cursor.visible = true;
        stage.hideSystemPointer();
    }
}

}  // namespace design
