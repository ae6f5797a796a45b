#pragma once

#include <array>
#include <span>
#include <vector>

#include "care_stages/common/frame_actions.h"
#include "runtime/symbol.h"
#include "care_stages/common/stage_handlers.h"

namespace care_stages::nail_care {

inline constexpr int kToolCount = 10;
inline constexpr int kNailCount = 5;

// How a held tool acts (the ten tools' table is kTools).
enum class ToolAction {
    Scrub,  // each pointer move over its clip steps the clip and the bar
    Paste,  // released over the hand or foot
    Cut,    // released over each nail's CutMarker
    Dust,   // each pointer move steps the DustClips under it
};

// What both stages do with tool n (row n - 1): the ToolIcon holder and ToolHint frame is n.
struct Tool {
    ToolAction action;
    int meter;    // its meter operation (1 to 7) sends the ProgressMeter to meter + 1; 0: none
    int caption;  // the PraiseCaption frame after it, where the stage shows one
    bool doneSounds;  // where the stage plays `appearsound`, its ToolDoneStep does
};
inline constexpr std::array<Tool, kToolCount> kTools = {{
    {ToolAction::Scrub, 1, 5, true},   // water
    {ToolAction::Paste, 0, 3, true},   // paste
    {ToolAction::Scrub, 2, 2, false},  // soap
    {ToolAction::Scrub, 3, 3, true},   // rinse
    {ToolAction::Scrub, 4, 4, true},   // towel
    {ToolAction::Cut, 0, 5, true},     // cutter
    {ToolAction::Dust, 0, 4, true},    // file
    {ToolAction::Scrub, 5, 3, true},   // cream
    {ToolAction::Scrub, 6, 3, true},   // rinse
    {ToolAction::Scrub, 7, 6, true},   // towel
}};

constexpr const Tool& toolAt(int tool) { return kTools[size_t(tool - 1)]; }

// The number of the tool that acts so; the paste, the cutter and the file are one tool each.
constexpr int toolActing(ToolAction action) {
    for (int tool = 1; tool <= kToolCount; ++tool)
        if (toolAt(tool).action == action) return tool;
    return 0;
}

// One stage's tool n: its CursorFrame and the four GuidedSteps of its StepGroup. The last tool
// has no ToolOfferStep, and no caption steps where the stage shows no caption after it.
struct ToolSteps {
    int cursorFrame;
    const char* done;
    const char* show;
    const char* hide;
    const char* offer;
};

// One Scrub row: with the tool's CursorFrame on the DragCursor and the HotSpot over the target,
// while the first clip stepped shows a frame below the limit, the clips are stepped (or the
// paste hidden) in order, and then the bar.
struct ScrubMove {
    enum Kind { Step, Hide };
    Kind kind;
    const char* clip;
};
struct ScrubRow {
    int cursorFrame;
    const char* target;
    std::vector<ScrubMove> moves;
    int limit;
};

// A pointer-move handler of the stage and what it runs, in order.
enum class MovePart { Guard, Scrub };
struct MoveHandler {
    StageHandler handler;
    std::vector<MovePart> parts;
};

enum class Finish { HandDesign, AdvertBreak };

// Everything in which the manicure and the pedicure differ.
struct CareVariant {
    const char* screen;
    const char* body;        // the hand or the foot
    const char* hint;        // the ToolHint
    const char* panel;       // the WellDonePanel
    const char* menuButton;
    const char* menuExit;    // the MenuButton's press handler
    const char* pasteClip;
    const char* dustClips;   // DustClip i is this prefix and i
    const char* nailClips;   // nail clip i likewise
    const char* cutFlags;    // CutFlag i is the root field of this prefix and i
    const char* dustFlags;
    bool playsAppear;        // `appearsound` at the offers, picks, drops, cuts and ToolDoneSteps
    bool tracesPressedName;  // the pick-up's diagnostic line: the pressed name, else "indown"
    bool armsMenuButton;     // the entry makes the MenuButton pressable
    bool parksNextButton;    // the entry parks the NextButton off the stage
    bool movesOnPress;       // the pick-up registers the move handlers, not the entry
    const char* releaseStep; // registers the release handler after kReleaseDelayMs; null: the entry does
    bool panelFades;
    bool finishDisarmsIcon;  // the FinishExit removes the ToolIcon button's HoverGrow
    double iconY;            // where the first offer slides the ToolIcon to
    Finish finish;

    const char* burstStep;
    const char* firstOfferStep;
    std::array<const char*, 7> meterOps;
    const char* meterOff;
    const char* panelWait;
    const char* panelStep;
    const char* finishStep;

    StageHandler press;
    StageHandler release;
    StageHandler click;
    std::vector<MoveHandler> moves;

    std::array<ToolSteps, kToolCount> tools;
    std::vector<ScrubRow> scrubRows;
    std::vector<const char*> guardButtons;
    std::span<const ClipScript> clipScripts;
    // The stage's own symbols and its clips on its root frame.
    void (*defineSymbols)(rt::SymbolLibrary&);
    std::vector<rt::ChildPlacement> (*placements)();
};

const CareVariant& manicure();
const CareVariant& pedicure();

}  // namespace care_stages::nail_care
