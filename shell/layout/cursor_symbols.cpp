#include <string>

#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"
#include "shell/layout/shell_layout.h"

namespace shell {

namespace {

using namespace palette;

constexpr int kDragCursorFrames = 72;
constexpr int kMixingCursorFrames = 13;
constexpr int kCutterFrame = 7;
constexpr int kCutterSnipFrames = 8;
constexpr rt::Color kSteel = rt::rgb(0xcfd8dc);

// What the DragCursor shows on each run of frames: a held item of that kind.
struct HeldKind {
    int first, last;
    const char* text;
    rt::Color colour;
};
constexpr HeldKind kDragCursorKinds[] = {
    {2, 11, "tool", rt::rgb(0x90a4ae)},
    {12, 17, "polish", rt::rgb(0xd81b60)},
    {18, 35, "foot item", rt::rgb(0x4db6ac)},
    {36, 36, "tool", rt::rgb(0x90a4ae)},
    {37, 48, "foot item", rt::rgb(0x4db6ac)},
    {49, 72, "hand item", rt::rgb(0xba68c8)},
};

// The HotSpot: the small area every drop, rub and guard test uses; never drawn.
rt::Symbol hotSpot() {
    rt::Symbol s;
    s.name = "HotSpot";
    s.art.push_back({1, 1, {rt::rect(-8, -8, 16, 16, rt::rgb(0xffffff, 0))}});
    return s;
}

rt::ChildPlacement hotSpotPlacement() {
    rt::ChildPlacement hit;
    hit.name = "hitMc";
    hit.symbol = "HotSpot";
    return hit;
}

std::vector<rt::Shape> standInArt(const HeldKind& kind, int frame) {
    return {rt::withOutline(rt::roundRect(-30, -30, 60, 60, 14, kind.colour), kWhite, 3),
            rt::label(-30, -30, 60, 40, kind.text, 11, kWhite),
            rt::label(-30, 4, 60, 20, std::to_string(frame), 12, kWhite)};
}

rt::Symbol cursor(const char* name, int frames, const std::vector<HeldKind>& kinds) {
    rt::Symbol s;
    s.name = name;
    s.frames = frames;
    s.script = "Cursor";
    for (const HeldKind& kind : kinds)
        for (int f = kind.first; f <= kind.last; ++f)
            s.art.push_back({f, f, standInArt(kind, f)});
    s.children.push_back(hotSpotPlacement());
    return s;
}

// The nail cutter's blades: open on frame 1, closing over frames 2 to 8; each cut plays them
// from frame 2.
rt::Symbol cutterSnip() {
    rt::Symbol s;
    s.name = "CutterSnip";
    s.frames = kCutterSnipFrames;
    s.script = "CutterSnip";
    for (int f = 1; f <= kCutterSnipFrames; ++f) {
        double open = 1.0 - double(f - 1) / (kCutterSnipFrames - 1);
        double tip = 6 + 12 * open;
        s.art.push_back({f, f,
                         {rt::decoration(rt::withOutline(
                              rt::polygon({{-4, 20}, {4, 20}, {tip, -22}, {tip - 6, -22}}, kSteel), kInk, 1.5)),
                          rt::decoration(rt::withOutline(
                              rt::polygon({{-4, 20}, {4, 20}, {-tip + 6, -22}, {-tip, -22}}, kSteel), kInk, 1.5))}});
    }
    return s;
}

// The DragCursor shows on frame f the child `item`, of the symbol `heldItemSymbol(f)` that the
// screen owning that item defines; with the nail cutter, also the cutter's blades `cutter`.
rt::Symbol dragCursor() {
    rt::Symbol s;
    s.name = "DragCursor";
    s.frames = kDragCursorFrames;
    s.script = "Cursor";
    for (int f = 2; f <= kDragCursorFrames; ++f) {
        rt::ChildPlacement item;
        item.name = "item";
        item.symbol = heldItemSymbol(f);
        item.first = item.last = f;
        s.children.push_back(item);
    }
    rt::ChildPlacement cutter;
    cutter.name = "cutter";
    cutter.symbol = "CutterSnip";
    cutter.first = cutter.last = kCutterFrame;
    cutter.y = 14;
    s.children.push_back(cutter);
    s.children.push_back(hotSpotPlacement());
    return s;
}

}  // namespace

void defineCursorSymbols(rt::SymbolLibrary& symbols) {
    symbols.add(hotSpot());
    symbols.add(cutterSnip());
    symbols.add(dragCursor());
}

std::string heldItemSymbol(int cursorFrame) { return "HeldItem" + std::to_string(cursorFrame); }

void defineStandInHeldItems(rt::SymbolLibrary& symbols) {
    for (const HeldKind& kind : kDragCursorKinds)
        for (int f = kind.first; f <= kind.last; ++f)
            if (!symbols.has(heldItemSymbol(f))) symbols.add(stillSymbol(heldItemSymbol(f), standInArt(kind, f)));
}

void defineStandInMixingCursor(rt::SymbolLibrary& symbols) {
    if (!symbols.has("MixingCursor"))
        symbols.add(cursor("MixingCursor", kMixingCursorFrames, {{2, kMixingCursorFrames, "item", kLilac}}));
}

}  // namespace shell
