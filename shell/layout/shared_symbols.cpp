#include <cmath>
#include <string>
#include <utility>

#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"
#include "shell/layout/shell_layout.h"

namespace shell {

namespace {

using namespace palette;

constexpr int kMaskFrames = 12;

// A sound toggle: frame 1 on, frame 2 off (a slash over the button); the pressable part is
// the child named by `button`. A rounded square rather than a disc: its straight sides fill as
// a few tall rectangles where a disc's every row is one of its own.
void addToggle(rt::SymbolLibrary& symbols, const std::string& name, const char* button, const std::string& glyph) {
    rt::Symbol face;
    face.name = name + "Button";
    face.art.push_back({1, 1,
                        {rt::withOutline(rt::roundRect(-22, -22, 44, 44, 12, kDeepPink), kWhite, 3),
                         rt::label(-22, -22, 44, 44, glyph, 20, kWhite)}});
    symbols.add(face);

    rt::Symbol slash;
    slash.name = name + "Off";
    slash.art.push_back({1, 1, {rt::decoration(rt::polygon({{-18, -14}, {-14, -18}, {18, 14}, {14, 18}}, kInk))}});
    symbols.add(slash);

    rt::Symbol toggle;
    toggle.name = name;
    toggle.frames = 2;
    toggle.children.push_back(place(button, face.name.c_str()));
    rt::ChildPlacement off = place("offMark", slash.name.c_str());
    off.first = off.last = 2;
    toggle.children.push_back(off);
    symbols.add(toggle);
}

// Drawn a little right of its origin: the LevelSelectScreen puts it at x 38, close to the edge.
constexpr double kMoreGamesW = 100, kMoreGamesH = 44, kMoreGamesRightOfOrigin = 16;

rt::Symbol moreGamesButton() {
    std::vector<rt::Shape> art = buttonArt(kMoreGamesW, kMoreGamesH, "More games", kLilac, 13, kInk);
    for (rt::Shape& shape : art) shape.x += kMoreGamesRightOfOrigin;
    return stillSymbol("MoreGamesButton", std::move(art));
}

// The foot design's own MoreGamesButton, in the same place's size: sky blue, with a grid of
// game tiles beside a shorter caption, so the screen's two such buttons do not read as one.
rt::Symbol footMoreGamesButton() {
    std::vector<rt::Shape> art = buttonArt(kMoreGamesW, kMoreGamesH, "", rt::rgb(0x0288d1), 13);
    double left = -kMoreGamesW / 2 + 10;
    for (int tile = 0; tile < 4; ++tile)
        art.push_back(rt::roundRect(left + (tile % 2) * 12, -11 + (tile / 2) * 12, 10, 10, 3, kWhite));
    art.push_back(rt::label(left + 24, -kMoreGamesH / 2, kMoreGamesW - 36, kMoreGamesH, "Games", 15, kWhite));
    for (rt::Shape& shape : art) shape.x += kMoreGamesRightOfOrigin;
    return stillSymbol("FootMoreGamesButton", std::move(art));
}

// The mask transition: an iris that closes over the screen and opens again, then rests.
rt::Symbol maskTransition() {
    rt::Symbol s;
    s.name = "MaskTransition";
    s.frames = kMaskFrames;
    s.script = "MaskTransition";
    for (int f = 2; f <= kMaskFrames; ++f) {
        double open = std::abs(f - 6.0) / 6.0;
        double r = 470 * open;
        rt::Color veil = rt::rgb(0xd81b60, uint8_t(200 * (1 - open)));
        s.art.push_back({f, f, {rt::decoration(rt::rect(0, 0, 800, 480, veil)),
                                rt::decoration(rt::ellipse(400, 240, r, r, rt::rgb(0xfde4ec, uint8_t(120 * (1 - open)))))}});
    }
    return s;
}

rt::Symbol exitPanel() {
    rt::Symbol s;
    s.name = "ExitPanel";
    s.script = "ExitSubPanel";
    s.art.push_back({1, 1,
                     {rt::decoration(rt::rect(-400, -240, 800, 480, rt::rgb(0x000000, 120))),
                      rt::withOutline(rt::roundRect(-190, -110, 380, 220, 26, kBlush), kDeepPink, 4),
                      rt::label(-190, -95, 380, 60, "Leave the salon?", 28, kInk)}});
    s.children.push_back(place("No", "ExitNoButton", -80, 45));
    s.children.push_back(place("Yes", "ExitYesButton", 80, 45));
    return s;
}

rt::Symbol simpleButton(const char* name, const char* text, rt::Color fill) {
    return stillSymbol(name, buttonArt(120, 56, text, fill, 24));
}

// Opaque, in the light and mid pinks a see-through white and pink would show over the blush
// screens: blending its every pixel would cost the software renderer more than the rest of a
// screen's shapes together.
rt::Symbol adStrip() {
    constexpr rt::Color kStrip = rt::rgb(0xfeeef3), kMark = rt::rgb(0xec8bae);
    return stillSymbol("AdStrip", {rt::withOutline(rt::rect(-165, 0, 330, 56, kStrip), kMark, 1),
                                   rt::label(-165, 0, 330, 56, "advert", 14, kMark)});
}

rt::Symbol debugOverlay() {
    rt::Symbol s;
    s.name = "DebugOverlay";
    s.script = "DebugOverlay";
    s.children.push_back(place("debug", "DebugText", 4, 460));
    return s;
}

rt::Symbol debugText() { return stillSymbol("DebugText", {rt::dynamicLabel(0, 0, 300, 18, 12, kInk)}); }

}  // namespace

void defineSharedSymbols(rt::SymbolLibrary& symbols) {
    addToggle(symbols, "MusicToggle", "snd1_mc", "M");
    addToggle(symbols, "EffectsToggle", "snd1_mc1", "FX");
    symbols.add(moreGamesButton());
    symbols.add(footMoreGamesButton());
    symbols.add(maskTransition());
    symbols.add(simpleButton("ExitNoButton", "No", kDeepPink));
    symbols.add(simpleButton("ExitYesButton", "Yes", kLilac));
    symbols.add(exitPanel());
    symbols.add(adStrip());
    symbols.add(debugText());
    symbols.add(debugOverlay());
}

void defineShellSymbols(rt::SymbolLibrary& symbols) {
    defineMenuSymbols(symbols);
    defineSharedSymbols(symbols);
    defineCursorSymbols(symbols);
    defineClosingSymbols(symbols);
}

std::vector<rt::ChildPlacement> sharedPlacements() {
    auto shared = [](rt::ChildPlacement p) {
        p.first = 2;
        p.last = 8;
        return p;
    };
    // The foot design's own MoreGamesButton, under its MenuButton; the ClosingScreen slides it away.
    rt::ChildPlacement moregames4 = place("moregames4", "FootMoreGamesButton", 38, 96);
    moregames4.first = moregames4.last = 8;
    rt::ChildPlacement mask = shared(place("maskAnim", "MaskTransition"));
    mask.pointerTransparent = true;
    rt::ChildPlacement exit = shared(place("mcExitAnim", "ExitPanel", 400, 240));
    exit.visible = false;
    rt::ChildPlacement debug = shared(place("debugOverlay", "DebugOverlay"));
    rt::ChildPlacement mixingCursor = shared(place("dragMc1", "MixingCursor", 1000, 240));
    mixingCursor.pointerTransparent = true;
    rt::ChildPlacement dragCursor = shared(place("dragMc", "DragCursor", 1000, 240));
    dragCursor.pointerTransparent = true;
    return {
        shared(place("moregames3", "MoreGamesButton", 70, 440)),
        moregames4,
        shared(place("snd_mc", "MusicToggle", 700, 30)),
        shared(place("snd_mc1", "EffectsToggle", 755, 30)),
        shared(place("topads", "AdStrip", 400, 0)),
        mask,
        exit,
        debug,
        mixingCursor,
        dragCursor,
    };
}

}  // namespace shell
