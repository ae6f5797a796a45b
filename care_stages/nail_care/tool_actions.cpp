#include <algorithm>

#include "care_stages/nail_care/care_names.h"
#include "care_stages/nail_care/care_stage.h"
#include "care_stages/nail_care/layout/care_layout.h"

namespace care_stages::nail_care {

namespace {
constexpr int kToolDoneDelayMs = 1000;
constexpr double kHintAwayX = -200;
constexpr double kHintAwayDelaySeconds = 0.3;
constexpr int kFirstPasteFrame = 2;
constexpr int kFirstSnipFrame = 2;
constexpr int kPasteTool = toolActing(ToolAction::Paste);
constexpr int kCutterTool = toolActing(ToolAction::Cut);
constexpr int kFileTool = toolActing(ToolAction::Dust);
}  // namespace

bool CareStage::allSet(const std::array<bool, kNailCount>& flags) {
    return std::all_of(flags.begin(), flags.end(), [](bool set) { return set; });
}

void CareStage::pointerMoved(const MoveHandler& handler) {
    for (MovePart part : handler.parts) {
        if (part == MovePart::Guard)
            cursorGuard();
        else
            scrub();
    }
}

// The Scrub: rows are keyed by CursorFrame, so only the held tool's row can apply; a step that
// ends the tool puts the DragCursor on frame 1 for the rows after it.
void CareStage::scrub() {
    for (const ScrubRow& row : v_.scrubRows) {
        if (clip(kDragCursor.cursor).currentFrame() != row.cursorFrame) continue;
        rt::Clip* target = main_.root().find(row.target);
        if (!target || !rt::overlaps(clip(kDragCursor.hotSpot), *target)) continue;
        auto first = std::find_if(row.moves.begin(), row.moves.end(),
                                  [](const ScrubMove& m) { return m.kind == ScrubMove::Step; });
        if (clip(first->clip).currentFrame() >= row.limit) continue;
        for (const ScrubMove& move : row.moves) {
            if (move.kind == ScrubMove::Step)
                clip(move.clip).nextFrame();
            else
                clip(move.clip).visible = false;
        }
        clip(kMeterBar).nextFrame();
    }
    if (clip(kDragCursor.cursor).currentFrame() == steps(kFileTool).cursorFrame) dust();
}

// The file steps each DustClip under the HotSpot; the DustClip marks its nail on its last frame,
// within the step, so the test of all five right after it sees the mark. Only the step that
// files the last nail finds all five, so one StepTimer starts.
void CareStage::dust() {
    for (int nail = 1; nail <= kNailCount; ++nail) {
        rt::Clip* dustClip = main_.root().find(numbered(v_.dustClips, nail));
        if (!dustClip || dustClip->currentFrame() >= kDustDoneFrame) continue;
        if (!rt::overlaps(clip(kDragCursor.hotSpot), *dustClip)) continue;
        dustClip->nextFrame();
        if (allSet(dustFlags_)) steps_.after(kToolDoneDelayMs, steps(kFileTool).done);
    }
}

// The CursorButtonGuard: over a button (shown or hidden) the system pointer stands in for the
// DragCursor; elsewhere a held tool shows again.
void CareStage::cursorGuard() {
    if (!main_.stageGuard(v_.screen)) return;
    rt::Stage& stage = main_.runtime.stage();
    rt::Clip& cursor = clip(kDragCursor.cursor);
    rt::Clip& hotSpot = clip(kDragCursor.hotSpot);
    for (const char* button : v_.guardButtons) {
        if (!rt::overlaps(hotSpot, clip(button))) continue;
        cursor.visible = false;
        stage.showSystemPointer();
        return;
    }
    if (cursor.currentFrame() != kNothingCarried) {
        cursor.visible = true;
        stage.hideSystemPointer();
    }
}

void CareStage::defineDropTests() {
    dropTests_.push_back({steps(kPasteTool).cursorFrame, v_.body, [this] { pasteDrop(); }});
    for (int nail = 1; nail <= kNailCount; ++nail)
        dropTests_.push_back(
            {steps(kCutterTool).cursorFrame, numbered(kCutMarkers, nail), [this, nail] { cut(nail); }, true});
}

// `upFun001` / `upFun01`. A release cannot tell the release of the press that picked the tool
// from a later one.
void CareStage::released() { runDropTests(main_, kDragCursor, dropTests_); }

void CareStage::hintAway(double delaySeconds) { slideX(clip(v_.hint), kHintAwayX, delaySeconds); }

void CareStage::pasteDrop() {
    putDown(main_, kDragCursor);
    clip(v_.pasteClip).gotoAndPlay(kFirstPasteFrame);
    appear();
    hintAway(kHintAwayDelaySeconds);
}

// The cutter stays held; the next move hides the system pointer again through the guard.
void CareStage::cut(int nail) {
    cutFlags_[size_t(nail - 1)] = true;
    if (allSet(cutFlags_)) steps_.after(kToolDoneDelayMs, steps(kCutterTool).done);
    main_.sounds.cutsound();
    clip(numbered(kCutMarkers, nail)).visible = false;
    clip(numbered(v_.nailClips, nail)).visible = false;
    main_.runtime.stage().showSystemPointer();
    clip(kCutter).gotoAndPlay(kFirstSnipFrame);
    appear();
    hintAway(kHintAwayDelaySeconds);
}

}  // namespace care_stages::nail_care
