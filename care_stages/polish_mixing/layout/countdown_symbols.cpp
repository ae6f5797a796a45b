/*
 * Builds two 100-frame countdowns, a sweeping hand and a filling bar, and wraps each in a
 * two-frame holder that the stage places and controls. A holder shows its countdown on frame 2, so
 * sending it there, as funMm7 and funMm12 do, starts the count. Holder and countdown are tied only
 * by the symbol name, which has to be spelled the same in both. Each picture is worked out from
 * its frame number alone, and both countdowns take their seconds from secondsLeft.
 */
#include <cmath>
#include <string>

#include "care_stages/polish_mixing/layout/item_art.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "shell/layout/palette.h"

namespace care_stages::mixing {

namespace {

using namespace shell::palette;

// At 24 frames a second this is a little over four seconds: secondsLeft gives 5 on frames 1 to 3,
// 4 from frame 4, and 0 only on frame 100.
constexpr int kCountdownFrames = 100;
constexpr double kPi = 3.14159265358979;

// The seconds left at 24 frames a second, as the clock shows them.
std::string secondsLeft(int f) { return std::to_string(int(std::ceil((kCountdownFrames - f) / 24.0))); }

// The MixingClock's countdown: a hand sweeps once round the face.
rt::Symbol clockCountdown() {
    rt::Symbol s;
    s.name = "locks_402";
    s.frames = kCountdownFrames;
    s.autoplay = true;
    s.script = kClockCountdownScript;
    s.art.push_back({1,
                     kCountdownFrames,
                     {rt::withOutline(rt::ellipse(0, 0, 56, 56, kWhite), kDeepPink, 5),
                      rt::label(-56, -52, 112, 20, "Mixing", 13, kInk)}});
    for (int f = 1; f <= kCountdownFrames; ++f) {
        // The quarter turn taken off makes the sweep start at twelve o'clock: frame 25 gives angle
        // 0, pointing right, and frame 100 is back at the top.
        double a = 2 * kPi * f / kCountdownFrames - kPi / 2;
        double hx = 40 * std::cos(a), hy = 40 * std::sin(a);
        // This is the hand's direction turned by a right angle, giving the triangle a base 8 wide
        // across the centre.
        double px = -4 * std::sin(a), py = 4 * std::cos(a);
        s.art.push_back(
            {f,
             f,
             {rt::decoration(rt::polygon({{px, py}, {hx, hy}, {-px, -py}}, kDeepPink)),
              rt::decoration(rt::ellipse(0, 0, 6, 6, kInk)), rt::label(-30, 14, 60, 30, secondsLeft(f), 22, kInk)}});
    }
    return s;
}

// The MixingTimer's countdown: a bar fills while the machine prepares the polish.
rt::Symbol timerCountdown() {
    rt::Symbol s;
    s.name = "lockscopy_407";
    s.frames = kCountdownFrames;
    s.autoplay = true;
    s.script = kTimerCountdownScript;
    s.art.push_back({1,
                     kCountdownFrames,
                     {rt::withOutline(rt::roundRect(-150, -70, 300, 140, 26, kWhite), kDeepPink, 5),
                      rt::label(-150, -62, 300, 34, "The machine is mixing", 20, kInk),
                      rt::roundRect(-120, 0, 240, 24, 12, kBlush)}});
    // The bar grows from a fixed left edge: frame 25 makes it 60 wide, and frame 100 the full 240
    // of the track.
    for (int f = 1; f <= kCountdownFrames; ++f)
        s.art.push_back(
            {f,
             f,
             {rt::decoration(rt::roundRect(-120, 0, 240.0 * f / kCountdownFrames, 24, 12, art::kMixedPolish)),
              rt::label(-40, 28, 80, 30, secondsLeft(f) + " s", 18, kInk)}});
    return s;
}

// A holder: frame 1 nothing, frame 2 its countdown, which starts as soon as it is made.
rt::Symbol holder(const char* name, const char* countdown) {
    rt::Symbol s;
    s.name = name;
    s.frames = 2;
    rt::ChildPlacement c;
    // The holder can stay stopped on frame 2 while the child runs through its own 100 frames.
    c.name = "countdown", c.symbol = countdown, c.first = c.last = 2;
    s.children.push_back(c);
    return s;
}

}  // namespace

void defineCountdownSymbols(rt::SymbolLibrary& symbols) {
    symbols.add(clockCountdown());
    symbols.add(timerCountdown());
    symbols.add(holder("MixingClock", "locks_402"));
    symbols.add(holder("MixingTimer", "lockscopy_407"));
}

}  // namespace care_stages::mixing
