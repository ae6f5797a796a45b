/*
 * Builds the polish machine and its moving parts as timelines, with the picture for each frame
 * worked out once, when the symbols are defined. The machine's timeline alternates between moving
 * the nozzle to a bottle and filling it, six times over. The light, cup and bottles are child
 * symbols, and the light and cup have frames of their own, so they can change while the machine
 * stands still. Labels mark where each stretch starts, and the clip scripts attach steps and
 * sounds to fixed frame numbers, so the two must be changed together.
 */
#include <array>
#include <string>

#include "care_stages/polish_mixing/layout/item_art.h"
#include "care_stages/polish_mixing/layout/mixing_layout.h"
#include "care_stages/polish_mixing/layout/stage_geometry.h"
#include "shell/layout/button_art.h"
#include "shell/layout/palette.h"

namespace care_stages::mixing {

namespace {

using namespace shell::palette;
namespace g = geometry;

// Ends the twelfth stretch, which has no next label to end it. The stretches end at frames 11, 46,
// 55, 94 and so on up to 273, exactly where the machine's clip script runs its ColourSteps and
// BottleSteps. Moving a label without its step would break that match.
constexpr int kMachineFrames = 273;
// The first frame of each of the twelve stretches: odd ones warm the machine up for bottle k,
// even ones fill it. Each stretch runs to the frame before the next label.
constexpr std::array<int, 12> kMachineLabels = {2, 12, 47, 56, 95, 104, 142, 153, 189, 198, 232, 241};
// The 30 is the distance from a polish bottle's centre to the top of its cap at scale 1, so the
// poured stream ends at the cap.
constexpr double kRailY = -8, kNozzleHomeX = -150, kBottleTopY = g::kBottleInMachineY - 30;

// Bottles count from 1 and the colour array from 0, so the argument must be 1 to 6.
rt::Color polish(int bottle) { return art::kPolishes[size_t(bottle - 1)].colour; }

std::vector<rt::Shape> machineBody() {
    const double bx = g::kStartInMachine.x, by = g::kStartInMachine.y;
    return {
        rt::roundRect(-163, -103, 340, 230, 26, rt::rgb(0x000000, 50)),
        rt::withOutline(rt::roundRect(-170, -110, 340, 230, 26, kLilac), kWhite, 4),
        rt::rect(g::kCupInMachine.x - 4, -104, 8, 96, rt::rgb(0xab47bc)),
        rt::roundRect(g::kTrayInMachine.centre.x - g::kTrayInMachine.w / 2, g::kTrayInMachine.centre.y - g::kTrayInMachine.h / 2,
                      g::kTrayInMachine.w, g::kTrayInMachine.h, 14, rt::rgb(0xf3e5f5)),
        rt::roundRect(-160, kRailY - 3, 270, 6, 3, kDarkGrey),
        rt::roundRect(-75, -100, 160, 50, 10, kInk),
        rt::withOutline(rt::ellipse(bx, by, g::kStartRadius, g::kStartRadius, kRed), kWhite, 3),
        rt::label(bx - g::kStartRadius, by - 12, 2 * g::kStartRadius, 24, "START", 11, kWhite),
    };
}

std::vector<rt::Shape> nozzle(double x) {
    return {rt::polygon({{x - 11, kRailY - 4}, {x + 11, kRailY - 4}, {x + 5, kRailY + 14}, {x - 5, kRailY + 14}},
                        kDarkGrey)};
}

rt::Shape status(const std::string& text) { return rt::label(-75, -100, 160, 50, text, 14, kWhite); }

// At p = 1 the bar runs from -65 to 75, which keeps it 10 inside both ends of the display.
rt::Shape gauge(double p, rt::Color colour) { return rt::decoration(rt::rect(-65, -62, 140 * p, 6, colour)); }

// One frame of the machine's timeline: where the nozzle is, what it pours and what the
// display says.
std::vector<rt::Shape> machineFrame(int f) {
    if (f < kMachineLabels.front()) {
        auto shapes = nozzle(kNozzleHomeX);
        shapes.push_back(status("Polish machine"));
        return shapes;
    }
    // Finds the last label at or before f. Frame 60 lies between labels 56 and 95, so the stretch
    // is 3, an odd index, which means filling, and the bottle is 3 / 2 + 1 = 2.
    size_t stretch = 0;
    while (stretch + 1 < kMachineLabels.size() && kMachineLabels[stretch + 1] <= f) ++stretch;
    int first = kMachineLabels[stretch];
    int last = stretch + 1 < kMachineLabels.size() ? kMachineLabels[stretch + 1] - 1 : kMachineFrames;
    // Runs from 0 on the stretch's first frame to 1 on its last; frame 60 gives 4 / 38, about
    // 0.11. A stretch of one frame counts as complete, which avoids dividing by zero.
    double p = last > first ? double(f - first) / (last - first) : 1;
    int bottle = int(stretch / 2) + 1;
    double x = g::bottleInMachineX(bottle);
    std::vector<rt::Shape> shapes;
    if (stretch % 2 == 0) {
        // Warming up: the nozzle travels to the next bottle.
        double from = bottle == 1 ? kNozzleHomeX : g::bottleInMachineX(bottle - 1);
        // Starts where the previous filling left the nozzle, so it does not jump between
        // stretches: at frame 47 it is over bottle 1 and at frame 55 over bottle 2.
        shapes = nozzle(from + (x - from) * p);
        shapes.push_back(status(f == last ? "Choose a colour" : "Warming up..."));
        shapes.push_back(gauge(p, kGold));
        return shapes;
    }
    shapes = nozzle(x);
    const art::Named& colour = art::kPolishes[size_t(bottle - 1)];
    // The stream is left out on the last frame, because the machine waits there while the bottle
    // is taken.
    if (f < last)
        shapes.push_back(rt::decoration(rt::rect(x - 3, kRailY + 14, 6, kBottleTopY - kRailY - 14, colour.colour)));
    // A filled bottle stays done while the player carries it off and starts the next one.
    shapes.push_back(status(f == last ? "Bottle " + std::to_string(bottle) + " of 6 done"
                                      : std::string("Filling ") + colour.name));
    shapes.push_back(gauge(p, colour.colour));
    return shapes;
}

rt::Symbol polishMachine() {
    rt::Symbol s;
    s.name = "Group17copy2_331";
    s.frames = kMachineFrames;
    s.script = kPolishMachineScript;
    for (size_t i = 0; i < kMachineLabels.size(); ++i) {
        // The array index is from 0 and the label from 1, so a warm-up has an odd label and a
        // filling an even one: bottle 2 uses "a3" and "a4".
        std::string label = "a";
        label += std::to_string(i + 1);
        s.labels[label] = kMachineLabels[i];
    }
    // The body spans the whole timeline and is added before the single frames, so nozzle, text and
    // gauge lie over it.
    s.art.push_back({1, kMachineFrames, machineBody()});
    for (int f = 1; f <= kMachineFrames; ++f) s.art.push_back({f, f, machineFrame(f)});

    using shell::place;
    s.children.push_back(place("clipD", "MachineLight", g::kLightInMachine.x, g::kLightInMachine.y));
    s.children.push_back(place("cupS", "Group21_160", g::kCupInMachine.x, g::kCupInMachine.y));
    // The names "pol1" to "pol6" are the ones the BottleLoop table gives as machineBottle, so both
    // must change together.
    for (int k = 1; k <= 6; ++k)
        s.children.push_back(place("pol" + std::to_string(k), "MachineBottle" + std::to_string(k),
                                   g::bottleInMachineX(k), g::kBottleInMachineY));
    return s;
}

// Frame 1 the lamp off, frame 2 lit while the machine warms up; the display tells the rest.
rt::Symbol machineLight() {
    rt::Symbol s;
    s.name = "MachineLight";
    s.frames = 2;
    auto lamp = [](rt::Color colour) {
        return std::vector<rt::Shape>{rt::withOutline(rt::ellipse(0, 0, 12, 12, colour), kWhite, 3)};
    };
    s.art.push_back({1, 1, lamp(kDarkGrey)});
    s.art.push_back({2, 2, lamp(kGreen)});
    return s;
}

// The funnel on top of the machine, filled to `level` (0 to 1).
constexpr double kFunnelTop = -35, kFunnelBottom = 25, kFunnelTopHalf = 45, kFunnelBottomHalf = 18;
std::vector<rt::Shape> funnel(double level, rt::Color colour) {
    std::vector<rt::Shape> shapes = {
        rt::withOutline(rt::polygon({{-kFunnelTopHalf, kFunnelTop},
                                     {kFunnelTopHalf, kFunnelTop},
                                     {kFunnelBottomHalf, kFunnelBottom},
                                     {-kFunnelBottomHalf, kFunnelBottom}},
                                    art::kGlass),
                        kWhite, 3),
        rt::rect(-8, kFunnelBottom, 16, 12, art::kGlass),
    };
    if (level > 0) {
        // The surface rises linearly and its half width follows the sloping walls: level 0.45 puts
        // it at y = -2 with a half width of 30.15, less 3 on each side to stay inside the outline.
        double top = kFunnelBottom - (kFunnelBottom - kFunnelTop) * level;
        double half = kFunnelBottomHalf + (kFunnelTopHalf - kFunnelBottomHalf) * level;
        shapes.push_back(rt::decoration(rt::polygon({{-half + 3, top},
                                                     {half - 3, top},
                                                     {kFunnelBottomHalf - 3, kFunnelBottom - 2},
                                                     {-kFunnelBottomHalf + 3, kFunnelBottom - 2}},
                                                    colour)));
    }
    return shapes;
}

// The MachineCup: "a1" takes the jar, "a2" the thinner, "a3" the hardener and mixes.
rt::Symbol machineCup() {
    // The three stretches end at frames 17, 51 and 97, where the cup's clip script runs funMm10,
    // funMm11 and funMm12.
    constexpr int kFrames = 97, kJar = 2, kThinner = 18, kHardener = 52;
    // Each stretch begins at the level where the one before it ended, so the liquid does not jump
    // when the next label is played.
    constexpr double kAfterJar = 0.45, kAfterThinner = 0.7, kFull = 0.9;
    const rt::Color withThinner = art::blend(art::kMixedPolish, art::kCupIngredients[0].colour, 0.25);
    const rt::Color finished = art::blend(withThinner, art::kCupIngredients[1].colour, 0.1);
    rt::Symbol s;
    s.name = "Group21_160";
    s.frames = kFrames;
    s.script = kMachineCupScript;
    s.labels = {{"a1", kJar}, {"a2", kThinner}, {"a3", kHardener}};
    s.art.push_back({1, 1, funnel(0, art::kMixedPolish)});
    // What pours in is held above the cup's left, clear of the advert strip at the top centre.
    static constexpr rt::Point kSource{-66, -58};
    auto pour = [](std::vector<rt::Shape>& shapes, double level, rt::Color colour) {
        // Uses the same surface formula as the funnel, so the stream gets shorter as the liquid
        // rises to meet it.
        double top = kFunnelBottom - (kFunnelBottom - kFunnelTop) * level;
        double x = kSource.x + 14, y = kSource.y + 12;
        shapes.push_back(rt::decoration(rt::polygon({{x - 3, y}, {x + 3, y}, {-2, top}, {-8, top}}, colour)));
    };
    for (int f = kJar; f < kThinner; ++f) {
        // The + 1 puts some liquid in on the first frame and brings frame 17 to exactly 0.45. That
        // last frame omits the jar and the stream, since the cup rests on it.
        double level = kAfterJar * (f - kJar + 1) / (kThinner - kJar);
        auto shapes = funnel(level, art::kMixedPolish);
        if (f < kThinner - 1) {
            art::append(shapes, art::jar(kSource.x, kSource.y, 0.3, 0.7, art::kMixedPolish));
            pour(shapes, level, art::kMixedPolish);
        }
        s.art.push_back({f, f, shapes});
    }
    for (int f = kThinner; f < kHardener; ++f) {
        // Dividing by 33 makes p reach 1 on frame 51, so the stretch ends at the full 0.7 and the
        // complete thinner tint.
        double p = double(f - kThinner) / (kHardener - 1 - kThinner);
        double level = kAfterJar + (kAfterThinner - kAfterJar) * p;
        auto shapes = funnel(level, art::blend(art::kMixedPolish, withThinner, p));
        if (f < kHardener - 1) {
            art::append(shapes, art::ingredient(art::kCupIngredients[0], kSource.x, kSource.y, 0.5));
            // Pours in gulps, four frames on and four off: frames 24 to 27 show the stream and 28
            // to 31 do not.
            if (f % 8 < 4) pour(shapes, level, art::kCupIngredients[0].colour);
        }
        s.art.push_back({f, f, shapes});
    }
    for (int f = kHardener; f <= kFrames; ++f) {
        double p = double(f - kHardener) / (kFrames - kHardener);
        // Filling takes the first third only, reaching 0.9 at frame 67, while the colour goes on
        // changing until frame 97.
        double level = kAfterThinner + (kFull - kAfterThinner) * std::min(1.0, p * 3);
        rt::Color colour = art::blend(withThinner, finished, p);
        auto shapes = funnel(level, colour);
        if (p < 0.3) {
            art::append(shapes, art::ingredient(art::kCupIngredients[1], kSource.x, kSource.y, 0.5));
            pour(shapes, level, art::kCupIngredients[1].colour);
        } else {
            // The three bubbles take the heights -10, -4 and 2 in turn. At frame 66 they stand at
            // -10, 2 and -4, and each frame shifts the pattern, which reads as stirring.
            for (int i = 0; i < 3; ++i)
                shapes.push_back(rt::decoration(
                    rt::ellipse(-20 + 20 * i, -10 + 6 * ((f + 2 * i) % 3), 6, 3, art::blend(colour, kWhite, 0.5))));
        }
        s.art.push_back({f, f, shapes});
    }
    return s;
}

// Drawn empty and around the origin; the machine's placement decides where it stands.
rt::Symbol machineBottle(int k) {
    rt::Symbol s;
    s.name = "MachineBottle" + std::to_string(k);
    s.art.push_back({1, 1, art::polishBottle(polish(k), false, 0, 0)});
    return s;
}

}  // namespace

// The machine refers to its children by symbol name, so the names registered here must match those
// it places, including the number at the end of each MachineBottle.
void defineMachineSymbols(rt::SymbolLibrary& symbols) {
    symbols.add(polishMachine());
    symbols.add(machineLight());
    symbols.add(machineCup());
    for (int k = 1; k <= 6; ++k) symbols.add(machineBottle(k));
}

}  // namespace care_stages::mixing
